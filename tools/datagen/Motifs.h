#pragma once
// The garden's motifs, drawn with their centre (or base) at the current
// origin and scaled by size: the six rooms' emblems (lotus, crane, bamboo,
// phoenix, cherry blossom, dragon) and the scenery around them (clouds,
// mountains, pavilion roofs, lanterns, waves). Rooms, pack pictures,
// trophies and comics share them, so the same crane flies everywhere.
#include "datagen/ArtKit.h"

namespace datagen {

class Motifs {
 public:
  explicit Motifs(const ArtKit& artKit) : kit(artKit), st(artKit.Style()) {}

  void Lotus(const Canvas& c, double x, double y, double size, const Rgba& petal) const;
  void LotusPad(const Canvas& c, double x, double y, double rx, double ry, const Rgba& leaf) const;
  // A crane in flight facing right (mirror with a negative size).
  void Crane(const Canvas& c, double x, double y, double size, double wing) const;
  void Shadoof(const Canvas& c, double x, double y, double size, const Rgba& colour) const;
  // A bamboo stalk from (x, y) upward, height h, width w.
  void Bamboo(const Canvas& c, double x, double y, double h, double w, const Rgba& colour, uint32_t seed) const;
  void BambooLeaf(const Canvas& c, double x, double y, double angle, double length, const Rgba& colour) const;
  void Phoenix(const Canvas& c, double x, double y, double size, const Rgba& body, const Rgba& plume) const;
  void Blossom(const Canvas& c, double x, double y, double r, const Rgba& petal, double alpha) const;
  // A branch from (x0, y0) towards (x1, y1) with twigs and blossoms.
  void BlossomBranch(const Canvas& c, double x0, double y0, double x1, double y1, double thickness,
                     const Rgba& petal, uint32_t seed) const;
  // A dragon's body along a wave from (x0, y) to (x1, y), head at x1.
  void Dragon(const Canvas& c, double x0, double x1, double y, double amplitude, double thickness, const Rgba& body,
              bool headRight) const;
  void Cloud(const Canvas& c, double x, double y, double size, const Rgba& colour, double alpha) const;
  void Mountains(const Canvas& c, double y, double height, double width, const Rgba& colour, uint32_t seed) const;
  // A pavilion with a curved roof, base centre at (x, y).
  void Pavilion(const Canvas& c, double x, double y, double size, const Rgba& roof, const Rgba& wall) const;
  void Lantern(const Canvas& c, double x, double y, double size, const Rgba& colour, bool lit) const;
  void Waves(const Canvas& c, double x0, double x1, double y, double size, const Rgba& colour) const;
  void Reeds(const Canvas& c, double x, double y, double h, const Rgba& colour, uint32_t seed) const;
  // One of the six rooms' emblems (pack 1-6) centred at (x, y).
  void Emblem(const Canvas& c, int pack, double x, double y, double size) const;

 private:
  const ArtKit& kit;     // materials
  const ArtStyle& st;    // colours
};

}  // namespace datagen
