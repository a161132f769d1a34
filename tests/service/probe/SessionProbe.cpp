// A very small game on the engine's real service, loop, window, message pump
// and renderer, for the session tests: every update step it prints what the
// input shows (presses and releases, the mouse, typed characters, focus and
// close), and every frame it draws a picture that follows the random seed,
// the game clock and the mouse, so that shots tell sessions apart.
#include <cstdarg>
#include <cstdio>

#include "core/KC_RANDOM.h"
#include "core/KC_TIMER.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "input/KC_INPUT.h"
#include "render/KC_RENDER.h"
#include "service/KC_GAME.h"
#include "service/SET_ENTRY_POINT.h"

using namespace KOR;

namespace {

uint32_t g_colour = 0;     // drawn from the generator at start
int64_t g_step = 0;        // the update step about to run
KS_POINT g_lastMouse;

// One line in the engine's log, so that the probe's lines and the engine's
// never share a line.
void say(const char* format, ...) {
  char line[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  fLog(line);
}

KU_EVENT_ARG Init(KU_EVENT_ARG) {
  kcGAME->upsLimit = 60;
  kcGAME->fpsLimit = 60;
  kcGAME->fClearColorSet(KS_COLOR(0xFF000000u));
  g_colour = 0xFF000000u | static_cast<uint32_t>(kcRANDOM->fRandomI() & 0xFFFFFF);
  return 0;
}

KU_EVENT_ARG Update(KU_EVENT_ARG) {
  const KC_INPUT* in = kcINPUT;
  for (int key = 0; key < 256; ++key) {
    if (key == 20) continue;  // Shift's echo in the Caps entry
    if (in->keys[key] == 1) say("step %lld press %d", static_cast<long long>(g_step), key);
    if (in->keys[key] == -1) say("step %lld release %d", static_cast<long long>(g_step), key);
  }
  if (in->mouse.current.x != g_lastMouse.x || in->mouse.current.y != g_lastMouse.y) {
    g_lastMouse = in->mouse.current;
    say("step %lld mouse %d %d", static_cast<long long>(g_step), g_lastMouse.x, g_lastMouse.y);
  }
  if (in->typedChar[0] != 0)
    say("step %lld typed %u last %d", static_cast<long long>(g_step), static_cast<unsigned>(in->typedChar[0]),
                in->lastKey);
  ++g_step;
  return 0;
}

KU_EVENT_ARG Render(KU_EVENT_ARG) {
  // A square of the seed's colour that travels with the game clock, and one
  // under the mouse.
  const float t = kcTIMER->total;
  kcRENDER->fRenderPoint(100.0f + 200.0f * t, 300.0f, KS_COLOR(g_colour), 64.0f);
  kcRENDER->fRenderPoint(static_cast<float>(g_lastMouse.x), static_cast<float>(g_lastMouse.y), KS_COLOR(0xFFFFFFFFu),
                         16.0f);
  return 0;
}

KU_EVENT_ARG FocusGet(KU_EVENT_ARG) {
  say("step %lld focus-gained", static_cast<long long>(g_step));
  return 0;
}

KU_EVENT_ARG FocusLost(KU_EVENT_ARG) {
  say("step %lld focus-lost", static_cast<long long>(g_step));
  return 0;
}

KU_EVENT_ARG Close(KU_EVENT_ARG) {
  say("step %lld close", static_cast<long long>(g_step));
  kcGAME->fExit();
  return 0;
}

KU_EVENT_ARG Entry(KU_EVENT_ARG) {
  kcGAME = KC_GAME::fGetGame();
  kcGAME->commandLine.fSetProgram("session-probe", "session-probe 1");
  if (!kcGAME->fReadCommandLine(_siArgCount, _spArgValues)) return 0;
  _eUpdate = fCreateEvent(&Update, nullptr, 0);
  _eRender = fCreateEvent(&Render, nullptr, 0);
  _eInitit = fCreateEvent(&Init, nullptr, 0);
  _eFocusGain = fCreateEvent(&FocusGet, nullptr, 0);
  _eFocusLost = fCreateEvent(&FocusLost, nullptr, 0);
  _eCloseGame = fCreateEvent(&Close, nullptr, 0);
  kcGAME->fInitialise("session probe");
  kcGAME->fRun();
  say("steps %lld clock %.4f", static_cast<long long>(g_step), static_cast<double>(kcTIMER->total));
  return 0;
}

SET_ENTRY_POINT _ep(&Entry);

}  // namespace
