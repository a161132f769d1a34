#pragma once
// Sound: the sixteen effects (data/sounds/<name>.txt, each a short score)
// and the music tracks (data/music/trackNN.txt) as stereo Ogg Vorbis,
// levelled by loudness (SoundLevel), all stored under their bare names in
// "data/audio". The tracks are rendered on two threads.
#include "datagen/Generator.h"

namespace datagen {

class AudioStep {
 public:
  AudioStep(Generator& generator, PackWriter& pack) : gen(generator), out(pack) {}
  void Build();

  // The effect names the game plays.
  static const std::vector<std::string>& EffectNames();

 private:
  Generator& gen;   // the run
  PackWriter& out;  // the audio pack
};

}  // namespace datagen
