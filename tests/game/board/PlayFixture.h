#pragma once
// A level being played without a window: the board with its menu, an input
// driven the way the message pump drives it, a generator, a player whose
// save goes to a folder of the test's own, and the sounds the board played.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "BoardFixtures.h"
#include "board/BoardConsts.h"
#include "board/BoardResults.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "input/KC_INPUT.h"
#include "progress/PLAYER_PROFILE.h"
#include "support/TestFiles.h"

inline const char* const kBalanceXml =
    R"(<multiplier multi_bonus="1" multi_pair="1" multi_incr_ap="5" multi_time_decr="20"/>
<packs>
  <pack id="1" score_one="7" score_pair="15" score_one_spec="37" score_pair_spec="75" score_all_clickable="0" score_end_level="8" xp1="1" xp2="2" xp3="3"/>
  <pack id="2" score_one="10" score_pair="20" score_one_spec="50" score_pair_spec="100" score_all_clickable="0" score_end_level="10" xp1="1" xp2="2" xp3="3"/>
</packs>
)";

inline const char* const kEffectsXml = R"(<effects>
  <showspecial hide_speed="0.3" hide_layer_delay="0.1" show_speed="0.3" show_delay="0.1"/>
  <show_level_speed_up val="0.5"/>
  <alpha_additive transparency="75"/>
  <show_layers_delay val="0.05"/>
  <highligh_tile_duration val="0.15"/>
  <darken_tiles_duration val="0.4"/>
  <border_alpha_duration val="0.2"/>
  <remove_chip_bezier_durration val="0.6"/>
  <remove_chip_bezier_end val_x="1100" val_y="-120"/>
  <remove_chip_bezier_mid val_x="760" val_y="140"/>
  <pts_delay_time val="0.5"/>
  <pts_fade_time val="0.25"/>
  <pts_height val="60"/>
  <fade_time val="0.15"/>
  <delay_time val="0.1"/>
  <cicles_count val="3"/>
  <incr_to_scale val="1"/>
  <scale_dur val="0.4"/>
  <fade_durr val="0.4"/>
  <flash_delay val="0.6"/>
  <flash_count val="3"/>
</effects>
)";

class PLAY : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDt = KOR::sfDt;
    KOR::sfDt = 1.0f / 60.0f;
    KOR::kcINPUT = &input;
    KOR::kcRANDOM = &random;
    random.fSetSeed(11);
    std::fill(std::begin(tilescounter), std::end(tilescounter), 0);
    fSetBoardSoundPlayer([this](const std::string& name) { sounds.push_back(name); });
    profile.InitNewPlayer(u"Tester");
    profile.filePath = save / "player.xml";
    // The input exists first: the menu's buttons follow its mouse.
    board = std::make_unique<MAHJONG_LAYOUT>(false);
    board->SetPlayer(&profile);
    pugi::xml_document fx;
    fx.load_string(kEffectsXml);
    board->SetUpEffects(&fx);
  }
  void TearDown() override {
    board.reset();
    fSetBoardSoundPlayer(nullptr);
    KOR::kcINPUT = nullptr;
    KOR::kcRANDOM = nullptr;
    KOR::sfDt = savedDt;
  }

  // Loads and starts the level, with the scoring values of kBalanceXml (or
  // the given ones), and lets the slide-in finish.
  void Start(const std::string& xml, const char* balanceXml = kBalanceXml, int pack = 1, int level = 1) {
    fLoadLevel(*board, xml, "XML/levels/pk" + std::to_string(pack) + "lv" + std::to_string(level) + ".xml");
    board->StartGame(pack, level);
    pugi::xml_document doc;
    doc.load_string(balanceXml);
    board->ReadBalanceSetups(&doc);
    for (int i = 0; i < 1000 && board->showSlide.active; ++i) board->UpdateShowRobot();
  }

  // One update step the way the game runs it: the board, its effects and
  // slide, then the end of the input step.
  int Step() {
    const int code = board->fUpdate();
    board->UpdateEffects();
    board->UpdateShowRobot();
    input.fUpdate();
    return code;
  }

  // A click on a tile through the message pump's input: move, press, release.
  int Click(const MAHJONG_CHIP* chip) { return ClickAt(chip->GetBodyPos().x, chip->GetBodyPos().y); }
  int ClickAt(float x, float y) {
    input.fEventMouseMove(static_cast<int>(x), static_cast<int>(y));
    Step();
    input.fEventKeyDown(1);
    Step();
    input.fEventKeyUp(1);
    return Step();
  }
  // Steps until a code other than 0 comes, at most n steps.
  int StepUntilCode(int n) {
    for (int i = 0; i < n; ++i) {
      const int code = Step();
      if (code != board_nothing) return code;
    }
    return board_nothing;
  }
  bool Played(const std::string& name) const {
    return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
  }

  GEOMETRY geometry;
  KOR::KC_INPUT input;
  KOR::KC_RANDOM random{0};
  KOR_TEST::TempFolder save{"board_play"};
  PLAYER_PROFILE profile;
  std::unique_ptr<MAHJONG_LAYOUT> board;
  std::vector<std::string> sounds;
  float savedDt = 0.0f;
};

// Tiles two widths apart on one level: every one is free. Types as given,
// fixed so the deal keeps them.
inline std::vector<TILE_AT> fSpacedRow(const std::vector<std::string>& extras) {
  std::vector<TILE_AT> tiles;
  for (size_t i = 0; i < extras.size(); ++i) {
    tiles.push_back({static_cast<float>(1 + 4 * i), 3.0f, 0, extras[i]});
  }
  return tiles;
}
