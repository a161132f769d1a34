// Key numbers and typed characters.
//   key numbers ........ fVirtualKey, fVirtualButton
//   key names .......... fKeyName, fKeyFromName, fKeyForCharacter
//   layout table ....... fSetLayoutCharacter, fLayoutCharacter
//   translation ........ fKeyToUnicode (with the small upper-case map it needs)
#include "platform/PlatformKeys.h"

#include <SDL.h>

#include <array>
#include <map>

namespace KOR::PLATFORM {

namespace {

// Engine key numbers of the modifiers; fKeyToUnicode reads the key state at these indices.
constexpr int kShift = 16, kCtrl = 17, kAlt = 18, kCaps = 20;

// Punctuation keys by their US character and by their position.
struct Punctuation {
  // Engine key number.
  int virtualKey;
  char32_t plain;    // US layout, no modifier
  char32_t shifted;  // US layout, Shift held
  // Physical position, used by fVirtualKey when the key code prints no known character.
  int scanCode;
};
// Key 226's plain '<' is also key 188's shifted character, so fromKeyCode skips 226 when matching
// by character.
constexpr Punctuation kPunctuation[] = {
    {186, ';', ':', SDL_SCANCODE_SEMICOLON},  {187, '=', '+', SDL_SCANCODE_EQUALS},
    {188, ',', '<', SDL_SCANCODE_COMMA},      {189, '-', '_', SDL_SCANCODE_MINUS},
    {190, '.', '>', SDL_SCANCODE_PERIOD},     {191, '/', '?', SDL_SCANCODE_SLASH},
    {192, '`', '~', SDL_SCANCODE_GRAVE},      {219, '[', '{', SDL_SCANCODE_LEFTBRACKET},
    {220, '\\', '|', SDL_SCANCODE_BACKSLASH}, {221, ']', '}', SDL_SCANCODE_RIGHTBRACKET},
    {222, '\'', '"', SDL_SCANCODE_APOSTROPHE}, {226, '<', '>', SDL_SCANCODE_NONUSBACKSLASH},
};

// Indexed by digit: '0' gives ')', '1' gives '!'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

// Letters map to lower case, the digit row and keypad digits 96 to 105 to digits, plus tab, space,
// the keypad operators and the plain punctuation; entries left 0 mean the key types nothing.
std::array<char32_t, 256> usLayout() {
  std::array<char32_t, 256> t{};
  for (int k = 'A'; k <= 'Z'; ++k) t[k] = static_cast<char32_t>(k - 'A' + 'a');
  for (int k = '0'; k <= '9'; ++k) t[k] = static_cast<char32_t>(k);
  for (int k = 0; k <= 9; ++k) t[96 + k] = static_cast<char32_t>('0' + k);
  t[9] = '\t';
  t[32] = ' ';
  t[106] = '*';
  t[107] = '+';
  t[109] = '-';
  t[110] = '.';
  t[111] = '/';
  for (const Punctuation& p : kPunctuation) t[p.virtualKey] = p.plain;
  return t;
}

std::array<char32_t, 256>& layout() {
  // Built once from the US table and overwritten through fSetLayoutCharacter as keys are seen;
  // every lookup in this file shares it.
  static std::array<char32_t, 256> table = usLayout();
  return table;
}

// Maps key codes that mean the same key on every layout; 0 lets fVirtualKey fall back to the scan
// code.
int fromKeyCode(int32_t k) {
  switch (k) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return kShift;
    case SDLK_LCTRL: case SDLK_RCTRL: return kCtrl;
    case SDLK_LALT: case SDLK_RALT: return kAlt;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return kCaps;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    default: break;
  }
  // F3 gives 112 + 2 = 114.
  if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
  // Keypad 1 to 9 give 97 to 105; keypad 0 is matched on its own line below.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
  if (k == SDLK_KP_0) return 96;
  for (const Punctuation& p : kPunctuation) {
    if (static_cast<char32_t>(k) == p.plain && p.virtualKey != 226) return p.virtualKey;
  }
  return 0;
}

// Ranges not listed come back unchanged. Examples: 0xE9 gives 0xC9, 0xF7 stays, 0xFF gives 0x178.
char32_t toUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0xE0) return c;
  if (c <= 0xFE) return c == 0xF7 ? c : c - 32;
  if (c == 0xFF) return 0x178;
  // Latin Extended-A pairs letters as upper/lower neighbours.
  if (c == 0x131) return 'I';
  // Here the even code is the capital: 0x101 gives 0x100.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
  // Here the odd code is the capital: 0x13A gives 0x139.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
  // Checked before the range rule, which would give 0x3A2.
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x3B1 && c <= 0x3C9) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  // 0x451 gives 0x451 - 80 = 0x401.
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  if (c == 0x491) return 0x490;
  return c;
}

// What Shift does to a key the layout table cannot tell: the US shifted
// character when the key still carries its US character, else no change.
char32_t shifted(int virtualKey, char32_t plain) {
  // Only when the key still prints its own digit: key '2' printing '2' gives '@'; a layout
  // printing something else there is left unchanged.
  if (virtualKey >= '0' && virtualKey <= '9' && plain == static_cast<char32_t>(virtualKey)) {
    return static_cast<char32_t>(kShiftedDigits[virtualKey - '0']);
  }
  for (const Punctuation& p : kPunctuation) {
    // Key and character must both match, so a punctuation key relearned to print something else is
    // left as it is.
    if (p.virtualKey == virtualKey && p.plain == plain) return p.shifted;
  }
  return plain;
}

// One window-system key code per key number, so that every key has exactly
// one name in written logs.
int32_t representativeKeyCode(int vk) {
  // Letter key codes are the lower-case letters, so 'Q' gives SDLK_q.
  if (vk >= 'A' && vk <= 'Z') return SDLK_a + (vk - 'A');
  if (vk >= '0' && vk <= '9') return SDLK_0 + (vk - '0');
  if (vk >= 112 && vk <= 123) return SDLK_F1 + (vk - 112);
  if (vk == 96) return SDLK_KP_0;
  if (vk >= 97 && vk <= 105) return SDLK_KP_1 + (vk - 97);
  switch (vk) {
    case 8: return SDLK_BACKSPACE;
    case 9: return SDLK_TAB;
    case 13: return SDLK_RETURN;
    case kShift: return SDLK_LSHIFT;
    case kCtrl: return SDLK_LCTRL;
    case kAlt: return SDLK_LALT;
    case 19: return SDLK_PAUSE;
    case kCaps: return SDLK_CAPSLOCK;
    case 27: return SDLK_ESCAPE;
    case 32: return SDLK_SPACE;
    case 33: return SDLK_PAGEUP;
    case 34: return SDLK_PAGEDOWN;
    case 35: return SDLK_END;
    case 36: return SDLK_HOME;
    case 37: return SDLK_LEFT;
    case 38: return SDLK_UP;
    case 39: return SDLK_RIGHT;
    case 40: return SDLK_DOWN;
    case 45: return SDLK_INSERT;
    case 46: return SDLK_DELETE;
    case 106: return SDLK_KP_MULTIPLY;
    case 107: return SDLK_KP_PLUS;
    case 109: return SDLK_KP_MINUS;
    case 110: return SDLK_KP_PERIOD;
    case 111: return SDLK_KP_DIVIDE;
    default: break;
  }
  for (const Punctuation& p : kPunctuation) {
    // A punctuation key's code is its plain character.
    if (p.virtualKey == vk) return static_cast<int32_t>(p.plain);
  }
  return 0;
}

// Only ASCII letters are lowered; other bytes, such as UTF-8 sequences, pass through.
std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

const std::map<std::string, int>& namesToKeys() {
  // Built on first use from fKeyName for keys 1 to 255; emplace keeps the first entry for a
  // repeated name, so the lower key number wins.
  static const std::map<std::string, int> table = [] {
    std::map<std::string, int> t;
    for (int vk = 1; vk < 256; ++vk) {
      const std::string name = fKeyName(vk);
      if (!name.empty()) t.emplace(lowerAscii(name), vk);
    }
    return t;
  }();
  return table;
}

}  // namespace

std::string fKeyName(int virtualKey) {
  if (virtualKey <= 0 || virtualKey > 255) return std::string();
  const int32_t keyCode = representativeKeyCode(virtualKey);
  if (keyCode == 0) return std::string();
  const char* name = SDL_GetKeyName(keyCode);
  return name ? std::string(name) : std::string();
}

int fKeyFromName(const std::string& name) {
  if (name.empty()) return 0;
  const auto& table = namesToKeys();
  const auto it = table.find(lowerAscii(name));
  if (it != table.end()) return it->second;
  // The system's other names for the same keys ("Right Shift", "Keypad Enter").
  const SDL_Keycode keyCode = SDL_GetKeyFromName(name.c_str());
  if (keyCode == SDLK_UNKNOWN) return 0;
  // With no scan code only the key-code rules can match.
  return fVirtualKey(keyCode, SDL_SCANCODE_UNKNOWN);
}

int fKeyForCharacter(char32_t character) {
  if (character == 0) return 0;
  // 'Q' is lowered to find the table's 'q'; toUpper(c) == character finds capitals outside ASCII.
  // The first match wins, so '1' gives key 49, not keypad 97.
  const char32_t lower = character >= 'A' && character <= 'Z' ? character + 32 : character;
  for (int vk = 1; vk < 256; ++vk) {
    const char32_t c = layout()[static_cast<size_t>(vk)];
    if (c == 0) continue;
    if (c == character || c == lower || toUpper(c) == character) return vk;
  }
  return 0;
}

int fVirtualKey(int32_t keyCode, int scanCode) {
  // Letters follow what the layout prints (an AZERTY 'A' is A); the digit row
  // follows the position, since AZERTY prints symbols there.
  if (keyCode >= 'a' && keyCode <= 'z') return keyCode - 'a' + 'A';
  // The digit row is taken by position before fromKeyCode runs, whatever that key prints.
  if (scanCode >= SDL_SCANCODE_1 && scanCode <= SDL_SCANCODE_9) return '1' + (scanCode - SDL_SCANCODE_1);
  if (scanCode == SDL_SCANCODE_0) return '0';
  // Letters were handled above, so this catches the named keys and punctuation by what it prints.
  if (int vk = fromKeyCode(keyCode)) return vk;
  // Layouts that print no ASCII on a key (Cyrillic, accented letters): by position.
  if (scanCode >= SDL_SCANCODE_A && scanCode <= SDL_SCANCODE_Z) return 'A' + (scanCode - SDL_SCANCODE_A);
  for (const Punctuation& p : kPunctuation) {
    if (p.scanCode == scanCode) return p.virtualKey;
  }
  return 0;
}

int fVirtualButton(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

void fSetLayoutCharacter(int virtualKey, char32_t character) {
  if (virtualKey < 0 || virtualKey > 255) return;
  // Control codes, DEL, surrogates and values beyond Unicode are refused and leave the entry as it
  // was.
  if (character < 0x20 || character == 0x7F || character > 0x10FFFF) return;
  if (character >= 0xD800 && character <= 0xDFFF) return;
  layout()[static_cast<size_t>(virtualKey)] = character;
}

char32_t fLayoutCharacter(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return 0;
  // 0 means the key types nothing.
  return layout()[static_cast<size_t>(virtualKey)];
}

int fKeyToUnicode(int virtualKey, const uint8_t* keyState, char16_t* buffer, int length) {
  if (!keyState || !buffer || length <= 0) return 0;
  char32_t c = fLayoutCharacter(virtualKey);
  if (c == 0) return 0;
  // The high bit means a key is held; Caps counts when its low bit, the toggle, is set. Ctrl
  // counts only without Alt, so Ctrl with Alt types characters as usual.
  const bool shift = (keyState[kShift] & 0x80) != 0;
  const bool caps = (keyState[kCaps] & 0x01) != 0;
  const bool ctrl = (keyState[kCtrl] & 0x80) != 0 && (keyState[kAlt] & 0x80) == 0;
  if (ctrl) {
    if (virtualKey < 'A' || virtualKey > 'Z') return 0;
    // Ctrl with a letter gives its control code: Ctrl+C gives 3.
    c = static_cast<char32_t>(virtualKey - 'A' + 1);
  } else if (toUpper(c) != c) {
    // Letters only: Shift and Caps cancel, so both together give lower case.
    if (shift != caps) c = toUpper(c);
  } else if (shift) {
    // For keys without case only Shift matters; Caps is ignored.
    c = shifted(virtualKey, c);
  }
  int written = 0;
  if (c > 0xFFFF) {
    if (length < 2) return 0;
    // 0x1F600 becomes 0xF600 and is written as 0xD800 + 0x3D = 0xD83D, then 0xDC00 + 0x200 =
    // 0xDE00.
    c -= 0x10000;
    buffer[written++] = static_cast<char16_t>(0xD800 + (c >> 10));
    buffer[written++] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  } else {
    buffer[written++] = static_cast<char16_t>(c);
  }
  // The terminator is added only when room is left; the returned count leaves it out.
  if (written < length) buffer[written] = 0;
  return written;
}

}  // namespace KOR::PLATFORM
