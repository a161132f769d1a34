#pragma once
// Keyboard keys and mouse buttons as per-key counters, the character typed
// during the step, the last key and the mouse in logical coordinates.
//
// A counter (indexed by the key's virtual-key number, mouse buttons 1 left,
// 2 right, 4 middle) reads
//    0        up
//    1        went down during the last message pump
//    2..125   held; +1 at the end of every step and on every key repeat,
//             wrapping from past 125 back to 2
//   -1        went up during the last message pump
// The main loop runs the game's update, then fUpdate (end of step), then the
// pump, so a press reads 1 for exactly one game update.
//
// The counters double as the key state of the character translation. A held
// Shift is written into the Caps Lock entry (20) too, so that letters come
// out as capitals while digits and punctuation stay as they are.
//
// The typed character and the last key keep only the step's last key-down;
// a fast typist or a slow frame puts several into one pump, so every
// key-down and typed character of the step is also kept, in order, in
// typedKeys, which is what text fields read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "input/KS_TOUCH_POINTER.h"
#include "math/KS_POINT.h"

namespace KOR {

class KC_INPUT {
 public:
  // The mouse record. Its constructor points the engine's _ptMousePos at the
  // current position; only the two positions are used on this platform.
  struct KS_MOUSE {
    KS_MOUSE();
    ~KS_MOUSE();
    KS_MOUSE(const KS_MOUSE&) = delete;
    KS_MOUSE& operator=(const KS_MOUSE&) = delete;

    uint8_t flag = 0;                 // unused; default 0
    KS_POINT current;                 // logical coordinates; default (0, 0)
    KS_POINT previous;                // current as it was at the end of the last step; default (0, 0)
    uint8_t flags[2] = {0, 0};        // unused; default 0
    uint32_t words[3] = {0, 0, 0};    // unused; default 0
    uint8_t bytes[2] = {0, 0};        // unused; default 0
    int32_t marker = -1;              // unused; default -1
  };

  // One key-down or typed character of a step.
  struct KS_TYPED_KEY {
    int key = 0;              // virtual key; kKeyPacket for a character no key types; default 0
    char16_t text[6] = {};    // UTF-16 units it typed, first unit 0 when none; default empty
  };
  // Far more than anyone types in one step; no field holds more anyway.
  static constexpr size_t kTypedKeysCap = 256;

  KC_INPUT();
  ~KC_INPUT();
  KC_INPUT(const KC_INPUT&) = delete;
  KC_INPUT& operator=(const KC_INPUT&) = delete;

  int fUpdate();
  int fEventKeyDown(int key);
  int fEventKeyUp(int key);
  int fEventMouseMove(int x, int y);
  // A character typed as a whole (replayed text): it becomes the typed
  // character and the last key is the key that types it, or kKeyPacket when
  // no key of the layout does. The counters stay as they are, since no key
  // went down. Runs _eKeyDown with the last key.
  int fEventCharacter(char32_t character);
  static constexpr int kKeyPacket = 231;  // stands for a key that typed a character no key has

  int8_t fKey(int key) const { return inRange(key) ? keys[key] : 0; }
  bool fKeyDown(int key) const { return fKey(key) == 1; }
  bool fKeyUp(int key) const { return fKey(key) == -1; }
  bool fIsSystemKey(int key) const;
  bool fIsMouseInFrame(float x, float y, float width, float height) const;
  void fGetMousePos(float* x, float* y) const;
  int fGetMousePosX() const { return mouse.current.x; }
  KS_TOUCH_POINTER* fGetFinger(int id) const;
  void fEventFinger() {}

  int8_t keys[256];                         // per-key counters; default all 0
  char16_t typedChar[6];                    // UTF-16 text of the step's last typing key; default first unit 0
  int lastKey = 0;                          // virtual key of the step's last key-down; default 0
  std::vector<KS_TYPED_KEY> typedKeys;      // the step's key-downs (buttons aside) and characters, in order; default empty
  KS_MOUSE mouse;                           // default both positions (0, 0)
  std::vector<KS_TOUCH_POINTER*> touches;   // always empty on desktops; default empty

  static KC_INPUT* _context;                // the instance widgets and screens read; null until one exists

 private:
  static bool inRange(int key) { return key >= 0 && key < 256; }
  void fKeepTyped(int key, const char16_t* text);
};

}  // namespace KOR
