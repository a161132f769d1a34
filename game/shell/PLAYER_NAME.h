#pragma once
// One row of the player list: a name drawn beside its delete button; the
// row's y is the button's y.
#include <string>

namespace KOR {
class KC_AUTOBUTTON5;
}

struct PLAYER_NAME {
  std::u16string name;                           // default empty
  KOR::KC_AUTOBUTTON5* deleteButton = nullptr;   // "DeleteButton_smoll.png", owned by the list; default null
};

// The name without leading and trailing spaces (a name of spaces is empty).
std::u16string TrimPlayerName(const std::u16string& name);
