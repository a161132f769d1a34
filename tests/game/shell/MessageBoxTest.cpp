// The game shell's message box: which key answers what, the ids of the
// questions, and silence once hiding has begun.
#include "ShellFixture.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "shell/STORE_MESSAGE_BOX.h"

namespace {

using MessageBox = ShellFixture;

constexpr int kEnter = 13;
constexpr int kEscape = 27;

TEST_F(MessageBox, OkBoxAnswersEnterOnlyAndKeepsItsId) {
  STORE_MESSAGE_BOX box(nullptr);
  box.ShowOK(msg_level_fail, u"lost", 512.0f, 384.0f);
  EXPECT_EQ(box.GetQuestion(), msg_level_fail);
  Release(kEscape);
  EXPECT_EQ(box.Update(), 0);
  EXPECT_TRUE(box.IsShowing());
  Release(kEnter);  // answered while still sliding in
  EXPECT_TRUE(box.slide.active);
  EXPECT_EQ(box.Update(), 1);
  EXPECT_TRUE(box.IsShowing());  // the owner hides it
}

TEST_F(MessageBox, QuestionAnswersYesWithEnterAndNoWithEscape) {
  STORE_MESSAGE_BOX box(nullptr);
  box.ShowYN(msg_restartlevel, nullptr, u"again?", 512.0f, 384.0f);
  EXPECT_TRUE(box.showYN);
  EXPECT_FALSE(box.showOK);
  Release(kEnter);
  EXPECT_EQ(box.Update(), 1);
  EXPECT_FALSE(box.IsHiding());
  Release(kEscape);
  EXPECT_EQ(box.Update(), -1);
  EXPECT_TRUE(box.IsHiding());
}

TEST_F(MessageBox, NothingIsAnsweredOnceHidingHasBegun) {
  STORE_MESSAGE_BOX box(nullptr);
  box.ShowYN(msg_want2quit, nullptr, u"quit?", 512.0f, 384.0f);
  ClearKeys();
  for (int i = 0; i < 60; ++i) box.Update();  // fully in
  Release(kEnter);
  ASSERT_EQ(box.Update(), 1);
  box.Hide();
  // A second Enter (or Escape) during the slide-out repeats nothing.
  for (int key : {kEnter, kEscape}) {
    Release(key);
    EXPECT_EQ(box.Update(), 0);
  }
  EXPECT_TRUE(box.IsShowing());  // still drawn until it has left the window
  ClearKeys();
  for (int i = 0; i < 120 && box.IsShowing(); ++i) box.Update();
  EXPECT_FALSE(box.IsShowing());
  EXPECT_LT(box.GetPos().y, 0.0f);
}

TEST_F(MessageBox, ButtonsFollowTheModeAndTheSlideEndsAtTheRequestedPlace) {
  STORE_MESSAGE_BOX box(nullptr);
  box.ShowYN(msg_quit_game, nullptr, u"", 500.0f, 300.0f);
  ClearKeys();
  for (int i = 0; i < 60; ++i) box.Update();
  EXPECT_FLOAT_EQ(box.GetPos().y, 300.0f);
  EXPECT_FLOAT_EQ(box.okButton->fGetPos().x, 440.0f);
  EXPECT_FLOAT_EQ(box.noButton->fGetPos().x, 560.0f);
  EXPECT_FLOAT_EQ(box.okButton->fGetPos().y, 450.0f);
  box.ShowOK(msg_start_panel, u"", 500.0f, 300.0f);  // a new showing starts again from above
  EXPECT_FLOAT_EQ(box.GetPos().y, STORE_MESSAGE_BOX::kHiddenY);
  EXPECT_FLOAT_EQ(box.okButton->fGetPos().x, 500.0f);
}

}  // namespace
