#pragma once
// The player list over the title: choose, add and delete players.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_PLAYERS.cpp.
#include <string>
#include <vector>

#include "board/SLIDE_ROBOT.h"
#include "shell/PLAYER_NAME.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
class KC_GUI_LINEBOX;
struct KS_TEXTURE;
}  // namespace KOR
class SELECT_PLAYER_MSG_BOX;

struct SELECT_PLAYER_DATA {
  SLIDE_ROBOT listSlide;                        // the list panel's slide
  KOR::KC_SPRITE* panel = nullptr;              // "ChangePlayerScreenTitle_back.png", owned; default null
  KOR::KC_SPRITE* selectionBar = nullptr;       // "ChangePlayerScreenTitle_select.png", owned; default null
  std::vector<PLAYER_NAME> rows;                // one per player of the file, in file order
  KOR::KC_AUTOBUTTON5* plusButton = nullptr;    // adds a player while the list has room; default null
  KOR::KC_AUTOBUTTON5* okButton = nullptr;      // "Ok_middle.png", made once; default null
  KOR::KS_TEXTURE* okImage = nullptr;           // the OK button's picture, kept with it; default null
  SELECT_PLAYER_MSG_BOX* box = nullptr;         // questions and name entry of title and list; default null
  KOR::KC_GUI_LINEBOX* textField = nullptr;     // the box's name field, owned here; default null
  std::u16string chosenName;                    // player to make current when the list closes
  bool reload = false;                          // rebuild the player when the list closes; default false
  bool saveFailed = false;                      // a new player is kept in memory only; default false
  std::vector<KOR::KS_TEXTURE*> images;         // subscriptions given back on rebuild; default empty
};
