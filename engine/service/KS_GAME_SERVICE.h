#pragma once
#include <string>

#include "math/KS_POINT.h"

namespace KOR {

// The game service's run-time settings.
struct KS_GAME_SERVICE {
  bool fullScreen = false;                  // passed to window and renderer on a resolution change; default false
  bool desktopResolution = false;           // full screen uses the desktop size; default false
  bool running = false;                     // the main loop runs while set; default false
  std::string gameName = "Solvara Game";    // window title at creation, settings folder; default "Solvara Game"
  std::string companyName = "Solvara";      // settings folder; default "Solvara"
  KS_POINT systemResolution{0, 0};          // desktop size, filled by fInitialise; default 0, 0
  KS_POINT resolution{1024, 768};           // window and back-buffer size; default 1024, 768
  KS_POINT windowSize{0, 0};                // client size the player gave the window; default 0, 0: the resolution
  int measuredFps = 0;                      // frames drawn in the last measuring window; default 0
  int fpsLimit = 60;                        // 0 means unlimited; default 60
  int measuredUps = 0;                      // update steps in the last measuring window; default 0
  int upsLimit = 0;                         // 0 means unlimited; default 0
};

}  // namespace KOR
