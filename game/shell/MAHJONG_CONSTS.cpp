/*
 * Fills the one constants record: GetInstance builds it on the first call from the game's loader
 * and current directory. The constructor opens the config pack, subscribes consts.xml, checks for
 * the cheat file, then hands the documents to fReadConsts and fReadEffects. A null document gives
 * an empty pugixml node, whose attributes read as empty text, false, 0 or colour 0, so no read can
 * fail.
 */
#include "shell/MAHJONG_CONSTS.h"

#include <pugixml.hpp>

#include <cstring>

#include "core/KorGlobals.h"
#include "files/KC_FILESYS.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "shell/PackPasswords.h"
#include "shell/ResourceFolders.h"
#include "text/KOR_TOOLS.h"

namespace {

constexpr const char* kConfigPack = "XML/config";

// Only the exact lower-case "true" switches a flag on.
bool fExactTrue(const pugi::xml_attribute& attribute) { return std::strcmp(attribute.value(), "true") == 0; }

// Up to eight hexadecimal digits, alpha in the highest two: six digits
// therefore give a colour with alpha 0.
KOR::KS_COLOR fHexColour(const pugi::xml_attribute& attribute) {
  return KOR::KS_COLOR(KOR::TOOLS::STRINGS::fStringToHex(attribute.value()));
}

}  // namespace

MAHJONG_CONSTS& MAHJONG_CONSTS::GetInstance() {
  // Function-local static: the loader and directory are read only on the first call, and every
  // later call returns the same record.
  static MAHJONG_CONSTS instance(KOR::kcRESOUCES, KOR::KC_FILESYS::fGet()->fGetCurrentDirectory());
  return instance;
}

MAHJONG_CONSTS::MAHJONG_CONSTS(KOR::KC_RESOURCE_LOADER* loader, const std::string& cheatFolder) {
  const pugi::xml_document* consts = nullptr;
  if (loader != nullptr) {
    // The game manager opens the same pack again later and is told it is open.
    loader->fOpenRepository(kConfigPack, fPackPassword(kConfigPack));
    consts = loader->fSubscribeXmlDocument(std::string(res_config) + "consts.xml");
  }
  panel_slide_offset = kPanelSlideOffset;
  // A folder of that name does not switch anything on.
  cheat_mode = KOR::KC_FILESYS::fGet()->fIsItemExist(cheatFolder + "/cheating.txt") == KOR::KC_FILESYS::ITEM_FILE;
  fReadConsts(consts);
  // fx_params.xml is read only with a loader; with none, fReadEffects is never called and the
  // three effect values keep their defaults.
  if (loader != nullptr) fReadEffects(loader->fSubscribeXmlDocument(std::string(res_config) + "fx_params.xml"));
}

void MAHJONG_CONSTS::fReadConsts(const pugi::xml_document* consts) {
  const pugi::xml_node node = consts != nullptr ? consts->child("mahjong_consts") : pugi::xml_node();
  window_header = node.attribute("window_header").value();
  blend_multiply = fExactTrue(node.attribute("blend_multiply"));
  // Not taken from the document: the overlay starts off at each read, whatever consts.xml holds.
  show_fps = false;
  MUSIC = fExactTrue(node.attribute("MUSIC"));
  SOUND = fExactTrue(node.attribute("SOUND"));
  lang = node.attribute("lang").as_int();
  trophies_store_header_text_space = node.attribute("trophies_store_header_text_space").as_float();
  ability_tip_lvl3 = node.attribute("ability_tip_lvl3").as_float();
  pack_level_highlight = node.attribute("pack_level_highlight").as_float();
  tutorial_flickering = node.attribute("tutorial_flickering").as_float();
  storebtn_flickering = node.attribute("storebtn_flickering").as_float();
  comics_fadein_speed = node.attribute("comics_fadein_speed").as_float();
  pause_fade_in_out = node.attribute("pause_fade_in_out").as_float();
  ability_show_tip_flickering = node.attribute("ability_show_tip_flickering").as_float();
  FPS_LIMIT = node.attribute("FPS_LIMIT").as_int();
  UPS_LIMIT = node.attribute("UPS_LIMIT").as_int();
  money_color = fHexColour(node.attribute("money_color"));
  golden_color = fHexColour(node.attribute("golden_color"));
}

void MAHJONG_CONSTS::fReadEffects(const pugi::xml_document* effects) {
  const pugi::xml_node node = effects != nullptr ? effects->child("effects") : pugi::xml_node();
  remove_chip_bezier_durration = node.child("remove_chip_bezier_durration").attribute("val").as_float();
  // Both trail values come from attributes of the one tilestrail element, not from val children
  // like the flight duration.
  chip_trail_frequency = node.child("tilestrail").attribute("chip_trail_frequency").as_float();
  chip_trail_length = node.child("tilestrail").attribute("chip_trail_length").as_float();
}
