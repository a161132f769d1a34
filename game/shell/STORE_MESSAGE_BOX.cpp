/*
 * Builds the modal box from four pictures taken from the resource loader. Showing sets the
 * question, text and button flags, then starts a slide from kHiddenY to the target y and a fade of
 * the darkening. Each Update advances the fade and the slide and moves the panel through the
 * virtual SetPos. Once the slide has ended above the window, Update clears both show flags and
 * then polls for an answer. Hide only sets hiding and reverses the slide. The show flags stay
 * until the panel is back up, so the box keeps drawing while it leaves.
 */
#include "shell/STORE_MESSAGE_BOX.h"

#include "core/KorGlobals.h"
#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "input/KC_INPUT.h"
#include "render/KC_SPRITE.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/ResourceFolders.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "sound/MAHJONG_SOUNDS.h"

using namespace KOR;

namespace {
constexpr int kEnter = 13;
constexpr int kEscape = 27;
}  // namespace

// The darkening is stretched to the whole window and centred on it.
STORE_MESSAGE_BOX::STORE_MESSAGE_BOX(MAHJONG_SOUNDS* soundBank) : sounds(soundBank) {
  const KS_POINT window = fShellWindowSize();
  textures[0] = fShellImage(std::string(res_surfaces) + "Dark_back.png");
  textures[1] = fShellImage(std::string(res_msgbox) + "Message_back.png");
  textures[2] = fShellImage(std::string(res_msgbox) + "Ok_middle.png");
  textures[3] = fShellImage(std::string(res_msgbox) + "Delete_middle.png");
  darkening = new KC_SPRITE(textures[0]);
  darkening->fSetSize(static_cast<float>(window.x), static_cast<float>(window.y));
  darkening->fCalculateHotSpot(KETEC::HOT_CENTER);
  darkening->fSetPos(window.x / 2.0f, window.y / 2.0f, 0.0f);
  panel = new KC_SPRITE(textures[1]);
  okButton = new KC_AUTOBUTTON5(textures[2], nullptr, UI_RECTANGLE, 0.0f, 0.0f);
  noButton = new KC_AUTOBUTTON5(textures[3], nullptr, UI_RECTANGLE, 0.0f, 0.0f);
  // Both show flags start false, so IsShowing is false until a Show call, even though the panel
  // exists.
  panel->fSetPos(window.x / 2.0f, kHiddenY, 0.0f);
}

STORE_MESSAGE_BOX::~STORE_MESSAGE_BOX() {
  delete darkening;
  delete panel;
  delete okButton;
  delete noButton;
  // Pictures are given back only after the sprites and buttons that draw them are deleted.
  for (KS_TEXTURE* texture : textures) fShellFreeImage(texture);
}

void STORE_MESSAGE_BOX::fShow(MSG_QUESTION id, const std::u16string& message, float x, float y) {
  question = id;
  text = message;
  hiding = false;
  // The panel is placed at kHiddenY before the slide, so every drop starts above the window.
  // SetPos is virtual, so a subclass moves its own parts too.
  SetPos(x, kHiddenY);
  slide.Start(kHiddenY, y, fade_in_out_time);
  fade.Start(darkening, fade_in_out_time, true);
}

void STORE_MESSAGE_BOX::ShowOK(MSG_QUESTION id, const std::u16string& message, float x, float y) {
  item = nullptr;
  // Flags come before fShow because SetPos reads showYN: a notice centres OK at x, while a
  // question puts OK at x - 60 and No at x + 60, both 150 below the centre.
  showOK = true;
  showYN = false;
  fShow(id, message, x, y);
}

void STORE_MESSAGE_BOX::ShowYN(MSG_QUESTION id, void* context, const std::u16string& message, float x, float y) {
  item = context;
  showYN = true;
  showOK = false;
  if (noButton != nullptr) noButton->fActivate();
  fShow(id, message, x, y);
}

void STORE_MESSAGE_BOX::Hide() {
  hiding = true;
  // The slide starts from the panel's present y, so hiding during the drop turns it back from
  // where it is.
  slide.Start(GetPos().y, kHiddenY, fade_in_out_time);
  fade.Start(darkening, fade_in_out_time, false);
}

KS_VECTOR2 STORE_MESSAGE_BOX::GetPos() const { return panel != nullptr ? panel->fGetPos() : KS_VECTOR2(); }

void STORE_MESSAGE_BOX::SetPos(float x, float y) {
  if (panel != nullptr) panel->fSetPos(x, y, 0.0f);
  if (okButton != nullptr) okButton->fSetPos(showYN ? x - 60.0f : x, y + 150.0f);
  if (noButton != nullptr) noButton->fSetPos(x + 60.0f, y + 150.0f);
}

void STORE_MESSAGE_BOX::fPlayClick() {
  if (sounds != nullptr) sounds->Play("button_click.ogg");
}

int STORE_MESSAGE_BOX::fAnswer() {
  // The buttons are polled every step so their pictures follow the mouse,
  // but nothing is answered once the box is on its way out.
  const int okPoll = okButton != nullptr ? okButton->fUpdate() : 0;
  const int noPoll = showYN && noButton != nullptr ? noButton->fUpdate() : 0;
  // Covers the slide-out, when hiding is already true.
  if (hiding || !IsShowing()) return 0;
  const bool enter = kcINPUT != nullptr && kcINPUT->fKeyUp(kEnter);
  const bool escape = kcINPUT != nullptr && kcINPUT->fKeyUp(kEscape);
  int result = 0;
  // Enter and a click on OK both give 1, but the box stays up; hiding it is left to the owner.
  if (okPoll == GUI_CLICKED || enter) {
    fPlayClick();
    result = 1;
  }
  // No is tested after OK. If both fire in one step, the click plays twice, the box hides and -1
  // wins.
  if (showYN && (noPoll == GUI_CLICKED || escape)) {
    fPlayClick();
    Hide();
    return -1;
  }
  return result;
}

int STORE_MESSAGE_BOX::Update() {
  fade.Update(sfDt);
  if (slide.active) {
    const float y = slide.Update(sfDt);
    SetPos(GetPos().x, y);
  }
  // A stopped panel above the window has finished hiding, so clearing the flags ends IsShowing.
  if (!slide.active && GetPos().y < 0.0f) {
    showYN = false;
    showOK = false;
  }
  return fAnswer();
}

void STORE_MESSAGE_BOX::Render(KC_FONT* font) {
  if (!IsShowing()) return;
  if (darkening != nullptr) darkening->fRender();
  if (panel != nullptr) panel->fRender();
  if (font != nullptr) {
    font->fSetColor(MAHJONG_CONSTS::GetInstance().golden_color);
    const KS_VECTOR2 at = GetPos();
    // The message is drawn 6 above the panel's centre.
    font->Render(at.x, at.y - 6.0f, text.c_str());
  }
  if (okButton != nullptr) okButton->fRender();
  if (showYN && noButton != nullptr) noButton->fRender();
}
