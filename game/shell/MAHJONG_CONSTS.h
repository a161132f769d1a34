#pragma once
// The game's read-only constants: filled once from consts.xml and three
// values of fx_params.xml (both in the "XML/config" pack), plus the cheat
// switch (a file "cheating.txt" in the current directory) and the flag of
// the frame-rate overlay, the only field that changes afterwards.
//
// Nothing here can fail: a missing pack, document, element or attribute
// leaves its value at the default noted beside it.
#include <string>

#include "math/KS_COLOR.h"

namespace pugi {
class xml_document;
}

namespace KOR {
class KC_RESOURCE_LOADER;
}

class MAHJONG_CONSTS {
 public:
  // The game's record, read through the game's resource loader (kcRESOUCES)
  // on the first call; it lives until the process ends.
  static MAHJONG_CONSTS& GetInstance();

  // Reads the record through loader (which may be null): opens "XML/config"
  // with its password, subscribes "XML/config/consts.xml" and
  // "XML/config/fx_params.xml", and looks for cheatFolder + "/cheating.txt".
  MAHJONG_CONSTS(KOR::KC_RESOURCE_LOADER* loader, const std::string& cheatFolder);
  MAHJONG_CONSTS(const MAHJONG_CONSTS&) = delete;
  MAHJONG_CONSTS& operator=(const MAHJONG_CONSTS&) = delete;

  // The reading itself, from documents already loaded (either may be null).
  void fReadConsts(const pugi::xml_document* consts);
  void fReadEffects(const pugi::xml_document* effects);

  // Built in: how far panels are moved off screen before they slide.
  static constexpr int kPanelSlideOffset = -300;

  std::string window_header;                     // window title; default empty
  bool blend_multiply = false;                   // additive trail of removed tiles; default false
  bool show_fps = false;                         // frame-rate overlay (cheat key P); default false
  bool cheat_mode = false;                       // developer cheat keys live; default false
  int lang = 0;                                  // value column of the text table; default 0
  float pack_level_highlight = 0.0f;             // s, one glow fade on the next pack or level; default 0
  float ability_tip_lvl3 = 0.0f;                 // s, auto-hint interval; default 0
  float comics_fadein_speed = 0.0f;              // s, fade-in of each comics picture; default 0
  float remove_chip_bezier_durration = 0.0f;     // s, flight of a removed tile (fx_params.xml); default 0
  float chip_trail_frequency = 0.0f;             // trail sampling of a removed tile (fx_params.xml); default 0
  float chip_trail_length = 0.0f;                // trail length of a removed tile (fx_params.xml); default 0
  float ability_show_tip_flickering = 0.0f;      // s, hint frame flicker; default 0
  float tutorial_flickering = 0.0f;              // s, tutorial frame flicker; default 0
  float storebtn_flickering = 0.0f;              // s, read and kept, used by no screen; default 0
  float pause_fade_in_out = 0.0f;                // s, fade when the board pauses; default 0
  int FPS_LIMIT = 0;                             // frame-rate limit, 0 unlimited; default 0
  int UPS_LIMIT = 0;                             // update-rate limit, 0 unlimited; default 0
  bool SOUND = false;                            // sound effects on; default false
  bool MUSIC = false;                            // music player exists; default false
  KOR::KS_COLOR money_color{0u};                 // colour of money figures; default 0 (transparent black)
  KOR::KS_COLOR golden_color{0u};                // default colour of all text; default 0 (transparent black)
  float trophies_store_header_text_space = 0.0f; // gap under a trophy card's title; default 0
  int panel_slide_offset = kPanelSlideOffset;    // px; default -300
};
