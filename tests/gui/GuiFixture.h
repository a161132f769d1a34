#pragma once
// Widgets driven without a display: the input module's key counters and
// mouse position are set directly, a step ends as the main loop ends it,
// and textures are bare records of a size (nothing is ever drawn).
#include <gtest/gtest.h>

#include <vector>

#include "core/KS_EVENT.h"
#include "core/KorGlobals.h"
#include "input/KC_INPUT.h"
#include "render/KC_SPRITE.h"
#include "render/KS_TEXTURE.h"

namespace gui_test {

constexpr int LEFT = 1;
constexpr int RIGHT = 2;

// Arguments the test callbacks were run with, in order.
inline std::vector<KOR::KU_EVENT_ARG>& calls() {
  static std::vector<KOR::KU_EVENT_ARG> list;
  return list;
}

inline KOR::KU_EVENT_ARG record(KOR::KU_EVENT_ARG argument) {
  calls().push_back(argument);
  return 0;
}

class GuiStep : public ::testing::Test {
 protected:
  void SetUp() override { calls().clear(); }
  void TearDown() override {
    for (KOR::KS_EVENT* e : events) delete e;
  }

  void mouse(int x, int y) { input.mouse.current = KOR::KS_POINT(x, y); }
  void press(int key) { input.keys[key] = 1; }
  void release(int key) { input.keys[key] = -1; }
  // The end of an update step: pressed keys count on as held, released
  // ones go back to up.
  void endStep() { input.fUpdate(); }
  // A callback that records its argument; freed with the fixture.
  KOR::KS_EVENT* recorder(const char* name) {
    events.push_back(KOR::fCreateEvent(record, name, 0));
    return events.back();
  }
  // The frame of a five-frame strip a sprite shows, from its texture
  // coordinates.
  static int frameOf(const KOR::KC_SPRITE* sprite, int frames = 5) {
    const float u = const_cast<KOR::KC_SPRITE*>(sprite)->fGetRaster()[0]->u;
    return static_cast<int>(u * static_cast<float>(frames) + 0.5f);
  }

  KOR::KC_INPUT input;
  KOR::KS_TEXTURE strip{0, 500, 100};  // five frames of 100 x 100
  std::vector<KOR::KS_EVENT*> events;
};

}  // namespace gui_test
