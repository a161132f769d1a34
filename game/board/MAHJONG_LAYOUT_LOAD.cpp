// Reading tiles.xml (geometry) and level files into the board.
#include <pugixml.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "board/BoardGlobals.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "resources/KC_RESOURCE_LOADER.h"

using KOR::fLog;
using KOR::KS_VECTOR2;

namespace {

// Far more layers than any layout stacks (the shipped ones use a handful).
constexpr int kTopLayer = 63;

int fClampToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

// "2.30" means 2 minutes 30 seconds: whole part times 60 plus the fraction
// times 100, truncated. The fraction is that of the 32-bit value, so 2.30
// gives 149 and 2.301 gives 150.
int fTaskSeconds(float val) {
  const float whole = std::trunc(val);
  const float fraction = val - whole;
  return fClampToInt(std::trunc(static_cast<double>(whole) * 60.0 + static_cast<double>(fraction) * 100.0));
}

void fReadTask(const pugi::xml_node& task, int& kind, int& value) {
  kind = task_none;
  value = 0;
  if (!task) return;
  const char* type = task.attribute("type").as_string();
  const float val = task.attribute("val").as_float();
  if (std::strcmp(type, "time") == 0) {
    kind = task_time;
    value = fTaskSeconds(val);
  } else if (std::strcmp(type, "moves") == 0) {
    kind = task_moves;
    value = fClampToInt(std::trunc(static_cast<double>(val)));
  } else if (std::strcmp(type, "money") == 0) {
    kind = task_money;
    value = fClampToInt(std::trunc(static_cast<double>(val)));
  }
}

// The pack number is the integer that starts at the third character of the
// file name ("pk12lv3.xml" gives 12).
int fPackFromName(const std::string& name) {
  const size_t slash = name.rfind('/');
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  if (base.size() < 3) return 0;
  return fClampToInt(static_cast<double>(std::strtoll(base.c_str() + 2, nullptr, 10)));
}

}  // namespace

std::string MAHJONG_LAYOUT::fLoadChipGeometry(const pugi::xml_document* doc, const std::string& setName) {
  // Without the file the sizes would all read 0; keep the ones we have.
  if (!doc || !doc->first_child()) return "";
  const pugi::xml_node tiles = doc->child("tiles");
  std::string pic;
  for (pugi::xml_node set = tiles.child("set"); set; set = set.next_sibling("set")) {
    if (setName == set.attribute("name").as_string()) {
      pic = set.attribute("pic").as_string();
      break;
    }
  }
  _layout_chip_width = tiles.attribute("sizeX").as_int();
  _layout_chip_height = tiles.attribute("sizeY").as_int();
  _chip_offset_x = tiles.attribute("layer_offsetX").as_int();
  _chip_offset_y = tiles.attribute("layer_offsetY").as_int();
  _shadow_offset_x = tiles.attribute("shadow_offsetX").as_int();
  _shadow_offset_y = tiles.attribute("shadow_offsetY").as_int();
  const pugi::xml_node layout = doc->child("layout");
  _layout_rows = layout.attribute("rows").as_int();
  _layout_cols = layout.attribute("columns").as_int();
  return pic;
}

void MAHJONG_LAYOUT::LoadFromXML(const std::string& name) {
  // The game's board takes its effect timings afresh with every level; tools
  // that only read layouts leave them alone.
  if (gameBoard) {
    SetUpEffects();
    menu->SetupAbilitiesAndBonuses(player);
  }
  // The game service's fResGetXmlDocument is this same call; going to the
  // loader directly keeps the rules free of the window and sound services.
  // A missing level is reported by the loader and gives null.
  pugi::xml_document* doc = KOR::kcRESOUCES ? KOR::kcRESOUCES->fSubscribeXmlDocument(name) : nullptr;
  LoadFromXML(name, doc);
  // Everything is copied out of the document: the loader may drop it at its
  // next fClear.
  if (doc) KOR::kcRESOUCES->fUnscribeXmlDocument(doc);
}

void MAHJONG_LAYOUT::LoadFromXML(const std::string& name, const pugi::xml_document* doc) {
  static const pugi::xml_document empty;
  const pugi::xml_document& level = doc ? *doc : empty;
  packNumber = fPackFromName(name);

  if (level.first_child()) {
    ClearChips();
    topLevel = 0;
    const float halfW = static_cast<float>(_layout_chip_width / 2);
    const float halfH = static_cast<float>(_layout_chip_height / 2);
    for (pugi::xml_node tile : level.child("tiles").children()) {
      if (tile.type() != pugi::node_element) continue;
      const bool bonus = !tile.attribute("isbonus").empty();
      const bool special = !tile.attribute("isspecial").empty();
      // origin + posx x W/2: this keeps tiles one width apart exactly W apart
      // in single precision for every W.
      const KS_VECTOR2 at(origin.x + tile.attribute("posx").as_float() * halfW,
                          origin.y + tile.attribute("posy").as_float() * halfH);
      // Drawing and the opening slide go through every layer up to the top
      // one: a hostile value must not make that billions of passes.
      int layer = tile.attribute("level").as_int();
      if (layer < 0 || layer > kTopLayer) {
        fLog("tile layer " + std::to_string(layer) + " out of 0.." + std::to_string(kTopLayer) + " in " + name);
        layer = std::clamp(layer, 0, kTopLayer);
      }
      MAHJONG_CHIP* chip = new MAHJONG_CHIP(spriteFaces.get(), at, layer, bonus, special);
      chip->type = tile.attribute("type").as_int();
      chip->fixed = !tile.attribute("fixed").empty();
      chips.push_back(chip);
      if (layer > topLevel) topLevel = layer;
    }
    fSortChips(1, true, nullptr);
    fCheckIsFreeForAll();
  }

  const pugi::xml_node suitNode = level.child("suits");
  static const char* const suitNames[suit_count] = {"digits", "dots", "bamboo", "dragons",
                                                    "winds", "flowers", "seasons"};
  for (int s = 0; s < suit_count; ++s) suits[s] = !suitNode || !suitNode.attribute(suitNames[s]).empty();

  specsTotal = level.child("tiles").attribute("specsTotal").as_int();
  fReadTask(level.child("extratask1"), task1Kind, task1Value);
  fReadTask(level.child("extratask2"), task2Kind, task2Value);
  fLog("LOADED FROM " + name + " total chips == " + std::to_string(chips.size()));
}
