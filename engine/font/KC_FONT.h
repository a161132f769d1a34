#pragma once
// Text from a bitmap font: one texture holding every glyph and a BMFont XML
// description of where each glyph lies. Every glyph is drawn with one shared
// sprite whose texture rectangle, size and position change per glyph, so a
// whole string reaches the renderer as a run of quads with one texture and
// one draw set: normally one batch.
//
// Text is wide (UTF-16) or narrow (bytes); the two follow the same layout
// rules with small differences (see Render). The hot-spot kind aligns text
// about the given point: left, centred or right, and vertically.
//
// Sections: construction and loading | drawing | appearance | glyphs and
// measures | alignment offsets | fields
#include <cstdint>
#include <map>
#include <vector>

#include "font/KS_LETTER.h"
#include "math/KETEC.h"
#include "math/KS_TRANSFORM3.h"

namespace pugi {
class xml_node;
}

namespace KOR {

class KC_SPRITE;
struct KS_TEXTURE;

class KC_FONT {
 public:
  static constexpr const char* kSourcePath = "framework/PRIMITIVES/KC_FONT";

  // --- construction and loading ---------------------------------------------------
  // size: the length of both formatting buffers, so the most characters a
  // formatted draw can show. Logs "error loading font" when Load fails.
  KC_FONT(const pugi::xml_node& font, KS_TEXTURE* texture, int size);
  // Not supported (a font needs its description and texture): shows a
  // message box and leaves a font that draws nothing.
  KC_FONT(const char* fileName, int size);
  ~KC_FONT();
  KC_FONT(const KC_FONT&) = delete;
  KC_FONT& operator=(const KC_FONT&) = delete;

  // Reads the description's `font` element over the texture: 1, or -1 when
  // no glyph was read.
  int Load(const pugi::xml_node& font, KS_TEXTURE* texture);
  // Not supported: a programming error that stops the program.
  int Load(const char* fileName);

  // --- drawing -----------------------------------------------------------------------
  // Formats (the engine's wide formatter, at most `size` characters), then draws.
  void fRender(float x, float y, const char16_t* format, ...);
  // Formats with the C library's conversions (at most size - 4 characters), then draws.
  void fRender(float x, float y, const char* format, ...);
  void Render(float x, float y, const char16_t* text);
  void Render(float x, float y, const char* text);
  // Draws the text attached to a transform with the given kind; the text
  // passes through the formatter, so a percent sign is written twice.
  void fRenderInTransform(const KS_TRANSFORM3* transform, KETEC::HOT_SPOT kind, const char16_t* text);
  // One glyph with its pen at (x, y); its width, 0 when the font has none.
  int fRenderLetter(int code, float x, float y);

  // --- appearance -----------------------------------------------------------------------
  void fSetColor(uint32_t packed);
  uint32_t fGetColor() const;
  void fSetSize(float size);
  float fGetSize() const;
  void fSetHotSpot(KETEC::HOT_SPOT kind) { hotSpot = kind; }
  KETEC::HOT_SPOT fGetHotSpot() const { return hotSpot; }

  // --- glyphs and measures ------------------------------------------------------------------
  int fGetLineHeight() const { return lineHeight; }
  const KS_LETTER* fGetLetter(int code) const;
  // The glyph with the smallest code, or null.
  const KS_LETTER* fGetFirstLetter() const;
  int fGetLetterWidth(int code) const;
  int fGetLetterCount() const { return letterCount; }
  int fGetCharWidth() const { return charWidth; }
  int fGetCapacity() const { return size; }
  KC_SPRITE* fGetSprite() const { return sprite; }
  // Pixel width of the first line at the current size.
  int fGetLineLenPix(const char16_t* text) const;
  // Rough: every character counts charWidth + letterSpacing; 0 for an empty font.
  int GetLineLen(const char16_t* text) const;
  // Glyph widths plus spacing up to the first line break, unscaled.
  int GetLineLen(const char* text) const;
  // Characters before the first line break or the end.
  int GetStringLen(const char* text) const;
  int GetLinesCount(const char16_t* text) const;
  int GetLinesCount(const char* text) const;

  // --- alignment offsets ---------------------------------------------------------------------------
  // Horizontal offset of the text's first line for the current kind.
  int GetSpeshalOffsetX(const char16_t* text) const;
  int GetSpeshalOffsetX(const char* text) const;
  // Vertical offset of the whole text for the current kind.
  float GetSpeshalOffsetY(const char16_t* text) const;
  float GetSpeshalOffsetY(const char* text) const;

  // --- public settings ----------------------------------------------------------------------------
  int letterSpacing = 0;          // default 0; extra pixels after each glyph (Load resets it)
  float verticalDivisor = 4.0f;   // default 4.0; divides the block height in the vertical alignment

 private:
  void fClearLetters();

  // --- fields -------------------------------------------------------------------------------------
  KC_SPRITE* sprite = nullptr;           // default null; made by Load, owning its transform
  int letterCount = 0;                   // default 0; glyphs read
  int lineHeight = 0;                    // default 0; from the description
  int charWidth = 20;                    // default 20; the rough per-character width
  std::map<int, KS_LETTER> letters;      // default empty; by character code
  std::vector<char> narrowBuffer;        // default `size` zeros; formatting scratch
  std::vector<char16_t> wideBuffer;      // default `size` zeros; formatting scratch
  int textureWidth = 0;                  // default 0; from the texture
  int textureHeight = 0;                 // default 0; from the texture
  KETEC::HOT_SPOT hotSpot = KETEC::HOT_TOP_LEFT;  // default top-left
  int size = 0;                          // default 0; the constructor's argument
  KS_TRANSFORM3 attachedParent;          // default identity; fRenderInTransform's absolute transform
};

}  // namespace KOR
