#pragma once
// How widgets read the input module: the mouse position they bind to and
// the per-step state of the mouse buttons.
#include <vector>

#include "input/KC_INPUT.h"
#include "math/KS_POINT.h"

namespace KOR::GUI {

// The input module's current mouse position, or a point that stays at (0, 0)
// when there is no input module yet, so widgets can always read through it.
KS_POINT* fMousePoint();
// The key went down / up during the last message pump (counter 1 / -1).
bool fKeyDown(int key);
bool fKeyUp(int key);
// The key's counter; 0 without an input module.
int fKey(int key);
// The virtual key of the step's last key-down, 0 when none (or no input module).
int fLastKey();
// The first UTF-16 unit typed during the step, 0 when none.
char16_t fTypedChar();
// Every key-down and typed character of the step, in order. When the input
// module's list is empty but its last key is set (written directly rather
// than through its events), that key and the typed character are the one
// entry.
std::vector<KC_INPUT::KS_TYPED_KEY> fTypedKeys();
// Editing and movement keys that never type a character.
bool fIsSystemKey(int key);

}  // namespace KOR::GUI
