#pragma once
#include <cstdarg>
#include <initializer_list>
#include <string>

// Bounded printf-like formatting into a UTF-16 buffer, for formatted text
// drawing. Understands %%, %s (a const char16_t* argument), %d and %i (int),
// and %f (double, formatted exactly as the C library does), each with an
// optional '0' flag, width, precision and an ignored 'l'. Any other
// conversion letter is written as a plain character, its '%' part dropped.
//
// At most capacity - 1 units are written, always followed by a terminating
// zero; output stops at that limit even inside a conversion. Returns the
// number of units written before the zero (0 and nothing written when
// capacity is 0 or less, or buffer is null).
int kStringFormat(char16_t* buffer, int capacity, const char16_t* format, ...);

// The same over an already started argument list. It has its own name because
// an overload would win over the variadic form for a literal 0 or nullptr as
// the first argument (a score of 0), and then read that as an argument list.
int kStringFormatV(char16_t* buffer, int capacity, const char16_t* format, va_list arguments);

// One argument for kStringFormatArgs: a number or a text.
struct KS_FORMAT_ARG {
  KS_FORMAT_ARG(int value) : number(value) {}
  KS_FORMAT_ARG(const char16_t* value) : text(value), isText(true) {}
  const char16_t* text = nullptr;  // null shows as nothing
  int number = 0;
  bool isText = false;
};

// For formats that come from outside the program (translated texts): the
// same conversions, but each takes the next of the given arguments and shows
// it as what it is, whatever letter asked for it (a number for %s, a text
// for %i), and a conversion with no argument left shows nothing. A
// translation can therefore never make the formatter read memory it was not
// given. At most capacity - 1 units.
std::u16string kStringFormatArgs(const std::u16string& format, std::initializer_list<KS_FORMAT_ARG> arguments,
                                 int capacity = 1024);
