// The save file player.xml on arbitrary bytes, as the profile reads and
// writes it. Every player of the file is loaded by name; one of them (the
// first byte picks which) is saved back over the file, and every player is
// loaded again: all must read as before. A file that does not parse must be
// moved aside whole, never lost.
//
// The saved player's decimals (experience, volumes) compare as written, with
// six significant digits. Left out of the comparison, as the save documents
// them: the saved player's rank (worked out afresh from its experience),
// bonus and ability records other than the first of each id 1-4 (the only
// ones the game uses and writes). Players whose name is given more than once or whose name is not
// valid UTF-8 are loaded but not compared: which element such a name
// reaches is the name matching's business, not the numbers'.
#include <pugixml.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "FuzzWorkspace.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/PlayerSaveFile.h"
#include "text/KorUtf.h"

namespace {

using KOR::TOOLS::STRINGS::fUtf16ToUtf8;
using KOR::TOOLS::STRINGS::fUtf8ToUtf16;

constexpr size_t kMaxCompared = 4;  // players loaded per input, to keep runs short

void fCheck(bool ok) {
  if (!ok) __builtin_trap();
}

// Decimals are written with six significant digits ("%g"), as the file has
// always held them: the value read back is the written one's.
bool fSameFloat(float before, float after, bool saved) {
  if (!saved) return after == before || (std::isnan(before) && std::isnan(after));
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(before));
  const float written = static_cast<float>(std::strtod(text, nullptr));
  return after == written || (std::isnan(written) && std::isnan(after));
}

// The record a save writes for the id: the first with the id, else the first.
template <typename T>
T fRecord(const std::vector<T>& items, int id) {
  for (const T& item : items) {
    if (item.id == id) return item;
  }
  return items.empty() ? T{} : items.front();
}

void fCompare(const PLAYER_PROFILE& a, const PLAYER_PROFILE& b, bool saved) {
  fCheck(a.name == b.name);
  fCheck(a.totalScore == b.totalScore && a.money == b.money && fSameFloat(a.experience, b.experience, saved));
  fCheck(saved || a.rank == b.rank);
  fCheck(a.tilesRemoved == b.tilesRemoved && a.bonusesUsed == b.bonusesUsed);
  fCheck(a.abilitySlots == b.abilitySlots && a.bonusSlots == b.bonusSlots);
  fCheck(a.lastPack == b.lastPack && a.lastLevel == b.lastLevel);
  fCheck(fSameFloat(a.soundVolume, b.soundVolume, saved) && fSameFloat(a.musicVolume, b.musicVolume, saved));
  fCheck(a.customCursor == b.customCursor && a.fullScreen == b.fullScreen);
  fCheck(a.seenStartComics == b.seenStartComics && a.seenEndComics == b.seenEndComics);
  fCheck(a.tutorialShow == b.tutorialShow && a.tilesShadowing == b.tilesShadowing);
  fCheck(a.tileSet == b.tileSet && a.sessionsCount == b.sessionsCount);
  for (int id = 1; id <= 4; ++id) {
    const Bonus x = fRecord(a.bonuses, id), y = fRecord(b.bonuses, id);
    fCheck(x.recover == y.recover && x.improvement == y.improvement && x.set == y.set);
    const Ability p = fRecord(a.abilities, id), q = fRecord(b.abilities, id);
    fCheck(p.improvement == q.improvement && p.set == q.set);
  }
  fCheck(std::memcmp(a.bonusSlot, b.bonusSlot, sizeof a.bonusSlot) == 0);
  fCheck(std::memcmp(a.abilitySlot, b.abilitySlot, sizeof a.abilitySlot) == 0);
  fCheck(std::memcmp(a.packs, b.packs, sizeof a.packs) == 0);
  fCheck(std::memcmp(a.levels, b.levels, sizeof a.levels) == 0);
  fCheck(a.trophies == b.trophies);
}

std::string fRead(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FUZZ::fStartWorkspace();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string folder = FUZZ::fGameDirectory() + "save";
  const std::string path = folder + "/player.xml";
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  FUZZ::fWriteFile(path, bytes.data(), bytes.size());

  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
  if (!parsed) {
    PLAYER_PROFILE profile;
    profile.LoadFromXML(u"", path);
    if (parsed.status != pugi::status_no_document_element) {
      // Moved aside whole: the path is free and the bytes are kept.
      fCheck(!std::filesystem::exists(path));
      int aside = 0;
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++aside;
        fCheck(fRead(entry.path().string()) == bytes);
      }
      fCheck(aside == 1);
    }
    return 0;
  }

  std::map<std::string, int> seen;
  std::vector<std::string> names;
  for (pugi::xml_node player : doc.children("player")) {
    const std::string name = player.attribute("name").as_string();
    if (seen[name]++ == 0) names.push_back(name);
  }
  std::vector<std::string> compared;
  for (const std::string& name : names) {
    if (seen[name] == 1 && fUtf16ToUtf8(fUtf8ToUtf16(name)) == name && compared.size() < kMaxCompared)
      compared.push_back(name);
  }
  if (compared.empty()) {
    // Still load whatever the file holds.
    PLAYER_PROFILE profile;
    profile.LoadFromXML(u"", path);
    return 0;
  }

  std::vector<PLAYER_PROFILE> before(compared.size());
  for (size_t i = 0; i < compared.size(); ++i) before[i].LoadFromXML(fUtf8ToUtf16(compared[i]), path);
  const size_t saved = data[0] % compared.size();
  PLAYER_PROFILE writer = before[saved];
  fCheck(writer.SaveToXML(path.c_str()));
  for (size_t i = 0; i < compared.size(); ++i) {
    PLAYER_PROFILE after;
    after.LoadFromXML(fUtf8ToUtf16(compared[i]), path);
    fCompare(before[i], after, i == saved);
  }
  return 0;
}
