/*
 * Gives widgets one way to read keyboard and mouse state. Each helper asks input() for the kcINPUT
 * global, else KC_INPUT::_context. When neither is set it answers with a neutral value: 0, false,
 * an empty list, or a point no one writes.
 */
#include "gui/KorGuiInput.h"

#include <iterator>

#include "core/KorGlobals.h"
#include "input/KC_INPUT.h"

namespace KOR::GUI {

namespace {

KC_INPUT* input() { return kcINPUT != nullptr ? kcINPUT : KC_INPUT::_context; }

}  // namespace

KS_POINT* fMousePoint() {
  static KS_POINT nowhere;
  if (KC_INPUT* in = input()) return &in->mouse.current;
  // Without an input module the engine's _ptMousePos is used if it is set, else a static point
  // left at its default.
  return _ptMousePos != nullptr ? _ptMousePos : &nowhere;
}

bool fKeyDown(int key) { return fKey(key) == 1; }

bool fKeyUp(int key) { return fKey(key) == -1; }

int fKey(int key) {
  KC_INPUT* in = input();
  return in != nullptr ? in->fKey(key) : 0;
}

int fLastKey() {
  KC_INPUT* in = input();
  return in != nullptr ? in->lastKey : 0;
}

char16_t fTypedChar() {
  KC_INPUT* in = input();
  return in != nullptr ? in->typedChar[0] : 0;
}

std::vector<KC_INPUT::KS_TYPED_KEY> fTypedKeys() {
  KC_INPUT* in = input();
  if (in == nullptr) return {};
  // A non-empty list comes back as it is, and lastKey 0 gives an empty list. Example: an empty
  // list with lastKey 65 gives one entry with key 65 and a copy of all six typedChar units.
  if (!in->typedKeys.empty() || in->lastKey == 0) return in->typedKeys;
  KC_INPUT::KS_TYPED_KEY only;
  only.key = in->lastKey;
  for (size_t i = 0; i < std::size(only.text); ++i) only.text[i] = in->typedChar[i];
  return {only};
}

bool fIsSystemKey(int key) {
  KC_INPUT* in = input();
  return in != nullptr && in->fIsSystemKey(key);
}

}  // namespace KOR::GUI
