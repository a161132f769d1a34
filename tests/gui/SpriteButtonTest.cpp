// The stand-alone sprite buttons and check boxes, and the hit areas they
// test the mouse with.
#include <algorithm>
#include <vector>

#include "../font/FontFixture.h"
#include "GuiFixture.h"
#include "core/KorConstants.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KC_AUTOCHECKBOX5.h"
#include "gui/KC_UI.h"
#include "render/KC_RENDER.h"

namespace gui_test {
namespace {

using namespace KOR;

// Every test starts with a 100 x 100 rectangle button centred at (100, 100), whose five callbacks
// record into calls().
class SpriteButton : public GuiStep {
 protected:
  void SetUp() override {
    GuiStep::SetUp();
    button.fSetPos(100, 100);
    button.m_onEnter = recorder("enter");
    button.m_onLeave = recorder("leave");
    button.m_onPress = recorder("press");
    button.m_onLeftClick = recorder("left");
    button.m_onRightClick = recorder("right");
  }
  // Which callbacks ran, by their default argument (their index + 1).
  void name(KS_EVENT* e, KU_EVENT_ARG n) { e->defaultArgument = n; }

  // Width and height 0 take the size from one frame of the strip: 500 / 5 = 100 each way.
  KC_AUTOBUTTON5 button{&strip, nullptr, UI_RECTANGLE, 0, 0};
};

TEST_F(SpriteButton, TakesItsSizeFromAFifthOfTheStrip) {
  EXPECT_FLOAT_EQ(button.fGetWidth(), 100.0f);
  EXPECT_FLOAT_EQ(button.fGetHeight(), 100.0f);
  EXPECT_EQ(frameOf(button.fGetSprite()), 0);
  // Given only a width of 40, a circle uses it as its diameter: height 40, radius 20.
  KC_AUTOBUTTON5 round(&strip, nullptr, UI_CIRCLE, 40, 0);
  EXPECT_FLOAT_EQ(round.fGetHeight(), 40.0f) << "a circle's height is its width";
  EXPECT_FLOAT_EQ(round.m_area->fGetRadius(), 20.0f);
}

TEST_F(SpriteButton, EnteringWithTheButtonDownPressesAndReleasingClicks) {
  name(button.m_onEnter, 1), name(button.m_onPress, 3), name(button.m_onLeftClick, 4);
  // The mouse arrives already inside (50..150 on each axis) with the left button down, so one poll
  // both enters and presses.
  mouse(120, 90);
  press(LEFT);
  EXPECT_EQ(button.fUpdate(), 2);
  EXPECT_EQ(frameOf(button.fGetSprite()), 0) << "the frame follows in the next poll";
  endStep();
  EXPECT_EQ(button.fUpdate(), 0);
  EXPECT_EQ(frameOf(button.fGetSprite()), 2);
  endStep();
  release(LEFT);
  // Releasing inside clicks, runs the left callback and leaves the button hovered, showing frame
  // 1.
  EXPECT_EQ(button.fUpdate(), GUI_CLICKED);
  EXPECT_EQ(button.fGetState(), KETEC::BTN_OVER);
  EXPECT_EQ(frameOf(button.fGetSprite()), 1);
  EXPECT_EQ(calls(), (std::vector<KU_EVENT_ARG>{1, 3, 4}));
}

TEST_F(SpriteButton, HoverThenClickThenLeave) {
  name(button.m_onEnter, 1), name(button.m_onLeave, 2), name(button.m_onPress, 3), name(button.m_onLeftClick, 4);
  mouse(0, 0);
  EXPECT_EQ(button.fUpdate(), 0);
  mouse(100, 100);
  EXPECT_EQ(button.fUpdate(), 1);
  // Entering is reported only by the poll that sees it; staying inside returns 0.
  EXPECT_EQ(button.fUpdate(), 0);
  EXPECT_EQ(frameOf(button.fGetSprite()), 1);
  press(LEFT);
  // The press runs its callback, but the poll still returns 0.
  EXPECT_EQ(button.fUpdate(), 0);
  endStep();
  release(LEFT);
  EXPECT_EQ(button.fUpdate(), GUI_CLICKED);
  endStep();
  mouse(300, 300);
  // Leaving returns 0 here, yet it runs the leave callback, which is last in the expected order.
  EXPECT_EQ(button.fUpdate(), 0);
  EXPECT_EQ(button.fGetState(), KETEC::BTN_NORMAL);
  EXPECT_EQ(calls(), (std::vector<KU_EVENT_ARG>{1, 3, 4, 2}));
}

TEST_F(SpriteButton, MovingOutWhilePressedCancelsTheClick) {
  name(button.m_onLeave, 2), name(button.m_onLeftClick, 4);
  mouse(100, 100);
  press(LEFT);
  button.fUpdate();
  endStep();
  // x = 151 lies past the right edge at 150, so the mouse leaves the button while it is pressed.
  mouse(151, 100);
  EXPECT_EQ(button.fUpdate(), 0);
  release(LEFT);
  mouse(100, 100);
  // Coming back after the release does not click, because leaving cancelled the press.
  EXPECT_NE(button.fUpdate(), GUI_CLICKED);
  EXPECT_NE(button.fGetState(), KETEC::BTN_PRESSED);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), 4), 0);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), 2), 1);
}

TEST_F(SpriteButton, ReleasingTheLeftOfBothButtonsClicksWithoutTheLeftCallback) {
  name(button.m_onLeftClick, 4), name(button.m_onRightClick, 5);
  mouse(100, 100);
  button.fUpdate();
  press(LEFT);
  press(RIGHT);
  button.fUpdate();
  EXPECT_TRUE(button.m_leftPressed && button.m_rightPressed);
  endStep();
  release(LEFT);
  // With both buttons down, releasing the left one still reports a click, but neither click
  // callback runs.
  EXPECT_EQ(button.fUpdate(), GUI_CLICKED);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), 4), 0);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), 5), 0);
}

TEST_F(SpriteButton, InactiveAndSelectedButtonsIgnoreTheMouse) {
  // The same sequence runs once for an inactive button and once for a selected one, through
  // member-function pointers.
  for (auto disable : {&KC_AUTOBUTTON5::fSetNotActive, &KC_AUTOBUTTON5::fSelect}) {
    (button.*disable)();
    const int frame = frameOf(button.fGetSprite());
    mouse(100, 100);
    press(LEFT);
    EXPECT_EQ(button.fUpdate(), 0);
    endStep();
    release(LEFT);
    EXPECT_EQ(button.fUpdate(), 0);
    endStep();
    EXPECT_EQ(frameOf(button.fGetSprite()), frame);
    // Activating resets the frame to 0 and forgets the hover, so the next poll reports entering
    // again; moving to (0, 0) then leaves, so the second pass starts outside.
    button.fActivate();
    EXPECT_EQ(frameOf(button.fGetSprite()), 0);
    EXPECT_EQ(button.fUpdate(), 1) << "active again";
    mouse(0, 0);
    button.fUpdate();
  }
  EXPECT_EQ(frameOf(button.fGetSprite()), 0);
}

TEST_F(SpriteButton, PollsAreNotedOnlyWhileRecordingAtTheirPlaceUnderAParent) {
  button.fUpdate();
  // The poll list is static and shared by all buttons, and nothing is recorded until
  // fRecordPolls(true).
  EXPECT_TRUE(KC_AUTOBUTTON5::fTakePolls().empty()) << "nothing is noted by default";
  KS_TRANSFORM3 parent;
  parent.fSetPos(300, 50, 0);
  KS_TRANSFORM3 child;
  child.fSetParent(&parent);
  child.fSetPos(20, 10, 0);
  KC_AUTOBUTTON5 inside(&strip, &child, UI_RECTANGLE, 0, 0);
  inside.fSetNotActive();
  KC_AUTOBUTTON5::fRecordPolls(true);
  button.fUpdate();
  inside.fUpdate();
  const std::vector<KC_AUTOBUTTON5::KS_POLL> polls = KC_AUTOBUTTON5::fTakePolls();
  ASSERT_EQ(polls.size(), 2u);
  EXPECT_FLOAT_EQ(polls[0].x, 100.0f);
  EXPECT_FLOAT_EQ(polls[0].y, 100.0f);
  EXPECT_TRUE(polls[0].active);
  // Polls are noted at absolute positions: (20, 10) under a parent at (300, 50) gives (320, 60).
  // Inactive buttons are noted too, with the active flag cleared.
  EXPECT_FLOAT_EQ(polls[1].x, 320.0f);
  EXPECT_FLOAT_EQ(polls[1].y, 60.0f);
  EXPECT_FALSE(polls[1].active);
  EXPECT_TRUE(KC_AUTOBUTTON5::fTakePolls().empty()) << "taken once";
  for (int i = 0; i < 2000; ++i) button.fUpdate();
  EXPECT_LE(KC_AUTOBUTTON5::fTakePolls().size(), 512u) << "an untaken list stops growing";
  KC_AUTOBUTTON5::fRecordPolls(false);
  button.fUpdate();
  EXPECT_TRUE(KC_AUTOBUTTON5::fTakePolls().empty());
}

TEST_F(SpriteButton, HitAreasFollowTheirTransform) {
  KS_TRANSFORM3 at;
  at.fSetPos(100, 100, 0);
  const KC_UI circle(UI_CIRCLE, &at, 20, 0, 0);
  // Radius 20 about (100, 100): a point 19 away is inside, one 20 away is not, and (115, 115) is
  // about 21.2 away.
  EXPECT_TRUE(circle.fTestPoint(119, 100));
  EXPECT_FALSE(circle.fTestPoint(120, 100));
  EXPECT_FALSE(circle.fTestPoint(115, 115)) << "inside the square, outside the circle";
  EXPECT_FALSE(KC_UI(UI_NONE, &at, 20, 20, 0).fTestPoint(100, 100));

  KS_TRANSFORM3 bar;
  bar.fSetHot(50, 10, 0);
  bar.fSetRotation(sfPI / 2);
  // The hot spot (50, 10) centres the 100 x 20 bar on the origin; turned a quarter, it spans x
  // -10..10 and y -50..50, so (0, 40) hits and (40, 0) misses.
  const KC_UI turned(UI_RECTANGLE, &bar, 100, 20, 0);
  EXPECT_TRUE(turned.fTestPoint(0, 40));
  EXPECT_FALSE(turned.fTestPoint(40, 0));

  KS_TRANSFORM3 parent;
  parent.fSetPos(300, 0, 0);
  KS_TRANSFORM3 child;
  child.fSetHot(50, 10, 0);
  child.fSetScale(2, 2, 1);
  child.fSetParent(&parent);
  // Scaled by 2 about its hot spot and placed at the parent's (300, 0), the area spans x 200..400
  // and y -20..20.
  const KC_UI scaled(UI_RECTANGLE, &child, 100, 20, 0);
  EXPECT_TRUE(scaled.fTestPoint(390, 15)) << "scaled twice: 200 x 40 about the parent's position";
  EXPECT_FALSE(scaled.fTestPoint(401, 0));

  KS_TRANSFORM3 corner;  // hot spot at the top-left corner
  const KC_UI fromCorner(UI_RECTANGLE, &corner, 100, 20, 0);
  // With the hot spot at (0, 0), the rectangle spans x 0..100 and y 0..20.
  EXPECT_TRUE(fromCorner.fTestPoint(90, 10));
  EXPECT_FALSE(fromCorner.fTestPoint(-10, 10));
}

// A button on a parent transform is drawn where the mouse hits it.
TEST_F(SpriteButton, DrawnWhereItIsHitUnderAParent) {
  KC_RENDER render;  // no device: the batch is kept for reading
  KS_TRANSFORM3 panel;
  panel.fSetPos(300, 50, 0);
  KS_TRANSFORM3 at;
  at.fSetPos(100, 100, 0);
  at.fSetParent(&panel);
  KC_AUTOBUTTON5 onPanel(&strip, &at, UI_RECTANGLE, 0, 0);
  KC_AUTOCHECKBOX5 box(&strip);
  box.fSetPos(100, 100);
  box.m_transform->fSetParent(&panel);
  for (int drawn = 0; drawn < 2; ++drawn) {
    if (drawn == 0) onPanel.fRender(); else box.fRender();
    const std::vector<FONT_TEST::Quad> quads = FONT_TEST::fQuads(render);
    ASSERT_FALSE(quads.empty());
    const FONT_TEST::Quad& q = quads.back();
    // The button and the check box both sit at (100, 100) on a panel at (300, 50), so each quad's
    // centre must be (400, 150).
    EXPECT_FLOAT_EQ(q.x + q.width / 2, 400.0f) << (drawn == 0 ? "button" : "check box");
    EXPECT_FLOAT_EQ(q.y + q.height / 2, 150.0f) << (drawn == 0 ? "button" : "check box");
  }
  mouse(400, 150);
  onPanel.fUpdate();
  EXPECT_EQ(onPanel.fGetState(), KETEC::BTN_OVER);
}

TEST_F(SpriteButton, CheckBoxChecksAndUnchecksOnClicks) {
  KC_AUTOCHECKBOX5 box(&strip);
  box.fSetPos(50, 50);
  box.m_onLeftClick = recorder("left");
  mouse(50, 50);
  // For a check box, entering returns 0 but still shows the hover frame.
  EXPECT_EQ(box.fUpdate(), 0);
  EXPECT_EQ(frameOf(box.fGetSprite()), 1);
  press(LEFT);
  EXPECT_EQ(box.fUpdate(), 0);
  EXPECT_EQ(box.fGetState(), KETEC::BTN_PRESSED);
  endStep();
  release(LEFT);
  EXPECT_EQ(box.fUpdate(), GUI_CLICKED);
  EXPECT_TRUE(box.fIsChecked());
  EXPECT_TRUE(box.fGetIsSelected());
  endStep();

  // A poll with nothing changed keeps the hover, so the second click starts over the box.
  box.fUpdate();
  EXPECT_TRUE(box.m_mouseOver);
  press(LEFT);
  EXPECT_EQ(box.fUpdate(), 0);
  EXPECT_TRUE(box.fIsChecked()) << "a press alone keeps it checked";
  endStep();
  release(LEFT);
  EXPECT_EQ(box.fUpdate(), GUI_CLICKED);
  EXPECT_FALSE(box.fIsChecked());
  EXPECT_EQ(box.fGetState(), KETEC::BTN_OVER);
  // One left callback per click, two in all.
  EXPECT_EQ(calls().size(), 2u);

  box.fSetState(KETEC::BTN_SELECTED);
  mouse(500, 500);
  box.fUpdate();
  EXPECT_FALSE(box.m_mouseOver);
  box.fRender();
  EXPECT_EQ(frameOf(box.fGetSprite()), 3) << "drawn over its background frame, ending on the check";
}

}  // namespace
}  // namespace gui_test
