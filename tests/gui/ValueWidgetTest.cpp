// Progress and animation bars, the draggable panel, the slider and the list
// box, driven by scripted input.
#include "GuiFixture.h"
#include "gui/KC_BASEPROGRESS.h"
#include "gui/KC_GUI_ANIMATION_BAR.h"
#include "gui/KC_GUI_LISTBOX.h"
#include "gui/KC_GUI_PANEL.h"
#include "gui/KC_GUI_PROGRESS_BAR.h"
#include "gui/KC_GUI_SLIDER12.h"

namespace gui_test {
namespace {

using namespace KOR;

using ValueWidgets = GuiStep;

TEST_F(ValueWidgets, ProgressClampsAndComputesItsFraction) {
  KC_BASEPROGRESS p(1, 20, 120);
  EXPECT_EQ(p.fGetValue(), 20.0f);
  p.fSetValue(70);
  // The range 20..120 is 100 wide: 70 is 50 above the minimum, which is 50 %, and 25 % is 20 + 25
  // = 45.
  EXPECT_FLOAT_EQ(p.fGetPercent(), 50.0f);
  p.fSetPercent(25);
  EXPECT_FLOAT_EQ(p.fGetValue(), 45.0f);
  p.fSetValue(-5);
  EXPECT_EQ(p.fGetValue(), 20.0f);
  EXPECT_EQ(p.fGetPercent(), 0.0f);
  p.fAddValue(500);
  EXPECT_EQ(p.fGetValue(), 120.0f);
  EXPECT_TRUE(p.fIsFull());
  // Percent steps count within the range: -60 % of 100 takes 120 down to 60.
  p.fAddPercent(-60);
  EXPECT_FLOAT_EQ(p.fGetValue(), 60.0f);
  p.fSetMinMax(0, 10);
  EXPECT_FLOAT_EQ(p.fGetValue(), 60.0f) << "a new range changes nothing until the next change";
  KC_BASEPROGRESS empty(2, 5, 5);
  empty.fSetValue(5);
  EXPECT_TRUE(empty.fIsFull()) << "an empty range does not divide by zero";
}

TEST_F(ValueWidgets, FilledRunsOnceEachTimeTheBarBecomesFull) {
  KS_TEXTURE halves{0, 400, 30};
  KC_GUI_PROGRESS_BAR bar(1, &halves);
  bar.m_onFilled = recorder("filled");
  // 150 % is clamped to 100 and runs the filled callback with the bar's address as its argument;
  // setting 100 again while full runs nothing more.
  bar.fSetPercent(150);
  EXPECT_EQ(bar.fGetValue(), 100.0f);
  EXPECT_TRUE(bar.fIsFull());
  bar.fSetPercent(100);
  EXPECT_EQ(calls(), (std::vector<KU_EVENT_ARG>{reinterpret_cast<KU_EVENT_ARG>(&bar)}));
  bar.fSetPercent(99);
  bar.fSetPercent(100);
  EXPECT_EQ(calls().size(), 2u);
}

TEST_F(ValueWidgets, FillStartsAtTheLeftEdgeAndShowsItsHalfCropped) {
  KS_TEXTURE halves{0, 400, 30};
  KC_GUI_PROGRESS_BAR bar(1, &halves);
  // The 400-wide texture holds the background in its left half and the fill in its right half, so
  // the bar is 200 x 30.
  EXPECT_EQ(bar.fGetSize(), KS_POINT(200, 30));
  bar.fSetPos(500, 300, 0);
  bar.fSetPercent(25);
  KC_SPRITE* fill = bar.fGetFill();
  EXPECT_FLOAT_EQ(fill->fGetWidth(), 50.0f);
  EXPECT_FLOAT_EQ(fill->fGetHeight(), 30.0f);
  const KS_TRANSFORM3 placed = fill->fGetTransform()->fGetAbsoluteTransform();
  // Centred at (500, 300), the 200 x 30 bar has its left edge at 400 and its top at 285, and the
  // fill is anchored there.
  EXPECT_FLOAT_EQ(placed.pos.x - placed.hot.x, 400.0f) << "the bar's left edge";
  EXPECT_FLOAT_EQ(placed.pos.y - placed.hot.y, 285.0f);
  EXPECT_FLOAT_EQ(fill->fGetRaster()[0]->u, 0.5f);
  // The fill shows 25 % of the right half: u runs from 0.5 to 0.5 + 0.25 × 0.5 = 0.625.
  EXPECT_FLOAT_EQ(fill->fGetRaster()[1]->u, 0.625f) << "the first quarter of the right half";
  EXPECT_FLOAT_EQ(bar.fGetBackground()->fGetRaster()[1]->u, 0.5f);

  bar.fSetSize(300, 20);
  EXPECT_FLOAT_EQ(fill->fGetWidth(), 75.0f);
  const KS_TRANSFORM3 moved = fill->fGetTransform()->fGetAbsoluteTransform();
  // Resized to 300, the fill keeps 25 %, which is 75 wide, and its left edge moves to 500 - 150 =
  // 350.
  EXPECT_FLOAT_EQ(moved.pos.x - moved.hot.x, 350.0f);
}

TEST_F(ValueWidgets, AnimationBarShowsTheFrameOfItsFraction) {
  KS_TEXTURE sheet{0, 500, 700};
  // Frames of 100 x 100 are laid out as 5 columns and 7 rows on the 500 x 700 sheet.
  KC_GUI_ANIMATION_BAR bar(1, &sheet, 5, 7, 33);
  EXPECT_EQ(bar.fGetSize(), KS_POINT(100, 100));
  bar.m_onFilled = recorder("filled");
  const std::pair<float, int> cases[] = {{0, 0}, {50, 16}, {100, 32}, {99, 31}};
  for (const auto& [percent, frame] : cases) {
    bar.fSetPercent(percent);
    // The expected frames fit truncating the fraction of 32: 50 % gives 16, and 99 % gives 31.68,
    // shown as 31.
    EXPECT_EQ(bar.fGetFrame(), frame) << percent;
    const KS_VERTEX3* corner = bar.fGetSprite()->fGetRaster()[0];
    EXPECT_FLOAT_EQ(corner->u, static_cast<float>(frame % 5) / 5.0f);
    // Frame 16 sits in column 1 and row 3, so its corner is at u = 0.2 and v = 3/7.
    EXPECT_FLOAT_EQ(corner->v, static_cast<float>(frame / 5) / 7.0f);
  }
  EXPECT_EQ(calls().size(), 1u);
}

TEST_F(ValueWidgets, PanelIsDraggedByTheMouse) {
  KS_TEXTURE sheet{0, 200, 100};
  KC_GUI_PANEL panel(1, &sheet);
  panel.fSetPos(100, 100, 0);
  panel.m_onMoved = recorder("moved");
  mouse(120, 110);
  EXPECT_EQ(panel.fMouseMove()->event, GUI_EVENT_ENTER);
  press(LEFT);
  EXPECT_EQ(panel.fKeyDown()->event, GUI_EVENT_PRESS);
  EXPECT_TRUE(panel.fIsDragging());
  endStep();
  mouse(170, 60);
  // While dragging, the panel moves by the mouse's own move: (+50, -50) takes it from (100, 100)
  // to (150, 50).
  EXPECT_EQ(panel.fMouseMove()->event, GUI_EVENT_PANEL_MOVE);
  EXPECT_EQ(panel.fGetPos().x, 150.0f);
  EXPECT_EQ(panel.fGetPos().y, 50.0f);
  EXPECT_EQ(calls().size(), 1u);
  release(LEFT);
  EXPECT_EQ(panel.fKeyUp()->event, GUI_EVENT_CLICK);
  EXPECT_FALSE(panel.fIsDragging());
  endStep();
  mouse(400, 400);
  EXPECT_EQ(panel.fMouseMove()->event, GUI_EVENT_LEAVE);
  press(LEFT);
  EXPECT_EQ(panel.fKeyDown(), nullptr);
  EXPECT_FALSE(panel.fGetFocus()) << "a press elsewhere takes the focus away";
  panel.fSetMovable(false);
  mouse(150, 50);
  panel.fMouseMove();
  panel.fKeyDown();
  mouse(0, 0);
  panel.fMouseMove();
  // With moving switched off, a press and a move over the panel leave it where it was.
  EXPECT_EQ(panel.fGetPos().x, 150.0f) << "a fixed panel stays";
}

TEST_F(ValueWidgets, SliderRollerIsDraggedAlongItsTrack) {
  KS_TEXTURE roller{0, 40, 20};
  KC_GUI_SLIDER12 slider(1, &roller);
  slider.fSetPos(100, 50, 0);
  slider.fSetPos(KS_VECTOR2(0, 0), KS_VECTOR2(200, 0));
  slider.fSetMinMax(0, 10);
  // The track runs from (0, 0) to (200, 0) relative to the slider, so it is 200 long; the roller's
  // element width is half its 40-wide texture.
  EXPECT_FLOAT_EQ(slider.fGetLenght(), 200.0f);
  EXPECT_FLOAT_EQ(slider.fGetElemWidth(), 20.0f);

  mouse(300, 50);
  press(LEFT);
  EXPECT_EQ(slider.fKeyDown(), nullptr) << "only the roller can be grabbed";
  mouse(104, 52);
  // (104, 52) lies on the roller, which sits at the slider's position (100, 50) for value 0.
  EXPECT_EQ(slider.fKeyDown()->event, GUI_EVENT_PRESS);
  endStep();
  mouse(200, 90);
  EXPECT_EQ(slider.fMouseMove()->event, GUI_EVENT_CHANGE);
  // The roller follows only the mouse's x: 100 of 200 along the track in a 0..10 range gives 5,
  // and y = 90 is ignored.
  EXPECT_FLOAT_EQ(slider.fGetValue(), 5.0f);
  EXPECT_EQ(slider.fMouseMove(), nullptr) << "no change, no event";
  mouse(900, 0);
  slider.fMouseMove();
  EXPECT_FLOAT_EQ(slider.fGetValue(), 10.0f) << "clamped at the end of the track";
  release(LEFT);
  EXPECT_EQ(slider.fKeyUp()->event, GUI_EVENT_CLICK);
  endStep();
  mouse(100, 50);
  EXPECT_EQ(slider.fMouseMove(), nullptr) << "released: the roller stays";
  slider.fStep(-3);
  EXPECT_FLOAT_EQ(slider.fGetValue(), 7.0f);
  // Stepping by -3 from 10 gives 7, so the roller sits 7/10 of 200 = 140 along the track, drawn at
  // 100 + 140 = 240.
  EXPECT_FLOAT_EQ(slider.fGetRollerPos().x, 140.0f);
  slider.fRender();
  EXPECT_FLOAT_EQ(slider.fGetRoller()->fGetTransform()->fGetAbsoluteTransform().pos.x, 240.0f);
}

TEST_F(ValueWidgets, ListBoxMovesItsSelectionWithTheArrowKeys) {
  KS_TEXTURE back{0, 200, 100};
  KS_TEXTURE bar{0, 60, 20};
  KC_GUI_LISTBOX list(1, &back, &bar, 4);
  EXPECT_EQ(list.fGetLineHeight(), 25);
  for (const char* item : {"one", "two", "three", "four", "five", "Ж six"}) list.fAddItem(item);
  EXPECT_EQ(list.fGetItem(5), u"Ж six");
  EXPECT_FLOAT_EQ(list.fGetSlider()->m_max, 2.0f) << "six items, four visible";
  EXPECT_EQ(list.fGetItem(), u"") << "nothing selected yet";

  release(40);
  EXPECT_EQ(list.fKeyUp(), nullptr) << "no focus, no keys";
  list.fSetFocus(true);
  // Key 40, marked as released, moves the selection down; starting with nothing selected, five
  // moves reach index 4.
  for (int i = 0; i < 5; ++i) EXPECT_NE(list.fKeyUp(), nullptr);
  EXPECT_EQ(list.fGetItem(), u"five");
  EXPECT_EQ(list.fGetFirstVisible(), 1) << "scrolled to keep the selection in view";
  list.fKeyUp();
  list.fKeyUp();
  EXPECT_EQ(list.fGetSelected(), 5);
  EXPECT_EQ(list.fGetFirstVisible(), 2);
  EXPECT_EQ(list.fKeyUp(), nullptr) << "not past the last";
  endStep();
  release(38);
  for (int i = 0; i < 5; ++i) list.fKeyUp();
  EXPECT_EQ(list.fGetSelected(), 0);
  EXPECT_EQ(list.fGetFirstVisible(), 0);
  // Removing drops item 0 ("one"), so the selected item is now "two" and the slider's maximum
  // falls to 5 - 4 = 1.
  list.fRemoveItem();
  EXPECT_EQ(list.fGetItem(), u"two");
  EXPECT_FLOAT_EQ(list.fGetSlider()->m_max, 1.0f);
  list.fClear();
  EXPECT_EQ(list.fGetItemCount(), 0);
  EXPECT_EQ(list.fGetSelected(), -1);
}

}  // namespace
}  // namespace gui_test
