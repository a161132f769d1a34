#pragma once
// Review sheets: every screen composed at 1024 x 768 from the pictures the
// game will read, each at its place, with the game's texts drawn in faces
// close to the game's bitmap fonts (regular, bold, big) and colours
// (golden, money). A sheet shows the art in place, where a player meets it.
#include <memory>
#include <string>

#include "datagen/ArtBook.h"
#include "datagen/ArtStyle.h"
#include "datagen/BoardPicture.h"

namespace datagen {

class ScreenReview {
 public:
  ScreenReview(ArtBook& artBook, const ArtStyle& artStyle) : book(artBook), st(artStyle) {}
  void Build();

  // Hot spots of a placed picture.
  enum Hot { kCentre, kTopLeft, kTopRight, kLeftCentre, kRightCentre, kBottomLeft, kBottomRight, kBottomCentre, kTopCentre };

 private:
  // Draws cell `cell` of picture `name` (strips of `cells` cells, or grids
  // when columns > 0) with its hot spot at (x, y), at size (w, h) (0 = the
  // cell's own), mirrored in x when mirror is set.
  void Put(const Canvas& c, const std::string& name, double x, double y, Hot hot = kCentre, int cell = 0,
           double w = 0, double h = 0, double alpha = 1, bool mirror = false, int columns = 0, int rows = 0) const;
  // Text in one of the game's fonts: "regular", "bold", "big"; align 0 left, 1 centre.
  void Say(const Canvas& c, const std::string& text, const std::string& font, double x, double y, const Rgba& colour,
           int align = 1) const;
  std::string Text(const std::string& key, const std::string& fallback) const;
  void Label(const Canvas& c, const std::string& title) const;

  void Background(const Canvas& c, const std::string& name) const;
  void LeftPanel(const Canvas& c, int selected) const;
  void Board(const Canvas& c, const std::string& level, int keepEvery) const;
  void Title(const Canvas& c) const;
  void Players(const Canvas& c) const;
  void NameBox(const Canvas& c) const;
  void Packs(const Canvas& c) const;
  void LevelPage(const Canvas& c) const;
  void StartPanel(const Canvas& c) const;
  void Play(const Canvas& c) const;
  void EndPanel(const Canvas& c) const;
  void Options(const Canvas& c) const;
  void Help(const Canvas& c) const;
  void Comics(const Canvas& c) const;
  void ComicEnd(const Canvas& c) const;
  void Trophies(const Canvas& c) const;
  void Buttons(const Canvas& c) const;
  void Series(const Canvas& c) const;
  void Rooms(const Canvas& c) const;

  ArtBook& book;          // the pictures and the run
  const ArtStyle& st;     // colours and fonts
  std::shared_ptr<Canvas> sheet;  // tile set 2 for the boards; default none
};

}  // namespace datagen
