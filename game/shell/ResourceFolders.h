/*
 * Folder prefixes of resource names, each ending in a slash, so a path is a prefix joined to a
 * file name, as with res_surfaces plus "black_mask.png". Being inline constexpr, each prefix has
 * one definition shared by every file that includes this header.
 */
#pragma once
// Folder prefixes of resource names, shared by every screen of the game.

inline constexpr const char* res_btns = "data/buttons/";
inline constexpr const char* res_labels = "data/buttons/labels/";
// These nest: res_labels_small lies inside res_labels, which lies inside res_btns.
inline constexpr const char* res_labels_small = "data/buttons/labels/small/";
inline constexpr const char* res_btns_small = "data/buttons/small/";
inline constexpr const char* res_game_gui = "data/buttons/game_gui/";
inline constexpr const char* res_leftpanel = "data/buttons/leftpanel/";
inline constexpr const char* res_msgbox = "data/buttons/msgbox/";
inline constexpr const char* res_editor = "data/editor/";
inline constexpr const char* res_fonts = "data/fonts/";
inline constexpr const char* res_surfaces = "data/surfaces/";
inline constexpr const char* res_gamescreen = "data/surfaces/gamescreen/";
inline constexpr const char* res_leftpanel_surf = "data/surfaces/leftpanel/";
inline constexpr const char* res_levelbtn = "data/surfaces/levelbtn/";
inline constexpr const char* res_packbtn = "data/surfaces/Packbtn/";
inline constexpr const char* res_options = "data/surfaces/options/";
inline constexpr const char* res_bgnd = "data/surfaces/bgnd/";
inline constexpr const char* res_trophies = "data/trophies/";
inline constexpr const char* res_tiles = "data/tiles/";
// These two lead to XML data for config and levels rather than to pictures.
inline constexpr const char* res_config = "XML/config/";
inline constexpr const char* res_levels = "XML/levels/";
