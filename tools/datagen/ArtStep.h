#pragma once
// The pictures outside the tile sets and fonts: the two splash screens
// (plain JPEG files in Resources, 1024 x 768), the window icon (a plain PNG,
// Resources/icon.png), the particle textures, and one real picture in each
// of the packs whose art comes later (every pack needs an entry): the
// custom cursor, the concealed trophy and the comics' Next button.
#include "datagen/Canvas.h"
#include "datagen/Generator.h"
#include "datagen/KeyValues.h"

namespace datagen {

class ArtStep {
 public:
  explicit ArtStep(Generator& generator) : gen(generator) {}
  void Build();

 private:
  void Splash(const Canvas& c, bool studio) const;
  void Icon(const Canvas& c) const;
  void Particle(const Canvas& c, const std::string& kind) const;
  void Cursor(const Canvas& c) const;
  void Concealed(const Canvas& c) const;
  void NextButton(const Canvas& c) const;
  void Blossom(const Canvas& c, double x, double y, double r, const Rgba& petal, double alpha) const;

  Generator& gen;    // the run
  KeyValues texts;   // data/art/pictures.txt
  Diagnostics* diag = nullptr;  // the run's diagnostics; default none
};

}  // namespace datagen
