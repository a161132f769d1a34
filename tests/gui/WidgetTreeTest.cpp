// The widget tree's passes, focus and ownership, the tree buttons, and the
// resource-release event a destroyed widget runs.
#include "GuiFixture.h"
#include "gui/KC_GUI.h"
#include "gui/KC_GUI_BUTTON2.h"
#include "gui/KC_GUI_BUTTON5.h"
#include "gui/KC_GUI_CHECKBOX5.h"

namespace gui_test {
namespace {

using namespace KOR;

// Counts the passes that reach it and answers a scripted event code.
class PROBE : public KC_GUI_OBJECT {
 public:
  // answer is the event code every pass raises, 0 for none; deaths, when given, points at a
  // counter the destructor bumps, so a test can count how many probes the tree deleted.
  explicit PROBE(uint32_t id, uint32_t answer = 0, int* deaths = nullptr)
      : KC_GUI_OBJECT(id), code(answer), died(deaths) {}
  ~PROBE() override {
    if (died != nullptr) ++*died;
  }
  KS_GUI_EVENT* OnUpdate() override { return answer(); }
  KS_GUI_EVENT* OnKeyUp() override { return answer(); }
  KS_GUI_EVENT* OnKeyDown() override { return answer(); }
  KS_GUI_EVENT* OnMouseMove() override { return answer(); }
  void OnRender() override { ++renders; }

  int passes = 0;
  int renders = 0;
  uint32_t code;
  int* died;

 private:
  // The update, key and mouse passes all come here: each call counts one pass, then returns
  // fRaise's result for a non-zero code, or nullptr so the walk goes on.
  KS_GUI_EVENT* answer() {
    ++passes;
    return code != 0 ? fRaise(code) : nullptr;
  }
};

using WidgetTree = GuiStep;

// Disabling the panel makes the update, key and mouse passes skip both probes, so all four return
// nullptr and no pass is counted, yet rendering still reaches the panel and its child; only hiding
// stops the child's drawing.
TEST_F(WidgetTree, ADisabledObjectHidesItsSubtreeFromEveryPassButStillRenders) {
  KC_GUI gui;
  auto* panel = new PROBE(1);
  auto* child = new PROBE(2);
  panel->fAddControl(child);
  gui.fAddControl(panel);
  panel->fSetEnabled(false);
  EXPECT_EQ(gui.fUpdate(), nullptr);
  EXPECT_EQ(gui.fKeyUp(), nullptr);
  EXPECT_EQ(gui.fKeyDown(), nullptr);
  EXPECT_EQ(gui.fMouseMove(), nullptr);
  EXPECT_EQ(panel->passes + child->passes, 0);
  gui.fRender();
  EXPECT_EQ(panel->renders, 1);
  EXPECT_EQ(child->renders, 1);
  panel->fSetVisible(false);
  gui.fRender();
  EXPECT_EQ(child->renders, 1) << "a hidden object draws nothing below it";
  // Once re-enabled, one update pass reaches each probe exactly once.
  panel->fSetEnabled(true);
  gui.fUpdate();
  EXPECT_EQ(panel->passes, 1);
  EXPECT_EQ(child->passes, 1) << "children first, then the object itself";
}

// Children are walked in the order added: a with its grandchild, then b, then c. b raises PRESS
// first, so c never runs, and the raised event clears focus on a, the grandchild and c while the
// root reports focus.
TEST_F(WidgetTree, TheFirstEventEndsThePassAndMovesTheFocus) {
  KC_GUI gui;
  auto* a = new PROBE(1);
  auto* b = new PROBE(2, GUI_EVENT_PRESS);
  auto* c = new PROBE(3, GUI_EVENT_ENTER);
  auto* grandchild = new PROBE(4);
  a->fAddControl(grandchild);
  gui.fAddControl(a);
  gui.fAddControl(b);
  gui.fAddControl(c);
  a->fSetFocus(true);
  c->fSetFocus(true);
  ASSERT_NE(gui.fKeyDown(), nullptr);
  EXPECT_EQ(gui.fGetID(), 2u);
  EXPECT_EQ(gui.fGetEvent(), GUI_EVENT_PRESS);
  EXPECT_EQ(c->passes, 0) << "the pass ended at the first event";
  EXPECT_TRUE(gui.fGetRoot()->fGetFocus());
  EXPECT_FALSE(a->fGetFocus());
  EXPECT_FALSE(grandchild->fGetFocus());
  EXPECT_FALSE(c->fGetFocus());
  // fGetEvent with an id answers only for the widget that raised the last event; any other id
  // gives 0.
  EXPECT_EQ(gui.fGetEvent(2), GUI_EVENT_PRESS);
  EXPECT_EQ(gui.fGetEvent(99), 0u);

  // With b silent the mouse pass reaches c, whose ENTER leaves its focus set; the last checks show
  // fAddControl links both the transform parent and m_parent.
  b->code = 0;
  c->fSetFocus(true);
  gui.fMouseMove();
  EXPECT_EQ(gui.fGetEvent(), GUI_EVENT_ENTER);
  EXPECT_TRUE(c->fGetFocus()) << "entering takes no focus from the others";
  EXPECT_EQ(a->fGetTransform()->parent, gui.fGetRoot()->fGetTransform());
  EXPECT_EQ(grandchild->m_parent, a);
}

// Two probes share id 7: a1 under a, and b at the top level with its own child b1.
TEST_F(WidgetTree, RemovingTakesWholeSubtrees) {
  int deaths = 0;
  KC_GUI_OBJECT root(0);
  auto* a = new PROBE(1, 0, &deaths);
  auto* a1 = new PROBE(7, 0, &deaths);
  auto* b = new PROBE(7, 0, &deaths);
  auto* b1 = new PROBE(8, 0, &deaths);
  a->fAddControl(a1);
  b->fAddControl(b1);
  root.fAddControl(a);
  root.fAddControl(b);
  root.fInsertControl(new PROBE(5, 0, &deaths), 0);
  EXPECT_EQ(root.fGetControls().front()->fGetID(), 5u);
  EXPECT_EQ(root.fGetControl(7), a1) << "depth first";
  EXPECT_EQ(root.fGetControl(8), b1);

  // The walk searches a's subtree first (removing a1), then removes b.
  root.fRemoveControlById(7);
  // Three deaths: a1, then b with its child b1, so removal by id goes past the first match and
  // frees whole subtrees.
  EXPECT_EQ(deaths, 3);
  EXPECT_EQ(root.fGetControl(7), nullptr);
  EXPECT_EQ(root.fGetControl(8), nullptr);
  // Left at the top: the inserted probe 5 and a, now childless.
  EXPECT_EQ(root.fGetControls().size(), 2u);

  root.fRemoveControl(a);
  EXPECT_EQ(deaths, 4);
  root.fRemoveControls();
  EXPECT_EQ(deaths, 5);
  EXPECT_TRUE(root.fGetControls().empty());
}

// The last event pointed into the removed widget; reading it after removal
// was a use after free (caught by the sanitizer build).
TEST_F(WidgetTree, RemovingTheWidgetOfTheLastEventForgetsTheEvent) {
  KC_GUI gui;
  auto* keep = new PROBE(1);
  auto* parent = new PROBE(2);
  parent->fAddControl(new PROBE(3, GUI_EVENT_PRESS));
  gui.fAddControl(keep);
  gui.fAddControl(parent);
  // Probe 3, nested under parent, raises PRESS and owns the last event; removing keep leaves it,
  // while removing its ancestor by id 2 resets both id and event to 0.
  ASSERT_NE(gui.fUpdate(), nullptr);
  gui.fRemoveControl(keep);
  EXPECT_EQ(gui.fGetID(), 3u) << "another widget's removal keeps the event";
  gui.fRemoveControl(2u);
  EXPECT_EQ(gui.fGetID(), 0u);
  EXPECT_EQ(gui.fGetEvent(), 0u);

  // The same reset follows removing the raising widget by pointer, and emptying the tree with
  // fRemoveControls.
  auto* again = new PROBE(4, GUI_EVENT_CLICK);
  gui.fAddControl(again);
  ASSERT_NE(gui.fUpdate(), nullptr);
  gui.fRemoveControl(again);
  EXPECT_EQ(gui.fGetID(), 0u);
  gui.fAddControl(new PROBE(5, GUI_EVENT_CLICK));
  ASSERT_NE(gui.fUpdate(), nullptr);
  gui.fRemoveControls();
  EXPECT_EQ(gui.fGetID(), 0u);
}

TEST_F(WidgetTree, TreeButtonEntersPressesClicksAndLeaves) {
  KC_GUI gui;
  auto* button = new KC_GUI_BUTTON5(42, &strip);
  button->fSetPos(200, 200, 0);
  button->m_onClick = recorder("click");
  gui.fAddControl(button);

  // The mouse at (210,190) falls on the button placed at (200,200), as the ENTER result shows, and
  // entering gives it focus.
  mouse(210, 190);
  EXPECT_EQ(gui.fMouseMove(), &button->m_event);
  EXPECT_EQ(gui.fGetEvent(), GUI_EVENT_ENTER);
  EXPECT_TRUE(button->fGetFocus());
  press(LEFT);
  gui.fKeyDown();
  EXPECT_EQ(gui.fGetEvent(), GUI_EVENT_PRESS);
  EXPECT_EQ(frameOf(button->fGetSprite()), 2);
  // The release must come in a later step than the press; it raises CLICK, goes back to frame 1
  // and runs m_onClick with the button's own address.
  endStep();
  release(LEFT);
  gui.fKeyUp();
  EXPECT_EQ(gui.fGetID(), 42u);
  EXPECT_EQ(gui.fGetEvent(), GUI_EVENT_CLICK);
  EXPECT_EQ(frameOf(button->fGetSprite()), 1);
  EXPECT_EQ(calls(), (std::vector<KU_EVENT_ARG>{reinterpret_cast<KU_EVENT_ARG>(button)}))
      << "tree widgets pass their own address";
  endStep();
  mouse(400, 400);
  gui.fMouseMove();
  EXPECT_EQ(gui.fGetEvent(), GUI_EVENT_LEAVE);
  EXPECT_FALSE(button->fGetFocus());

  // While disabled the button raises nothing over its own area and stays BTN_NORMAL.
  button->fSetEnabled(false);
  mouse(200, 200);
  EXPECT_EQ(gui.fMouseMove(), nullptr) << "a disabled button ignores the mouse";
  EXPECT_EQ(button->fGetState(), KETEC::BTN_NORMAL);
}

TEST_F(WidgetTree, TreeCheckBoxTogglesOnEachClick) {
  KC_GUI_CHECKBOX5 box(1, &strip);
  box.fSetPos(0, 0, 0);
  mouse(0, 0);
  box.fMouseMove();
  // Each press and release, read in separate steps, raises CLICK and flips the checked state,
  // which starts unchecked.
  for (bool expected : {true, false, true}) {
    press(LEFT);
    EXPECT_NE(box.fKeyDown(), nullptr);
    endStep();
    release(LEFT);
    ASSERT_NE(box.fKeyUp(), nullptr);
    EXPECT_EQ(box.fGetEvent(), GUI_EVENT_CLICK);
    EXPECT_EQ(box.fIsChecked(), expected);
    endStep();
  }
  // The hit area follows the size, so at 20 by 20 the mouse at (15,0) is not over the box.
  box.fSetSize(20, 20);
  mouse(15, 0);
  box.fMouseMove();
  EXPECT_FALSE(box.m_over) << "the hit rectangle shrank with the box";
}

TEST_F(WidgetTree, TwoFrameButtonWorksInTheUpdatePass) {
  // The 200-wide texture holds two frames, so the button is 100 wide; the press raises PRESS with
  // frame 1, the held step nothing, the release CLICK with frame 0.
  KS_TEXTURE pair{0, 200, 50};
  KC_GUI_BUTTON2 button(9, &pair);
  EXPECT_FLOAT_EQ(button.fGetWidth(), 100.0f);
  mouse(10, 10);
  press(LEFT);
  testing::internal::CaptureStdout();
  EXPECT_NE(button.fUpdate(), nullptr);
  EXPECT_EQ(button.fGetEvent(), GUI_EVENT_PRESS);
  EXPECT_EQ(frameOf(button.fGetSprite(), 2), 1);
  endStep();
  EXPECT_EQ(button.fUpdate(), nullptr) << "held: nothing new";
  release(LEFT);
  EXPECT_NE(button.fUpdate(), nullptr);
  // The button prints DOWN then UP, each after a newline.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nDOWN\nUP");
  EXPECT_EQ(button.fGetEvent(), GUI_EVENT_CLICK);
  EXPECT_EQ(frameOf(button.fGetSprite(), 2), 0);
}

TEST_F(WidgetTree, DestroyingAWidgetReleasesItsTexture) {
  // The recorder stands in for _eResourceRelease, logging each texture a destroyed widget gives
  // back by address.
  KS_EVENT* saved = _eResourceRelease;
  _eResourceRelease = recorder("release");
  KS_TEXTURE other{0, 200, 50};
  {
    KC_GUI gui;
    auto* panel = new KC_GUI_OBJECT(1);
    panel->fAddControl(new KC_GUI_BUTTON5(2, &strip));
    panel->fAddControl(new KC_GUI_BUTTON2(3, &other));
    gui.fAddControl(panel);
    gui.fAddControl(new KC_GUI_CHECKBOX5(4, &strip));
    // Removing the checkbox by id destroys it at once and releases its strip.
    gui.fRemoveControl(4);
    EXPECT_EQ(calls(), (std::vector<KU_EVENT_ARG>{reinterpret_cast<KU_EVENT_ARG>(&strip)}));
  }
  _eResourceRelease = saved;
  // Leaving the block destroyed the GUI; button5 and then button2 released strip and other in the
  // order added, and the plain panel released nothing.
  EXPECT_EQ(calls(), (std::vector<KU_EVENT_ARG>{reinterpret_cast<KU_EVENT_ARG>(&strip),
                                                reinterpret_cast<KU_EVENT_ARG>(&strip),
                                                reinterpret_cast<KU_EVENT_ARG>(&other)}));
}

}  // namespace
}  // namespace gui_test
