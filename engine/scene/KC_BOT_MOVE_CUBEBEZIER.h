#pragma once
#include "scene/KC_BOT_MOVE_BEZIER.h"

namespace KOR {

// Along a cubic curve through two control points; no snap at the end.
class KC_BOT_MOVE_CUBEBEZIER : public KC_BOT_MOVE_BEZIER {
 public:
  KC_BOT_MOVE_CUBEBEZIER(KS_TRANSFORM3* transform, const KS_VECTOR3& control1, const KS_VECTOR3& control2,
                         const KS_VECTOR3& end, float time, float speed, float delay)
      : KC_BOT_MOVE_BEZIER("bot_move_cubebezier", "KC_BOT_MOVE_CUBEBEZIER killed", false, transform,
                           {control1, control2}, end, time, speed, delay) {}
};

}  // namespace KOR
