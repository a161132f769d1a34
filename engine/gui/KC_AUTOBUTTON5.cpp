/*
 * Drives a five-frame sprite button through normal, over and pressed states, one poll per update
 * step. The sprite and hit area share one transform, so moving it moves both. fUpdate reads the
 * mouse, changes the state, runs the matching callbacks and sets the frame. The optional poll
 * notes live in one list shared by every button: fRecordPolls switches noting on or off and
 * empties the list, and fTakePolls hands its contents over.
 */
#include "gui/KC_AUTOBUTTON5.h"

#include "gui/KorGuiInput.h"
#include "render/KC_RENDER.h"

namespace KOR {

namespace {
// Without a render context the texture is null, so a button whose sizes are left at 0 gets a
// zero-size area.
KS_TEXTURE* loadTexture(const char* fileName) {
  return KC_RENDER::_context != nullptr ? KC_RENDER::_context->fTextureLoad(fileName) : nullptr;
}

bool s_recordPolls = false;
// A screen polls a few dozen buttons a step; the cap keeps a reader that
// stopped taking from growing the list without end.
constexpr size_t kMostPolls = 512;

std::vector<KC_AUTOBUTTON5::KS_POLL>& polls() {
  static std::vector<KC_AUTOBUTTON5::KS_POLL> list;
  return list;
}
}  // namespace

void KC_AUTOBUTTON5::fRecordPolls(bool on) {
  s_recordPolls = on;
  polls().clear();
}

// Swapping leaves the shared list empty while recording stays on.
std::vector<KC_AUTOBUTTON5::KS_POLL> KC_AUTOBUTTON5::fTakePolls() {
  std::vector<KS_POLL> taken;
  taken.swap(polls());
  return taken;
}

KC_AUTOBUTTON5::KC_AUTOBUTTON5(KS_TEXTURE* texture, KS_TRANSFORM3* transform, UI_TYPE type, float width,
                               float height) {
  fInitByTexture(texture, transform, type, width, height);
}

KC_AUTOBUTTON5::KC_AUTOBUTTON5(const char* fileName, KS_TRANSFORM3* transform, UI_TYPE type, float width,
                               float height) {
  fInitByTexture(loadTexture(fileName), transform, type, width, height);
}

KC_AUTOBUTTON5::~KC_AUTOBUTTON5() {
  delete m_sprite;
  delete m_area;
  if (m_ownsTransform) delete m_transform;
}

void KC_AUTOBUTTON5::fInitByTexture(KS_TEXTURE* texture, KS_TRANSFORM3* transform, UI_TYPE type, float width,
                                    float height) {
  m_state = KETEC::BTN_NORMAL;
  m_ownsTransform = transform == nullptr;
  m_transform = transform != nullptr ? transform : new KS_TRANSFORM3();
  m_sprite = new KC_SPRITE(texture, m_transform);
  const float textureWidth = texture != nullptr ? static_cast<float>(texture->fGetWidth()) : 0.0f;
  const float textureHeight = texture != nullptr ? static_cast<float>(texture->fGetHeight()) : 0.0f;
  // This circle default runs before the width default. A circle given width 80 and height 0 gets
  // height 80 and radius 40. Given width 0 as well, it gets a fifth of the texture width and the
  // texture's full height. A 500 by 100 rectangle texture with both sizes 0 gives a 100 by 100
  // button.
  if (type == UI_CIRCLE && height == 0.0f) height = width;
  if (width == 0.0f) width = textureWidth * 0.2f;
  if (height == 0.0f) height = textureHeight;
  m_area = new KC_UI(type, m_transform, type == UI_CIRCLE ? width / 2.0f : width, height, 0.0f);
  m_sprite->fSetSize(width, height);
  m_sprite->fCalculateHotSpot(KETEC::HOT_CENTER);
  // Five columns and one row; UpdateFrame later uses the state value as the frame index.
  m_sprite->fSetFrame(5, 1, 0);
  const KS_POINT* mouse = GUI::fMousePoint();
  m_mouseX = &mouse->x;
  m_mouseY = &mouse->y;
  m_leftPressed = m_rightPressed = false;
  m_onEnter = m_onLeave = m_onPress = m_onLeftClick = m_onRightClick = nullptr;
}

void KC_AUTOBUTTON5::fShow(KETEC::BTNSTATE state) {
  m_state = state;
  UpdateFrame();
}

void KC_AUTOBUTTON5::UpdateFrame() { m_sprite->fSetFrame(5, 1, m_state); }

bool KC_AUTOBUTTON5::fMouseInside() const {
  return m_area->fTestPoint(static_cast<float>(*m_mouseX), static_cast<float>(*m_mouseY));
}

int KC_AUTOBUTTON5::fUpdate() {
  // The note is taken before the state switch, so selected and not-active buttons are noted too.
  // Past 512 notes, further polls are dropped until the list is taken.
  if (s_recordPolls && polls().size() < kMostPolls) {
    const KS_TRANSFORM3 at = m_transform->fGetAbsoluteTransform();
    polls().push_back({at.pos.x, at.pos.y, m_state != KETEC::BTN_NOT_ACTIVE});
  }
  switch (m_state) {
    // This case returns the new state rather than 0, and it leaves the frame unchanged in this
    // poll.
    case KETEC::BTN_NORMAL:
      if (!fMouseInside()) return 0;
      // The frame follows in the next poll.
      m_state = KETEC::BTN_OVER;
      fRun(m_onEnter, 0);
      if (GUI::fKeyDown(KEY_MOUSE_LEFT)) {
        m_state = KETEC::BTN_PRESSED;
        m_leftPressed = true;
        fRun(m_onPress, 0);
      }
      return m_state;
    case KETEC::BTN_OVER:
      if (fMouseInside()) {
        if (GUI::fKeyDown(KEY_MOUSE_LEFT)) {
          m_leftPressed = true;
          m_state = KETEC::BTN_PRESSED;
          fRun(m_onPress, 0);
        }
        // Both keys can press in the same poll, which runs onPress twice.
        if (GUI::fKeyDown(KEY_MOUSE_RIGHT)) {
          m_rightPressed = true;
          m_state = KETEC::BTN_PRESSED;
          fRun(m_onPress, 0);
        }
      } else {
        m_state = KETEC::BTN_NORMAL;
        m_leftPressed = m_rightPressed = false;
        fRun(m_onLeave, 0);
      }
      UpdateFrame();
      return 0;
    case KETEC::BTN_PRESSED:
      if (!fMouseInside()) {
        // Moving out while pressed cancels the click.
        m_state = KETEC::BTN_NORMAL;
        m_leftPressed = m_rightPressed = false;
        fRun(m_onLeave, 0);
        UpdateFrame();
        return 0;
      }
      // The left release is checked first. The click callback is skipped while the other key is
      // still held, but the poll still reports a click.
      if (m_leftPressed && GUI::fKeyUp(KEY_MOUSE_LEFT)) {
        m_leftPressed = false;
        fShow(KETEC::BTN_OVER);
        if (!m_rightPressed) fRun(m_onLeftClick, 0);
        return GUI_CLICKED;
      }
      if (m_rightPressed && GUI::fKeyUp(KEY_MOUSE_RIGHT)) {
        m_rightPressed = false;
        fShow(KETEC::BTN_OVER);
        if (!m_leftPressed) fRun(m_onRightClick, 0);
        return GUI_CLICKED;
      }
      UpdateFrame();
      return 0;
    // Selected and not-active buttons ignore the mouse until fShow moves them to another state.
    default:
      return 0;
  }
}

// Drawn where it is hit: the hit area follows the whole parent chain too.
void KC_AUTOBUTTON5::fRender() { m_sprite->fRenderInAbsolutePos(); }

void KC_AUTOBUTTON5::fSetSize(float width, float height, int hotSpot) {
  m_sprite->fSetSize(width, height);
  m_sprite->fCalculateHotSpot(hotSpot);
  m_area->fSetWidth(m_area->fGetType() == UI_CIRCLE ? width / 2.0f : width);
  m_area->fSetHeight(height);
}

}  // namespace KOR
