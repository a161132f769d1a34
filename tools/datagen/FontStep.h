#pragma once
// The four fonts (regular, bold, outlined bold, big) from data/fonts/fonts.txt:
// printable ASCII, the Russian alphabet, the extra characters listed there
// and every character the text table uses. A review sheet shows each texture
// and sample lines laid out the way the game lays them out.
#include <vector>

#include "datagen/FontBaker.h"
#include "datagen/Generator.h"

namespace datagen {

class FontStep {
 public:
  explicit FontStep(Generator& generator) : gen(generator) {}
  void Build();

 private:
  std::vector<int> Characters(const std::string& extra) const;
  void Review(const std::vector<const FontBaker*>& fonts) const;

  Generator& gen;  // the run
};

}  // namespace datagen
