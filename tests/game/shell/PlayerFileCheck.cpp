// Reads a save file with the game's own loader, as the next start would,
// and prints one line the kill and soak scripts compare:
//   check: state=loaded player=Ann totalscore=N money=N xp=N stars=N level=N
// then one "name: NAME" line per player of the file, in file order.
// (stars: all stars of all levels; level: the stars of PACK LEVEL when
// given, -1 locked). Exit status 0 only for a file that parsed whole and
// names a player; 1 otherwise, 2 for a wrong command line.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <pugixml.hpp>

#include "progress/PLAYER_PROFILE.h"
#include "progress/PlayerSaveFile.h"
#include "text/KorUtf.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: player_file_check PLAYER.XML [PACK LEVEL]\n");
    return 2;
  }
  const std::string path = argv[1];
  pugi::xml_document doc;
  const PLAYER_FILE_LOAD load = LoadPlayerDocument(path, doc);
  const char* states[] = {"missing", "loaded", "empty", "set_aside", "unusable"};
  const char* state = states[static_cast<int>(load.state)];
  if (load.state != PLAYER_FILE_STATE::loaded || !doc.child("player")) {
    std::printf("\ncheck: state=%s error=\"%s\"\n", state, load.result.description());
    return 1;
  }
  const PLAYER_PROFILE player(path, u"");
  int stars = 0;
  for (int pack = 1; pack <= PLAYER_PROFILE::kPacks; ++pack) {
    for (int level = 1; level <= PLAYER_PROFILE::kLevels; ++level) stars += std::max(0, player.GetLevel(pack, level));
  }
  const int level = argc == 4 ? player.GetLevel(std::atoi(argv[2]), std::atoi(argv[3])) : -1;
  std::printf("\ncheck: state=%s player=%s totalscore=%d money=%d xp=%d stars=%d level=%d\n", state,
              KOR::TOOLS::STRINGS::fUtf16ToUtf8(player.name).c_str(), player.totalScore, player.money,
              static_cast<int>(player.experience), stars, level);
  for (pugi::xml_node node : doc.children("player")) std::printf("name: %s\n", node.attribute("name").as_string());
  return player.name.empty() ? 1 : 0;
}
