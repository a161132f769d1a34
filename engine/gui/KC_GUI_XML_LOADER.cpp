// GUI XML loader.
//   resources ....... textures and fonts subscribed for a widget, given back with it
//   settings ........ colours, scripts, the common settings
//   widgets ......... one maker per element name
//   screens ......... fInitGUI, fCreate
#include "gui/KC_GUI_XML_LOADER.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <strings.h>

#include "core/KS_EVENT.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "font/KC_FONT.h"
#include "gui/KC_GUI.h"
#include "gui/KC_GUI_ANIMATION_BAR.h"
#include "gui/KC_GUI_BUTTON2.h"
#include "gui/KC_GUI_BUTTON5.h"
#include "gui/KC_GUI_CHECKBOX5.h"
#include "gui/KC_GUI_IMAGE.h"
#include "gui/KC_GUI_LABEL.h"
#include "gui/KC_GUI_LINEBOX.h"
#include "gui/KC_GUI_LISTBOX.h"
#include "gui/KC_GUI_PANEL.h"
#include "gui/KC_GUI_PROGRESS_BAR.h"
#include "gui/KC_GUI_SLIDER12.h"
#include "gui/KC_GUI_SLIDER13.h"
#include "gui/KC_GUI_WLABEL.h"
#include "gui/KorGuiAttachments.h"
#include "math/KS_COLOR.h"
#include "math/KS_POINT.h"
#include "math/KorTextFields.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "text/KorUtf.h"

namespace KOR {

namespace {

constexpr int kFontCapacity = 256;

// Element names, attribute names and the NAME and ALIGNMENT values are all compared without regard
// to case.
bool same(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// Attributes are looked up without regard to case, as element names are.
pugi::xml_attribute attr(const pugi::xml_node& node, const char* name) {
  // The first attribute in document order wins. When none matches, an empty attribute comes back,
  // whose as_string is "" and whose as_int or as_float is the given default.
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    if (same(a.name(), name)) return a;
  }
  return {};
}

pugi::xml_node child(const pugi::xml_node& node, const char* name) {
  // Only element children count; text and comment nodes are skipped, and the first match wins.
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element && same(c.name(), name)) return c;
  }
  return {};
}

// --- resources ----------------------------------------------------------------------------------

// The texture's subscription goes with the widget.
void giveBackWith(KC_GUI_OBJECT* owner, KS_TEXTURE* t) {
  if (owner == nullptr || t == nullptr) return;
  // The loader is captured when the release is attached. The release runs only if kcRESOUCES still
  // points to that loader, so a texture is never given back to a different loader or after the
  // global was cleared.
  KC_RESOURCE_LOADER* loader = kcRESOUCES;
  GUI::fAttach(owner, [loader, t] {
    if (kcRESOUCES == loader && loader != nullptr) loader->fUnscribeImage(t);
  });
}

// A texture subscribed for `owner`, given back with it; without an owner
// the widget gives it back itself (the tree buttons do).
KS_TEXTURE* texture(const pugi::xml_node& node, const char* name, KC_GUI_OBJECT* owner = nullptr) {
  const char* resource = attr(node, name).as_string();
  // A missing attribute reads as "", so nothing is subscribed.
  if (*resource == 0 || kcRESOUCES == nullptr) return nullptr;
  // A failed subscription gives null, and giveBackWith then attaches nothing.
  KS_TEXTURE* t = kcRESOUCES->fSubscribeImage(resource);
  giveBackWith(owner, t);
  return t;
}

// A font built from its description resource over its texture; deleted
// with the owner. The description is only read while the font is built.
KC_FONT* font(const pugi::xml_node& node, const char* descriptionName, KS_TEXTURE* glyphs, KC_GUI_OBJECT* owner) {
  const char* resource = attr(node, descriptionName).as_string();
  if (*resource == 0 || kcRESOUCES == nullptr) return nullptr;
  pugi::xml_document* description = kcRESOUCES->fSubscribeXmlDocument(resource);
  if (description == nullptr) return nullptr;
  // The description's font element is found with pugixml's child(), which matches case exactly,
  // unlike the loader's own lookups.
  auto* made = new KC_FONT(description->child("font"), glyphs, kFontCapacity);
  kcRESOUCES->fUnscribeXmlDocument(description);
  // The font is deleted together with its owner widget.
  GUI::fAttach(owner, [made] { delete made; });
  return made;
}

// --- settings -------------------------------------------------------------------------------------

// FONT_COLOR: alpha, red, green, blue. Fewer than four numbers: skipped.
void fontColour(const pugi::xml_node& node, KC_FONT* target) {
  const pugi::xml_attribute colour = attr(node, "FONT_COLOR");
  if (!colour || target == nullptr) return;
  double v[4] = {};
  // With fewer than four fields the colour is logged as skipped and the font keeps its colour.
  if (DETAIL::fReadFields(colour.value(), v, 4, true) < 4) {
    fLog(std::string("GUI XML: FONT_COLOR skipped, it needs four integers: \"") + colour.value() + "\"");
    return;
  }
  // Each channel is clamped to 0..255 before narrowing, so 300 becomes 255 and -5 becomes 0.
  auto byte = [](double x) { return static_cast<uint8_t>(std::fmin(std::fmax(x, 0.0), 255.0)); };
  target->fSetColor(static_cast<uint32_t>(KS_COLOR(byte(v[0]), byte(v[1]), byte(v[2]), byte(v[3]))));
}

// Script slots: events without a function, named by the element's text and
// carrying the widget as their argument, owned by the widget.
void scripts(KC_GUI_OBJECT* object, const pugi::xml_node& node, const std::map<std::string, KS_EVENT**>& slots) {
  const pugi::xml_node list = child(node, "SCRIPTS");
  // Iterating an empty node yields nothing, so a widget without SCRIPTS keeps all of its slots
  // untouched.
  for (pugi::xml_node script = list.first_child(); script; script = script.next_sibling()) {
    if (script.type() != pugi::node_element) continue;
    std::string event = attr(script, "EVENT").as_string();
    // Event names are upper-cased so "down" matches the DOWN slot; names that match no slot are
    // skipped.
    for (char& c : event) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto slot = slots.find(event);
    if (slot == slots.end()) continue;
    // A second script for the same slot replaces the slot's pointer, while the earlier event is
    // still deleted with the widget.
    KS_EVENT* made = fCreateEvent(nullptr, script.text().as_string(), reinterpret_cast<KU_EVENT_ARG>(object));
    if (made == nullptr) continue;
    GUI::fAttach(object, [made] { delete made; });
    *slot->second = made;
  }
}

std::map<std::string, KS_EVENT**> commonSlots(KC_GUI_OBJECT* o) {
  // The four slots every widget offers; panels and the bars add their own entries to the returned
  // map.
  return {{"DOWN", &o->m_onPress}, {"UP", &o->m_onClick}, {"ENTER", &o->m_onEnter}, {"LEAVE", &o->m_onLeave}};
}

// --- widgets ---------------------------------------------------------------------------------------

using MAKER = std::function<KC_GUI_OBJECT*(const pugi::xml_node&, uint32_t)>;

KC_GUI_OBJECT* makeLabel(const pugi::xml_node& node, uint32_t id) {
  // A maker returns null when a required attribute is missing, and fCreate then drops the element.
  if (!attr(node, "TEXTURE") || !attr(node, "FONT")) return nullptr;
  // The label is built first so it can own the texture subscription and the font built over it.
  auto* label = new KC_GUI_LABEL(id, nullptr, attr(node, "TEXT").as_string());
  KC_FONT* f = font(node, "FONT", texture(node, "TEXTURE", label), label);
  label->fSetFont(f);
  fontColour(node, f);
  return label;
}

KC_GUI_OBJECT* makeWideLabel(const pugi::xml_node& node, uint32_t id) {
  if (!attr(node, "FONT_TEXTURE") || !attr(node, "FONT")) return nullptr;
  // TEXT is read as UTF-8 and stored as UTF-16. TEXT_ID is stored only.
  auto* label = new KC_GUI_WLABEL(id, nullptr, TOOLS::STRINGS::fUtf8ToUtf16(attr(node, "TEXT").as_string()));
  KC_FONT* f = font(node, "FONT", texture(node, "FONT_TEXTURE", label), label);
  label->fSetFont(f);
  label->fSetTextId(attr(node, "TEXT_ID").as_int());
  fontColour(node, f);
  return label;
}

KC_GUI_OBJECT* makeImage(const pugi::xml_node& node, uint32_t id) {
  if (!attr(node, "TEXTURE")) return nullptr;
  auto* image = new KC_GUI_IMAGE(id, nullptr);
  image->fSetTexture(texture(node, "TEXTURE", image));
  return image;
}

KC_GUI_OBJECT* makeButton5(const pugi::xml_node& node, uint32_t id) {
  if (!attr(node, "TEXTURE")) return nullptr;
  // No owner is passed, so no release is attached here for this texture.
  auto* button = new KC_GUI_BUTTON5(id, texture(node, "TEXTURE"));
  // Only an explicit false ENABLE sets the inactive state and frame. fInitObject later applies
  // ENABLE once more through fSetEnabled.
  if (attr(node, "ENABLE") && !attr(node, "ENABLE").as_bool()) {
    button->m_state = KETEC::BTN_NOT_ACTIVE;
    button->fGetSprite()->fSetFrame(5, 1, KETEC::BTN_NOT_ACTIVE);
  }
  scripts(button, node, commonSlots(button));
  return button;
}

KC_GUI_OBJECT* makeButton2(const pugi::xml_node& node, uint32_t id) {
  if (!attr(node, "TEXTURE")) return nullptr;
  auto* button = new KC_GUI_BUTTON2(id, texture(node, "TEXTURE"));
  scripts(button, node, commonSlots(button));
  return button;
}

KC_GUI_OBJECT* makeCheckBox(const pugi::xml_node& node, uint32_t id) {
  if (!attr(node, "TEXTURE")) return nullptr;
  auto* box = new KC_GUI_CHECKBOX5(id, texture(node, "TEXTURE"));
  scripts(box, node, commonSlots(box));
  return box;
}

KC_GUI_OBJECT* makePanel(const pugi::xml_node& node, uint32_t id) {
  if (!attr(node, "TEXTURE")) return nullptr;
  auto* panel = new KC_GUI_PANEL(id, nullptr);
  // The texture is set only when the subscription succeeded.
  if (KS_TEXTURE* t = texture(node, "TEXTURE", panel)) panel->fSetTexture(t);
  if (attr(node, "MOVABLE")) panel->fSetMovable(attr(node, "MOVABLE").as_bool());
  auto slots = commonSlots(panel);
  // A GRAB script fills the panel's m_onMoved slot.
  slots["GRAB"] = &panel->m_onMoved;
  scripts(panel, node, slots);
  return panel;
}

KC_GUI_OBJECT* makeLineBox(const pugi::xml_node& node, uint32_t id) {
  if (!attr(node, "TEXTURE") || !attr(node, "FONT")) return nullptr;
  // The background is needed to construct the box, so it is subscribed without an owner and
  // attached through giveBackWith once the box exists. The progress bar, animation bar and slider
  // makers do the same.
  KS_TEXTURE* background = texture(node, "TEXTURE");
  auto* made = new KC_GUI_LINEBOX(id, background, nullptr);
  giveBackWith(made, background);
  KC_FONT* f = font(node, "FONT", texture(node, "FONT_TEXTURE", made), made);
  made->fSetFont(f);
  fontColour(node, f);
  if (attr(node, "MAXLEN")) made->fSetMaxLen(attr(node, "MAXLEN").as_int());
  if (attr(node, "CARRY_BLINK_TIME")) made->fSetCarryBlinkTime(attr(node, "CARRY_BLINK_TIME").as_float());
  if (const pugi::xml_attribute area = attr(node, "INPUT_AREA")) {
    double m[4] = {};
    // INPUT_AREA needs four numbers; with fewer, the area is logged as skipped and left as it was.
    if (DETAIL::fReadFields(area.value(), m, 4) >= 4) {
      made->fSetInputArea(static_cast<float>(m[0]), static_cast<float>(m[1]), static_cast<float>(m[2]),
                          static_cast<float>(m[3]));
    } else {
      fLog(std::string("GUI XML: INPUT_AREA skipped, it needs four numbers: \"") + area.value() + "\"");
    }
  }
  const char* alignment = attr(node, "ALIGNMENT").as_string();
  // RIGHT or CENTER changes the alignment; any other value keeps the box's own default.
  if (same(alignment, "RIGHT")) made->fSetAlignment(KETEC::HOT_RIGHT_CENTER);
  if (same(alignment, "CENTER")) made->fSetAlignment(KETEC::HOT_CENTER);
  // A text that does not fit or holds what typing refuses stays out.
  made->fSetText(TOOLS::STRINGS::fUtf8ToUtf16(attr(node, "TEXT").as_string()));
  scripts(made, node, commonSlots(made));
  return made;
}

KC_GUI_OBJECT* makeListBox(const pugi::xml_node& node, uint32_t id) {
  if (!attr(node, "PANEL_TEXTURE")) return nullptr;
  // VISIBLE_COUNT defaults to 5, and a value of 0 or less becomes 1.
  const int visible = attr(node, "VISIBLE_COUNT").as_int(5);
  auto* list = new KC_GUI_LISTBOX(id, nullptr, nullptr, visible > 0 ? visible : 1);
  if (KS_TEXTURE* panel = texture(node, "PANEL_TEXTURE", list)) list->fGetPanel()->fSetTexture(panel);
  if (attr(node, "FONT")) {
    KC_FONT* f = font(node, "FONT", texture(node, "FONT_TEXTURE", list), list);
    list->fSetFont(f);
  }
  // The colour goes to the list through fSetFontColor rather than to the font, parsed and clamped
  // as in fontColour.
  if (const pugi::xml_attribute colour = attr(node, "FONT_COLOR")) {
    double v[4] = {};
    if (DETAIL::fReadFields(colour.value(), v, 4, true) >= 4) {
      auto byte = [](double x) { return static_cast<uint8_t>(std::fmin(std::fmax(x, 0.0), 255.0)); };
      list->fSetFontColor(KS_COLOR(byte(v[0]), byte(v[1]), byte(v[2]), byte(v[3])));
    } else {
      fLog(std::string("GUI XML: FONT_COLOR skipped, it needs four integers: \"") + colour.value() + "\"");
    }
  }
  // Missing margins read as 0.
  list->fSetLeftMargin(attr(node, "LEFT_MARGIN").as_int());
  list->fSetUpperMargin(attr(node, "UPPER_MARGIN").as_int());
  if (attr(node, "SLIDER_DISTANCE")) list->fSetSliderDistance(attr(node, "SLIDER_DISTANCE").as_float());
  // Items are separated by '|'.
  const std::string items = attr(node, "ITEMS").as_string();
  // For example, "a||b|" gives "a", "" and "b". A trailing bar adds no empty item because the loop
  // stops at the end, and an empty ITEMS adds nothing.
  size_t start = 0;
  while (start < items.size()) {
    const size_t bar = items.find('|', start);
    const size_t end = bar == std::string::npos ? items.size() : bar;
    list->fAddItem(items.substr(start, end - start));
    start = end + 1;
  }
  return list;
}

KC_GUI_OBJECT* makeProgressBar(const pugi::xml_node& node, uint32_t id) {
  if (!attr(node, "TEXTURE")) return nullptr;
  KS_TEXTURE* t = texture(node, "TEXTURE");
  auto* bar = new KC_GUI_PROGRESS_BAR(id, t);
  giveBackWith(bar, t);
  auto slots = commonSlots(bar);
  slots["FILLED"] = &bar->m_onFilled;
  scripts(bar, node, slots);
  return bar;
}

KC_GUI_OBJECT* makeAnimationBar(const pugi::xml_node& node, uint32_t id) {
  if (!attr(node, "TEXTURE")) return nullptr;
  KS_TEXTURE* t = texture(node, "TEXTURE");
  // COLUMNS, ROWS and FRAMES each default to 1.
  auto* bar = new KC_GUI_ANIMATION_BAR(id, t, attr(node, "COLUMNS").as_int(1), attr(node, "ROWS").as_int(1),
                                       attr(node, "FRAMES").as_int(1));
  giveBackWith(bar, t);
  auto slots = commonSlots(bar);
  slots["FILLED"] = &bar->m_onFilled;
  scripts(bar, node, slots);
  return bar;
}

template <typename SLIDER>
KC_GUI_OBJECT* makeSlider(const pugi::xml_node& node, uint32_t id) {
  if (!attr(node, "TEXTURE")) return nullptr;
  KS_TEXTURE* t = texture(node, "TEXTURE");
  auto* slider = new SLIDER(id, t);
  giveBackWith(slider, t);
  if (const pugi::xml_attribute start = attr(node, "START")) {
    double v[4] = {};
    if (DETAIL::fReadFields(start.value(), v, 4) >= 4) {
      slider->fSetPos(KS_VECTOR2(static_cast<float>(v[0]), static_cast<float>(v[1])),
                      KS_VECTOR2(static_cast<float>(v[2]), static_cast<float>(v[3])));
    }
  }
  // RADIUS overrides the radius fInit derived from the texture's cells.
  if (attr(node, "RADIUS")) slider->fSetRadius(attr(node, "RADIUS").as_float());
  if (attr(node, "STEP")) slider->fSetStepSize(attr(node, "STEP").as_float());
  if (attr(node, "VALUE")) slider->fSetValue(attr(node, "VALUE").as_float());
  scripts(slider, node, commonSlots(slider));
  return slider;
}

const std::map<std::string, MAKER>& makers() {
  // Keys are upper-case because fCreate upper-cases the element name before lookup. The table is
  // built once, on first use.
  static const std::map<std::string, MAKER> table = {
      {"LABEL", makeLabel},
      {"WLABEL", makeWideLabel},
      {"IMAGE", makeImage},
      {"BUTTON5", makeButton5},
      {"BUTTON2", makeButton2},
      {"PANEL", makePanel},
      {"CHECKBOX", makeCheckBox},
      {"LINEBOX", makeLineBox},
      {"LISTBOX", makeListBox},
      {"PROGRESS_BAR", makeProgressBar},
      {"ANIMATION_BAR", makeAnimationBar},
      {"SLIDER12", makeSlider<KC_GUI_SLIDER12>},
      {"SLIDER13", makeSlider<KC_GUI_SLIDER13>},
  };
  return table;
}

// Nesting deeper than this is not a screen anyone drew; it is refused
// rather than followed down the stack.
constexpr int kMaxDepth = 64;
// Counts how deeply fCreate calls are nested on this thread.
thread_local int depth = 0;

}  // namespace

// --- screens --------------------------------------------------------------------------------------

bool KC_GUI_XML_LOADER::fInitGUI(KC_GUI* gui, const pugi::xml_node& node, const char* screenName) {
  // A null GUI or empty node returns false without touching the current controls.
  if (gui == nullptr || !node) return false;
  pugi::xml_node screen = node;
  // A null name uses the node itself as the screen. An empty name uses the node's first child. Any
  // other name picks the first element child whose NAME matches, ignoring case.
  if (screenName != nullptr) {
    screen = pugi::xml_node();
    if (*screenName != 0) {
      for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && same(attr(c, "NAME").as_string(), screenName)) {
          screen = c;
          break;
        }
      }
    } else {
      screen = node.first_child();
    }
  }
  // Removing the widgets gives back their fonts, scripts and subscriptions.
  gui->fRemoveControls();
  if (!screen) return false;
  for (pugi::xml_node element = screen.first_child(); element; element = element.next_sibling()) {
    if (element.type() != pugi::node_element) continue;
    // Elements that fCreate refuses are skipped without a message.
    if (KC_GUI_OBJECT* widget = fCreate(element)) gui->fAddControl(widget);
  }
  return true;
}

KC_GUI_OBJECT* KC_GUI_XML_LOADER::fCreate(const pugi::xml_node& node) {
  // Only elements with an ID attribute become widgets.
  if (node.type() != pugi::node_element || !attr(node, "ID")) return nullptr;
  std::string name = node.name();
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto maker = makers().find(name);
  if (maker == makers().end()) return nullptr;
  // The depth check comes before the maker, so nothing is built at a level that is too deep.
  if (depth >= kMaxDepth) {
    fLog("GUI XML: widgets nested too deep, " + name + " skipped");
    return nullptr;
  }
  KC_GUI_OBJECT* object = maker->second(node, attr(node, "ID").as_uint());
  if (object == nullptr) return nullptr;
  // Depth rises only around fInitObject, where CONTEXT children are created, so it counts CONTEXT
  // levels. A top-level widget is made at depth 0, its children at 1, and a widget at level 64 is
  // refused.
  ++depth;
  fInitObject(object, node);
  --depth;
  return object;
}

void KC_GUI_XML_LOADER::fInitObject(KC_GUI_OBJECT* object, const pugi::xml_node& node) {
  if (object == nullptr) return;
  // ENABLE and VISIBLE apply only when the attribute is present.
  if (const pugi::xml_attribute enable = attr(node, "ENABLE")) object->fSetEnabled(enable.as_bool());
  if (const pugi::xml_attribute visible = attr(node, "VISIBLE")) object->fSetVisible(visible.as_bool());
  if (const pugi::xml_node transform = child(node, "TRANSFORM")) {
    double v[12] = {};
    // TRANSFORM holds 12 numbers: position, a hot-spot offset, rotation and scale. With fewer than
    // 12, the whole transform is skipped.
    if (DETAIL::fReadFields(transform.text().as_string(), v, 12) < 12) {
      fLog(std::string("GUI XML: TRANSFORM skipped, it needs 12 numbers: \"") + transform.text().as_string() + "\"");
    } else {
      auto f = [&v](int i) { return DETAIL::fFieldToFloat(v[i]); };
      KS_TRANSFORM3* t = object->fGetTransform();
      t->fSetPos(f(0), f(1), f(2));
      // The hot-spot offset is added to the current hot spot rather than replacing it, so a hot
      // spot set by the widget's constructor is shifted.
      t->hot += KS_VECTOR3(f(3), f(4), f(5));
      t->fSetRotation(f(6), f(7), f(8));
      t->fSetScale(f(9), f(10), f(11));
    }
  }
  // SIZE and POSITION are applied after TRANSFORM, so when both are given, these calls come last.
  if (const pugi::xml_node size = child(node, "SIZE")) {
    KS_POINT p;
    p.by_str(size.text().as_string());
    object->fSetSize(static_cast<float>(p.x), static_cast<float>(p.y));
  }
  if (const pugi::xml_node position = child(node, "POSITION")) {
    KS_POINT p;
    p.by_str(position.text().as_string());
    // POSITION always sets z to 0.
    object->fSetPos(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f);
  }
  const pugi::xml_node context = child(node, "CONTEXT");
  // Each CONTEXT child that fCreate accepts becomes a control of this widget. Non-element nodes
  // and unknown names give null and are skipped.
  for (pugi::xml_node element = context.first_child(); element; element = element.next_sibling()) {
    if (KC_GUI_OBJECT* nested = fCreate(element)) object->fAddControl(nested);
  }
}

}  // namespace KOR
