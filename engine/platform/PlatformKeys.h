#pragma once
// Keys as the engine numbers them (the virtual-key numbers the game's code
// compares with) and the characters they type.
//
//   letters  'A'..'Z'   digits '0'..'9'   Backspace 8  Tab 9  Enter 13
//   Shift 16  Ctrl 17  Alt 18  Pause 19  Caps 20  Escape 27  Space 32
//   PgUp 33  PgDn 34  End 35  Home 36  Left 37  Up 38  Right 39  Down 40
//   Insert 45  Delete 46  keypad 0..9 96..105, * 106, + 107, - 109, . 110,
//   / 111  F1..F12 112..123  punctuation 186..192, 219..222
//   mouse buttons: left 1, right 2, middle 4

#include <cstdint>
#include <string>

namespace KOR::PLATFORM {

// The engine's number for a key given the window system's key code (what the
// layout prints on it) and scan code (where it sits); 0 for keys the engine
// has no number for.
int fVirtualKey(int32_t keyCode, int scanCode);
// 1, 2 or 4 for the left, right and middle button; 0 for any other.
int fVirtualButton(int button);

// Key names as the window system spells them ("Escape", "A", "Left Shift",
// "Keypad 5"), for text that people read and write. fKeyName gives one name
// per key number ("" for numbers without a key); fKeyFromName accepts those
// names and the system's other names for the same key, ignoring case, and
// answers 0 for a name it does not know.
std::string fKeyName(int virtualKey);
int fKeyFromName(const std::string& name);
// The key that types this character on the current layout (letters in
// either case), 0 when no key does.
int fKeyForCharacter(char32_t character);

// What the current layout types on a key without modifiers; the table starts
// as the US layout and learns the real layout from key events.
void fSetLayoutCharacter(int virtualKey, char32_t character);
char32_t fLayoutCharacter(int virtualKey);

// The character(s) a key types under a 256-entry key state, in UTF-16.
// Entry 16 with its top bit set is a held Shift, entry 20 with its low bit
// set is Caps Lock (capitals for letters, nothing else changes), entry 17
// with its top bit set (and 18 without) makes letters control characters.
// Editing and control keys (Backspace, Enter, Escape, arrows, Home, End,
// Insert, Delete, F-keys, modifiers) type nothing; Tab types 9.
// Writes at most `length` units, adds a 0 when room is left, and returns the
// number of units written; 0 when the key types nothing.
int fKeyToUnicode(int virtualKey, const uint8_t* keyState, char16_t* buffer, int length);

}  // namespace KOR::PLATFORM
