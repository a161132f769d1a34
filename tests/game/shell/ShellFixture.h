#pragma once
// A game manager without window, renderer or packs: every picture is null,
// texts show their keys, and the save file lives in a fresh folder. Input
// and the step time are the test's.
#include <gtest/gtest.h>

#include <memory>

#include "core/KorGlobals.h"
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
