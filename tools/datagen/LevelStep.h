#pragma once
// The 120 levels: reads data/levels/pk<P>/lvNN.txt, checks each against the
// layout rules and the game's own deal (50 seeds of the game's generator),
// checks that the tasks can be met with balance.xml's scores, and writes "XML/levels/pk<P>lv<L>.xml". A summary of every level
// (pairs, moves to reach the gold, what a steady player scores) goes to the
// review folder as levels.txt.
#include <string>

#include "datagen/GameDeal.h"
#include "datagen/Generator.h"
#include "datagen/LevelRules.h"
#include "datagen/ScoreModel.h"

namespace datagen {

class LevelStep {
 public:
  explicit LevelStep(Generator& generator) : gen(generator) {}
  void Build();

  // The level file the game reads.
  static std::string ToXml(const LevelDesign& level);
  // Checks one design completely; fills report with its summary line.
  bool Check(const LevelDesign& level, const BoardFrame& frame, const ScoreModel& scores, std::string& report,
             Diagnostics& diag, DealResult* firstDeal = nullptr) const;
  static BoardFrame ReadFrame(const std::filesystem::path& tilesXml);

 private:
  Generator& gen;  // the run
};

}  // namespace datagen
