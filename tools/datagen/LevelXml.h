#pragma once
// The level file the game reads ("XML/levels/pk<P>lv<L>.xml") from a design.
// Apart from the level step so that small programs (the fuzz targets' seed
// writer) can write real level files without the rest of the generator.
#include <string>

#include "datagen/LevelDesign.h"

namespace datagen {

std::string LevelXml(const LevelDesign& level);

}  // namespace datagen
