#pragma once
// The screen art's style, read from data/art/style.txt: palette, line
// weights, fonts and the six rooms' colours. Every screen picture takes its
// colours from here, so the whole game changes together.
#include <array>
#include <filesystem>
#include <string>

#include "datagen/Canvas.h"
#include "datagen/Diagnostics.h"
#include "datagen/KeyValues.h"

namespace datagen {

struct RoomColours {
  Rgba sky;     // the quiet middle; default black
  Rgba water;   // ground or water of the lower band; default black
  Rgba accent;  // the room's motif colour; default black
  Rgba post;    // posts and beam of the pavilion; default black
};

struct ArtStyle {
  Rgba lacquer, lacquerLight, lacquerDark, jade;   // woodwork and buttons; default black
  Rgba gold, goldLight, goldDark;                  // trim; default black
  Rgba ivory, ivoryShade, ink, inkSoft;            // paper panels and their text; default black
  Rgba cinnabar, cinnabarDark;                     // the strong warm colour; default black
  Rgba wood, woodDark, stone, grey, greyDark;      // default black
  Rgba night, glow;                                // default black
  double trim = 2;      // gold line width in pixels; default 2
  double outline = 1.5; // dark edge width; default 1.5
  double symbol = 4;    // symbol stroke width; default 4
  std::string serif = "DejaVu Serif";           // default DejaVu Serif
  std::string sans = "DejaVu Sans";             // default DejaVu Sans
  std::string logoFont = "DejaVu Serif Bold";   // default DejaVu Serif Bold
  std::string labelFont = "DejaVu Sans Bold";   // default DejaVu Sans Bold
  std::array<RoomColours, 6> rooms;             // packs 1-6; default black
  RoomColours garden;                           // pack screen and trophy shelf; default black
  KeyValues texts;                              // the whole file, for texts drawn into pictures

  bool Load(const std::filesystem::path& file, Diagnostics& diag);
  // "<size>px" font description in one of the families.
  std::string Font(const std::string& family, double px) const;
};

}  // namespace datagen
