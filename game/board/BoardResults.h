/*
 * Result codes the board's update hands to the game manager: zero when nothing happened, otherwise
 * one distinct value for each board event or pause-menu choice.
 */
#pragma once
// What the board's update reports to the game manager.
inline constexpr int board_nothing = 0;
inline constexpr int board_pair_removed = 100501;
inline constexpr int board_shuffle_used = 100502;
inline constexpr int board_level_complete = 100503;
inline constexpr int board_menu_options = 100504;
inline constexpr int board_menu_replay = 100505;
inline constexpr int board_menu_tutorials = 100506;
inline constexpr int board_menu_main = -108;
inline constexpr int board_no_moves = 100507;
inline constexpr int board_no_moves_bonus_ready = 100508;
inline constexpr int board_shadowing_toggled = 100512;
