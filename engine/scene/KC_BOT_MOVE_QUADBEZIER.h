#pragma once
#include "scene/KC_BOT_MOVE_BEZIER.h"

namespace KOR {

// Along a quadratic curve through one control point; lands exactly on the end.
class KC_BOT_MOVE_QUADBEZIER : public KC_BOT_MOVE_BEZIER {
 public:
  KC_BOT_MOVE_QUADBEZIER(KS_TRANSFORM3* transform, const KS_VECTOR3& control, const KS_VECTOR3& end, float time,
                         float speed, float delay)
      : KC_BOT_MOVE_BEZIER("bot_move_quadbezier", "KC_BOT_MOVE_QUADBEZIER killed", true, transform, {control}, end,
                           time, speed, delay) {}
};

}  // namespace KOR
