#include "gui/KorGuiInput.h"

#include "core/KorGlobals.h"
#include "input/KC_INPUT.h"

namespace KOR::GUI {

namespace {

KC_INPUT* input() { return kcINPUT != nullptr ? kcINPUT : KC_INPUT::_context; }

}  // namespace

KS_POINT* fMousePoint() {
  static KS_POINT nowhere;
  if (KC_INPUT* in = input()) return &in->mouse.current;
  return _ptMousePos != nullptr ? _ptMousePos : &nowhere;
}

bool fKeyDown(int key) { return fKey(key) == 1; }

bool fKeyUp(int key) { return fKey(key) == -1; }

int fKey(int key) {
  KC_INPUT* in = input();
  return in != nullptr ? in->fKey(key) : 0;
}

}  // namespace KOR::GUI
