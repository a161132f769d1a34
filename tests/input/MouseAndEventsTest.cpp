// Mouse position, the engine's events and the window events the pump passes on.
#include <gtest/gtest.h>
#include <signal.h>

#include <vector>

#include "InputFixture.h"
#include "app/KC_APP.h"
#include "core/KorGlobals.h"

using namespace kortest;

namespace {
// Every engine event callback appends its tag and argument here, giving one ordered log across all
// six events.
std::vector<std::pair<char, KOR::KU_EVENT_ARG>> calls;
// One instance per tag gives each slot its own function while they share the log. Returning 0 is
// what fEventKeyDown later passes back.
template <char Tag>
KOR::KU_EVENT_ARG record(KOR::KU_EVENT_ARG a) {
  calls.emplace_back(Tag, a);
  return 0;
}

class PumpEvents : public InputStep {
 protected:
  // Clears the log and puts a new event, bound to its tagged recorder, into each global slot.
  void SetUp() override {
    calls.clear();
    slots = {{&KOR::_eKeyDown, &record<'d'>}, {&KOR::_eKeyUp, &record<'u'>}, {&KOR::_eMove, &record<'m'>},
             {&KOR::_eFocusGain, &record<'g'>}, {&KOR::_eFocusLost, &record<'l'>},
             {&KOR::_eCloseGame, &record<'c'>}};
    for (auto& [slot, fn] : slots) *slot = KOR::fCreateEvent(fn, nullptr, 0);
  }
  // Deletes each event and nulls its slot so no later test sees a freed event.
  void TearDown() override {
    for (auto& [slot, fn] : slots) {
      delete *slot;
      *slot = nullptr;
    }
  }
  std::vector<std::pair<KOR::KS_EVENT**, KOR::KF_EVENT_CALLBACK>> slots;
};
}  // namespace

TEST_F(InputStep, MousePointerGlobalFollowsTheCurrentPosition) {
  // The global mouse pointer aims at the input's own current point, so it follows each move
  // without a separate update.
  ASSERT_EQ(KOR::_ptMousePos, &input.mouse.current);
  pump({move(300, 200)});
  EXPECT_EQ(*KOR::_ptMousePos, KOR::KS_POINT(300, 200));
  float x = 0, y = 0;
  input.fGetMousePos(&x, &y);
  EXPECT_EQ(x, 300.0f);
  EXPECT_EQ(y, 200.0f);
  EXPECT_EQ(input.fGetMousePosX(), 300);
  EXPECT_EQ(KOR::KC_INPUT::_context, &input);
}

// Destroying an input resets both globals to null.
TEST(InputLifetime, GlobalsDoNotOutliveTheInput) {
  { KOR::KC_INPUT gone; }
  EXPECT_EQ(KOR::_ptMousePos, nullptr);
  EXPECT_EQ(KOR::KC_INPUT::_context, nullptr);
}

TEST_F(InputStep, MouseInFrameIncludesAllFourEdges) {
  pump({move(100, 50)});
  // Edges count as inside: a frame of size 0 at (100, 50) holds the point, and so does 90 + 10 =
  // 100. With 90 + 9.9 = 99.9 the point falls outside.
  EXPECT_TRUE(input.fIsMouseInFrame(100, 50, 0, 0));
  EXPECT_TRUE(input.fIsMouseInFrame(90, 40, 10, 10));
  EXPECT_FALSE(input.fIsMouseInFrame(90, 40, 9.9f, 10));
  // A left edge at 100.5 lies right of x = 100, so the point is outside.
  EXPECT_FALSE(input.fIsMouseInFrame(100.5f, 0, 10, 100));
  // With no touch input, finger 0 is null.
  EXPECT_EQ(input.fGetFinger(0), nullptr);
}

TEST_F(InputStep, MovesInFullScreenAreMappedToLogicalCoordinates) {
  KOR::KC_APP app;
  app.desktopWidth = 1920;
  app.desktopHeight = 1080;
  app.fullScreen = true;
  app.desktopResolution = true;
  // On a 1920x1080 desktop the 1024-wide picture is 1440 wide with 240-pixel bars at the sides.
  // Window x 960 maps to (960 - 240) * 1024 / 1440 = 512, and x 0 maps below 0, to -170.
  app.updateStretch();
  struct Case { int x, y, lx, ly; } cases[] = {
      {240, 0, 0, 0}, {1679, 1079, 1023, 767}, {960, 540, 512, 384},
      {0, 0, -170, 0}, {1919, 1079, 1193, 767}};  // the side bars lie outside 0..1023
  for (const Case& c : cases) {
    pump({move(c.x, c.y)}, &app);
    EXPECT_EQ(input.mouse.current, KOR::KS_POINT(c.lx, c.ly)) << c.x << "," << c.y;
  }
  // Without desktopResolution the pump passes client coordinates through unchanged.
  app.desktopResolution = false;
  pump({move(1679, 1079)}, &app);
  EXPECT_EQ(input.mouse.current, KOR::KS_POINT(1679, 1079)) << "without the desktop flag: client coordinates";
}

TEST_F(PumpEvents, KeyButtonAndMoveEventsCarryTheirArgument) {
  // The button comes through the key-down event with argument 2. The move event gets argument 0,
  // not the position.
  pump({down('Q'), buttonDown(2), up('Q'), move(5, 6)});
  const std::vector<std::pair<char, KOR::KU_EVENT_ARG>> expected = {{'d', 'Q'}, {'d', 2}, {'u', 'Q'}, {'m', 0}};
  EXPECT_EQ(calls, expected);
  // fEventKeyDown passes back the callback's own result, 0 from record.
  EXPECT_EQ(input.fEventKeyDown('W'), 0) << "the result of the event";
  // With the event deleted, the handler returns -108 and calls nothing.
  delete KOR::_eKeyDown;
  KOR::_eKeyDown = nullptr;
  EXPECT_EQ(input.fEventKeyDown('W'), -108) << "an unset event answers -108";
}

TEST_F(PumpEvents, FocusAndCloseReachTheEngineEventsAndCloseRunsOncePerPump) {
  // Two closes in one pump reach the close event once. A later pump may call it again.
  pump({of(WindowEventKind::FocusLost), of(WindowEventKind::FocusGained), of(WindowEventKind::Close),
        of(WindowEventKind::Close)});
  const std::vector<std::pair<char, KOR::KU_EVENT_ARG>> expected = {{'l', 0}, {'g', 0}, {'c', 0}};
  EXPECT_EQ(calls, expected);
  calls.clear();
  pump({of(WindowEventKind::Close)});
  EXPECT_EQ(calls.size(), 1u) << "a later pump takes a new close request";
}

TEST_F(PumpEvents, TerminationSignalsBecomeOneCloseRequest) {
  // After each raised signal, the next pump calls the close event exactly once and the pump after
  // that calls nothing, so each signal is taken once.
  KOR::PLATFORM::fInstallCloseSignals();
  for (int sig : {SIGTERM, SIGINT, SIGTERM}) {
    calls.clear();
    ASSERT_EQ(raise(sig), 0);
    pump({});
    ASSERT_EQ(calls.size(), 1u) << sig;
    EXPECT_EQ(calls[0].first, 'c');
    pump({});
    EXPECT_EQ(calls.size(), 1u) << "the flag is taken once";
  }
}

TEST_F(InputStep, PumpWithoutInputStillDrainsTheQueue) {
  // KWndProc with a null input still removes the queued event, so the queue is empty afterwards.
  KOR::PLATFORM::fPushWindowEvent(down('Z'));
  KOR::KWndProc(nullptr, nullptr);
  KOR::PLATFORM::WindowEvent left;
  EXPECT_FALSE(KOR::PLATFORM::fPollWindowEvent(left));
}
