// The options panel's arithmetic (carousel, volumes, full-screen bars, the
// stored tile-set name), the volume slider driven through the input
// counters, and the panel's OK path on a manager without a window.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "gui/KC_AUTOCHECKBOX5.h"
#include "render/KS_TEXTURE.h"
#include "shell/OptionsRules.h"
#include "shell/SLIDER.h"

namespace {

std::vector<std::pair<int, float>> fSlots(int count, int current) {
  std::vector<std::pair<int, float>> out;
  for (const CAROUSEL_SLOT& slot : fCarouselSlots(count, current)) out.emplace_back(slot.index, slot.dx);
  std::sort(out.begin(), out.end(), [](auto a, auto b) { return a.second < b.second; });
  return out;
}

}  // namespace

TEST(OptionsRules, CarouselPlacesEachSetOnceAroundTheCurrentOne) {
  using SLOTS = std::vector<std::pair<int, float>>;
  struct ROW {
    int count, current;
    SLOTS expected;
  };
  const ROW rows[] = {
      {0, 0, {}},
      {1, 0, {{0, 0.0f}}},
      {2, 0, {{0, 0.0f}, {1, 70.0f}}},
      {2, 1, {{1, 0.0f}, {0, 70.0f}}},
      {3, 0, {{2, -70.0f}, {0, 0.0f}, {1, 70.0f}}},
      {4, 3, {{2, -70.0f}, {3, 0.0f}, {0, 70.0f}}},
      {5, 0, {{3, -140.0f}, {4, -70.0f}, {0, 0.0f}, {1, 70.0f}, {2, 140.0f}}},
      {5, 4, {{2, -140.0f}, {3, -70.0f}, {4, 0.0f}, {0, 70.0f}, {1, 140.0f}}},
  };
  for (const ROW& row : rows) {
    EXPECT_EQ(fSlots(row.count, row.current), row.expected) << row.count << " sets, current " << row.current;
  }
}

TEST(OptionsRules, StepsPastEitherEndContinueAtTheOther) {
  EXPECT_EQ(fWrapTileSetIndex(-1, 3), 2);
  EXPECT_EQ(fWrapTileSetIndex(3, 3), 0);
  EXPECT_EQ(fWrapTileSetIndex(1, 3), 1);
  EXPECT_EQ(fWrapTileSetIndex(5, 0), 0);
  // A stored name: "1" is the first set; 0, junk and an empty name the last;
  // a number past the count the first.
  const std::pair<const char*, int> names[] = {{"1", 0}, {"3", 2}, {"0", 2}, {"x", 2}, {"", 2}, {"9", 0}, {"2a", 2}};
  for (const auto& [name, index] : names) EXPECT_EQ(fTileSetIndexOfName(name, 3), index) << '"' << name << '"';
}

TEST(OptionsRules, VolumesSnapToSilenceAndFullAndShowWithinTheDragRange) {
  const std::pair<float, float> stored[] = {{0.0f, 0.0f}, {8.0f, 0.0f}, {9.0f, 0.09f}, {50.0f, 0.5f},
                                            {89.0f, 0.89f}, {90.0f, 1.0f}, {100.0f, 1.0f}};
  for (const auto& [percent, volume] : stored) EXPECT_FLOAT_EQ(fVolumeFromPercent(percent), volume) << percent;
  const std::pair<float, float> shown[] = {{0.0f, 8.0f}, {0.5f, 50.0f}, {1.0f, 90.0f}, {0.95f, 90.0f}};
  for (const auto& [volume, percent] : shown) EXPECT_FLOAT_EQ(fPercentFromVolume(volume), percent) << volume;
}

TEST(OptionsRules, FullScreenBarsFollowTheDesktopsShape) {
  struct ROW {
    int dw, dh;
    FULL_SCREEN_BARS bars;
  };
  const ROW rows[] = {{1024, 768, FULL_SCREEN_BARS::none}, {1600, 1200, FULL_SCREEN_BARS::none},
                      {1680, 1050, FULL_SCREEN_BARS::side}, {1920, 1080, FULL_SCREEN_BARS::side},
                      {1280, 1024, FULL_SCREEN_BARS::top},  {0, 0, FULL_SCREEN_BARS::none},
                      {1280, 0, FULL_SCREEN_BARS::none}};
  for (const ROW& row : rows) {
    EXPECT_EQ(fFullScreenBars(row.dw, row.dh, 1024, 768), row.bars) << row.dw << "x" << row.dh;
  }
  EXPECT_FALSE(fFullScreenPossible(0, 0));
  EXPECT_FALSE(fFullScreenPossible(1280, 0));
  EXPECT_TRUE(fFullScreenPossible(1280, 1024));
}

// A bar of 240 px centred at 500 (edges 380 and 620) and a runner 28 px wide.
class SliderDrag : public ShellFixture {
 protected:
  KOR::KS_TEXTURE bar{0, 480, 24};
  KOR::KS_TEXTURE runner{0, 28, 40};

  void Mouse(int x, int y, int8_t left) {
    ClearKeys();
    input->mouse.current = KOR::KS_POINT(x, y);
    input->keys[1] = left;
  }
};

TEST_F(SliderDrag, DragSetsWholePercentsAndKeepsTheRunnerOnTheBar) {
  SLIDER slider(&bar, &runner);
  slider.fSetPos(500.0f, 100.0f);
  slider.fSetPercent(50.0f);
  EXPECT_FLOAT_EQ(slider.fRunnerX(), 500.0f);

  Mouse(300, 300, 1);  // a press away from the runner starts nothing
  EXPECT_EQ(slider.fUpdate(), 0);
  EXPECT_FALSE(slider.fDragging());
  Mouse(300, 300, -1);
  EXPECT_EQ(slider.fUpdate(), 0) << "a release without a drag ends nothing";

  Mouse(505, 110, 1);
  EXPECT_EQ(slider.fUpdate(), 0);
  EXPECT_TRUE(slider.fDragging());
  struct ROW {
    int mouseX;
    float runnerX, percent;
  };
  const ROW rows[] = {{560, 560.0f, 75.0f}, {561, 561.0f, 75.0f}, {0, 394.0f, 5.0f}, {2000, 606.0f, 94.0f}};
  for (const ROW& row : rows) {
    Mouse(row.mouseX, 110, 2);
    EXPECT_EQ(slider.fUpdate(), 0);
    EXPECT_FLOAT_EQ(slider.fRunnerX(), row.runnerX) << row.mouseX;
    EXPECT_FLOAT_EQ(slider.fGetPercent(), row.percent) << row.mouseX;
  }
  Mouse(2000, 110, -1);
  EXPECT_EQ(slider.fUpdate(), 1) << "the step the drag ends";
  EXPECT_FALSE(slider.fDragging());
  // The left end is 5 %, which OK stores as silence; stored 0 % puts the
  // runner's centre on the bar's end.
  EXPECT_FLOAT_EQ(fVolumeFromPercent(5.0f), 0.0f);
  slider.fSetPercent(0.0f);
  EXPECT_FLOAT_EQ(slider.fRunnerX(), 380.0f);
}

TEST_F(ShellFixture, EscapeClosesTheOptionsAndKeepsAndSavesTheChanges) {
  LoadManager();
  MAHJONG_GAME_MANAGER& m = *manager;
  ASSERT_TRUE(m.CreatePlayer(u"Ada"));
  m.player->fullScreen = false;
  m.player->tileSet = "7";  // not a set tiles.xml has (there is no tiles.xml here)
  m.SetUpSettings();
  m.OpenOptionsPanel();
  ASSERT_TRUE(m.optionsOpen);
  Steps(m, 40);  // slid in
  ASSERT_FALSE(m.optionsPanel.slide.active);
  EXPECT_FLOAT_EQ(m.optionsPanel.y, 384.0f);

  ASSERT_NE(m.optionsPanel.soundSlider, nullptr);
  m.optionsPanel.soundSlider->fSetPercent(3.0f);
  m.optionsPanel.musicSlider->fSetPercent(95.0f);
  m.optionsPanel.fullScreenBox->fSetState(KETEC::BTN_SELECTED);
  m.optionsPanel.cursorBox->fSetState(KETEC::BTN_NORMAL);
  Release(27);
  m.fUpdate();
  Steps(m, 40);
  EXPECT_FALSE(m.optionsOpen) << "slid away and closed";
  EXPECT_FLOAT_EQ(m.player->soundVolume, 0.0f);
  EXPECT_FLOAT_EQ(m.player->musicVolume, 1.0f);
  EXPECT_TRUE(m.player->fullScreen);
  EXPECT_FALSE(m.player->customCursor);
  EXPECT_EQ(m.player->tileSet, "7") << "with no tile list the stored name stays";

  // The save file holds the same.
  PLAYER_PROFILE saved(m.savePath, u"Ada");
  EXPECT_FLOAT_EQ(saved.soundVolume, 0.0f);
  EXPECT_FLOAT_EQ(saved.musicVolume, 1.0f);
  EXPECT_TRUE(saved.fullScreen);
  EXPECT_FALSE(saved.customCursor);

  // Shown again, the sliders sit inside the range a drag reaches.
  m.SetUpSettings();
  EXPECT_FLOAT_EQ(m.optionsPanel.soundSlider->fGetPercent(), 8.0f);
  EXPECT_FLOAT_EQ(m.optionsPanel.musicSlider->fGetPercent(), 90.0f);
  EXPECT_TRUE(m.optionsPanel.fullScreenBox->fIsChecked());
}
