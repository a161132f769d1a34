#pragma once
// The game shell's modal box: a panel that drops in from above the window
// over a darkened screen, with a centred text and either one OK button or
// Yes and No buttons. The owner calls Update each step while the box shows
// and draws it after its screen; the box answers, the owner acts.
//
// Every showing carries an id (MSG_QUESTION) that the owner reads back with
// GetQuestion() to know what was answered. Once Hide() has begun the box
// answers nothing, so a second Enter during the slide-out cannot repeat the
// owner's action.
#include <string>

#include "board/FADE_IN_OUT_ROBOT.h"
#include "board/SLIDE_ROBOT.h"
#include "math/KS_VECTOR2.h"
#include "shell/MSG_QUESTION.h"

namespace KOR {
class KC_AUTOBUTTON5;
class KC_FONT;
class KC_SPRITE;
struct KS_TEXTURE;
}  // namespace KOR
class MAHJONG_SOUNDS;

class STORE_MESSAGE_BOX {
 public:
  static constexpr float kHiddenY = -300.0f;  // where the panel waits above the window

  // Loads the darkening sprite, the panel and the two buttons through the
  // game's resource loader (a missing picture gives the loader's box and
  // the default texture). sounds may be null (a silent box).
  explicit STORE_MESSAGE_BOX(MAHJONG_SOUNDS* sounds);
  virtual ~STORE_MESSAGE_BOX();
  STORE_MESSAGE_BOX(const STORE_MESSAGE_BOX&) = delete;
  STORE_MESSAGE_BOX& operator=(const STORE_MESSAGE_BOX&) = delete;

  // A notice: OK (Enter) answers 1.
  void ShowOK(MSG_QUESTION id, const std::u16string& message, float x, float y);
  // A question: Yes (Enter) answers 1, No (Escape) answers -1 and hides.
  void ShowYN(MSG_QUESTION id, void* context, const std::u16string& message, float x, float y);
  // Slides the panel back up and lightens the screen; answers stop at once.
  void Hide();
  // One step: 1 for OK/Yes, -1 for No, else 0.
  int Update();
  void Render(KOR::KC_FONT* font);

  virtual void SetPos(float x, float y);
  KOR::KS_VECTOR2 GetPos() const;

  // Whether the box is on screen (showing, or still sliding away).
  bool IsShowing() const { return showYN || showOK; }
  // Whether Hide() has begun (or the box was never shown).
  bool IsHiding() const { return hiding; }
  MSG_QUESTION GetQuestion() const { return question; }

  bool showYN = false;                       // shown as a question; default false
  bool showOK = false;                       // shown as a notice; default false
  SLIDE_ROBOT slide;                         // vertical movement of the panel
  FADE_IN_OUT_ROBOT fade;                    // fades the darkening sprite
  KOR::KC_SPRITE* darkening = nullptr;       // "Dark_back.png" over the window, owned; default null
  void* item = nullptr;                      // the asker's context, never used by the box; default null
  KOR::KC_SPRITE* panel = nullptr;           // "Message_back.png", centred hot spot, owned; default null
  KOR::KC_AUTOBUTTON5* okButton = nullptr;   // "Ok_middle.png" (also Yes), owned; default null
  KOR::KC_AUTOBUTTON5* noButton = nullptr;   // "Delete_middle.png", owned; default null
  std::u16string text;                       // the message; default empty
  MSG_QUESTION question = msg_none;          // what was asked; default none
  bool hiding = true;                        // Hide() began, answers are over; default true

 protected:
  // The answer of the OK/Yes and No parts of one step, without the slide.
  int fAnswer();
  void fShow(MSG_QUESTION id, const std::u16string& message, float x, float y);
  void fPlayClick();

  MAHJONG_SOUNDS* sounds = nullptr;          // not owned; default null
  KOR::KS_TEXTURE* textures[4] = {};         // subscribed pictures, released on destruction
};
