#pragma once
// What the scripted player is asked to do (--autoplay PLAN):
//   level    win the level the game starts with (--level pkNlvM), then close
//   packN    from the title: Play (making the first player by typing a name
//            when there is none), the opening comics, then levels 1-20 of
//            pack N each won, then back to the title and out through its
//            quit question
//   random   random but plausible input through every screen for a number of
//            steps (clicks mostly on the buttons a screen polls and on the
//            board's tiles, keys, hostile typed text, focus changes), never
//            confirming the title's quit question; then it closes
#include <string>

struct AUTOPLAY_PLAN {
  enum MODE { none, level, whole_pack, random };
  MODE mode = none;            // default none
  int pack = 1;                // pack mode: 1-6; default 1
  int rate = 20;               // update steps a second while it plays; default 20
  int drawEvery = 1;           // one step in this many is drawn while it plays; default 1 (every step)
  int maxRestarts = 5;         // a level given up after this many restarts; default 5
  std::string playerName = "Robin";  // typed when the game has no player; default "Robin"
  std::string shotFolder;      // a shot of every screen entered goes here; default none
  int steps = 3000;            // random mode: steps played before it closes; default 3000
};

// The plan named by the option's value; false (plan untouched) for a value
// that names none.
bool fParseAutoplayPlan(const std::string& value, AUTOPLAY_PLAN& plan);
