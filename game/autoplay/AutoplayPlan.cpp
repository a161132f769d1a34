/*
 * Maps the option's value to a plan mode: "random", "level", or "pack" followed by one digit 1-6,
 * which also sets the pack.
 */
#include "autoplay/AutoplayPlan.h"

bool fParseAutoplayPlan(const std::string& value, AUTOPLAY_PLAN& plan) {
  if (value == "random") {
    plan.mode = AUTOPLAY_PLAN::random;
    return true;
  }
  if (value == "level") {
    plan.mode = AUTOPLAY_PLAN::level;
    return true;
  }
  // Exactly five characters, so "pack7", "pack0" and "pack12" are all rejected.
  if (value.size() == 5 && value.compare(0, 4, "pack") == 0 && value[4] >= '1' && value[4] <= '6') {
    plan.mode = AUTOPLAY_PLAN::whole_pack;
    plan.pack = value[4] - '0';
    return true;
  }
  return false;
}
