#pragma once
// One bonus and one ability of a player. What they do during a level is the
// board's business; the profile only keeps and saves them.

// Bonus ids: 1 "allclickable", 2 "tosschips", 3 "deleteany", 4 "showspec".
struct Bonus {
  int id = 0;           // default 0
  int recover = 0;      // removed pairs needed to recharge; default 0
  int charge = 0;       // pairs counted since the last use, ready at recover; default 0
  int improvement = 0;  // 0..4; default 0
  int set = 0;          // non-zero when placed for use; default 0
};

// Ability ids: 1 "startmult", 2 "xpmult", 3 "fadeunable", 4 "tip".
struct Ability {
  int id = 0;           // default 0
  int improvement = 0;  // default 0
  int set = 0;          // default 0
};
