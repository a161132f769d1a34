// Bitmap font.
//   construction and loading ...... constructors, Load, fClearLetters
//   drawing ........................ fRender, Render, fRenderInTransform, fRenderLetter
//   appearance ..................... colour, size
//   glyphs and measures ............ lookups, line lengths, line counts
//   alignment offsets .............. GetSpeshalOffsetX / Y
#include "font/KC_FONT.h"

#include <pugixml.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/KorLog.h"
#include "platform/Platform.h"
#include "render/KC_SPRITE.h"
#include "render/KS_TEXTURE.h"
#include "text/kStringFormat.h"

namespace KOR {

namespace {

bool isCentred(KETEC::HOT_SPOT kind) {
  return kind == KETEC::HOT_CENTER || kind == KETEC::HOT_TOP_CENTER || kind == KETEC::HOT_BOTTOM_CENTER;
}

bool isVerticallyCentred(KETEC::HOT_SPOT kind) {
  return kind == KETEC::HOT_CENTER || kind == KETEC::HOT_LEFT_CENTER || kind == KETEC::HOT_RIGHT_CENTER;
}

// The text with every doubled percent sign made single: what the formatter
// shows of a text that has no arguments, without ever reading one that is
// not there (a stray conversion stays as written).
void collapsePercents(const char16_t* text, std::vector<char16_t>& out) {
  const size_t capacity = out.size();
  if (capacity == 0) return;
  size_t at = 0;
  for (; text != nullptr && *text != 0 && at + 1 < capacity; ++text) {
    out[at++] = *text;
    if (text[0] == u'%' && text[1] == u'%') ++text;
  }
  out[at] = 0;
}

// A description may hold any numbers: each is kept to a range no real font
// leaves, so that sums of them (rectangle edges, line lengths) stay far
// from overflowing.
constexpr int kMostCoordinate = 65535;  // x, y on the texture
constexpr int kMostExtent = 8192;       // widths, heights, offsets, line height
int ranged(const pugi::xml_node& node, const char* attribute, int low, int high) {
  return std::clamp(node.attribute(attribute).as_int(), low, high);
}

// Sums in pixels stop at the int range.
int saturated(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

// --- construction and loading ----------------------------------------------------------

KC_FONT::KC_FONT(const pugi::xml_node& font, KS_TEXTURE* texture, int capacity)
    : narrowBuffer(static_cast<size_t>(capacity > 0 ? capacity : 0), 0),
      wideBuffer(static_cast<size_t>(capacity > 0 ? capacity : 0), 0),
      size(capacity) {
  verticalDivisor = 4.0f;
  if (Load(font, texture) != 1) fLog("error loading font");
}

KC_FONT::KC_FONT(const char*, int capacity)
    : narrowBuffer(static_cast<size_t>(capacity > 0 ? capacity : 0), 0),
      wideBuffer(static_cast<size_t>(capacity > 0 ? capacity : 0), 0),
      size(capacity) {
  PLATFORM::fMessageBox("Bad way creation font", kSourcePath);
}

KC_FONT::~KC_FONT() { delete sprite; }

int KC_FONT::Load(const char*) {
  fLog("Bad way loading font");
  std::abort();
}

void KC_FONT::fClearLetters() {
  letters.clear();
  letterCount = 0;
}

int KC_FONT::Load(const pugi::xml_node& font, KS_TEXTURE* texture) {
  lineHeight = ranged(font.child("common"), "lineHeight", 0, kMostExtent);
  letterSpacing = 0;

  delete sprite;
  sprite = new KC_SPRITE(texture, nullptr);
  textureWidth = sprite->fGetTextureWidth();
  textureHeight = sprite->fGetTextureHeight();
  charWidth = 0;
  fClearLetters();
  // The page's file is named for tools; the texture comes from the caller.
  (void)font.child("pages").first_child().attribute("file");

  const pugi::xml_node chars = font.child("chars");
  const float w = textureWidth > 0 ? static_cast<float>(textureWidth) : 0.0f;
  const float h = textureHeight > 0 ? static_cast<float>(textureHeight) : 0.0f;
  for (pugi::xml_node glyph = chars.first_child(); glyph; glyph = glyph.next_sibling("char")) {
    KS_LETTER letter;
    letter.id = glyph.attribute("id").as_int();
    const int x = ranged(glyph, "x", 0, kMostCoordinate);
    const int y = ranged(glyph, "y", 0, kMostCoordinate);
    letter.width = ranged(glyph, "width", 0, kMostExtent);
    letter.height = ranged(glyph, "height", 0, kMostExtent);
    letter.xoffset = ranged(glyph, "xoffset", -kMostExtent, kMostExtent);
    letter.yoffset = ranged(glyph, "yoffset", -kMostExtent, kMostExtent);
    // A texture without size leaves every rectangle at zero rather than
    // dividing by it.
    if (w > 0.0f && h > 0.0f) {
      letter.left = static_cast<float>(x) / w;
      letter.top = static_cast<float>(y) / h;
      letter.right = static_cast<float>(x + letter.width) / w;
      letter.bottom = static_cast<float>(y + letter.height) / h;
    }
    letters[letter.id] = letter;  // a repeated code replaces the earlier glyph
    ++letterCount;
  }
  if (letterCount != chars.attribute("count").as_int()) {
    fLog(" Count chars " + std::to_string(letterCount) + " not concide with chars count");
  }
  if (letterCount == 0) return -1;

  // Every glyph shares one hot spot: half the box of the glyph with the
  // smallest code, in whole pixels.
  const KS_LETTER& first = letters.begin()->second;
  sprite->fSetSize(static_cast<float>(first.width), static_cast<float>(first.height));
  charWidth = 20;
  sprite->fGetTransform()->fSetHot(static_cast<float>(first.width / 2), static_cast<float>(first.height / 2), 0.0f);
  hotSpot = KETEC::HOT_TOP_LEFT;
  return 1;
}

// --- drawing ------------------------------------------------------------------------------

void KC_FONT::fRender(float x, float y, const char16_t* format, ...) {
  if (format == nullptr || wideBuffer.empty()) return;
  va_list arguments;
  va_start(arguments, format);
  kStringFormatV(wideBuffer.data(), size, format, arguments);
  va_end(arguments);
  Render(x, y, wideBuffer.data());
}

void KC_FONT::fRender(float x, float y, const char* format, ...) {
  if (format == nullptr || size < 4) return;
  va_list arguments;
  va_start(arguments, format);
  // At most size - 4 characters, then the terminating zero.
  std::vsnprintf(narrowBuffer.data(), static_cast<size_t>(size - 3), format, arguments);
  va_end(arguments);
  Render(x, y, narrowBuffer.data());
}

void KC_FONT::Render(float x, float y, const char16_t* text) {
  if (text == nullptr || sprite == nullptr) return;
  const float s = fGetSize();
  float lineX = static_cast<float>(GetSpeshalOffsetX(text));
  const float blockY = GetSpeshalOffsetY(text);
  float pen = 0.0f;
  int line = 0;
  for (const char16_t* c = text; *c != 0; ++c) {
    if (*c == 10) {
      lineX = static_cast<float>(GetSpeshalOffsetX(c + 1));
      ++line;
      pen = 0.0f;
      continue;
    }
    const int w = fRenderLetter(*c, std::trunc(lineX + x + pen), y + static_cast<float>(line * lineHeight) + blockY);
    // A character the font lacks leaves no gap.
    if (w != 0) pen += s * static_cast<float>(w + letterSpacing);
  }
}

void KC_FONT::Render(float x, float y, const char* text) {
  if (text == nullptr || sprite == nullptr) return;
  int lineX = GetSpeshalOffsetX(text);
  const float blockY = GetSpeshalOffsetY(text);
  int pen = 0;
  int line = 0;
  for (const char* c = text; *c != 0; ++c) {
    const int code = static_cast<unsigned char>(*c);
    if (code == 10) {
      lineX = GetSpeshalOffsetX(c + 1);
      ++line;
      pen = 0;
      continue;
    }
    const int w = fRenderLetter(code, std::trunc(static_cast<float>(lineX + pen) + x),
                                y + static_cast<float>(line * lineHeight) + blockY);
    // Narrow text moves on by the spacing even past a missing glyph.
    pen += w + letterSpacing;
  }
}

void KC_FONT::fRenderInTransform(const KS_TRANSFORM3* transform, KETEC::HOT_SPOT kind, const char16_t* text) {
  if (sprite == nullptr || text == nullptr) return;
  KS_TRANSFORM3* own = sprite->fGetTransform();
  if (transform != nullptr) {
    attachedParent = transform->fGetAbsoluteTransform();
    own->parent = &attachedParent;
  }
  const KETEC::HOT_SPOT previous = hotSpot;
  hotSpot = kind;
  // The text goes through the formatter's rules, though there is nothing to
  // format into it: "%%" shows one percent sign.
  collapsePercents(text, wideBuffer);
  Render(0.0f, 0.0f, wideBuffer.data());
  hotSpot = previous;
  own->parent = nullptr;
}

int KC_FONT::fRenderLetter(int code, float x, float y) {
  const KS_LETTER* letter = fGetLetter(code);
  if (letter == nullptr || sprite == nullptr) return 0;
  const float scaleY = sprite->fGetTransform()->scale.y;
  sprite->CheatRender4Font(x, y + scaleY * static_cast<float>(letter->yoffset), letter->left, letter->top,
                           letter->right, letter->bottom, static_cast<float>(letter->width),
                           static_cast<float>(letter->height));
  return letter->width;
}

// --- appearance ------------------------------------------------------------------------------

void KC_FONT::fSetColor(uint32_t packed) {
  if (sprite != nullptr) sprite->fSetColor(KS_COLOR(packed), KS_COLOR(packed), KS_COLOR(packed), KS_COLOR(packed));
}

uint32_t KC_FONT::fGetColor() const { return sprite != nullptr ? sprite->fGetColor(0) : 0; }

void KC_FONT::fSetSize(float s) {
  if (sprite != nullptr) sprite->fGetTransform()->fSetScale(s, s, s);
}

float KC_FONT::fGetSize() const { return sprite != nullptr ? sprite->fGetTransform()->scale.x : 1.0f; }

// --- glyphs and measures -------------------------------------------------------------------------

const KS_LETTER* KC_FONT::fGetLetter(int code) const {
  const auto found = letters.find(code);
  return found != letters.end() ? &found->second : nullptr;
}

const KS_LETTER* KC_FONT::fGetFirstLetter() const { return letters.empty() ? nullptr : &letters.begin()->second; }

int KC_FONT::fGetLetterWidth(int code) const {
  const KS_LETTER* letter = fGetLetter(code);
  return letter != nullptr ? letter->width : 0;
}

int KC_FONT::fGetLineLenPix(const char16_t* text) const {
  const float s = fGetSize();
  int pixels = 0;
  for (; text != nullptr && *text != 0 && *text != 10; ++text) {
    const int w = fGetLetterWidth(*text);
    // Whole pixels after every step, as the pen lands on them; a float
    // past the int range cannot be turned into one.
    if (w <= 0) continue;
    const float next = static_cast<float>(pixels) + s * static_cast<float>(w + letterSpacing);
    if (!(next < 2147483520.0f && next > -2147483520.0f)) return next > 0.0f ? INT_MAX : 0;
    pixels = static_cast<int>(next);
  }
  return pixels;
}

int KC_FONT::GetLineLen(const char16_t* text) const {
  if (letters.empty() || text == nullptr) return 0;
  long long length = 0;
  while (text[length] != 0) ++length;
  return saturated(length * (charWidth + letterSpacing));
}

int KC_FONT::GetLineLen(const char* text) const {
  long long length = 0;
  for (; text != nullptr && *text != 0 && *text != 10; ++text) {
    const KS_LETTER* letter = fGetLetter(static_cast<unsigned char>(*text));
    if (letter != nullptr) length += letter->width + letterSpacing;
  }
  return saturated(length);
}

int KC_FONT::GetStringLen(const char* text) const {
  int length = 0;
  while (text != nullptr && text[length] != 0 && text[length] != 10) ++length;
  return length;
}

int KC_FONT::GetLinesCount(const char16_t* text) const {
  int lines = 1;
  for (; text != nullptr && *text != 0; ++text) lines += *text == 10 ? 1 : 0;
  return lines;
}

int KC_FONT::GetLinesCount(const char* text) const {
  int lines = 1;
  for (; text != nullptr && *text != 0; ++text) lines += *text == 10 ? 1 : 0;
  return lines;
}

// --- alignment offsets -----------------------------------------------------------------------------

int KC_FONT::GetSpeshalOffsetX(const char16_t* text) const {
  const int pixels = fGetLineLenPix(text);
  if (isCentred(hotSpot)) return -pixels / 2;
  if (hotSpot == KETEC::HOT_TOP_RIGHT || hotSpot == KETEC::HOT_BOTTOM_RIGHT || hotSpot == KETEC::HOT_RIGHT_CENTER)
    return -pixels;
  return 0;
}

int KC_FONT::GetSpeshalOffsetX(const char* text) const {
  const int length = GetLineLen(text);
  if (isCentred(hotSpot)) return -length / 2;
  // Only the right-centre kind right-aligns narrow text.
  if (hotSpot == KETEC::HOT_RIGHT_CENTER) return -length;
  return 0;
}

float KC_FONT::GetSpeshalOffsetY(const char16_t* text) const {
  const int lines = GetLinesCount(text);
  const int height = saturated(static_cast<long long>(lines) * lineHeight);
  if (isVerticallyCentred(hotSpot)) {
    if (lines == 1) return -static_cast<float>(height) / verticalDivisor;
    return std::trunc(-2.0f * static_cast<float>(height) / verticalDivisor);
  }
  if (hotSpot == KETEC::HOT_TOP_CENTER) return static_cast<float>(height / 2);
  return 0.0f;
}

float KC_FONT::GetSpeshalOffsetY(const char* text) const {
  const int height = saturated(static_cast<long long>(GetLinesCount(text)) * lineHeight);
  if (isVerticallyCentred(hotSpot)) return -std::trunc(static_cast<float>(height) / verticalDivisor);
  if (hotSpot == KETEC::HOT_TOP_CENTER) return static_cast<float>(height / 2);
  return 0.0f;
}

}  // namespace KOR
