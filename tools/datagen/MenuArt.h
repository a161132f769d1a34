#pragma once
// The panels and small pictures of the menus: the title's button plate, the
// player list, message boxes and masks, the left panel, the pack screen's
// plates, lock and flashes, the level page's glow, stars and flash, the
// options panel with its sliders, the help and credits sheet, the cursor
// and the full-screen side bars. The game writes golden text on its panels,
// so panels are dark lacquer; fields that take black text are ivory.
#include "datagen/ArtBook.h"
#include "datagen/ArtKit.h"

namespace datagen {

class MenuArt {
 public:
  MenuArt(ArtBook& artBook, const ArtKit& artKit) : book(artBook), kit(artKit) {}
  void Build();

 private:
  void TitlePlate(const Canvas& c) const;
  void PlayerList(const Canvas& c) const;
  void LeftColumn(const Canvas& c) const;
  void UpLayer(const Canvas& c) const;
  void Burst(const Canvas& c, double rays, uint32_t seed) const;
  void Padlock(const Canvas& c, bool flash) const;
  void OptionsPanel(const Canvas& c) const;
  void Sheet(const Canvas& c) const;
  void SideBarPattern(const Canvas& c) const;

  ArtBook& book;      // where the pictures go
  const ArtKit& kit;  // materials
};

}  // namespace datagen
