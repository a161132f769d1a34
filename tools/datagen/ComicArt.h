#pragma once
// The comics: three opening panels that fade in over black and fill the
// screen like one comic page (a traveller reaches the garden gate; the old
// gardener holds up a welcome scroll, the light tilted area where the game
// writes the player's name; the six pavilions across the lake), and the
// closing picture (lanterns and fireworks over the garden, a wide paper
// banner for the game's two red lines).
#include "datagen/ArtBook.h"
#include "datagen/Motifs.h"

namespace datagen {

class ComicArt {
 public:
  ComicArt(ArtBook& artBook, const ArtKit& artKit) : book(artBook), kit(artKit), motifs(artKit) {}
  void Build();

  // Where the game writes the caption on panel 2, in that picture's pixels.
  static constexpr double kCaptionX = 186;   // screen x 740 with the panel's right edge at 1024
  static constexpr double kCaptionY = 209;   // screen y 210 with the panel's top at 1
  static constexpr double kCaptionAngle = -13.5;  // degrees, rising to the right

 private:
  // The panel's border and its clip; draw calls inside see the panel area.
  void Begin(const Canvas& c, double x, double y, double w, double h) const;
  void End(const Canvas& c, double x, double y, double w, double h) const;
  void Person(const Canvas& c, double x, double y, double size, const Rgba& robe, bool hat, bool staff) const;
  void Gate(const Canvas& c) const;
  void Scroll(const Canvas& c) const;
  void Lake(const Canvas& c) const;
  void Finish(const Canvas& c) const;
  void Firework(const Canvas& c, double x, double y, double r, const Rgba& colour, uint32_t seed) const;

  ArtBook& book;      // where the pictures go
  const ArtKit& kit;  // materials
  Motifs motifs;      // scenery
};

}  // namespace datagen
