#include "shell/SELECT_PLAYER_MSG_BOX.h"

#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KC_GUI_LINEBOX.h"
#include "render/KC_SPRITE.h"
#include "shell/MAHJONG_CONSTS.h"

using namespace KOR;

namespace {
// The prompt's line, above the field (the field is 20 above the panel's
// centre, the name-taken line 30 below it).
constexpr float kPromptDy = -90.0f;
}  // namespace

void SELECT_PLAYER_MSG_BOX::SetPos(float x, float y) {
  STORE_MESSAGE_BOX::SetPos(x, y);
  if (textField != nullptr) {
    textField->fSetPos(x, y - 20.0f, 0.0f);
    textField->fSetEnabled(true);
  }
}

void SELECT_PLAYER_MSG_BOX::fUpdate() {
  if (textField == nullptr) return;
  textField->OnUpdate();
  textField->OnKeyDown();
  textField->OnKeyUp();
  textField->OnMouseMove();
}

void SELECT_PLAYER_MSG_BOX::Render(KC_FONT* font, const std::u16string& existsText) {
  if (!IsShowing()) return;
  const uint32_t golden = MAHJONG_CONSTS::GetInstance().golden_color;
  if (font != nullptr) font->fSetColor(golden);
  if (darkening != nullptr) darkening->fRender();
  if (panel != nullptr) panel->fRender();
  if (font != nullptr) font->fSetHotSpot(KETEC::HOT_CENTER);
  const KS_VECTOR2 at = GetPos();
  if (nameEntry && textField != nullptr) {
    // One line above the field says what to type (the box's text, which
    // every name entry sets to the prompt of the text table).
    if (font != nullptr) font->Render(at.x, at.y + kPromptDy, text.c_str());
    KC_FONT* fieldFont = textField->fGetFont();
    const uint32_t saved = fieldFont != nullptr ? fieldFont->fGetColor() : 0u;
    if (fieldFont != nullptr) fieldFont->fSetColor(0xFF000000u);
    textField->fRender();
    if (fieldFont != nullptr) fieldFont->fSetColor(saved);
    if (nameExists && font != nullptr) font->Render(at.x, at.y - 20.0f + 50.0f, existsText.c_str());
  } else if (font != nullptr) {
    font->Render(at.x, at.y, text.c_str());
  }
  if (okButton != nullptr) okButton->fRender();
  if (showYN && noButton != nullptr) noButton->fRender();
}
