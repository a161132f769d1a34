#pragma once
// The message box of the title and the player list: the shell's modal box
// with a one-line text field for typing a player's name.
#include <string>

#include "shell/STORE_MESSAGE_BOX.h"

namespace KOR {
class KC_GUI_LINEBOX;
}

class SELECT_PLAYER_MSG_BOX : public STORE_MESSAGE_BOX {
 public:
  explicit SELECT_PLAYER_MSG_BOX(MAHJONG_SOUNDS* soundBank) : STORE_MESSAGE_BOX(soundBank) {}

  void SetPos(float x, float y) override;
  // Hands the text field this step's update, typing and mouse movement; the
  // owner then calls Update().
  void fUpdate();
  // Draws the box; in name-entry mode the box's text as a prompt above the
  // text field, the field in opaque black and, when the name is taken,
  // existsText under it. Text is never formatted.
  void Render(KOR::KC_FONT* font, const std::u16string& existsText);

  bool nameEntry = false;                     // shows the text field; default false
  bool nameExists = false;                    // the typed name is taken; default false
  KOR::KC_GUI_LINEBOX* textField = nullptr;   // made and owned by the player list; default null
};
