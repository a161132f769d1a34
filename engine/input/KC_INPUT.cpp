#include "input/KC_INPUT.h"

#include <cstring>
#include <string>

#include "app/KC_APP.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "platform/PlatformKeys.h"

namespace KOR {

namespace {
constexpr int kShift = 16;
constexpr int kCaps = 20;
constexpr int kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4;
}  // namespace

KC_INPUT* KC_INPUT::_context = nullptr;

KC_INPUT::KS_MOUSE::KS_MOUSE() { _ptMousePos = &current; }

KC_INPUT::KS_MOUSE::~KS_MOUSE() {
  if (_ptMousePos == &current) _ptMousePos = nullptr;
}

KC_INPUT::KC_INPUT() {
  for (int8_t& k : keys) k = 0;
  for (char16_t& c : typedChar) c = 0;
  _context = this;
}

KC_INPUT::~KC_INPUT() {
  if (_context == this) _context = nullptr;
}

int KC_INPUT::fUpdate() {
  mouse.previous = mouse.current;
  lastKey = 0;
  typedChar[0] = 0;
  typedKeys.clear();
  for (int k = 0; k < 256; ++k) {
    if (keys[k] == -1) {
      keys[k] = 0;
    } else if (k != kCaps && keys[k] != 0) {
      // Entry 20 holds 1 for as long as Shift is down; it must not count up.
      const int next = keys[k] + 1;
      keys[k] = static_cast<int8_t>(next > 125 ? 2 : next);
    }
  }
  return 0;
}

int KC_INPUT::fEventKeyDown(int key) {
  // The table has 256 entries; a code outside it is not a key of ours.
  if (!inRange(key)) return -1;
  lastKey = key;
  if (key == kShift) {
    keys[kShift] = 1;
    keys[kCaps] = 1;
  } else {
    keys[key] = static_cast<int8_t>(keys[key] <= 120 ? keys[key] + 1 : 2);
  }
  char16_t text[6] = {};
  if (!fIsSystemKey(key)) {
    // A key released earlier in this pump reads -1 until the step ends, and
    // the translation takes its bits for a held Shift, Ctrl or Caps: "Def"
    // typed within one pump would come out "DEF", or a letter after Ctrl
    // as a control code. Released is up.
    int8_t state[256];
    for (int k = 0; k < 256; ++k) state[k] = keys[k] < 0 ? 0 : keys[k];
    if (KC_APP::fGetKeyUnicode(static_cast<unsigned>(key), state, text, 6) > 0) std::memcpy(typedChar, text, sizeof text);
  }
  if (key != kMouseLeft && key != kMouseRight && key != kMouseMiddle) fKeepTyped(key, text);
  return fRun(_eKeyDown, static_cast<KU_EVENT_ARG>(key));
}

void KC_INPUT::fKeepTyped(int key, const char16_t* text) {
  if (typedKeys.size() >= kTypedKeysCap) return;
  KS_TYPED_KEY typed;
  typed.key = key;
  std::memcpy(typed.text, text, sizeof typed.text);
  typedKeys.push_back(typed);
}

int KC_INPUT::fEventKeyUp(int key) {
  if (!inRange(key)) return -1;
  if (key == kShift) {
    keys[kShift] = -1;
    keys[kCaps] = -1;
  } else {
    keys[key] = -1;
  }
  return fRun(_eKeyUp, static_cast<KU_EVENT_ARG>(key));
}

int KC_INPUT::fEventMouseMove(int x, int y) {
  mouse.current = KS_POINT(x, y);
  return fRun(_eMove, 0);
}

int KC_INPUT::fEventCharacter(char32_t character) {
  if (character == 0 || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) return -1;
  const int key = PLATFORM::fKeyForCharacter(character);
  lastKey = key != 0 ? key : kKeyPacket;
  if (character > 0xFFFF) {
    const char32_t rest = character - 0x10000;
    typedChar[0] = static_cast<char16_t>(0xD800 + (rest >> 10));
    typedChar[1] = static_cast<char16_t>(0xDC00 + (rest & 0x3FF));
    typedChar[2] = 0;
  } else {
    typedChar[0] = static_cast<char16_t>(character);
    typedChar[1] = 0;
  }
  fKeepTyped(lastKey, typedChar);
  return fRun(_eKeyDown, static_cast<KU_EVENT_ARG>(lastKey));
}

bool KC_INPUT::fIsSystemKey(int key) const {
  const bool system = key == 8 || key == 13 || key == 16 || key == 17 || (key >= 35 && key <= 40) || key == 45 ||
                      key == 46;
  if (system) fLog("isSystemKey: " + std::to_string(key));
  return system;
}

bool KC_INPUT::fIsMouseInFrame(float x, float y, float width, float height) const {
  const float mx = static_cast<float>(mouse.current.x);
  const float my = static_cast<float>(mouse.current.y);
  return x <= mx && mx <= x + width && y <= my && my <= y + height;
}

void KC_INPUT::fGetMousePos(float* x, float* y) const {
  if (x) *x = static_cast<float>(mouse.current.x);
  if (y) *y = static_cast<float>(mouse.current.y);
}

KS_TOUCH_POINTER* KC_INPUT::fGetFinger(int id) const {
  for (KS_TOUCH_POINTER* t : touches) {
    if (t && t->id == id) return t;
  }
  return nullptr;
}

}  // namespace KOR
