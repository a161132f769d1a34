#pragma once
// One player's persistent state, kept in the shared save file player.xml
// together with the other players, the last player's name and the rank and
// pack tables.
//
// Sources: PLAYER_PROFILE.cpp (construction, new players, bonuses),
//          PLAYER_PROFILE_XML.cpp (LoadFromXML, SaveToXML).
#include <string>
#include <vector>

#include "progress/PlayerItems.h"

namespace pugi {
class xml_document;
}

class PLAYER_PROFILE {
 public:
  static constexpr int kPacks = 6;
  static constexpr int kLevels = 20;
  static constexpr int kSlots = 3;

  // A new player with an empty name, not bound to any file.
  PLAYER_PROFILE();
  // With an empty name: loads the player that the file's lastplayer/lpname
  // names; otherwise the named player. A missing or unreadable file leaves a
  // new player with an empty name (the title screen then asks for a name).
  PLAYER_PROFILE(const std::string& savePath, const std::u16string& playerName);

  // Loads the named player (or the first one when the name is not there).
  // The name is matched against the stored bytes first, then against the
  // names as shown (ShownPlayerName).
  // A file without any player makes this a new player with an empty name; an
  // empty document changes nothing. A file that cannot be parsed is moved
  // aside first (see PlayerSaveFile.h).
  void LoadFromXML(const std::u16string& playerName, const std::string& path);
  // Writes this player as the last player element of the file at path (the
  // profile's own path when null), keeping everything else in the file, and
  // makes it the last player. The file is replaced whole or not at all.
  // False when nothing was written (only logged; the game goes on).
  bool SaveToXML(const char* path);
  // The name as the file stores it: the bytes it was loaded with while the
  // name is unchanged (they may be no UTF-8, and longer than shown), else
  // the UTF-8 of name. Saving finds and writes the player by these bytes.
  std::string StoredName() const;
  // Every field to a new player's value; the file path becomes empty.
  void InitNewPlayer(const std::u16string& playerName);
  // Recover values from each bonus's id and improvement (logged per bonus).
  void CalculateRecoveryRates();
  // Every placed bonus (set non-zero) is made ready: charge := recover.
  void RechargeBonus();

  // Stars of a level (packs and levels counted from 1): -1 locked, 0 open,
  // 1..3 best stars. Outside the table: -1 on reading, ignored on writing.
  int GetLevel(int pack, int level) const;
  void SetLevel(int pack, int level, int value);

  std::u16string name;               // as shown (ShownPlayerName); empty: no player yet; default empty
  std::string storedName;            // the name's bytes in the file when loaded; default empty
  std::string filePath;              // file the profile was loaded from; default empty
  int totalScore = 0;                // default 0
  int money = 0;                     // default 0
  float experience = 0.0f;           // default 0
  int rank = 0;                      // kept and written back; default 0
  int tilesRemoved = 0;              // pairs removed over all levels; default 0
  int bonusesUsed = 0;               // default 0
  int abilitySlots = 1;              // default 1
  int bonusSlots = 1;                // default 1
  int lastPack = 1;                  // default 1
  int lastLevel = 1;                 // default 1
  float soundVolume = 0.5f;          // 0..1; default 0.5
  float musicVolume = 0.5f;          // 0..1; default 0.5
  bool customCursor = true;          // default true
  bool fullScreen = true;            // default true
  bool seenStartComics = false;      // default false
  bool seenEndComics = false;        // default false
  bool tutorialShow = true;          // default true
  bool tilesShadowing = false;       // default false
  std::string tileSet = "2";         // default "2"
  std::vector<Bonus> bonuses;        // default: the four new-player bonuses
  std::vector<Ability> abilities;    // default: the four new-player abilities
  int bonusSlot[kSlots] = {};        // bonus id per slot; default 0, 0, 0
  int abilitySlot[kSlots] = {};      // ability id per slot; default 0, 0, 0
  int packs[kPacks] = {};            // 1: pack open; default all 0
  std::vector<int> trophies;         // in the order won; default empty
  int levels[kPacks][kLevels];       // see GetLevel; default all -1
  int sessionsCount = 0;             // kept and written back; default 0

 private:
  // Loads the player stored under these bytes (or shown as that name) from
  // a document already read from path.
  void LoadFromDocument(const pugi::xml_document& doc, const std::string& wanted, const std::string& path);
};
