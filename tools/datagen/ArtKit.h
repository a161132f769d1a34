#pragma once
// The materials and symbols every screen picture is built from, in the
// style of data/art/style.txt: lacquer, paper, gold trim, soft shadows and
// glows, the five button states, and the language-neutral symbols buttons
// carry (tick, cross, arrows ...). Everything is drawn with Cairo into the
// given canvas at the current transformation.
#include <cstdint>
#include <string>

#include "datagen/ArtStyle.h"
#include "datagen/Canvas.h"

namespace datagen {

// Deterministic numbers for texture and scatter (same picture every run).
class ArtRandom {
 public:
  explicit ArtRandom(uint32_t seed) : state(seed * 2654435761u + 1u) {}
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  }
  double Range(double a, double b) { return a + (b - a) * Next(); }

 private:
  uint32_t state;  // LCG state
};

// Button states, the cell numbers of a 5-cell strip.
enum ButtonState { kNormal = 0, kOver = 1, kPressed = 2, kSelected = 3, kInactive = 4 };

class ArtKit {
 public:
  explicit ArtKit(const ArtStyle& style) : st(style) {}
  const ArtStyle& Style() const { return st; }

  // Vertical lacquer gradient in a rounded rectangle, lit at the top.
  void Lacquer(const Canvas& c, double x, double y, double w, double h, double r, const Rgba& base) const;
  // Ivory paper with faint fibres and a darker rim.
  void Paper(const Canvas& c, double x, double y, double w, double h, double r, uint32_t seed) const;
  // Gold line along a rounded rectangle, light at the top left.
  void Trim(const Canvas& c, double x, double y, double w, double h, double r, double width) const;
  // Soft shadow of a rounded rectangle, offset down and right.
  void Shadow(const Canvas& c, double x, double y, double w, double h, double r, double spread, double alpha) const;
  // Radial glow centred at (cx, cy).
  void Glow(const Canvas& c, double cx, double cy, double rx, double ry, const Rgba& colour, double alpha) const;

  // Body colour and symbol colour of a state.
  Rgba StateBody(int state) const;
  Rgba StateInk(int state) const;
  // A plate button (rectangle) or a round button in one of the five states.
  void Plate(const Canvas& c, double x, double y, double w, double h, double r, int state) const;
  void Round(const Canvas& c, double cx, double cy, double radius, int state) const;

  // A symbol centred at (cx, cy) in a box of the given size. Names: tick,
  // cross, left, right, plus, play, home, gear, replay, question, menu, eye,
  // shuffle, clock, steps, coin, tile, lock, star, back, cup.
  void Symbol(const Canvas& c, const std::string& name, double cx, double cy, double size, const Rgba& ink) const;
  // A five-pointed star.
  void StarPath(const Canvas& c, double cx, double cy, double outer, double inner) const;
  // A dark lacquer panel (the game writes golden text on its panels): a
  // framed border with gold trim and corner brackets around a deep field
  // with a faint cloud pattern.
  void Panel(const Canvas& c, double x, double y, double w, double h, double r, uint32_t seed) const;
  // A lighter band with gold ends behind a header, centred at (cx, cy).
  void Cartouche(const Canvas& c, double cx, double cy, double w, double h) const;
  // Film grain over the whole canvas so large gradients do not band.
  void Grain(const Canvas& c, double amount, uint32_t seed) const;
  // Darkens the canvas' edges.
  void Vignette(const Canvas& c, double strength) const;
  // A lotus-petal / cloud scroll ornament line used on frames and beams.
  void CloudScroll(const Canvas& c, double x, double y, double size, const Rgba& colour) const;

 private:
  const ArtStyle& st;  // colours and weights
};

}  // namespace datagen
