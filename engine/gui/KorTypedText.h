#pragma once
// What a text field lets in. Typed units come straight from the keyboard
// translation, which also hands over control codes (Ctrl+letter gives 1-26)
// and lone halves of surrogate pairs; none of those can be drawn or saved
// sensibly, so fields refuse them, and a glyph the font lacks would show as
// nothing at all.
#include <string>

namespace KOR {

class KC_FONT;

namespace GUI {

// The most UTF-16 units a text field ever holds, whatever its own maximum.
inline constexpr int kTextCap = 256;

// A unit that is not a C0/C1 control, DEL or a surrogate half.
bool fIsPrintable(char16_t c);
// Printable, and the font (which must exist) has a glyph for it.
bool fIsTypeable(char16_t c, const KC_FONT* font);
// Every unit printable and at most kTextCap units.
bool fIsAcceptableText(const std::u16string& text);

}  // namespace GUI
}  // namespace KOR
