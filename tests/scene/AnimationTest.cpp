// Frame and fade animations: frame tables for each direction mode, the text
// forms, refused sizes and rates, the cross-fade's alphas, and the camera
// robot's keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KorGlobals.h"
#include "input/KC_INPUT.h"
#include "render/KC_CAMERA.h"
#include "render/KS_TEXTURE.h"
#include "scene/KC_ANIMATION.h"
#include "scene/KC_CAMERA_ROBOT.h"
#include "scene/KC_FADE_ANIMATION.h"

namespace {

using namespace KOR;

// Frames shown by successive steps (each update lasts one frame and a bit).
std::vector<int> shownFrames(KC_ANIMATION& anim, int steps) {
  std::vector<int> shown;
  // 0.11 s is slightly more than one 0.1 s frame at 10 frames per second, so each update steps
  // exactly once; sfDt is global and is reset afterwards.
  sfDt = 0.11f;  // at 10 frames per second: one step per update
  // Stops early once playback ends, so a once-only mode yields fewer frames than steps.
  for (int i = 0; i < steps && anim.m_playing != 0; ++i) {
    anim.fUpdate();
    shown.push_back(anim.fGetFrame());
  }
  sfDt = 0.0f;
  return shown;
}

// The column of the cell a sprite shows, from its left texture coordinate.
int columnOf(const KC_SPRITE& sprite, int columns) {
  // The smaller u of the first two vertices is the cell's left edge even when mirroring swaps
  // them; the const_cast lets fGetRaster be called through the const reference.
  const float u = std::min(const_cast<KC_SPRITE&>(sprite).fGetRaster()[0]->u,
                           const_cast<KC_SPRITE&>(sprite).fGetRaster()[1]->u);
  // Adding 0.5 rounds: u of 0.25 with 4 columns gives 1.0 + 0.5, truncated to column 1.
  return static_cast<int>(u * static_cast<float>(columns) + 0.5f);
}

TEST(Animation, FrameTablesOfEachMode) {
  // A 400 by 200 sheet cut into 4 columns and 2 rows gives 100 by 100 cells.
  KS_TEXTURE sheet{0, 400, 200};
  struct Case {
    bool forward, loop, pingPong;
    int steps;
    std::vector<int> frames;  // current frame after each update
    bool playing;
  };
  // Frame 0 is current before the first update, so each list starts one frame on; the last row's
  // -1 is what fGetFrame reports once ping-pong-once stops.
  const Case cases[] = {
      // Forward and looping over 4 frames: 0 1 2 3 0 ...
      {true, true, false, 6, {1, 2, 3, 0, 1, 2}, true},
      // Forward once: stops after the last frame and rests on frame 0.
      {true, false, false, 6, {1, 2, 3, 0}, false},
      // Backward and looping.
      {false, true, false, 5, {2, 1, 0, 3, 2}, true},
      // Ping-pong and looping turns at both ends.
      {true, true, true, 8, {1, 2, 3, 2, 1, 0, 1, 2}, true},
      // Forward ping-pong once: out and back, then stops on the way back.
      {true, false, true, 8, {1, 2, 3, 2, 1, 0, -1}, false},
  };
  for (const Case& c : cases) {
    KC_ANIMATION anim(&sheet, nullptr, 4, 2, 4, 10.0f, c.forward, c.loop, c.pingPong, false);
    anim.m_playing = 1;
    // The three flags are streamed into the failure message to tell the cases apart.
    EXPECT_EQ(shownFrames(anim, c.steps), c.frames) << c.forward << c.loop << c.pingPong;
    EXPECT_EQ(anim.m_playing != 0, c.playing);
  }
}

TEST(Animation, EightFramesLoopShowSevenThenZeroAndCellsFollowTheGrid) {
  KS_TEXTURE sheet{0, 400, 200};
  // Eight frames fill the whole 4 by 2 grid, so frames 4 to 7 sit in the second row under the
  // columns of frames 0 to 3.
  KC_ANIMATION anim(&sheet, nullptr, 4, 2, 8, 10.0f, true, true, false, false);
  EXPECT_FLOAT_EQ(anim.fGetWidth(), 100.0f);
  EXPECT_FLOAT_EQ(anim.fGetHeight(), 100.0f);
  anim.m_playing = 1;
  sfDt = 0.11f;
  std::vector<int> columns;
  for (int i = 0; i < 9; ++i) {
    anim.fUpdate();
    columns.push_back(columnOf(anim, 4));
  }
  sfDt = 0.0f;
  // The update shows the frame it steps from: 0..7, then 0 again.
  EXPECT_EQ(columns, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0}));
  EXPECT_FLOAT_EQ(anim.fGetRaster()[0]->v, 0.0f) << "frame 8 wrapped to frame 0, the top row";

  KC_ANIMATION mirrored(&sheet, nullptr, 4, 2, 8, 10.0f, true, true, false, true);
  // Frame 5 is row 1, column 1: unmirrored its u runs from 0.25 to 0.5, and v starts at 0.5 for
  // the second row.
  mirrored.fSetFrameAnim(5);
  EXPECT_FLOAT_EQ(mirrored.fGetRaster()[0]->u, 0.5f) << "left and right exchanged";
  EXPECT_FLOAT_EQ(mirrored.fGetRaster()[1]->u, 0.25f);
  EXPECT_FLOAT_EQ(mirrored.fGetRaster()[0]->v, 0.5f);
}

TEST(Animation, ZeroColumnsOrRateAreRefused) {
  KS_TEXTURE sheet{0, 400, 200};
  KC_ANIMATION zero(&sheet, nullptr, 0, 0, 4, 0.0f, true, true, false, false);
  zero.m_playing = 1;
  sfDt = 0.5f;
  EXPECT_EQ(zero.fUpdate(), 0) << "a rate of 0 never steps";
  sfDt = 0.0f;
  // Zero columns are raised to 1.
  EXPECT_EQ(zero.m_columns, 1);

  KC_ANIMATION anim(&sheet, nullptr, 4, 2, 8, 10.0f, true, true, false, false);
  // The text form has eight fields, four flags then columns, a second size, frame count and rate;
  // zero columns, a rate of 0, a negative sixth field and a missing field are each refused.
  EXPECT_FALSE(anim.by_str("1 0 1 0 0 2 8 12.5"));
  EXPECT_FALSE(anim.by_str("1 0 1 0 4 2 8 0"));
  EXPECT_FALSE(anim.by_str("1 0 1 0 4 -2 8 10"));
  EXPECT_FALSE(anim.by_str("1 0 1 0 4 2 8"));
  // A refused text leaves the earlier columns and rate in place.
  EXPECT_EQ(anim.m_columns, 4);
  EXPECT_FLOAT_EQ(anim.fGetFPS(), 10.0f);
  // Text after the eighth field is ignored.
  EXPECT_TRUE(anim.by_str("0 1 0 1 2 2 3 5 extra"));
  EXPECT_EQ(anim.m_columns, 2);
  EXPECT_EQ(anim.fGetFrameCount(), 3);
  // The flag fields "0 1 0 1" come out as ping-pong and mirror.
  EXPECT_EQ(anim.fGetFlags(), KC_ANIMATION::PING_PONG | KC_ANIMATION::MIRROR);
}

TEST(FadeAnimation, TextFormRoundTripsAndSevenFieldsChangeNothing) {
  KS_TEXTURE sheet{0, 400, 200};
  KC_FADE_ANIMATION fade(&sheet);
  ASSERT_TRUE(fade.by_str("1 0 1 0 4 2 8 12.5"));
  // The rate is written with six decimals, and that text reads back to itself.
  EXPECT_STREQ(fade.c_str(), "1 0 1 0 4 2 8 12.500000");
  KC_FADE_ANIMATION copy(&sheet);
  ASSERT_TRUE(copy.by_str(fade.c_str()));
  EXPECT_STREQ(copy.c_str(), "1 0 1 0 4 2 8 12.500000");

  // Seven fields, zero columns and a zero rate are each refused without touching the stored text.
  EXPECT_FALSE(fade.by_str("0 1 0 1 2 2 3"));
  EXPECT_STREQ(fade.c_str(), "1 0 1 0 4 2 8 12.500000");
  EXPECT_FALSE(fade.by_str("0 1 0 1 0 2 3 5"));
  EXPECT_FALSE(fade.by_str("0 1 0 1 2 2 3 0"));
  EXPECT_STREQ(fade.c_str(), "1 0 1 0 4 2 8 12.500000");
  ASSERT_TRUE(fade.by_str("0 1 0 1 2 2 3 5 9 9"));
  // The two extra fields are dropped from the written form.
  EXPECT_STREQ(fade.c_str(), "0 1 0 1 2 2 3 5.000000");
}

TEST(FadeAnimation, FramesAdvanceOnTheirOwnDurationAndTurnAtTheEnds) {
  KS_TEXTURE sheet{0, 400, 200};
  // Frames run from 2 to 4 in ping-pong at 10 frames per second; only updates returning kAdvanced
  // record the new current frame, and twelve 0.1 s updates give six advances.
  KC_FADE_ANIMATION fade(&sheet, nullptr, 4, 2, 2, 4, 10.0f, true, true, true, false);
  fade.m_playing = true;
  std::vector<unsigned> frames;
  sfDt = 0.1f;
  for (int i = 0; i < 12; ++i) {
    if (fade.fUpdate() == KC_FADE_ANIMATION::kAdvanced) frames.push_back(fade.m_current);
  }
  sfDt = 0.0f;
  EXPECT_EQ(frames, (std::vector<unsigned>{3, 4, 3, 2, 3, 4})) << "frames 2-4, ping-pong";

  KC_FADE_ANIMATION once(&sheet, nullptr, 4, 2, 3, 10.0f, true, false, false, false);
  once.m_playing = true;
  sfDt = 0.25f;
  // Twenty 0.25 s updates far outlast three frames at 10 per second, so playback has ended.
  for (int i = 0; i < 20; ++i) once.fUpdate();
  sfDt = 0.0f;
  EXPECT_FALSE(once.m_playing);
  EXPECT_EQ(once.m_current, 3u);
}

TEST(FadeAnimation, CrossFadeAlphasAreHalvesMidFrameAndClampedWhenTimeRunsOver) {
  KS_TEXTURE sheet{0, 400, 200};
  KC_FADE_ANIMATION fade(&sheet, nullptr, 4, 2, 8, 10.0f, true, true, false, false);
  fade.m_crossFade = true;
  fade.m_timeLeft = 0.05f;
  // Half of the 0.1 s frame is left, and half of 255 comes out as 127.
  EXPECT_EQ(fade.fGetFadeAlpha(), 127);
  fade.fRender();
  EXPECT_EQ(fade.fGetColor(0) >> 24, 127u) << "the current frame is drawn last";
  fade.m_timeLeft = -0.03f;
  EXPECT_EQ(fade.fGetFadeAlpha(), 0) << "never wraps below 0";
  fade.m_timeLeft = 0.2f;
  // More time left than a frame lasts gives the full 255.
  EXPECT_EQ(fade.fGetFadeAlpha(), 255);
}

TEST(CameraRobot, KeysMoveAndTheRightButtonTurns) {
  KC_INPUT input;
  KC_CAMERA camera(nullptr, 1024.0f, 768.0f);
  KC_CAMERA_ROBOT idle;
  // A robot with no camera does nothing and returns 0.
  EXPECT_EQ(idle.fUpdate(), 0);

  KC_CAMERA_ROBOT robot(&camera, 20.0f, 3.14159265f);
  const KS_VECTOR3 start = camera.fGetPosition();
  input.keys['W'] = 1;
  sfDt = 0.5f;
  // A speed of 20 for 0.5 s moves 10 units.
  EXPECT_EQ(robot.fUpdate(), 1);
  const KS_VECTOR3 moved = camera.fGetPosition();
  EXPECT_NEAR(moved.z - start.z, 10.0f, 1e-3f) << "along the look vector (0, 0, 1)";
  input.keys['W'] = 0;
  // keys[2] is set while the mouse moves 10 pixels along x between the previous and current
  // positions.
  input.keys[2] = 2;
  input.mouse.previous = KS_POINT(0, 0);
  input.mouse.current = KS_POINT(10, 0);
  robot.fUpdate();
  // sfDt is reset only after the second update, which also ran with 0.5 s.
  sfDt = 0.0f;
  EXPECT_NE(camera.fGetAngles().y, 0.0f) << "dragging sideways yaws";
}

}  // namespace
