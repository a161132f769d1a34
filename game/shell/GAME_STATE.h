#pragma once
// The screens of the game around the level: which one the game manager
// updates and draws (its current screen) and which one a screen has asked
// for (its requested screen).
enum GAME_STATE {
  GAME_SCREEN,           // level play
  START_COMICS,          // opening comics
  END_COMICS,            // closing comics
  TITLE_SCREEN,          // title with Play, Quit, Players
  SELECT_PLAYER_SCREEN,  // player list over the title
  PACKS_SCREEN,          // the six packs
  TROPHIES_SCREEN,       // trophy shelf
  START_LEVEL_SCREEN,    // board with the start-of-level panel
  END_LEVEL_SCREEN,      // board with the end-of-level panel
  PACK_SCREEN,           // the twenty levels of the current pack
  GAME_STATE_COUNT
};

// The enumerator's name, for log lines.
const char* fGameStateName(int state);
