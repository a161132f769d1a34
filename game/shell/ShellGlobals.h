#pragma once
// Values the whole game shell shares.
#include <string>

#include "math/KS_POINT.h"

namespace KOR {
class KC_LOCALIZATION_MANAGER;
}

// Seconds of every screen fade, panel slide and message-box fade of the
// game shell; read from fx_params.xml while the game manager loads.
extern float fade_in_out_time;

// The logical window size: the game service's resolution, or 1024 x 768
// when no game service runs (tests).
KOR::KS_POINT fShellWindowSize();

// The game's texts, for the modules that have no game manager at hand
// (trophies); the game manager sets it when it reads its texts.
extern KOR::KC_LOCALIZATION_MANAGER* game_loc_manager;

// The language the command line asks for (--lang CODE); empty: the
// desktop's locale chooses.
extern std::string game_language;
