#pragma once
// Every button and the check box: 5-cell strips (normal, over, pressed,
// selected, not active), symbols instead of words wherever the game draws
// no text on them.
#include "datagen/ArtBook.h"
#include "datagen/ArtKit.h"

namespace datagen {

class ButtonArt {
 public:
  ButtonArt(ArtBook& artBook, const ArtKit& artKit) : book(artBook), kit(artKit) {}
  void Build();

  // A lacquer frame of w x h with a transparent window (wx, wy, ww, wh) in
  // one of the five states; locked frames veil the window.
  void Frame(const Canvas& c, double w, double h, double wx, double wy, double ww, double wh, int state) const;

 private:
  void RoundStrip(const std::string& resource, int size, const std::string& symbol, double symbolScale);
  void PlateStrip(const std::string& resource, int w, int h, const std::string& symbol, double symbolX);
  void CheckBox();

  ArtBook& book;      // where the strips go
  const ArtKit& kit;  // materials
};

}  // namespace datagen
