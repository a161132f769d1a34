#pragma once
// The art of every screen (buttons, panels, rooms, the level-play display,
// comics, trophies) in the style of data/art/style.txt, and, once the packs
// are on disk, the level thumbnails drawn by the game's own board drawing
// (the level tool renders them) and the review sheets of every screen.
#include <memory>

#include "datagen/ArtBook.h"
#include "datagen/ArtKit.h"
#include "datagen/ArtStyle.h"
#include "datagen/Generator.h"

namespace datagen {

class ScreenArtStep {
 public:
  explicit ScreenArtStep(Generator& generator) : gen(generator), book(generator) {}
  // Draws every picture into its pack.
  void Build();
  // After the packs are written: asks the level tool for the 120 thumbnails,
  // adds them to data/surfaces and writes that pack again. Answers false on
  // an error (reported).
  bool Thumbnails(const std::filesystem::path& levelsTool);
  // The review sheets: every screen composed at 1024 x 768.
  void Reviews();

 private:
  Generator& gen;                 // the run
  ArtStyle style;                 // data/art/style.txt; default as loaded
  std::unique_ptr<ArtKit> kit;    // made once the style is read; default none
  ArtBook book;                   // the pictures drawn
  bool ready = false;             // the style was read; default false
};

}  // namespace datagen
