#pragma once
// The configuration files: copies data/config/*.xml into "XML/config", the
// particle descriptions into "data/particles" and the playlist into
// "data/audio", after checking that each parses and that the values other
// files depend on hold together (sets, trophies, ranks and packs against the
// text table). CheckReferences, run when every step is done, makes sure each
// resource name written in the data names an entry of some pack.
#include <string>

#include "datagen/Generator.h"

namespace datagen {

class ConfigStep {
 public:
  explicit ConfigStep(Generator& generator) : gen(generator) {}
  void Build();
  void CheckReferences();

 private:
  void CheckTiles(const std::string& text, const std::string& where);
  void CheckTrophies(const std::string& text, const std::string& where);
  void CheckPlayer(const std::string& text, const std::string& where);
  void CheckConsts(const std::string& text, const std::string& where);
  void RequireKey(const std::string& key, const std::string& where);
  void WriteExitLink();

  Generator& gen;  // the run this step belongs to
};

}  // namespace datagen
