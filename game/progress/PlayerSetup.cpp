#include "progress/PlayerSetup.h"

#include <pugixml.hpp>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "files/KC_FILESYS.h"
#include "platform/Platform.h"
#include "progress/PlayerSaveFile.h"
#include "progress/RankLadder.h"

using KOR::fLog;

PLAYER_PROFILE* CheckPlayer(const std::string& savePath, const pugi::xml_document* defaultPlayer, int& currentPack,
                            KOR::KC_FILESYS* files) {
  fLog("MAHJONG_GAME_MANAGER::CheckPlayer()");
  if (files == nullptr) files = KOR::kcFILESYS != nullptr ? KOR::kcFILESYS : KOR::KC_FILESYS::fGet();
  // A later save that finds no file to start from takes these tables too.
  SetDefaultPlayerTables(defaultPlayer);
  // A save killed part-way leaves its unfinished copy beside the file.
  if (const int leftovers = KOR::PLATFORM::fRemoveAtomicLeftovers(savePath); leftovers > 0)
    fLog("removed " + std::to_string(leftovers) + " unfinished save copies beside " + savePath);

  pugi::xml_document existing;
  const PLAYER_FILE_LOAD load = LoadPlayerDocument(savePath, existing);
  if (load.tooLarge) {
    // Not read and not written: the player decides what to do with it.
    KOR::PLATFORM::fMessageBox("The save file " + savePath + " is larger than " +
                                   std::to_string(kMaxPlayerFileBytes / (1024 * 1024)) +
                                   " MiB and was not read. It is kept as it is; progress made now cannot be saved "
                                   "while it is there.",
                               "Ivory Garden Tiles");
  }
  // Nothing worth keeping is at the path when it is missing, when a broken
  // file was just moved aside, or when a first save was cut short.
  const bool create = load.state == PLAYER_FILE_STATE::missing || load.state == PLAYER_FILE_STATE::set_aside ||
                      load.state == PLAYER_FILE_STATE::empty;
  if (!create) {
    if (load.state == PLAYER_FILE_STATE::loaded && !existing.child("player")) files->fRemoveItem(savePath);
    fLog("File exists");
    if (load.state == PLAYER_FILE_STATE::loaded && existing.child("player") && defaultPlayer != nullptr &&
        fUpgradeFirstDefaultLadder(existing, *defaultPlayer)) {
      fLog(SavePlayerDocument(existing, savePath)
               ? "The save file had the first default rank ladder: it now has the current one, ranks follow"
               : "The save file has the first default rank ladder and could not be given the current one");
    }
  } else {
    if (files->fCreateFileAtPath(savePath)) {
      fLog("FILESYS CREATED FILE AT PATH " + savePath);
    } else {
      fLog("FILESYS FAILED TO CREATE file at path " + savePath);
    }
    if (defaultPlayer != nullptr && SavePlayerDocument(*defaultPlayer, savePath)) {
      fLog("PUGII -- SAVED file at path " + savePath);
    } else {
      fLog("PUGII -- FAILED to SAVE file at path " + savePath);
    }
  }

  currentPack = 1;
  return new PLAYER_PROFILE(savePath, u"");
}

bool AddNewPlayer(PLAYER_PROFILE& player, const std::u16string& playerName, const std::string& savePath) {
  player.InitNewPlayer(playerName);
  return player.SaveToXML(savePath.c_str());
}
