// Reading a particle description: a `particles` element whose attributes and
// children set the system's look and motion.
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "math/KS_VECTOR2.h"
#include "particles/KC_PARTICLE_SYSTEM_EX.h"
#include "service/KC_GAME.h"
#include "text/KOR_TOOLS.h"

using namespace KOR;

namespace {

// Reads the named child's text as a float, with out as the fallback, and returns whether the child
// exists so callers can tell an absent key from a present one.
bool fChildFloat(const pugi::xml_node& node, const char* name, float& out) {
  pugi::xml_node child = node.child(name);
  if (!child) return false;
  out = child.text().as_float(out);
  return true;
}

KS_VECTOR2 fVector(const char* text) {
  KS_VECTOR2 v;
  v.by_str(text);
  return v;
}

}  // namespace

bool fLoadParticleSystem(KC_PARTICLE_SYSTEM_EX* system, const pugi::xml_node& node) {
  if (!system) return false;
  pugi::xml_attribute texture = node.attribute("texture");
  // Texture is the one required attribute; nothing else is applied without it.
  if (!texture) {
    fLog("Error on paring XML file: add texture attribute");
    return false;
  }
  // Without a game service the system keeps its current texture.
  if (kcGAME) system->fSetTexture(kcGAME->fResGetImage(texture.as_string()));
  if (pugi::xml_attribute a = node.attribute("multiply")) system->fSetMultiply(a.as_bool());
  if (pugi::xml_attribute a = node.attribute("maxCount")) system->fMaxCountSet(a.as_int());
  if (pugi::xml_attribute a = node.attribute("spreadAngle")) system->fSpeadAngleSet(a.as_float());
  if (pugi::xml_attribute a = node.attribute("frequency")) system->fSetEmissionPerSecond(a.as_float());
  if (pugi::xml_attribute a = node.attribute("gravity")) {
    const KS_VECTOR2 g = fVector(a.as_string());
    system->fGravitiSet(g.x, g.y);
  }
  if (pugi::xml_attribute a = node.attribute("area")) {
    // The area is always centred on the current resolution; 512, 384 is used only when no game
    // service exists.
    float cx = 512.0f, cy = 384.0f;
    if (kcGAME) {
      const KS_POINT r = kcGAME->fGetCurrentResolution();
      cx = r.x / 2.0f;
      cy = r.y / 2.0f;
    }
    std::istringstream in(a.as_string());
    float first = 0.0f, second = 0.0f;
    in >> first;
    // One number makes a disc of that radius and two make a rectangle: "100" gives radius 100, and
    // "200 50" gives a 200 by 50 box.
    if (in >> second) {
      system->fSetArea(cx, cy, first, second);
    } else {
      system->fSetArea(cx, cy, first);
    }
  }
  KS_PARTICLE* pattern = system->fGetPatternParticle();
  // The lifetime goes into the pattern, so only particles emitted afterwards use it.
  fChildFloat(node, "lifetime", pattern->lifetime);
  if (pugi::xml_node v = node.child("velocity")) {
    const KS_VECTOR2 vel = fVector(v.text().as_string());
    // This sets the base velocity that fEmission turns by the spread angle; the pattern's own
    // velocity is left alone.
    system->fSpreadSet(vel.x, vel.y);
  }
  float value = 0.0f;
  // The current setting is preloaded as the fallback, and each setter runs only when its child is
  // present.
  value = system->fGetTangentAccel();
  if (fChildFloat(node, "tangent", value)) system->fSetTangentAccel(value);
  value = system->fGetRadialAccel();
  if (fChildFloat(node, "radial", value)) system->fSetRadialAccel(value);
  value = system->fGetStartSize();
  if (fChildFloat(node, "startSize", value)) system->fSetStartSize(value);
  value = system->fGetEndSize();
  if (fChildFloat(node, "endSize", value)) system->fSetEndSize(value);
  if (pugi::xml_node c = node.child("startColor")) system->fSetStartColor(KS_COLORf(TOOLS::STRINGS::fStringToHex(c.text().as_string())));
  // The middle colour's element is named averColor.
  if (pugi::xml_node c = node.child("averColor")) system->fSetAverageColor(KS_COLORf(TOOLS::STRINGS::fStringToHex(c.text().as_string())));
  if (pugi::xml_node c = node.child("endColor")) system->fSetEndColor(KS_COLORf(TOOLS::STRINGS::fStringToHex(c.text().as_string())));
  return true;
}
