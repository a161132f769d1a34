/*
 * Gathers every bot header so that one include brings in all bot types and the static functions
 * that build them. Each function returns the concrete bot type rather than a common base, so the
 * caller can reach the bot's own members before storing it. fMoveLoop and fMoveAmplitude both
 * yield KC_BOT_MOVE_LOOP: the first takes both end points explicitly, while the second works them
 * out from the transform.
 */
#pragma once
// Factory functions for the bots: each makes the bot with its arguments and
// hands it to the caller, who owns it, updates it each step and deletes it
// when it answers -113.
#include <vector>

#include "core/KS_EVENT.h"
#include "math/KS_COLOR.h"
#include "math/KS_RASTER.h"
#include "math/KS_TRANSFORM3.h"
#include "math/KS_VECTOR2.h"
#include "math/KS_VECTOR3.h"
#include "scene/KC_BOT_BLINK_ANALOG.h"
#include "scene/KC_BOT_BLINK_PULSE.h"
#include "scene/KC_BOT_BLOB.h"
#include "scene/KC_BOT_CHANGE_FLOAT.h"
#include "scene/KC_BOT_COLOR.h"
#include "scene/KC_BOT_DISTANCE_JOINT.h"
#include "scene/KC_BOT_FOLLOW.h"
#include "scene/KC_BOT_LAZY_BLINKER.h"
#include "scene/KC_BOT_MOVE.h"
#include "scene/KC_BOT_MOVE_BEZIER.h"
#include "scene/KC_BOT_MOVE_CUBEBEZIER.h"
#include "scene/KC_BOT_MOVE_LOOP.h"
#include "scene/KC_BOT_MOVE_ON.h"
#include "scene/KC_BOT_MOVE_QUADBEZIER.h"
#include "scene/KC_BOT_RIGID_JOINT.h"
#include "scene/KC_BOT_ROTATE_ON.h"
#include "scene/KC_BOT_ROTATE_TO.h"
#include "scene/KC_BOT_SCALE.h"
#include "scene/KC_BOT_SLEEP.h"
#include "scene/KC_BOT_SWING.h"
#include "scene/KC_BOT_SWITCH.h"
#include "scene/KC_BOT_ZOOM_INTO.h"

namespace KOR {

// Holds only static functions and no data, so there is nothing to construct; the functions are
// called through the class name.
class KC_BOTS {
 public:
  // Like most of the movers, this takes the target transform first and a delay last; time and
  // speed are passed through without being checked.
  static KC_BOT_MOVE* fMoveTo(KS_TRANSFORM3* t, float time, float speed, float x, float y, float z, float delay);
  // The two end points are given as separate floats, a first and b second, in that order.
  static KC_BOT_MOVE_LOOP* fMoveLoop(KS_TRANSFORM3* t, float time, float speed, float ax, float ay, float az,
                                     float bx, float by, float bz, float delay);
  // Back and forth between where the transform stands and the point
  // `amplitude` away in its "up" direction; null for a null transform.
  static KC_BOT_MOVE_LOOP* fMoveAmplitude(KS_TRANSFORM3* t, float time, float speed, float amplitude, float delay);
  static KC_BOT_MOVE_ON* fMoveOn(KS_TRANSFORM3* t, float time, float speed, float dx, float dy, float dz,
                                 float delay);
  static KC_BOT_ROTATE_TO* fRotateTo(KS_TRANSFORM3* t, float time, float speed, float x, float y, float z,
                                     float delay);
  static KC_BOT_ROTATE_ON* fRotateOn(KS_TRANSFORM3* t, float time, float speed, float x, float y, float z,
                                     float delay);
  static KC_BOT_SCALE* fScale(KS_TRANSFORM3* t, float time, float speed, float x, float y, float z, float delay);
  // The two transforms are taken by const reference and passed on as they are.
  static KC_BOT_SWITCH* fSwitch(KS_TRANSFORM3* t, float time, const KS_TRANSFORM3& a, const KS_TRANSFORM3& b,
                                float delay);
  static KC_BOT_BLOB* fBlob(KS_TRANSFORM3* t, float time, float amplitude, float frequency, float damping,
                            float startScale, float endScale, float pause, bool loop);
  static KC_BOT_COLOR* fColor(KS_RASTER* raster, float time, KS_COLOR colour, float delay);
  // The target float and the event are both pointers, and no time or value is checked before they
  // reach the bot.
  static KC_BOT_SLEEP* fSleep(float* target, KS_EVENT* event, float time, float value);
  static KC_BOT_SWING* fSwing(float* target, float amplitude, float phase, float period, float delay);
  static KC_BOT_BLINK_PULSE* fBlinkImpulse(KS_RASTER* raster, int minAlpha, int maxAlpha, float minInterval,
                                           float maxInterval, int blinksPerSeries, float seriesPause, bool endless,
                                           float duration, float delay);
  // Same parameters as fBlinkImpulse; the bot it returns fades between alphas instead of stepping.
  static KC_BOT_BLINK_ANALOG* fBlinkAnalog(KS_RASTER* raster, int minAlpha, int maxAlpha, float minInterval,
                                           float maxInterval, int blinksPerSeries, float seriesPause, bool endless,
                                           float duration, float delay);
  // One of the few factories without a delay: only the raster, the state and the two times.
  static KC_BOT_LAZY_BLINKER* fLazyBlinker(KS_RASTER* raster, BLINKER_STATE state, float fadeTime, float holdTime);
  static KC_BOT_MOVE_QUADBEZIER* fMoveQuadBezier(KS_TRANSFORM3* t, const KS_VECTOR3& control, const KS_VECTOR3& end,
                                                 float time, float speed, float delay);
  static KC_BOT_MOVE_CUBEBEZIER* fMoveCubeBezier(KS_TRANSFORM3* t, const KS_VECTOR3& control1,
                                                 const KS_VECTOR3& control2, const KS_VECTOR3& end, float time,
                                                 float speed, float delay);
  // Any number of control points can be given in the vector; the end point is separate from it.
  static KC_BOT_MOVE_BEZIER* fMoveBezier(KS_TRANSFORM3* t, const std::vector<KS_VECTOR3>& controls,
                                         const KS_VECTOR3& end, float time, float speed, float delay);
  static KC_BOT_CHANGE_FLOAT* fChangeFloat(float* target, float change, float time, float speed, float delay);
  static KC_BOT_RIGID_JOINT* fRigidJoint(KS_TRANSFORM3* follower, KS_TRANSFORM3* anchor, float duration,
                                         float delay);
  // Same parameters as fRigidJoint: follower first, then anchor.
  static KC_BOT_DISTANCE_JOINT* fDistanceJoint(KS_TRANSFORM3* follower, KS_TRANSFORM3* anchor, float duration,
                                               float delay);
  static KC_BOT_FOLLOW* fFollow(KS_TRANSFORM3* follower, KS_TRANSFORM3* leader, float gain, float duration,
                                bool stopWhenNear, float delay);
  // The zoom point is 2D, and there is no speed or delay argument.
  static KC_BOT_ZOOM_INTO* fZoomScene(KS_TRANSFORM3* scene, const KS_VECTOR2& point, float time);
};

}  // namespace KOR
