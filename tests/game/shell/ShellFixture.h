#pragma once
// A game manager without window, renderer or packs: every picture is null,
// texts show their keys, and the save file lives in a fresh folder. Input
// and the step time are the test's.
#include <gtest/gtest.h>

#include <memory>

#include "core/KorGlobals.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KC_UI.h"
#include "input/KC_INPUT.h"
#include "progress/PLAYER_PROFILE.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/ShellGlobals.h"
#include "support/TestFiles.h"

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    input = std::make_unique<KOR::KC_INPUT>();
    KOR::kcINPUT = input.get();
    KOR::sfDt = 1.0f / 60.0f;
    fade_in_out_time = 0.5f;
    MAHJONG_CONSTS::GetInstance().cheat_mode = false;
  }
  void TearDown() override {
    manager.reset();
    KOR::kcINPUT = nullptr;
    MAHJONG_CONSTS::GetInstance().cheat_mode = false;
  }

  // A manager loaded through every stage; answers the percentages seen.
  std::vector<int> LoadManager() {
    manager = std::make_unique<MAHJONG_GAME_MANAGER>(nullptr, nullptr, false);
    manager->savePath = folder / "player.xml";
    std::vector<int> seen;
    int percent = 0;
    for (int step = 0; step < 20 && percent < 100; ++step) {
      manager->Initialize(percent);
      seen.push_back(percent);
    }
    // Loading leaves the fade time as fx_params.xml gives it (none here).
    fade_in_out_time = 0.5f;
    return seen;
  }

  // Writes a save file of the ranks, the packs and one player, Ann (who has
  // seen the opening comics; extra attributes of her <player> element may be
  // given), then loads the manager with Ann as its player.
  void LoadWithAnn(float experience = 0.0f, const std::string& levels = "", const std::string& player = "") {
    KOR_TEST::fWriteFile(folder / "player.xml", SaveFileWithAnn(levels, player));
    LoadManager();
    // The manager read the save path it was born with; the profile binds to ours.
    manager->player->LoadFromXML(u"Ann", folder / "player.xml");
    manager->player->experience = experience;
    manager->LoadPacks();
  }
  static std::string SaveFileWithAnn(const std::string& levels, const std::string& player) {
    return R"(<?xml version="1.0"?>
<lastplayer lpname="Ann"/>
<ranks>
	<rank xp="0" title="Candidate"/>
	<rank xp="40" title="Novice"/>
	<rank xp="80" title="Experienced"/>
	<rank xp="120" title="Expert"/>
	<rank xp="160" title="Master"/>
	<rank xp="200" title="Grand Master"/>
</ranks>
<packs>
	<pack id="1" name="Flourishing Lotus" rank="Candidate" price="0"/>
	<pack id="2" name="Golden Shadoof" rank="Novice" price="0"/>
	<pack id="3" name="Bamboo Coppice" rank="Experienced" price="0"/>
	<pack id="4" name="Red Phoenix" rank="Expert" price="0"/>
	<pack id="5" name="Branch of Sakura" rank="Master" price="0"/>
	<pack id="6" name="Azure Dragon" rank="Grand Master" price="0"/>
</packs>
<player name="Ann" seen_start_comics="true" tutorial_show="false" )" +
           player + "><levels " + levels + "/></player>\n";
  }

  // Steps until the screen is current (at most limit steps).
  bool StepsUntil(GAME_STATE screen, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (manager->currentScreen == screen) return true;
      Steps(*manager, 1);
    }
    return manager->currentScreen == screen;
  }

  // A click released over a button: its area made 100 x 100 (no pictures
  // here, so the area starts at the button's point).
  void ReleaseOver(KOR::KC_AUTOBUTTON5* button) {
    ASSERT_NE(button, nullptr);
    button->m_area->m_size = 100.0f;
    button->m_area->m_height = 100.0f;
    const KOR::KS_VECTOR2 at = button->fGetPos();
    input->mouse.current.x = static_cast<int>(at.x) + 10;
    input->mouse.current.y = static_cast<int>(at.y) + 10;
    Release(1);
  }
  // The same as a player's click: pressed over the button in one step,
  // released in the next (a button reports its click on the release).
  void ClickOn(KOR::KC_AUTOBUTTON5* button) {
    ReleaseOver(button);
    ClearKeys();
    input->keys[1] = 1;
    manager->fUpdate();
    Release(1);
    manager->fUpdate();
    ClearKeys();
  }

  // Releases a key this step (its counter reads -1 until cleared).
  void Release(int key) {
    ClearKeys();
    input->keys[key] = -1;
  }
  void ClearKeys() {
    for (int8_t& key : input->keys) key = 0;
  }
  // Runs steps of sfDt with no key down.
  void Steps(MAHJONG_GAME_MANAGER& m, int count) {
    ClearKeys();
    for (int i = 0; i < count; ++i) m.fUpdate();
  }

  KOR_TEST::TempFolder folder{"kor_shell"};
  std::unique_ptr<KOR::KC_INPUT> input;
  std::unique_ptr<MAHJONG_GAME_MANAGER> manager;
};
