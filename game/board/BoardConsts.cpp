/*
 * Holds the board's constant record and effect globals at their defaults, plus the single sound
 * player that every board sound goes through.
 */
#include "board/BoardConsts.h"

#include <utility>

BOARD_CONSTS board_consts;
float show_level_time = 0.5f;
float hide_level_time = 0.5f;
int additive_transparency = 75;

namespace {
// Kept as a function-local static, so it exists on first use whatever the order of global
// initialisation.
std::function<void(const std::string&)>& fPlayer() {
  static std::function<void(const std::string&)> player;
  return player;
}
}  // namespace

void fSetBoardSoundPlayer(std::function<void(const std::string&)> player) { fPlayer() = std::move(player); }

void fBoardPlaySound(const std::string& name) {
  if (fPlayer()) fPlayer()(name);
}
