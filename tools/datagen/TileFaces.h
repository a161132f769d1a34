#pragma once
// The 42 tile faces, drawn on a 48 x 64 top face (the caller scales to the
// real size). The three suits differ in shape, not only in colour: numerals
// with the ten-thousand sign, circles, and bamboo sticks, each with its rank
// as a numeral in the upper left corner. Winds carry their compass letter;
// flowers sit in an arched frame and seasons in a cut-corner frame, so the
// two matching families read as families at a glance.
#include "datagen/Canvas.h"
#include "datagen/TileStyle.h"

namespace datagen {

class TileFaces {
 public:
  TileFaces(const Canvas& canvas, const TileStyle& style) : cv(canvas), st(style) {}

  // Draws face type (0-41) with the top face's corner at the current origin.
  void Draw(int type) const;

 private:
  void DrawPlain(int type) const;
  void Index(const std::string& label) const;
  void Characters(int rank) const;
  void Dots(int rank) const;
  void Dot(double x, double y, double r, const Rgba& c) const;
  void Bamboo(int rank) const;
  void Stick(double x, double y, double w, double h, const Rgba& c) const;
  void BambooStalk() const;
  void Dragon(int which) const;
  void Wind(int which) const;
  void Flower(int which) const;
  void Season(int which) const;
  void Petal(double cx, double cy, double angle, double length, double width, const Rgba& c) const;

  const Canvas& cv;     // target; its context's origin is the face's corner
  const TileStyle& st;  // colours and fonts
};

}  // namespace datagen
