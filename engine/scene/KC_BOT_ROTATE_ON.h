#pragma once
#include "scene/KC_BOT_ROTATE_TO.h"

namespace KOR {

// Turns a transform by a given amount, as KC_BOT_ROTATE_TO does towards a goal.
class KC_BOT_ROTATE_ON : public KC_BOT_ROTATE_TO {
 public:
  KC_BOT_ROTATE_ON(KS_TRANSFORM3* transform, float time, float speed, float x, float y, float z, float delay);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;
};

}  // namespace KOR
