#pragma once
// One slot of the in-level menu: the ability slot (id 3, lower left) or the
// bonus slot (id 2, lower right), a button with an icon over it and the
// pulse that announces a charged bonus.
namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
}  // namespace KOR

class GAME_ITEM {
 public:
  GAME_ITEM() = default;
  ~GAME_ITEM();
  GAME_ITEM(const GAME_ITEM&) = delete;
  GAME_ITEM& operator=(const GAME_ITEM&) = delete;

  // Moves button and icon.
  void fSetPos(float x, float y);
  // Moves the button to (x, y) and draws it, then the icon (drawing library).
  void fRender(float x, float y);
  // The button's poll (-102 on a click); 0 for a slot without icon and button.
  int fUpdate();
  // Only the slot standing at the bonus place can be active, and only while
  // its button is not in the inactive state.
  bool IsActive() const;
  // Starts the pulse and activates the button.
  void fActivate();
  // The inactive state: the slot shows its uncharged cell and ignores clicks.
  void fSetNotActive();
  float fGetY() const;

  int id = 0;                                // 3 ability, 2 bonus; default 0
  KOR::KC_SPRITE* icon = nullptr;            // owned; default null
  KOR::KC_AUTOBUTTON5* button = nullptr;     // owned; default null
  bool pulseOn = false;                      // default false
  float pulseTimer = 0.0f;                   // seconds; default 0
  int pulseCount = 0;                        // default 0
};
