// PLAYER_PROFILE: construction, new players, bonus recovery and recharge.
// Loading and saving are in PLAYER_PROFILE_XML.cpp.
#include "progress/PLAYER_PROFILE.h"

#include <pugixml.hpp>

#include "core/KorLog.h"
#include "progress/PlayerSaveFile.h"
#include "text/KorUtf.h"

PLAYER_PROFILE::PLAYER_PROFILE() { InitNewPlayer(u""); }

PLAYER_PROFILE::PLAYER_PROFILE(const std::string& savePath, const std::u16string& playerName) {
  InitNewPlayer(u"");
  // One read of the file; the last player is named by its stored bytes.
  pugi::xml_document doc;
  const PLAYER_FILE_LOAD load = LoadPlayerDocument(savePath, doc);
  KOR::fLog(savePath + " --- " + load.result.description());
  const std::string wanted = playerName.empty() ? std::string(doc.child("lastplayer").attribute("lpname").as_string())
                                                : KOR::TOOLS::STRINGS::fUtf16ToUtf8(playerName);
  LoadFromDocument(doc, wanted, savePath);
}

void PLAYER_PROFILE::InitNewPlayer(const std::u16string& playerName) {
  name = playerName;
  storedName.clear();
  filePath.clear();
  totalScore = 0;
  money = 0;
  experience = 0.0f;
  rank = 0;
  tilesRemoved = 0;
  bonusesUsed = 0;
  abilitySlots = 1;
  bonusSlots = 1;
  lastPack = 1;
  lastLevel = 1;
  soundVolume = 0.5f;
  musicVolume = 0.5f;
  customCursor = true;
  fullScreen = true;
  seenStartComics = false;
  seenEndComics = false;
  tutorialShow = true;
  tilesShadowing = false;
  tileSet = "2";
  // Recover, charge and set start at 0: recover is worked out from the
  // improvement when a level starts, and placed bonuses are recharged then.
  bonuses = {{1, 0, 0, 0, 0}, {2, 0, 0, 1, 0}, {3, 0, 0, 0, 0}, {4, 0, 0, 0, 0}};
  abilities = {{1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}};
  for (int i = 0; i < kSlots; ++i) bonusSlot[i] = abilitySlot[i] = 0;
  for (int& pack : packs) pack = 0;
  trophies.clear();
  for (auto& pack : levels) {
    for (int& level : pack) level = -1;
  }
  sessionsCount = 0;
}

namespace {

// Removed pairs needed by improvement 4, 3, 2 and any other level.
int recoverFor(int id, int improvement, int current) {
  static const int table[4][4] = {{10, 12, 13, 15}, {4, 6, 8, 10}, {1, 2, 3, 4}, {2, 4, 6, 8}};
  if (id < 1 || id > 4) return current;
  const int column = improvement == 4 ? 0 : improvement == 3 ? 1 : improvement == 2 ? 2 : 3;
  return table[id - 1][column];
}

}  // namespace

void PLAYER_PROFILE::CalculateRecoveryRates() {
  for (Bonus& bonus : bonuses) {
    bonus.recover = recoverFor(bonus.id, bonus.improvement, bonus.recover);
    KOR::fLog("bonus id==" + std::to_string(bonus.id) + " rec = " + std::to_string(bonus.recover));
  }
}

void PLAYER_PROFILE::RechargeBonus() {
  for (Bonus& bonus : bonuses) {
    if (bonus.set != 0) bonus.charge = bonus.recover;
  }
}

int PLAYER_PROFILE::GetLevel(int pack, int level) const {
  if (pack < 1 || pack > kPacks || level < 1 || level > kLevels) return -1;
  return levels[pack - 1][level - 1];
}

void PLAYER_PROFILE::SetLevel(int pack, int level, int value) {
  if (pack < 1 || pack > kPacks || level < 1 || level > kLevels) return;
  levels[pack - 1][level - 1] = value;
}
