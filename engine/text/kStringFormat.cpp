#include "text/kStringFormat.h"

#include <cstdio>
#include <string>

namespace {

// Appends units while room is left (one unit is kept for the terminator).
class Writer {
 public:
  Writer(char16_t* buffer, int capacity) : out(buffer), limit(capacity - 1) {}

  bool full() const { return written >= limit; }
  int room() const { return limit - written; }
  void put(char16_t c) {
    if (!full()) out[written++] = c;
  }
  void repeat(char16_t c, long long count) {
    for (; count > 0 && !full(); --count) put(c);
  }
  int finish() {
    out[written] = u'\0';
    return written;
  }

 private:
  char16_t* out;
  int limit;
  int written = 0;
};

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Reads decimal digits, saturating instead of overflowing.
long long readNumber(const char16_t*& p) {
  long long value = 0;
  for (; isDigit(*p); ++p) {
    if (value < 1000000000LL) value = value * 10 + (*p - u'0');
  }
  return value;
}

void writeString(Writer& w, const char16_t* text, long long width) {
  if (text == nullptr) text = u"";
  long long length = 0;
  while (text[length] != u'\0') ++length;
  w.repeat(u' ', width - length);
  for (; *text != u'\0' && !w.full(); ++text) w.put(*text);
}

void writeInteger(Writer& w, int value, long long width, bool zeroPad) {
  // Widened so that the most negative int has a magnitude.
  long long magnitude = value;
  const bool negative = magnitude < 0;
  if (negative) magnitude = -magnitude;
  char16_t digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  // As the C library pads: the sign counts towards the width and comes
  // before zero padding but after space padding.
  const long long padding = width - count - (negative ? 1 : 0);
  if (zeroPad) {
    if (negative) w.put(u'-');
    w.repeat(u'0', padding);
  } else {
    w.repeat(u' ', padding);
    if (negative) w.put(u'-');
  }
  while (count > 0 && !w.full()) w.put(digits[--count]);
}

// Formats with the C library from the conversion's own text ("%08.3lf").
void writeFloat(Writer& w, const char16_t* conversion, const char16_t* end, double value) {
  std::string format;
  for (const char16_t* p = conversion; p <= end; ++p) format.push_back(static_cast<char>(*p));
  const int needed = std::snprintf(nullptr, 0, format.c_str(), value);
  if (needed <= 0) return;
  // Only what still fits is produced, so a huge width costs no memory.
  const int kept = needed < w.room() ? needed : w.room();
  std::string text(static_cast<std::size_t>(kept) + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), value);
  for (int i = 0; i < kept; ++i) w.put(static_cast<char16_t>(text[static_cast<std::size_t>(i)]));
}

// The conversion loop; writeArgument writes the next argument for the
// letter s, d, i or f.
template <typename WriteArgument>
int formatWith(char16_t* buffer, int capacity, const char16_t* format, WriteArgument writeArgument) {
  if (buffer == nullptr || capacity <= 0) return 0;
  Writer w(buffer, capacity);
  if (format == nullptr) return w.finish();

  const char16_t* p = format;
  while (*p != u'\0' && !w.full()) {
    if (*p != u'%') {
      w.put(*p++);
      continue;
    }
    const char16_t* conversion = p++;
    if (*p == u'%') {
      w.put(u'%');
      ++p;
      continue;
    }
    bool zeroPad = false;
    if (*p == u'0') {
      zeroPad = true;
      ++p;
    }
    const long long width = readNumber(p);
    if (*p == u'.') {
      ++p;
      readNumber(p);  // precision: only 'f' uses it, through its own text
    }
    if (*p == u'l') ++p;
    const char16_t letter = *p;
    if (letter == u'\0') break;  // the format ends inside a conversion
    switch (letter) {
      case u's':
      case u'd':
      case u'i':
      case u'f':
        writeArgument(w, letter, width, zeroPad, conversion, p);
        break;
      default:
        w.put(letter);
        break;
    }
    ++p;
  }
  return w.finish();
}

}  // namespace

int kStringFormatV(char16_t* buffer, int capacity, const char16_t* format, va_list arguments) {
  return formatWith(buffer, capacity, format,
                    [&arguments](Writer& w, char16_t letter, long long width, bool zeroPad, const char16_t* conversion,
                                 const char16_t* end) {
                      if (letter == u's') {
                        writeString(w, va_arg(arguments, const char16_t*), width);
                      } else if (letter == u'f') {
                        writeFloat(w, conversion, end, va_arg(arguments, double));
                      } else {
                        writeInteger(w, va_arg(arguments, int), width, zeroPad);
                      }
                    });
}

std::u16string kStringFormatArgs(const std::u16string& format, std::initializer_list<KS_FORMAT_ARG> arguments,
                                 int capacity) {
  if (capacity <= 0) return {};
  std::u16string out(static_cast<size_t>(capacity), u'\0');
  const KS_FORMAT_ARG* next = arguments.begin();
  const int written = formatWith(
      out.data(), capacity, format.c_str(),
      [&next, &arguments](Writer& w, char16_t letter, long long width, bool zeroPad, const char16_t* conversion,
                          const char16_t* end) {
        if (next == arguments.end()) return;  // nothing left to show
        const KS_FORMAT_ARG& argument = *next++;
        // The argument is shown as what it is, whatever the text asked for.
        if (argument.isText) {
          writeString(w, argument.text, width);
        } else if (letter == u'f') {
          writeFloat(w, conversion, end, static_cast<double>(argument.number));
        } else {
          writeInteger(w, argument.number, width, zeroPad && letter != u's');
        }
      });
  out.resize(static_cast<size_t>(written));
  return out;
}

int kStringFormat(char16_t* buffer, int capacity, const char16_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int written = kStringFormatV(buffer, capacity, format, arguments);
  va_end(arguments);
  return written;
}
