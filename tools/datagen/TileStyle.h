#pragma once
// The look of one tile set, read from data/tilesets/<sheet name>.txt: the
// colours of the bodies and inks, the fonts, and how faces are finished.
#include <filesystem>
#include <string>

#include "datagen/Canvas.h"
#include "datagen/Diagnostics.h"

namespace datagen {

struct TileStyle {
  std::string title;         // shown on the review sheet; default empty
  std::string finish;        // "flat", "carved" (dark edge below right) or "raised"; default "flat"
  std::string cjkFont;       // Pango family for the Chinese characters; default WenQuanYi Zen Hei
  std::string latinFont;     // Pango family and weight for numerals; default DejaVu Sans Bold
  Rgba bodyTop, bodyTopShade, bodySide, bodySideShade, outline;  // normal body; default black
  Rgba ink, red, green, blue, accent, pink, gold;                 // face inks; default black
  Rgba bonusTop, bonusTopShade, bonusSide, bonusMark;             // bonus body; default black
  Rgba specialTop, specialTopShade, specialSide, specialMark;     // special body; default black
  Rgba shadow;               // silhouette colour with its alpha; default black
  Rgba finishColour;         // colour of the carved or raised edge; default black
  double radius = 5;         // corner radius of the top face in pixels; default 5
  bool faceFrame = false;    // thin frame line inside the top face; default false

  bool Load(const std::filesystem::path& file, Diagnostics& diag);
};

}  // namespace datagen
