/*
 * Each function allocates one bot with new and returns it, passing its arguments to that bot's
 * constructor unchanged and in the same order. The functions keep no state and do not register the
 * bot anywhere, so the returned pointer is the caller's only handle on it. Only fMoveAmplitude
 * computes anything: it turns a transform's current position and z rotation into the two end
 * points of a KC_BOT_MOVE_LOOP. It is also the only function that checks for a null transform; the
 * others pass whatever pointer they get straight on.
 */
#include "scene/KC_BOTS.h"

#include <cmath>

namespace KOR {

KC_BOT_MOVE* KC_BOTS::fMoveTo(KS_TRANSFORM3* t, float time, float speed, float x, float y, float z, float delay) {
  // The transform pointer is handed over unchecked; a null here reaches the constructor as null.
  return new KC_BOT_MOVE(t, time, speed, x, y, z, delay);
}

KC_BOT_MOVE_LOOP* KC_BOTS::fMoveLoop(KS_TRANSFORM3* t, float time, float speed, float ax, float ay, float az,
                                     float bx, float by, float bz, float delay) {
  return new KC_BOT_MOVE_LOOP(t, time, speed, ax, ay, az, bx, by, bz, delay);
}

KC_BOT_MOVE_LOOP* KC_BOTS::fMoveAmplitude(KS_TRANSFORM3* t, float time, float speed, float amplitude, float delay) {
  // This check must come before anything reads t->rot or t->pos below, which is why this function
  // returns null instead of building a bot.
  if (t == nullptr) return nullptr;
  // The rotation and position are read once, now; turning or moving the transform later does not
  // change the two end points.
  const float r = t->rot.z;
  const KS_VECTOR3 a = t->pos;
  // The offset is the unit vector (sin r, -cos r, 0) scaled by amplitude. For example, with pos
  // (2, 3, 0), rot.z 0 and amplitude 10 the vector is (0, -1, 0), so b is (2, -7, 0). With rot.z =
  // pi/2 it is about (1, 0, 0), so b is about (12, 3, 0). A negative amplitude puts b on the
  // opposite side.
  const KS_VECTOR3 b = a + KS_VECTOR3(std::sin(r), -std::cos(r), 0.0f) * amplitude;
  // Because the direction has no z part, b.z always equals a.z, and the loop stays in the
  // transform's own z plane.
  return new KC_BOT_MOVE_LOOP(t, time, speed, a.x, a.y, a.z, b.x, b.y, b.z, delay);
}

KC_BOT_MOVE_ON* KC_BOTS::fMoveOn(KS_TRANSFORM3* t, float time, float speed, float dx, float dy, float dz,
                                 float delay) {
  return new KC_BOT_MOVE_ON(t, time, speed, dx, dy, dz, delay);
}

KC_BOT_ROTATE_TO* KC_BOTS::fRotateTo(KS_TRANSFORM3* t, float time, float speed, float x, float y, float z,
                                     float delay) {
  return new KC_BOT_ROTATE_TO(t, time, speed, x, y, z, delay);
}

KC_BOT_ROTATE_ON* KC_BOTS::fRotateOn(KS_TRANSFORM3* t, float time, float speed, float x, float y, float z,
                                     float delay) {
  return new KC_BOT_ROTATE_ON(t, time, speed, x, y, z, delay);
}

KC_BOT_SCALE* KC_BOTS::fScale(KS_TRANSFORM3* t, float time, float speed, float x, float y, float z, float delay) {
  return new KC_BOT_SCALE(t, time, speed, x, y, z, delay);
}

KC_BOT_SWITCH* KC_BOTS::fSwitch(KS_TRANSFORM3* t, float time, const KS_TRANSFORM3& a, const KS_TRANSFORM3& b,
                                float delay) {
  return new KC_BOT_SWITCH(t, time, a, b, delay);
}

KC_BOT_BLOB* KC_BOTS::fBlob(KS_TRANSFORM3* t, float time, float amplitude, float frequency, float damping,
                            float startScale, float endScale, float pause, bool loop) {
  // fBlob takes no delay argument; pause and loop are passed last, as given.
  return new KC_BOT_BLOB(t, time, amplitude, frequency, damping, startScale, endScale, pause, loop);
}

KC_BOT_COLOR* KC_BOTS::fColor(KS_RASTER* raster, float time, KS_COLOR colour, float delay) {
  return new KC_BOT_COLOR(raster, time, colour, delay);
}

KC_BOT_SLEEP* KC_BOTS::fSleep(float* target, KS_EVENT* event, float time, float value) {
  return new KC_BOT_SLEEP(target, event, time, value);
}

KC_BOT_SWING* KC_BOTS::fSwing(float* target, float amplitude, float phase, float period, float delay) {
  return new KC_BOT_SWING(target, amplitude, phase, period, delay);
}

KC_BOT_BLINK_PULSE* KC_BOTS::fBlinkImpulse(KS_RASTER* raster, int minAlpha, int maxAlpha, float minInterval,
                                           float maxInterval, int blinksPerSeries, float seriesPause, bool endless,
                                           float duration, float delay) {
  return new KC_BOT_BLINK_PULSE(raster, minAlpha, maxAlpha, minInterval, maxInterval, blinksPerSeries, seriesPause,
                                endless, duration, delay);
}

KC_BOT_BLINK_ANALOG* KC_BOTS::fBlinkAnalog(KS_RASTER* raster, int minAlpha, int maxAlpha, float minInterval,
                                           float maxInterval, int blinksPerSeries, float seriesPause, bool endless,
                                           float duration, float delay) {
  // Same argument list as fBlinkImpulse, but this builds the fading variant, whose constructor
  // forwards all of it to KC_BOT_BLINK_PULSE.
  return new KC_BOT_BLINK_ANALOG(raster, minAlpha, maxAlpha, minInterval, maxInterval, blinksPerSeries, seriesPause,
                                 endless, duration, delay);
}

KC_BOT_LAZY_BLINKER* KC_BOTS::fLazyBlinker(KS_RASTER* raster, BLINKER_STATE state, float fadeTime, float holdTime) {
  return new KC_BOT_LAZY_BLINKER(raster, state, fadeTime, holdTime);
}

KC_BOT_MOVE_QUADBEZIER* KC_BOTS::fMoveQuadBezier(KS_TRANSFORM3* t, const KS_VECTOR3& control, const KS_VECTOR3& end,
                                                 float time, float speed, float delay) {
  return new KC_BOT_MOVE_QUADBEZIER(t, control, end, time, speed, delay);
}

KC_BOT_MOVE_CUBEBEZIER* KC_BOTS::fMoveCubeBezier(KS_TRANSFORM3* t, const KS_VECTOR3& control1,
                                                 const KS_VECTOR3& control2, const KS_VECTOR3& end, float time,
                                                 float speed, float delay) {
  return new KC_BOT_MOVE_CUBEBEZIER(t, control1, control2, end, time, speed, delay);
}

KC_BOT_MOVE_BEZIER* KC_BOTS::fMoveBezier(KS_TRANSFORM3* t, const std::vector<KS_VECTOR3>& controls,
                                         const KS_VECTOR3& end, float time, float speed, float delay) {
  return new KC_BOT_MOVE_BEZIER(t, controls, end, time, speed, delay);
}

KC_BOT_CHANGE_FLOAT* KC_BOTS::fChangeFloat(float* target, float change, float time, float speed, float delay) {
  return new KC_BOT_CHANGE_FLOAT(target, change, time, speed, delay);
}

KC_BOT_RIGID_JOINT* KC_BOTS::fRigidJoint(KS_TRANSFORM3* follower, KS_TRANSFORM3* anchor, float duration,
                                         float delay) {
  return new KC_BOT_RIGID_JOINT(follower, anchor, duration, delay);
}

KC_BOT_DISTANCE_JOINT* KC_BOTS::fDistanceJoint(KS_TRANSFORM3* follower, KS_TRANSFORM3* anchor, float duration,
                                               float delay) {
  return new KC_BOT_DISTANCE_JOINT(follower, anchor, duration, delay);
}

KC_BOT_FOLLOW* KC_BOTS::fFollow(KS_TRANSFORM3* follower, KS_TRANSFORM3* leader, float gain, float duration,
                                bool stopWhenNear, float delay) {
  return new KC_BOT_FOLLOW(follower, leader, gain, duration, stopWhenNear, delay);
}

KC_BOT_ZOOM_INTO* KC_BOTS::fZoomScene(KS_TRANSFORM3* scene, const KS_VECTOR2& point, float time) {
  // Only the scene transform, a 2D point and the time are passed; this bot takes no speed or
  // delay.
  return new KC_BOT_ZOOM_INTO(scene, point, time);
}

}  // namespace KOR
