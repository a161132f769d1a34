#pragma once
// What a message box is asking or telling. The owner shows a box with one of
// these and, when the box answers, acts on the id it stored: never on the
// text, which changes with the language (and two questions may read alike).
// A screen that needs a new question adds its id here.
enum MSG_QUESTION {
  msg_none,                // nothing shown
  msg_want2quit,           // level play: back to the main menu?
  msg_restartlevel,        // level play: restart the level?
  msg_level_fail,          // level play: no pair left, the level is lost
  msg_no_moves_but_bonus,  // level play: no pair left, the shuffle bonus helps
  msg_quit_game,           // title: leave the game?
  msg_rank2low,            // pack screen: rank too low for the pack
  msg_lastlevelpack,       // pack screen: finish the previous pack first
  msg_start_panel,         // start panel notice
  msg_trophy,              // a trophy is announced
  msg_new_player,          // player selection: type a new name
  msg_delete_player,       // player selection: delete the player?
  msg_first_player,        // title: no player yet, type a name
  msg_save_failed,         // a save of the player failed (told once; the progress stays in memory)
  MSG_QUESTION_COUNT
};
