#pragma once
// The trophy shelf: the plank, the 26 trophy pictures and the concealed
// card. Pictures stand on their bottom edge (the shelf holds them by their
// bottom centre) and come in graded series: purses (1-3), rank medals
// (4-8), the six rooms' plaques (9-14), tile towers (15-17), fans (18-20),
// multiplier cups (21-23) and stars (24-26), each series rising from bronze
// through silver to gold.
#include "datagen/ArtBook.h"
#include "datagen/Motifs.h"

namespace datagen {

struct Metal {
  Rgba light, mid, dark;  // highlight, body, shade; default black
};

class TrophyArt {
 public:
  TrophyArt(ArtBook& artBook, const ArtKit& artKit) : book(artBook), kit(artKit), motifs(artKit) {}
  void Build();

  // Grade 0 bronze, 1 silver, 2 gold, 3 gold with jade, 4 gold with cinnabar.
  Metal Grade(int grade) const;

 private:
  void Plinth(const Canvas& c, const Metal& m, double width) const;
  void Purse(const Canvas& c, int grade) const;
  void Medal(const Canvas& c, int grade) const;
  void Plaque(const Canvas& c, int pack) const;
  void Tower(const Canvas& c, int grade) const;
  void Fan(const Canvas& c, int grade) const;
  void Cup(const Canvas& c, int grade, const std::string& label) const;
  void Stars(const Canvas& c, int grade) const;
  void Concealed(const Canvas& c) const;
  void Shelf(const Canvas& c) const;

  ArtBook& book;      // where the pictures go
  const ArtKit& kit;  // materials
  Motifs motifs;      // the rooms' emblems for the plaques
};

}  // namespace datagen
