// Drawing the in-level menu.
#include <algorithm>

#include "board/BoardConsts.h"
#include "board/BoardScreen.h"
#include "board/GAME_MENU.h"
#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KC_GUI_ANIMATION_BAR.h"
#include "progress/PLAYER_PROFILE.h"
#include "render/KC_SPRITE.h"

using KOR::KC_SPRITE;

namespace {

constexpr float kBoxX[4] = {140.0f, 288.0f, 734.0f, 880.0f};  // special, moves, time, money

void fDraw(KC_SPRITE* sprite, float x, float y) {
  if (!sprite) return;
  sprite->fSetPos(x, y, 0.0f);
  sprite->fRender();
}

}  // namespace

// Drawing order sets what covers what. First come the bars, the time and money boxes and the
// multiplier ring, then the moves and special boxes. The four counters are drawn on top of the
// boxes, each 10 px right of its box and 2 px below boxY. After them come the ring digits, the
// slot backs, the slots, the bonus ring and the full-bonus pulse, and the menu button is drawn
// last.
void GAME_MENU::Render(KOR::KC_FONT* font, int pairsRemoved, const std::string& timeText, int specialsLeft,
                       PLAYER_PROFILE* profile) {
  const KOR::KS_POINT screen = fBoardScreenSize();
  const float w = static_cast<float>(screen.x);
  const float h = static_cast<float>(screen.y);
  // The boxes sit 29 px below the bar, and the multiplier ring sits 16 px below the boxes.
  const float boxY = barY + 29.0f;
  const float ringX = 987.0f;
  const float ringY = boxY + 16.0f;

  fDraw(leftBar, 0.0f, barY);
  fDraw(rightBar, w, barY);
  fDraw(timeBox, kBoxX[2], boxY);
  fDraw(moneyBox, kBoxX[3], boxY);
  if (multiplierRing) {
    multiplierRing->fSetPos(ringX, ringY, 0.0f);
    multiplierRing->OnRender();
  }
  fDraw(movesBox, kBoxX[1], boxY);
  fDraw(specialBox, kBoxX[0], boxY);

  if (font) {
    // The font's colour is saved and put back, so the money colour used for all four counters does
    // not carry over to later text.
    const uint32_t before = font->fGetColor();
    font->fSetColor(board_consts.money_color);
    font->fRender(kBoxX[3] + 10.0f, boxY + 2.0f, "%s", scoreText.c_str());
    font->fRender(kBoxX[1] + 10.0f, boxY + 2.0f, "%i", pairsRemoved);
    font->fRender(kBoxX[2] + 10.0f, boxY + 2.0f, "%s", timeText.c_str());
    font->fRender(kBoxX[0] + 10.0f, boxY + 2.0f, "%i", specialsLeft);
    font->fSetColor(before);
  }

  // When blur is on but no selected-digits sprite exists, the plain digits are drawn.
  if (blurOn && digitsSelected) {
    digitsSelected->fSetColor(blurColor);
    fDraw(digitsSelected, ringX + 2.0f, ringY - 2.0f);
  } else {
    fDraw(digits, ringX + 2.0f, ringY - 2.0f);
  }

  // One sprite draws both sides. The left copy uses a bottom-left hotspot and normal texels. The
  // right copy uses a bottom-right hotspot and swapped u coordinates, which mirrors it. The texels
  // are reset afterwards, but the hotspot stays bottom-right. With slideOffset 100, the copies
  // stand at x = -100 and x = w + 100.
  if (slotsBack) {
    slotsBack->fCalculateHotSpot(KETEC::HOT_BOTTOM_LEFT);
    slotsBack->fSetTexelCoord(0.0f, 0.0f, 1.0f, 1.0f);
    fDraw(slotsBack, -slideOffset, h + 150.0f);
    slotsBack->fCalculateHotSpot(KETEC::HOT_BOTTOM_RIGHT);
    slotsBack->fSetTexelCoord(1.0f, 0.0f, 0.0f, 1.0f);
    fDraw(slotsBack, w + slideOffset, h + 150.0f);
    slotsBack->fSetTexelCoord(0.0f, 0.0f, 1.0f, 1.0f);
  }
  // The profile argument takes precedence over the member player. With neither one, each side gets
  // fSlotCount(1) slots.
  PLAYER_PROFILE* p = profile ? profile : player;
  const int abilities = fSlotCount(p ? p->abilitySlots : 1);
  const int bonuses = fSlotCount(p ? p->bonusSlots : 1);
  // Slot backs stack downward in 90 px steps from h - 70: slot 0 is at h - 70 and slot 1 at h +
  // 20. The left column shifts left and the right column shifts right by slideOffset.
  for (int i = 0; i < abilities; ++i) fDraw(abilitySlotBack, 60.0f - slideOffset, h - 70.0f + 90.0f * static_cast<float>(i));
  for (int i = 0; i < bonuses; ++i) fDraw(bonusSlotBack, w - 60.0f + slideOffset, h - 70.0f + 90.0f * static_cast<float>(i));

  abilitySlot.fRender(60.0f - slideOffset, abilitySlot.fGetY());
  const float bonusX = w - 60.0f + slideOffset;
  const float bonusY = bonusSlot.fGetY();
  bonusSlot.fRender(bonusX, bonusY);

  if (bonusRing) {
    // The ring shows the charge of the bonus whose id is 2. With no profile, or no such bonus, it
    // gets fBonusPercent(0, 0).
    int charge = 0;
    int requirement = 0;
    if (p) {
      for (const Bonus& b : p->bonuses) {
        if (b.id == 2) {
          charge = b.charge;
          requirement = b.recover;
          break;
        }
      }
    }
    bonusRing->fSetPercent(fBonusPercent(charge, requirement));
    bonusRing->fSetPos(bonusX, bonusY, 0.0f);
    bonusRing->OnRender();
  }

  // The pulse has two phases: it scales up to pulseScaleTime, then fades over pulseFadeTime, and
  // after that the last settings are kept. With pulseGrowth 0.5 and pulseScaleTime 1, t = 1 gives
  // s = 0.5 + 1/1.5 ≈ 1.17. With pulseFadeTime 0.5, t = 1.25 gives share 0.5, so the first colour
  // component is 127.
  if (bonusSlot.pulseOn && fullBonus) {
    const float t = bonusSlot.pulseTimer;
    if (t <= pulseScaleTime) {
      const float s = pulseScaleTime > 0.0f ? pulseGrowth + t / (pulseScaleTime * (pulseGrowth + 1.0f)) : 1.0f;
      fullBonus->fSetScale(s, s, 1.0f);
    } else if (t <= pulseScaleTime + pulseFadeTime) {
      const float share = pulseFadeTime > 0.0f ? 1.0f - (t - pulseScaleTime) / pulseFadeTime : 0.0f;
      fullBonus->fSetColor(KOR::KS_COLOR(static_cast<uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255.0f), 255, 255, 255));
    }
    fDraw(fullBonus, bonusX, bonusY);
  }

  if (menuButton) menuButton->fRender();
}

void GAME_MENU::RenderMenu() {
  // The backdrop is drawn first, then the five buttons in a fixed order, and null buttons are
  // skipped.
  if (menuBack) menuBack->fRender();
  for (KOR::KC_AUTOBUTTON5* b : {menuButton, replayButton, optionsButton, mainMenuButton, tutorialsButton}) {
    if (b) b->fRender();
  }
}
