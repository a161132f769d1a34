// Bots that move, turn and scale a transform, driven by scripted time steps.
#include <cmath>

#include "SceneFixture.h"
#include "core/KS_EVENT.h"
#include "scene/KC_BOTS.h"

namespace scene_test {
namespace {

using namespace KOR;

int g_events = 0;
KU_EVENT_ARG countEvent(KU_EVENT_ARG) {
  ++g_events;
  return 0;
}

// Each test gets a fresh counting event, deleted in TearDown. A bot receives it as a pointer cast
// to uintptr_t in a KOR_MSG_SET_EVENT message, and g_events tells how often it fired.
class MoveBots : public ::testing::Test {
 protected:
  void SetUp() override { g_events = 0; }
  KS_EVENT* event = fCreateEvent(countEvent, "count", 0);
  void TearDown() override { delete event; }
};

// With time and speed both 0, the speed comes out as the whole 100-unit distance per second, so
// one 0.25 s step moves 25.
TEST_F(MoveBots, MoveLandsExactlyOnItsGoalAtTheDerivedSpeed) {
  KS_TRANSFORM3 t;
  KC_BOT_MOVE bot(&t, 0, 0, 100, 0, 0, 0);
  EXPECT_EQ(bot.fGetName(), "bot_move");
  EXPECT_EQ(bot.fGetZ(), KOR_BOT_Z);
  EXPECT_EQ(bot.fGetRndr(), 0);
  EXPECT_FLOAT_EQ(bot.m_speed, 100.0f);
  bot.fMessage(KOR_MSG_SET_EVENT, 0, 0, 0, reinterpret_cast<uintptr_t>(event));
  sfDt = 0.25f;
  bot.fUpdate();
  EXPECT_FLOAT_EQ(t.pos.x, 25.0f);
  int steps = 0;
  // 75 units remain, which is three steps of 25. The bounds allow the finish to be reported either
  // in the last moving update or in the one after it.
  const std::string log = captureLog([&] { steps = runUntilDone(bot, 0.25f); });
  EXPECT_GE(steps, 4);
  EXPECT_LE(steps, 5);
  EXPECT_EQ(t.pos, KS_VECTOR3(100, 0, 0));
  EXPECT_EQ(log, "\nBOT_SELF_DESTROY");
  EXPECT_EQ(g_events, 1);
}

// The speed is worked out when the delay ends, from the position at that moment: 100 − 50 leaves
// 50 units, and over the 2 s time that gives 25.
TEST_F(MoveBots, MoveWithADelayMeasuresFromWhereItStandsThen) {
  KS_TRANSFORM3 t;
  KC_BOT_MOVE bot(&t, 2, 0, 100, 0, 0, 1);
  bot.fMessage(KOR_MSG_SET_EVENT, 0, 0, 0, reinterpret_cast<uintptr_t>(event));
  t.pos.x = 50;  // moved by something else while the bot waits
  sfDt = 0.5f;
  bot.fUpdate();
  bot.fUpdate();
  EXPECT_FLOAT_EQ(t.pos.x, 50.0f) << "nothing moves during the delay";
  EXPECT_FLOAT_EQ(bot.m_speed, 25.0f) << "50 units left in 2 seconds";
  bot.fUpdate();
  // The two 0.5 s updates used up the delay. This third one moves 0.5 × 25 = 12.5 onto the 50.
  EXPECT_FLOAT_EQ(t.pos.x, 62.5f);
  captureLog([&] { runUntilDone(bot, 0.5f); });
  EXPECT_FLOAT_EQ(t.pos.x, 100.0f);
  EXPECT_EQ(g_events, 0) << "an event set during the delay is dropped";
}

TEST_F(MoveBots, MoveLoopGoesBackAndForthUntilStopped) {
  KS_TRANSFORM3 t;
  KC_BOT_MOVE_LOOP bot(&t, 1, 0, 0, 0, 0, 10, 0, 0, 0);
  bot.fMessage(KOR_MSG_SET_EVENT, 0, 0, 0, reinterpret_cast<uintptr_t>(event));
  sfDt = 0.25f;
  float farthest = 0;
  bool cameBack = false;
  captureLog([&] {
    for (int i = 0; i < 40; ++i) {
      ASSERT_EQ(bot.fUpdate(), 0);
      farthest = std::max(farthest, t.pos.x);
      if (farthest == 10.0f && t.pos.x == 0.0f) cameBack = true;
    }
  });
  EXPECT_EQ(farthest, 10.0f);
  EXPECT_TRUE(cameBack);
  // Stop fires the event at once, before any update, and the next update reports the finish.
  bot.fMessage(KOR_MSG_STOP, 0, 0, 0, 0);
  EXPECT_EQ(g_events, 1);
  EXPECT_EQ(bot.fUpdate(), KOR_STATUS_FINISHED);

  KS_TRANSFORM3 up;
  up.pos = KS_VECTOR3(5, 5, 0);
  // fMoveAmplitude builds a loop from the transform's position to a point 4 units away. The caller
  // owns and deletes it, and a null transform gives nullptr.
  KC_BOT_MOVE_LOOP* amplitude = KC_BOTS::fMoveAmplitude(&up, 1, 0, 4, 0);
  EXPECT_EQ(amplitude->m_b, KS_VECTOR3(5, 1, 0)) << "up is towards smaller y";
  delete amplitude;
  EXPECT_EQ(KC_BOTS::fMoveAmplitude(nullptr, 1, 0, 4, 0), nullptr);
}

TEST_F(MoveBots, MoveOnCoversTheShiftOverTheRemainingTime) {
  KS_TRANSFORM3 t;
  // m_speed is the length of the x-y part of the shift over 1 s, 30 and 40 giving 50. The z of 99
  // counts neither in the speed nor, as checked below, in the move.
  KC_BOT_MOVE_ON bot(&t, 1, 0, 30, 40, 99, 0);
  EXPECT_EQ(bot.fGetName(), "nonamed");
  EXPECT_EQ(bot.fGetZ(), 0.0f);
  EXPECT_EQ(bot.fGetRndr(), 1);
  EXPECT_FLOAT_EQ(bot.m_speed, 50.0f);
  sfDt = 0.5f;
  EXPECT_EQ(bot.fUpdate(), 0);
  EXPECT_FLOAT_EQ(t.pos.x, 30.0f);  // 30 x 0.5 / 0.5 left
  EXPECT_EQ(t.pos.z, 0.0f);
  EXPECT_EQ(bot.fUpdate(), 0) << "no time left: nothing to divide, wait";
  EXPECT_FLOAT_EQ(t.pos.x, 30.0f);
  EXPECT_EQ(bot.fUpdate(), KOR_STATUS_FINISHED);
}

// ROTATE_TO turns z from 0 to 2 in 1 s, a speed of 2. The checks use EXPECT_NEAR because the angle
// is not snapped onto its goal at the end.
TEST_F(MoveBots, RotateTurnsWithoutSnapAndLogsItsKind) {
  KS_TRANSFORM3 t;
  KC_BOT_ROTATE_TO to(&t, 1, 0, 0, 0, 2, 0);
  EXPECT_FLOAT_EQ(to.m_speed, 2.0f);
  std::string log = captureLog([&] { runUntilDone(to, 0.25f); });
  EXPECT_NEAR(t.rot.z, 2.0f, 1e-5f);
  EXPECT_EQ(log, "\nBOT_ROTATE_SELF_DESTROY");

  KS_TRANSFORM3 u;
  u.rot.z = 1;
  // Unlike KC_BOT_MOVE, this bot keeps an event handed over before its 0.25 s delay and fires it
  // once.
  KC_BOT_ROTATE_ON on(&u, 0.5f, 0, 0, 0, 1, 0.25f);
  on.fMessage(KOR_MSG_SET_EVENT, 0, 0, 0, reinterpret_cast<uintptr_t>(event));
  sfDt = 0.25f;
  on.fUpdate();
  EXPECT_FLOAT_EQ(u.rot.z, 1.0f) << "the delay first";
  log = captureLog([&] { runUntilDone(on, 0.25f); });
  EXPECT_NEAR(u.rot.z, 2.0f, 1e-5f);
  // This log line ends in a space, unlike ROTATE_TO's, so the exact string shows which bot
  // printed.
  EXPECT_EQ(log, "\nBOT_ROTATE_SELF_DESTROY ");
  EXPECT_EQ(g_events, 1);
}

TEST_F(MoveBots, ScaleEndsExactlyOnItsGoal) {
  KS_TRANSFORM3 t;
  // The scale starts at 1, so half a second covers half of each change: x goes from 1 towards 3
  // and reaches 2, and y from 1 towards 2 reaches 1.5.
  KC_BOT_SCALE bot(&t, 0, 0, 3, 2, 1, 0);
  sfDt = 0.5f;
  bot.fUpdate();
  EXPECT_FLOAT_EQ(t.scale.x, 2.0f) << "time and speed 0: the whole change in one second";
  EXPECT_FLOAT_EQ(t.scale.y, 1.5f);
  EXPECT_GE(runUntilDone(bot, 0.5f), 2);
  EXPECT_EQ(t.scale, KS_VECTOR3(3, 2, 1));
}

TEST_F(MoveBots, SwitchGoesBackInTheTimeItHasRun) {
  KS_TRANSFORM3 t;
  KS_TRANSFORM3 a;
  KS_TRANSFORM3 b;
  b.pos = KS_VECTOR3(100, 0, 0);
  KC_BOT_SWITCH bot(&t, 1, a, b, 0);
  EXPECT_EQ(bot.fGetUpdt(), 0) << "sleeps until switched";
  bot.fSwitch();
  EXPECT_EQ(bot.fGetUpdt(), 1);
  sfDt = 0.25f;
  bot.fUpdate();
  bot.fUpdate();
  EXPECT_FLOAT_EQ(t.pos.x, 50.0f);
  // Switching mid-way sets m_duration to the 0.5 s already run. The way back from 50 to 0
  // therefore takes two 0.25 s steps, reaching 25 and then 0.
  bot.fSwitch();
  t.pos.z = 7;  // a component whose two ends agree is left to others
  EXPECT_FLOAT_EQ(bot.m_duration, 0.5f);
  bot.fUpdate();
  EXPECT_FLOAT_EQ(t.pos.x, 25.0f);
  bot.fUpdate();
  EXPECT_FLOAT_EQ(t.pos.x, 0.0f);
  EXPECT_FLOAT_EQ(t.pos.z, 7.0f);
  EXPECT_FALSE(bot.fIsRunning());
  EXPECT_EQ(bot.fUpdate(), 0) << "never finishes";
}

TEST_F(MoveBots, QuadBezierFollowsTheCurveAndLandsOnTheEnd) {
  KS_TRANSFORM3 t;
  KC_BOT_MOVE_QUADBEZIER bot(&t, KS_VECTOR3(50, 100, 0), KS_VECTOR3(100, 0, 0), 1, 0, 0);
  bot.fMessage(KOR_MSG_SET_EVENT, 0, 0, 0, reinterpret_cast<uintptr_t>(event));
  // At half time the curve from the origin through (50, 100) to (100, 0) is 0.25·(0,0) +
  // 0.5·(50,100) + 0.25·(100,0) = (50, 50). The chord's midpoint would be (50, 0).
  sfDt = 0.5f;
  bot.fUpdate();
  EXPECT_NEAR(t.pos.x, 50.0f, 1e-3f);
  EXPECT_NEAR(t.pos.y, 50.0f, 1e-3f) << "halfway along the curve, not the chord";
  const std::string log = captureLog([&] { runUntilDone(bot, 0.5f); });
  EXPECT_EQ(t.pos, KS_VECTOR3(100, 0, 0));
  EXPECT_EQ(log, "\nKC_BOT_MOVE_QUADBEZIER killed");
  EXPECT_EQ(g_events, 1);

  KS_TRANSFORM3 u;
  // The two control points and the end make three, yet m_points holds four entries. The caller
  // deletes the returned bot.
  KC_BOT_MOVE_BEZIER* any =
      KC_BOTS::fMoveBezier(&u, {KS_VECTOR3(0, 100, 0), KS_VECTOR3(100, 100, 0)}, KS_VECTOR3(100, 0, 0), 0, 0, 0);
  EXPECT_EQ(any->m_points.size(), 4u);
  EXPECT_EQ(captureLog([&] { runUntilDone(*any, 0.25f); }), "\nKC_BOT_MOVE_BEZIER killed");
  EXPECT_NEAR(u.pos.x, 100.0f, 1e-3f);
  EXPECT_NEAR(u.pos.y, 0.0f, 1e-3f);
  delete any;
}

TEST_F(MoveBots, JointsAndFollowerTrackTheirAnchor) {
  KS_TRANSFORM3 follower;
  KS_TRANSFORM3 anchor;
  follower.pos = KS_VECTOR3(10, 0, 0);
  // The anchor moves by (5,5,0) after the joint is built. One update moves the follower by the
  // same amount, keeping the offset it had at construction.
  KC_BOT_RIGID_JOINT rigid(&follower, &anchor, 0.5f, 0);
  anchor.pos = KS_VECTOR3(5, 5, 0);
  sfDt = 0.25f;
  rigid.fUpdate();
  EXPECT_EQ(follower.pos, KS_VECTOR3(15, 5, 0));
  EXPECT_EQ(captureLog([&] { runUntilDone(rigid, 0.25f); }), "\nKC_BOT_RIGID_JOINT killed");

  KS_TRANSFORM3 weight;
  KS_TRANSFORM3 pivot;
  weight.pos = KS_VECTOR3(3, 4, 0);
  // The joint keeps the length 5 of (3,4,0) that it sees at construction. From (0,10,5) the weight
  // is pulled back to 5 along y, and its z is set to 0.
  KC_BOT_DISTANCE_JOINT rod(&weight, &pivot, 0, 0);
  weight.pos = KS_VECTOR3(0, 10, 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rod.fUpdate(), 0) << "endless";
  EXPECT_NEAR(weight.pos.x, 0.0f, 1e-4f);
  EXPECT_NEAR(weight.pos.y, 5.0f, 1e-4f);
  EXPECT_EQ(weight.pos.z, 0.0f);

  KS_TRANSFORM3 chaser;
  KS_TRANSFORM3 leader;
  leader.pos = KS_VECTOR3(100, 0, 0);
  // The first 0.25 s step takes the chaser halfway to the leader, from 0 to 50. Later it stops
  // once it is near the leader rather than exactly on it.
  KC_BOT_FOLLOW follow(&chaser, &leader, 2, 0, true, 0);
  sfDt = 0.25f;
  follow.fUpdate();
  EXPECT_FLOAT_EQ(chaser.pos.x, 50.0f);
  int steps = 0;
  const std::string log = captureLog([&] { steps = runUntilDone(follow, 0.25f); });
  EXPECT_LT(steps, 100) << "stops once near";
  EXPECT_NEAR(chaser.pos.x, 100.0f, 1.0f);
  EXPECT_EQ(log, "\nKC_BOT_FOLLOW killed");
}

TEST_F(MoveBots, ZoomPansTowardsThePointAndPutsTheSceneBack) {
  KS_TRANSFORM3 scene;
  scene.hot = KS_VECTOR3(1, 2, 3);
  {
    KC_BOT_ZOOM_INTO bot(&scene, KS_VECTOR2(768, 300), 1);
    EXPECT_TRUE(KC_BOT_ZOOM_INTO::locked);
    EXPECT_FLOAT_EQ(bot.m_zoom, 0.25f);  // 256 / 1024 beats 84 / 768
    EXPECT_FLOAT_EQ(bot.m_shift.x, -256.0f);
    EXPECT_FLOAT_EQ(bot.m_shift.y, 0.0f) << "the point is above the centre";
    bot.fMessage(KOR_MSG_SET_EVENT, 0, 0, 0, reinterpret_cast<uintptr_t>(event));
    sfDt = 0.5f;
    // After two 0.5 s steps the scene holds half the zoom and half the shift: scale 1 + 0.25/2 =
    // 1.125 and x −256/2 = −128.
    bot.fUpdate();
    bot.fUpdate();
    EXPECT_FLOAT_EQ(scene.scale.x, 1.125f);
    EXPECT_FLOAT_EQ(scene.pos.x, -128.0f);
    // Stop puts the scene back to scale 1 and x 0 and fires the event right away. The update after
    // that only reports the finish.
    bot.fMessage(KOR_MSG_STOP, 0, 0, 0, 0);
    EXPECT_EQ(scene.scale, KS_VECTOR3(1, 1, 0));
    EXPECT_EQ(scene.pos.x, 0.0f);
    EXPECT_EQ(g_events, 1);
    EXPECT_EQ(captureLog([&] { EXPECT_EQ(bot.fUpdate(), KOR_STATUS_FINISHED); }), "\nKILL KC_BOT_ZOOM_INTO");
    EXPECT_EQ(g_events, 1) << "the event runs once";
  }
  EXPECT_FALSE(KC_BOT_ZOOM_INTO::locked);
}

}  // namespace
}  // namespace scene_test
