#pragma once
// Level play: the top bar's two ends and its four boxes, the multiplier
// ring with its digits, the bonus charge ring, the two slots and their
// icons, the pause menu's drop-down, the hint frame and the tutorial arrow;
// and the start and end panel with the task icons.
#include "datagen/ArtBook.h"
#include "datagen/ArtKit.h"

namespace datagen {

class HudArt {
 public:
  HudArt(ArtBook& artBook, const ArtKit& artKit) : book(artBook), kit(artKit) {}
  void Build();

 private:
  void BarEnd(const Canvas& c, bool right) const;
  void Box(const Canvas& c, const std::string& icon) const;
  // Frame of a 5 x 7 ring grid: frame 0 empty ... 32 full, clockwise.
  void Ring(const Canvas& c, int frame, double size, double outer, double inner, bool charge) const;
  void Digit(const Canvas& c, int value, bool select) const;
  void SlotCorner(const Canvas& c) const;
  void Socket(const Canvas& c) const;
  void Arrow(const Canvas& c) const;

  ArtBook& book;      // where the pictures go
  const ArtKit& kit;  // materials
};

}  // namespace datagen
