#include "gui/KorTypedText.h"

#include "font/KC_FONT.h"

namespace KOR::GUI {

bool fIsPrintable(char16_t c) {
  if (c < 0x20 || c == 0x7F) return false;
  if (c >= 0x80 && c <= 0x9F) return false;
  // Fields hold single units; half of a pair is never a character.
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  return true;
}

bool fIsTypeable(char16_t c, const KC_FONT* font) {
  return fIsPrintable(c) && font != nullptr && font->fGetLetter(c) != nullptr;
}

bool fIsAcceptableText(const std::u16string& text) {
  if (text.size() > static_cast<size_t>(kTextCap)) return false;
  for (char16_t c : text) {
    if (!fIsPrintable(c)) return false;
  }
  return true;
}

}  // namespace KOR::GUI
