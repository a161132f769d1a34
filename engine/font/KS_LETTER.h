#pragma once

namespace KOR {

// One glyph of a bitmap font: its character code, where it lies in the
// font's texture (as fractions of the texture size) and how it is drawn.
struct KS_LETTER {
  int id = 0;          // default 0; the character code (a UTF-16 unit)
  float left = 0.0f;   // default 0; x / texture width
  float top = 0.0f;    // default 0; y / texture height
  float right = 0.0f;  // default 0; (x + width) / texture width
  float bottom = 0.0f; // default 0; (y + height) / texture height
  int width = 0;       // default 0; pixels, also the pen's advance
  int height = 0;      // default 0; pixels
  int xoffset = 0;     // default 0; kept, not applied when drawing
  int yoffset = 0;     // default 0; the box is drawn this far below the pen (x the font size)
  int reserved = 0;    // default 0
};

}  // namespace KOR
