#pragma once
// The full-screen pictures: the six rooms behind the level pages and the
// board, the garden at night behind the pack screen and the trophy shelf,
// the title picture, and the six small pack pictures seen through the pack
// buttons' windows. Rooms keep their middle quiet: motifs stay in the
// corners, the frame of the pavilion at the edges.
#include "datagen/ArtBook.h"
#include "datagen/Motifs.h"

namespace datagen {

class RoomArt {
 public:
  RoomArt(ArtBook& artBook, const ArtKit& artKit) : book(artBook), kit(artKit), motifs(artKit) {}
  void Build();

  // Room of pack 1-6 into a 1024 x 768 canvas.
  void Room(const Canvas& c, int pack) const;

 private:
  void Sky(const Canvas& c, const RoomColours& room, double horizon) const;
  void RoomMotifs(const Canvas& c, int pack) const;
  void PavilionFrame(const Canvas& c, const RoomColours& room) const;
  void Garden(const Canvas& c) const;
  void Title(const Canvas& c) const;
  void PackPicture(const Canvas& c, int pack) const;

  ArtBook& book;      // where the pictures go
  const ArtKit& kit;  // materials
  Motifs motifs;      // emblems and scenery
};

}  // namespace datagen
