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

// Scores are written as ints but read as decimals, then cut to an int.
int truncatedInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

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
  filePath = path;
  fLog("filepath - " + path);
  if (!doc.first_child()) {
    fLog(" PLAYER XML DOC IS EMPTY ");
    return;
  }

  const std::string wanted = KOR::TOOLS::STRINGS::fUtf16ToUtf8(playerName);
  pugi::xml_node player;
  for (pugi::xml_node candidate : doc.children("player")) {
    if (wanted == candidate.attribute("name").as_string()) {
      player = candidate;
      break;
    }
  }
  if (!player) {
    fLog("player " + wanted + " not found");
    player = doc.child("player");
  }
  if (!player) {
    InitNewPlayer(u"");
    return;
  }

  name = KOR::TOOLS::STRINGS::fUtf8ToUtf16(player.attribute("name").as_string());
  totalScore = truncatedInt(player.attribute("totalscore").as_double());
  money = truncatedInt(player.attribute("money").as_double());
  experience = player.attribute("XP").as_float();
  // Experience is also used as a whole number (the rank, the bar); one that
  // has none (not finite, or past the int range) takes a new player's 0.
  if (!(std::fabs(experience) < 2147483648.0f)) {
    fLog("player " + wanted + ": XP \"" + player.attribute("XP").as_string() + "\" is not a usable number; 0 is used");
    experience = 0.0f;
  }
  rank = player.attribute("rank").as_int();
  tilesRemoved = player.attribute("totaltilesremoved").as_int();
  bonusesUsed = player.attribute("totalbonusused").as_int();
  abilitySlots = player.attribute("ability_slots").as_int();
  bonusSlots = player.attribute("bonus_slots").as_int();
  lastPack = player.attribute("lastpack").as_int();
  lastLevel = player.attribute("lastlevel").as_int();
  soundVolume = player.attribute("sound_volume").as_float();
  musicVolume = player.attribute("music_volume").as_float();
  customCursor = exactTrue(player, "custom_cursor");
  fullScreen = player.attribute("full_screen").as_bool();
  seenStartComics = exactTrue(player, "seen_start_comics");
  seenEndComics = exactTrue(player, "seen_end_comics");
  tutorialShow = exactTrue(player, "tutorial_show");
  tilesShadowing = exactTrue(player, "DoTilesShadowing");
  const pugi::xml_attribute tiles = player.attribute("tileset");
  tileSet = tiles ? tiles.as_string() : "2";
  sessionsCount = player.attribute("sessionscount").as_int();

  const pugi::xml_node bonusNode = player.child("bonuses");
  const pugi::xml_node abilityNode = player.child("abilities");
  bonuses.clear();
  abilities.clear();
  for (int i = 0; i < kSlots; ++i) {
    const std::string slot = "slot" + std::to_string(i + 1);
    bonusSlot[i] = bonusNode.attribute(slot.c_str()).as_int();
    abilitySlot[i] = abilityNode.attribute(slot.c_str()).as_int();
  }
  for (pugi::xml_node item = bonusNode.first_child(); item; item = item.next_sibling()) {
    if (item.type() != pugi::node_element) continue;
    Bonus bonus;
    bonus.id = item.attribute("id").as_int();
    bonus.recover = item.attribute("recover").as_int();
    bonus.set = item.attribute("set").as_int();
    bonus.improvement = item.attribute("impr").as_int();
    bonus.charge = bonus.recover;  // a loaded bonus is ready
    bonuses.push_back(bonus);
  }
  for (pugi::xml_node item = abilityNode.first_child(); item; item = item.next_sibling()) {
    if (item.type() != pugi::node_element) continue;
    Ability ability;
    ability.id = item.attribute("id").as_int();
    ability.improvement = item.attribute("impr").as_int();
    ability.set = item.attribute("set").as_int();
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
      const pugi::xml_attribute value =
          levelNode.attribute(("lvl" + std::to_string(p) + std::to_string(l)).c_str());
      levels[p - 1][l - 1] = value ? value.as_int() : -1;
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

  const std::string utf8 = KOR::TOOLS::STRINGS::fUtf16ToUtf8(name);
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
