#pragma once
// One row of the player list: a name drawn beside its delete button; the
// row's y is the button's y.
#include <string>

namespace KOR {
class KC_AUTOBUTTON5;
}

struct PLAYER_NAME {
  std::u16string name;                           // as shown (ShownPlayerName); default empty
  std::string stored;                            // the name's bytes in the save file; default empty: UTF-8 of name
  KOR::KC_AUTOBUTTON5* deleteButton = nullptr;   // "DeleteButton_smoll.png", owned by the list; default null
};

// The bytes that name the row's player in the save file.
std::string StoredPlayerName(const PLAYER_NAME& row);

// The name without leading and trailing spaces (a name of spaces is empty).
std::u16string TrimPlayerName(const std::u16string& name);
