#pragma once
// The game manager's side of the profile: making sure the save file exists
// at start-up, and turning the current profile into a new player. The game
// manager calls these with its save path; the resource loader hands over
// "default_player.xml" as a parsed document.
#include <string>

#include "progress/PLAYER_PROFILE.h"

namespace pugi {
class xml_document;
}
namespace KOR {
class KC_FILESYS;
}

// Start-up: loads the save file, or creates it from the default document
// when there is none (or only an unusable remnant that was moved aside or a
// file left empty by an interrupted first save), sets the current pack to 1
// and returns the current player (owned by the caller), loaded from the
// player named by lastplayer. files null means kcFILESYS, or the file
// system's instance when that is not set yet.
PLAYER_PROFILE* CheckPlayer(const std::string& savePath, const pugi::xml_document* defaultPlayer, int& currentPack,
                            KOR::KC_FILESYS* files = nullptr);

// The profile becomes a new player with that name and is saved to the save
// path, which appends it to the file and makes it the last player. The
// caller then applies the player's settings (SetUpSettings). Answers whether
// the save was written.
bool AddNewPlayer(PLAYER_PROFILE& player, const std::u16string& playerName, const std::string& savePath);
