// PLAYER_PROFILE: reading a player from player.xml and writing it back.
//   1. small readers and writers of attributes
//   2. LoadFromXML
//   3. SaveToXML
#include <cmath>
#include <climits>
#include <cstdio>
#include <cstring>

#include <pugixml.hpp>

#include "core/KorLog.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/RankLadder.h"
#include "progress/PlayerSaveFile.h"
#include "text/KorUtf.h"

using KOR::fLog;

// --- 1. small readers and writers of attributes -----------------------------

namespace {

const char* const kBonusNames[4] = {"allclickable", "tosschips", "deleteany", "showspec"};
const char* const kAbilityNames[4] = {"startmult", "xpmult", "fadeunable", "tip"};

// Every number of the file is read with its range. A missing attribute
// reads as `missing` (as it always has); a value that is not finite or lies
// outside [low, high] takes `fallback` (the new player's value) and says so,
// so that nothing downstream casts or adds an absurd value. Ints are
// written as ints but read as decimals, then cut toward zero.
double rangedNumber(const pugi::xml_node& node, const char* attribute, double low, double high, double fallback,
                    double missing) {
  const pugi::xml_attribute value = node.attribute(attribute);
  if (!value) return missing;
  const double number = value.as_double();
  if (std::isfinite(number) && number >= low && number <= high) return number;
  std::string shown = value.as_string();
  if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
  char taken[32];
  std::snprintf(taken, sizeof taken, "%g", fallback);
  fLog("player.xml: " + std::string(node.name()) + " " + attribute + "=\"" + shown + "\" is out of range, " + taken +
       " taken");
  return fallback;
}

int rangedInt(const pugi::xml_node& node, const char* attribute, int low, int high, int fallback, int missing = 0) {
  return static_cast<int>(std::trunc(rangedNumber(node, attribute, low, high, fallback, missing)));
}

float rangedFloat(const pugi::xml_node& node, const char* attribute, float low, float high, float fallback) {
  return static_cast<float>(rangedNumber(node, attribute, low, high, fallback, 0.0));
}

// Far above anything play can reach (one point a star, cheats five at a
// time), far below where a float stops counting in ones.
constexpr float kMostExperience = 1.0e7f;

// Only the exact text "true" counts for most flags of the file.
bool exactTrue(const pugi::xml_node& node, const char* attribute) {
  return std::strcmp(node.attribute(attribute).as_string(), "true") == 0;
}

void writeInt(pugi::xml_node& node, const char* attribute, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  node.append_attribute(attribute).set_value(text);
}

void writeFloat(pugi::xml_node& node, const char* attribute, float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  node.append_attribute(attribute).set_value(text);
}

void writeBool(pugi::xml_node& node, const char* attribute, bool value) {
  node.append_attribute(attribute).set_value(value ? "true" : "false");
}

// The first item with the id, else the first item, else null.
template <typename T>
const T* recordFor(const std::vector<T>& items, int id) {
  for (const T& item : items) {
    if (item.id == id) return &item;
  }
  return items.empty() ? nullptr : &items.front();
}

}  // namespace

// --- 2. LoadFromXML -----------------------------------------------------------

void PLAYER_PROFILE::LoadFromXML(const std::u16string& playerName, const std::string& path) {
  pugi::xml_document doc;
  const PLAYER_FILE_LOAD load = LoadPlayerDocument(path, doc);
  fLog(path + " --- " + load.result.description());
  LoadFromDocument(doc, KOR::TOOLS::STRINGS::fUtf16ToUtf8(playerName), path);
}

std::string PLAYER_PROFILE::StoredName() const {
  if (!storedName.empty() && ShownPlayerName(storedName) == name) return storedName;
  return KOR::TOOLS::STRINGS::fUtf16ToUtf8(name);
}

void PLAYER_PROFILE::LoadFromDocument(const pugi::xml_document& doc, const std::string& wanted,
                                      const std::string& path) {
  filePath = path;
  fLog("filepath - " + path);
  if (!doc.first_child()) {
    fLog(" PLAYER XML DOC IS EMPTY ");
    return;
  }

  // The stored bytes name a player exactly; a name as shown (cut, or with
  // U+FFFD for bytes that are not UTF-8) is the second choice.
  pugi::xml_node player;
  for (pugi::xml_node candidate : doc.children("player")) {
    if (wanted == candidate.attribute("name").as_string()) {
      player = candidate;
      break;
    }
  }
  if (!player) {
    const std::u16string shown = KOR::TOOLS::STRINGS::fUtf8ToUtf16(wanted);
    for (pugi::xml_node candidate : doc.children("player")) {
      if (!shown.empty() && shown == ShownPlayerName(candidate.attribute("name").as_string())) {
        player = candidate;
        break;
      }
    }
  }
  if (!player) {
    fLog("player " + KOR::TOOLS::STRINGS::fUtf16ToUtf8(ShownPlayerName(wanted)) + " not found");
    player = doc.child("player");
  }
  if (!player) {
    InitNewPlayer(u"");
    return;
  }

  storedName = player.attribute("name").as_string();
  name = ShownPlayerName(storedName);
  totalScore = rangedInt(player, "totalscore", INT_MIN, INT_MAX, 0);
  money = rangedInt(player, "money", INT_MIN, INT_MAX, 0);
  experience = rangedFloat(player, "XP", 0.0f, kMostExperience, 0.0f);
  rank = rangedInt(player, "rank", 0, 1000, 0);
  tilesRemoved = rangedInt(player, "totaltilesremoved", 0, INT_MAX, 0);
  bonusesUsed = rangedInt(player, "totalbonusused", 0, INT_MAX, 0);
  abilitySlots = rangedInt(player, "ability_slots", 0, kSlots, 1);
  bonusSlots = rangedInt(player, "bonus_slots", 0, kSlots, 1);
  lastPack = rangedInt(player, "lastpack", 0, kPacks, 1);
  lastLevel = rangedInt(player, "lastlevel", 0, kLevels, 1);
  soundVolume = rangedFloat(player, "sound_volume", 0.0f, 1.0f, 0.5f);
  musicVolume = rangedFloat(player, "music_volume", 0.0f, 1.0f, 0.5f);
  customCursor = exactTrue(player, "custom_cursor");
  fullScreen = player.attribute("full_screen").as_bool();
  seenStartComics = exactTrue(player, "seen_start_comics");
  seenEndComics = exactTrue(player, "seen_end_comics");
  tutorialShow = exactTrue(player, "tutorial_show");
  tilesShadowing = exactTrue(player, "DoTilesShadowing");
  const pugi::xml_attribute tiles = player.attribute("tileset");
  tileSet = tiles ? tiles.as_string() : "2";
  sessionsCount = rangedInt(player, "sessionscount", 0, INT_MAX, 0);

  const pugi::xml_node bonusNode = player.child("bonuses");
  const pugi::xml_node abilityNode = player.child("abilities");
  bonuses.clear();
  abilities.clear();
  for (int i = 0; i < kSlots; ++i) {
    const std::string slot = "slot" + std::to_string(i + 1);
    bonusSlot[i] = rangedInt(bonusNode, slot.c_str(), 0, 4, 0);
    abilitySlot[i] = rangedInt(abilityNode, slot.c_str(), 0, 4, 0);
  }
  for (pugi::xml_node item = bonusNode.first_child(); item; item = item.next_sibling()) {
    if (item.type() != pugi::node_element) continue;
    Bonus bonus;
    bonus.id = rangedInt(item, "id", INT_MIN, INT_MAX, 0);
    bonus.recover = rangedInt(item, "recover", 0, 1000, 0);
    bonus.set = rangedInt(item, "set", INT_MIN, INT_MAX, 0);
    bonus.improvement = rangedInt(item, "impr", 0, 4, 0);
    bonus.charge = bonus.recover;  // a loaded bonus is ready
    bonuses.push_back(bonus);
  }
  for (pugi::xml_node item = abilityNode.first_child(); item; item = item.next_sibling()) {
    if (item.type() != pugi::node_element) continue;
    Ability ability;
    ability.id = rangedInt(item, "id", INT_MIN, INT_MAX, 0);
    ability.improvement = rangedInt(item, "impr", 0, 4, 0);
    ability.set = rangedInt(item, "set", INT_MIN, INT_MAX, 0);
    abilities.push_back(ability);
  }

  // Trophies are looked up by number, so a loaded list is always sorted.
  trophies.clear();
  const pugi::xml_node trophyNode = player.child("trophies");
  for (int number = 1; number <= 99; ++number) {
    if (trophyNode.attribute(("id" + std::to_string(number)).c_str())) trophies.push_back(number);
  }

  const pugi::xml_node levelNode = player.child("levels");
  for (int p = 1; p <= kPacks; ++p) {
    for (int l = 1; l <= kLevels; ++l) {
      levels[p - 1][l - 1] =
          rangedInt(levelNode, ("lvl" + std::to_string(p) + std::to_string(l)).c_str(), -1, 3, -1, -1);
    }
  }

  // Only the presence of an "idN" attribute opens pack N; no element, no pack.
  const pugi::xml_node packNode = player.child("packs");
  for (int p = 1; p <= kPacks; ++p) {
    packs[p - 1] = packNode && packNode.attribute(("id" + std::to_string(p)).c_str()) ? 1 : 0;
  }

  // Every player carries these two in the first slots.
  bonusSlot[0] = 2;
  abilitySlot[0] = 3;
}

// --- 3. SaveToXML -------------------------------------------------------------

bool PLAYER_PROFILE::SaveToXML(const char* path) {
  std::string target;
  if (path == nullptr) {
    target = filePath;
  } else {
    target = path;
    if (filePath.empty()) filePath = target;
  }
  if (target.empty()) {
    fLog("PLAYER_PROFILE -- FAILED to SAVE: no save path");
    return false;
  }

  pugi::xml_document doc;
  const PLAYER_FILE_STATE found = LoadPlayerDocument(target, doc).state;
  if (found == PLAYER_FILE_STATE::unusable) {
    fLog("PLAYER_PROFILE -- FAILED to SAVE file at path " + target);
    return false;
  }
  // Without a file to start from, the save keeps the default file's tables
  // (last player, ranks, packs), as the file start-up makes would have.
  AddDefaultPlayerTables(doc);
  // The screens work the rank out from experience; the file records the
  // same rank. Without a ladder in the file the rank stays as it was.
  RankLadder ladder;
  ladder.Read(doc);
  if (const int reached = ladder.CurrentIndex(static_cast<int>(experience)); reached >= 0) rank = reached;

  // By the bytes the file holds: a name that is no UTF-8 would not
  // survive a round trip through the shown name.
  const std::string utf8 = StoredName();
  for (pugi::xml_node old : doc.children("player")) {
    if (utf8 == old.attribute("name").as_string()) {
      doc.remove_child(old);
      break;
    }
  }
  pugi::xml_node player = doc.append_child("player");
  pugi::xml_attribute lpname = doc.child("lastplayer").attribute("lpname");
  if (lpname) lpname.set_value(utf8.c_str());

  player.append_attribute("name").set_value(utf8.c_str());
  writeInt(player, "totalscore", totalScore);
  player.append_attribute("tileset").set_value(tileSet.c_str());
  writeInt(player, "money", money);
  writeFloat(player, "XP", experience);
  writeInt(player, "rank", rank);
  writeInt(player, "ability_slots", abilitySlots);
  writeInt(player, "bonus_slots", bonusSlots);
  writeInt(player, "totaltilesremoved", tilesRemoved);
  writeInt(player, "totalbonusused", bonusesUsed);
  writeBool(player, "custom_cursor", customCursor);
  writeBool(player, "full_screen", fullScreen);
  writeFloat(player, "sound_volume", soundVolume);
  writeFloat(player, "music_volume", musicVolume);
  writeBool(player, "seen_start_comics", seenStartComics);
  writeBool(player, "DoTilesShadowing", tilesShadowing);
  writeBool(player, "seen_end_comics", seenEndComics);
  writeBool(player, "tutorial_show", tutorialShow);
  writeInt(player, "lastlevel", lastLevel);
  writeInt(player, "lastpack", lastPack);
  writeInt(player, "sessionscount", sessionsCount);

  pugi::xml_node bonusNode = player.append_child("bonuses");
  pugi::xml_node abilityNode = player.append_child("abilities");
  for (int i = 0; i < kSlots; ++i) {
    const std::string slot = "slot" + std::to_string(i + 1);
    writeInt(bonusNode, slot.c_str(), bonusSlot[i]);
    writeInt(abilityNode, slot.c_str(), abilitySlot[i]);
  }
  for (int id = 1; id <= 4; ++id) {
    pugi::xml_node item = bonusNode.append_child("bonus");
    item.append_attribute("name").set_value(kBonusNames[id - 1]);
    writeInt(item, "id", id);
    if (const Bonus* bonus = recordFor(bonuses, id)) {
      writeInt(item, "recover", bonus->recover);
      writeInt(item, "impr", bonus->improvement);
      writeInt(item, "set", bonus->set);
    }
  }
  for (int id = 1; id <= 4; ++id) {
    pugi::xml_node item = abilityNode.append_child("ability");
    item.append_attribute("name").set_value(kAbilityNames[id - 1]);
    writeInt(item, "id", id);
    if (const Ability* ability = recordFor(abilities, id)) {
      writeInt(item, "impr", ability->improvement);
      writeInt(item, "set", ability->set);
    }
  }

  // A number won twice would make a second attribute of the same name, which
  // no XML reader accepts; it is written once.
  pugi::xml_node trophyNode = player.append_child("trophies");
  for (int number : trophies) {
    const std::string key = "id" + std::to_string(number);
    if (!trophyNode.attribute(key.c_str())) trophyNode.append_attribute(key.c_str()).set_value("");
  }
  pugi::xml_node packNode = player.append_child("packs");
  for (int p = 1; p <= kPacks; ++p) {
    if (packs[p - 1] != 0) packNode.append_attribute(("id" + std::to_string(p)).c_str()).set_value("");
  }
  pugi::xml_node levelNode = player.append_child("levels");
  for (int p = 1; p <= kPacks; ++p) {
    for (int l = 1; l <= kLevels; ++l) {
      if (levels[p - 1][l - 1] == -1) continue;
      writeInt(levelNode, ("lvl" + std::to_string(p) + std::to_string(l)).c_str(), levels[p - 1][l - 1]);
    }
  }

  if (!SavePlayerDocument(doc, target)) {
    fLog("PLAYER_PROFILE -- FAILED to SAVE file at path " + target);
    return false;
  }
  return true;
}
