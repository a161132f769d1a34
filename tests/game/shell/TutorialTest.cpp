// The ten tutorial steps driven through the manager on the shipped first
// level, dealt with many seeds: at every pair step exactly the marked pair
// is free and it is of the kind the message names; the steps that wait for
// one more pair wait for it, or move on once no such pair is left; every
// deal ends the tutorial, past its last step or with the level won, and
// that clears the player's flag.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numeric>

#include "ShellFixture.h"
#include "board/BoardGlobals.h"
#include "board/MAHJONG_CHIP.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"
#include "datagen/FileIO.h"
#include "datagen/LevelParser.h"
#include "datagen/LevelStep.h"
#include "shell/TutorialSteps.h"

namespace {

const std::filesystem::path kData = KOR_SOURCE_DATA;

std::vector<MAHJONG_CHIP*> fFree(const MAHJONG_LAYOUT& board) {
  std::vector<MAHJONG_CHIP*> free;
  for (MAHJONG_CHIP* tile : board.chips) {
    if (tile->IsFree()) free.push_back(tile);
  }
  return free;
}

void fRemove(MAHJONG_LAYOUT& board, MAHJONG_CHIP* a, MAHJONG_CHIP* b) {
  for (MAHJONG_CHIP* tile : {a, b}) {
    board.chips.erase(std::find(board.chips.begin(), board.chips.end(), tile));
    delete tile;
  }
  board.fCheckIsFreeForAll();
}

// A pair a player might take while the band is away: when another pair is
// free, no tile of a kind a later step shows, nor a partner of one.
bool fNeededLater(const MAHJONG_LAYOUT& board, const MAHJONG_CHIP* tile, int step) {
  for (int later = step + 1; later <= kTutorialSteps; ++later) {
    const TUTORIAL_KIND kind = fTutorialKind(later);
    if (kind == TUTORIAL_KIND::none || kind == TUTORIAL_KIND::any) continue;
    if (fTutorialQualifies(tile, kind)) return true;
    for (const MAHJONG_CHIP* other : board.chips) {
      if (fTutorialQualifies(other, kind) && other->IsPairFor(tile)) return true;
    }
  }
  return false;
}

TUTORIAL_PAIR fWaitingPair(MAHJONG_LAYOUT& board, int step) {
  std::vector<MAHJONG_CHIP*> others;
  for (MAHJONG_CHIP* tile : board.chips) {
    if (!fNeededLater(board, tile, step)) others.push_back(tile);
  }
  TUTORIAL_PAIR pair = fTutorialPair(others, TUTORIAL_KIND::any);
  return pair.found() ? pair : fTutorialPair(board.chips, TUTORIAL_KIND::any);
}

class Tutorial : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    pugi::xml_document tiles;
    ASSERT_TRUE(tiles.load_file((kData / "config" / "tiles.xml").c_str()));
    MAHJONG_LAYOUT::fLoadChipGeometry(&tiles, "2");
    std::string text;
    ASSERT_TRUE(datagen::ReadFile((kData / "levels" / "pk1" / "lv01.txt").string(), text));
    datagen::Diagnostics diag;
    diag.SetQuiet(true);
    level.pack = 1;
    level.number = 1;
    ASSERT_TRUE(datagen::LevelParser::Parse(text, level, diag));
    ASSERT_TRUE(levelDoc.load_string(datagen::LevelStep::ToXml(level).c_str()));
    LoadManager();
    ASSERT_TRUE(manager->CreatePlayer(u"Ada"));
  }
  void TearDown() override {
    KOR::kcRANDOM = nullptr;
    ShellFixture::TearDown();
  }
  // Steps until the band has stopped moving, noting every step shown.
  void Settle() {
    for (int i = 0; i < 200 && manager->tutorial.bandSlide.running; ++i) {
      manager->UpdateTutorial(false);
      Note();
    }
  }
  // A pair taken; with the last gold tile gone the level is won and the
  // end panel comes.
  void Take(MAHJONG_CHIP* a, MAHJONG_CHIP* b) {
    fRemove(*manager->board, a, b);
    const auto& chips = manager->board->chips;
    if (std::none_of(chips.begin(), chips.end(), [](const MAHJONG_CHIP* c) { return c->special; })) {
      manager->currentScreen = END_LEVEL_SCREEN;
      ++won;
    }
    manager->UpdateTutorial(true);
    Note();
  }
  int won = 0;
  void Note() {
    if (seen.empty() || seen.back() != manager->tutorial.step) seen.push_back(manager->tutorial.step);
  }
  std::vector<int> seen;

  datagen::LevelDesign level;
  pugi::xml_document levelDoc;
};

}  // namespace

TEST_F(Tutorial, EveryDealOfTheFirstLevelRunsTheTutorialToItsEndMarkingOnlyItsPairs) {
  MAHJONG_GAME_MANAGER& m = *manager;
  constexpr uint32_t kDeals = 100;
  int finished = 0;
  int allSteps = 0;
  int allMarked = 0;
  testing::internal::CaptureStdout();  // the board and the tutorial log every step
  for (uint32_t seed = 0; seed < kDeals; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    KOR::KC_RANDOM random(seed);
    KOR::kcRANDOM = &random;
    delete m.board;
    m.board = new MAHJONG_LAYOUT(false);
    m.board->LoadFromXML(level.ResourceName(), &levelDoc);
    std::memset(tilescounter, 0, sizeof tilescounter);
    m.board->BuildPath(false);
    m.board->fCheckIsFreeForAll();
    m.player->tutorialShow = true;
    m.currentScreen = START_LEVEL_SCREEN;

    m.LoadTutorial();
    m.NextTutMessage();  // the start screen shows step 1
    Settle();
    if (m.tutorial.step != 1) {
      ADD_FAILURE() << "the start screen shows step 1";
      break;
    }
    m.currentScreen = GAME_SCREEN;  // OK on the start panel: play begins
    seen = {1};
    bool marked = true;
    for (int guard = 0; guard < 400 && m.tutorial.running; ++guard) {
      Settle();
      const int step = m.tutorial.step;
      const TUTORIAL_KIND kind = fTutorialKind(step);
      const bool shown = m.tutorial.bandY <= 768.0f;
      const bool unmarked = shown && kind != TUTORIAL_KIND::none && m.tutorial.framePositions.empty();
      if (unmarked) {
        // A step shown once no pair of its kind is left marks nothing and
        // keeps every tile free.
        marked = false;
        EXPECT_TRUE(fTutorialPairGone(m.board->chips, kind)) << "step " << step;
        EXPECT_TRUE(m.tutorial.arrowTargets.empty()) << "step " << step;
      }
      if (!shown || unmarked) {
        // Waiting for one more pair: a plain one is taken.
        const TUTORIAL_PAIR pair = fWaitingPair(*m.board, step);
        if (!pair.found()) {
          // The marked pairs are not the deal's own order, so a board can
          // run out of pairs; the game then offers the shuffle bonus.
          if (m.board->chips.empty()) break;
          m.board->BuildPath(true);
          m.board->fCheckIsFreeForAll();
          continue;
        }
        Take(pair.a, pair.b);
        continue;
      }
      if (kind != TUTORIAL_KIND::none) {
        const std::vector<MAHJONG_CHIP*> free = fFree(*m.board);
        if (free.size() != 2u) {
          ADD_FAILURE() << free.size() << " tiles free at step " << step;
          break;
        }
        EXPECT_TRUE(fTutorialQualifies(free[0], kind) || fTutorialQualifies(free[1], kind)) << "step " << step;
        EXPECT_TRUE(free[0]->IsPairFor(free[1])) << "step " << step;
        if (kind == TUTORIAL_KIND::flowers || kind == TUTORIAL_KIND::seasons) {
          EXPECT_TRUE(fTutorialQualifies(free[0], kind) && fTutorialQualifies(free[1], kind));
          EXPECT_NE(free[0]->type, free[1]->type) << "two different pictures of the group";
        }
        EXPECT_EQ(m.tutorial.framePositions.size(), 2u);
        Take(free[0], free[1]);
      } else {
        if (step == 3 || step == 7) {
          EXPECT_TRUE(fFree(*m.board).empty()) << "nothing can be taken at step " << step;
        }
        m.HideTut();  // the ability, the bonus, or simply the band's time
        m.board->fCheckIsFreeForAll();
      }
      Note();
    }
    // Every deal reaches the end, past the last step or by the level won,
    // and that clears the player's flag; the steps come in order, none
    // skipped.
    EXPECT_FALSE(m.tutorial.running);
    EXPECT_FALSE(m.player->tutorialShow);
    std::vector<int> inOrder(seen.size());
    std::iota(inOrder.begin(), inOrder.end(), 1);
    EXPECT_EQ(seen, inOrder);
    if (!m.tutorial.running) ++finished;
    if (seen.size() > kTutorialSteps) {
      ++allSteps;
      if (marked) ++allMarked;
    }
  }
  testing::internal::GetCapturedStdout();
  // Every deal ends the tutorial; how many show all ten steps before the
  // level is won, and on how many of those every pair step found its pair,
  // for a player who keeps the groups the later messages need (10 of 40
  // showed all ten when a waiting step waited for a kind that was gone).
  EXPECT_EQ(finished, static_cast<int>(kDeals));
  std::cerr << "tutorial ended on " << finished << " of " << kDeals << " deals (" << won
            << " by the level won), all ten steps shown on " << allSteps << ", every pair marked on " << allMarked
            << "\n";
}

TEST(TutorialSteps, TheFrameOverATileSitsByItsLevel) {
  const int saved[2] = {_chip_offset_x, _chip_offset_y};
  _chip_offset_x = 5;
  _chip_offset_y = 6;
  MAHJONG_CHIP tile(nullptr, KOR::KS_VECTOR2(100.0f, 200.0f), 2, false, false);
  const TUTORIAL_POINT at = fTileFramePos(&tile);
  EXPECT_FLOAT_EQ(at.x, 110.0f);
  EXPECT_FLOAT_EQ(at.y, 200.0f - 18.0f);
  _chip_offset_x = saved[0];
  _chip_offset_y = saved[1];
}

TEST(TutorialSteps, FlowersAndSeasonsAreNamedAsTheirPicturesDrawThem) {
  // The pictures: 34-37 flowers, 38-41 seasons; step 5 names flowers and
  // step 6 seasons, as the help page does.
  EXPECT_EQ(fTutorialKind(5), TUTORIAL_KIND::flowers);
  EXPECT_EQ(fTutorialKind(6), TUTORIAL_KIND::seasons);
  for (int type = 34; type <= 37; ++type) EXPECT_TRUE(fIsFlowerPicture(type) && !fIsSeasonPicture(type));
  for (int type = 38; type <= 41; ++type) EXPECT_TRUE(fIsSeasonPicture(type) && !fIsFlowerPicture(type));
  EXPECT_FALSE(fIsFlowerPicture(33) || fIsSeasonPicture(42));
}

namespace {

struct TILE {
  int type;
  bool bonus = false;
  bool special = false;
  bool free = true;
  bool removing = false;
};

struct WAITING_CASE {
  const char* what;
  int step;
  std::vector<TILE> tiles;
  bool ready;
  bool gone;
};

}  // namespace

TEST(TutorialSteps, AWaitingStepMovesOnWhenItsPairIsFreeOrGoneForGood) {
  const WAITING_CASE cases[] = {
      {"flowers: one picture left", 4, {{34}, {34}}, false, true},
      {"flowers: two pictures, one blocked", 4, {{34}, {35, false, false, false}}, false, false},
      {"flowers: two pictures free", 4, {{34}, {35}}, true, false},
      {"flowers: the other picture flying away", 4, {{34}, {35, false, false, true, true}}, false, true},
      {"seasons: none left", 5, {{34}, {35}, {3}, {3}}, false, true},
      {"bonus: the last one tried has no partner, another has", 7, {{5, true}, {5}, {7, true}, {7, false, false, false}},
       true, false},
      {"bonus: no partner left", 7, {{7, true}, {8}}, false, true},
      {"gold: partner blocked", 8, {{9, false, true}, {9, false, false, false}}, false, false},
      {"gold: the only one flying away", 8, {{9, false, true, true, true}, {9}}, false, true},
      {"a step that waits for no pair", 2, {}, false, false},
  };
  for (const WAITING_CASE& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::unique_ptr<MAHJONG_CHIP>> owned;
    std::vector<MAHJONG_CHIP*> tiles;
    for (const TILE& t : c.tiles) {
      const KOR::KS_VECTOR2 at(100.0f * static_cast<float>(owned.size()), 0.0f);
      owned.push_back(std::make_unique<MAHJONG_CHIP>(nullptr, at, 0, t.bonus, t.special));
      owned.back()->type = t.type;
      owned.back()->bFree = t.free;
      owned.back()->removing = t.removing;
      tiles.push_back(owned.back().get());
    }
    EXPECT_EQ(fNextTutorialPairReady(tiles, c.step), c.ready);
    EXPECT_EQ(fNextTutorialPairGone(tiles, c.step), c.gone);
  }
}
