// The board's effects: parameters from fx_params.xml, the two fade robots,
// the twitch of a blocked tile, the slides in and out, and the special-tile
// reveal.
#include <pugixml.hpp>

#include <algorithm>

#include "board/BoardConsts.h"
#include "board/BoardScreen.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "input/KC_INPUT.h"
#include "render/KC_SPRITE.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "scene/KC_BOTS.h"
#include "shell/ResourceFolders.h"

using KOR::fLog;
using KOR::KS_VECTOR2;

// Reads fx_params.xml from the config folder through the resource loader and passes it, or null
// when there is no loader or no file, to the parsing overload. The document is released only
// afterwards, since every value is copied into fields.
void MAHJONG_LAYOUT::SetUpEffects() {
  const std::string name = std::string(res_config) + "fx_params.xml";
  pugi::xml_document* doc = KOR::kcRESOUCES ? KOR::kcRESOUCES->fSubscribeXmlDocument(name) : nullptr;
  SetUpEffects(doc);
  if (doc) KOR::kcRESOUCES->fUnscribeXmlDocument(doc);
}

void MAHJONG_LAYOUT::SetUpEffects(const pugi::xml_document* doc) {
  static const pugi::xml_document empty;
  // A null document is swapped for a static empty one, so every lookup below finds an empty node
  // and pugixml reads each missing attribute as 0: every timing, count and offset becomes 0
  // instead of failing.
  const pugi::xml_node fx = (doc ? *doc : empty).child("effects");
  // Most settings are an element under effects whose number sits in a val attribute; a missing
  // element reads as 0.
  auto val = [&fx](const char* element) { return fx.child(element).attribute("val").as_float(); };

  // UpdateReveal uses the hide pair while layers fade out and the show pair while they fade back
  // in.
  const pugi::xml_node reveal = fx.child("showspecial");
  revealHideFade = reveal.attribute("hide_speed").as_float();
  revealHideHold = reveal.attribute("hide_layer_delay").as_float();
  revealShowFade = reveal.attribute("show_speed").as_float();
  revealShowHold = reveal.attribute("show_delay").as_float();
  slideSpeedUp = val("show_level_speed_up");
  additive_transparency = fx.child("alpha_additive").attribute("transparency").as_int();
  layerDelay = val("show_layers_delay");
  highlightTime = val("highligh_tile_duration");
  darkenTime = val("darken_tiles_duration");
  selectionFadeTime = val("border_alpha_duration");
  // The taken tile's flight: SetUp gets the mid point, the end point and the duration, and
  // UpdateRemoving asks flight.Update for each in-flight tile's position.
  const float flightTime = val("remove_chip_bezier_durration");
  const pugi::xml_node end = fx.child("remove_chip_bezier_end");
  const pugi::xml_node mid = fx.child("remove_chip_bezier_mid");
  flight.SetUp(KS_VECTOR2(mid.attribute("val_x").as_float(), mid.attribute("val_y").as_float()),
               KS_VECTOR2(end.attribute("val_x").as_float(), end.attribute("val_y").as_float()), flightTime);
  pointsHoldTime = val("pts_delay_time");
  pointsFadeTime = val("pts_fade_time");
  pointsRise = static_cast<int>(val("pts_height"));

  // The blur colour is fixed here rather than read from the file, and is set on the sprite only
  // when one exists.
  menu->blurColor = KOR::KS_COLOR(255, 0, 255, 0);
  if (menu->blurSprite) menu->blurSprite->fSetColor(menu->blurColor);
  menu->blinkFade = val("fade_time");
  menu->blinkHold = val("delay_time");
  // Counts are read as floats and truncated, so 3.9 gives 3 cycles.
  menu->blinkCycles = static_cast<int>(val("cicles_count"));
  menu->pulseGrowth = val("incr_to_scale");
  menu->pulseScaleTime = val("scale_dur");
  menu->pulseFadeTime = val("fade_durr");
  menu->pulseDelay = val("flash_delay");
  menu->pulseCountLimit = fx.child("flash_count").attribute("val").as_int();
}

// The two fades and the reveal all advance by the same frame time.
void MAHJONG_LAYOUT::UpdateEffects() {
  overlayFade.Update(KOR::sfDt);
  selectionFade.Update(KOR::sfDt);
  UpdateReveal(KOR::sfDt);
}

// --- twitch of a blocked tile ------------------------------------------------------

void MAHJONG_LAYOUT::fUpdateBots() {
  for (size_t i = 0; i < bots.size();) {
    // A bot whose fUpdate returns -113 is deleted and erased, and i is not advanced, so the bot
    // moved into slot i is still updated in this pass.
    if (bots[i]->fUpdate() == -113) {
      delete bots[i];
      bots.erase(bots.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // Once the last bot is gone the twitch is over; fTwitchUnfreeTile refuses to start while any bot
  // remains.
  if (bots.empty()) twitchTile = nullptr;
}

void MAHJONG_LAYOUT::fTwitchUnfreeTile(MAHJONG_CHIP* chip) {
  // Twitches never stack: while bots run, another click on a blocked tile does nothing.
  // twitchHomeX lets ClearBots put the tile back if the twitch is cut short.
  if (!chip || !bots.empty()) return;
  const float t = 0.01f;
  float* x = &chip->pos.x;
  twitchTile = chip;
  twitchHomeX = chip->pos.x;
  // Five fChangeFloat bots on pos.x whose amounts 1, -2, 2, -2, 1 add up to 0 and whose last
  // arguments run 0, t, 2t, 3t, 4t; an fSleep bot given 10 t and the home x follows.
  bots.push_back(KOR::KC_BOTS::fChangeFloat(x, 1.0f, t, 0.0f, 0.0f));
  bots.push_back(KOR::KC_BOTS::fChangeFloat(x, -2.0f, t, 0.0f, t));
  bots.push_back(KOR::KC_BOTS::fChangeFloat(x, 2.0f, t, 0.0f, 2.0f * t));
  bots.push_back(KOR::KC_BOTS::fChangeFloat(x, -2.0f, t, 0.0f, 3.0f * t));
  bots.push_back(KOR::KC_BOTS::fChangeFloat(x, 1.0f, t, 0.0f, 4.0f * t));
  bots.push_back(KOR::KC_BOTS::fSleep(x, nullptr, 10.0f * t, chip->pos.x));
}

// Drops every bot at once. The twitched tile goes back to its home x unless it is the tile passed
// as dying, which is not written. StartGame passes null, so a twitched tile is always restored
// there.
void MAHJONG_LAYOUT::ClearBots(const MAHJONG_CHIP* dying) {
  for (KOR::KC_BASE* bot : bots) delete bot;
  bots.clear();
  if (twitchTile && twitchTile != dying) twitchTile->pos.x = twitchHomeX;
  twitchTile = nullptr;
}

// --- fades ----------------------------------------------------------------------------

void MAHJONG_LAYOUT::DarkenTiles(bool on) {
  fLog(std::string("darken tiles ") + (on ? "1" : "0"));
  overlayFade.Start(spriteOverlay.get(), darkenTime, on);
}

void MAHJONG_LAYOUT::fStartPauseFade(bool open) {
  menu->SwitchShowMenu(open);
  overlayFade.Start(spriteDimming.get(), board_consts.pause_fade_in_out, open);
}

// --- slides ------------------------------------------------------------------------------

void MAHJONG_LAYOUT::MoveChipsY(const CHIPS& list, float dy) {
  for (MAHJONG_CHIP* chip : list) {
    chip->pos.y += dy;
    chip->homePos.y += dy;
  }
}

void MAHJONG_LAYOUT::StartShowLevel() {
  layerDelayTimer = 0.0f;
  hideSlide.Stop();
  const float h = static_cast<float>(fBoardScreenSize().y);
  for (MAHJONG_CHIP* chip : chips) {
    // Each tile is lifted one screen height, or two if it sits below the screen as after a hide
    // slide. With h 768, a tile at 300 hidden to 1068 is lifted 1536 to -468, and the show slide
    // of 768 brings it back to 300.
    const float lift = chip->pos.y > h ? 2.0f * h : h;
    chip->pos.y -= lift;
    chip->homePos.y -= lift;
  }
  // Layers slide in one at a time, from layer 0 up to topLevel.
  slideLevel = 0;
  // Nothing to slide: the slide is over before it starts.
  if (chips.empty()) {
    showSlide.Stop();
    speedup = 0.0f;
    return;
  }
  // The slides move the tiles by the distance covered, never to a tile's
  // place: a taken tile still in flight keeps its own path, and a slide
  // steered by it would carry the others off the screen.
  slideMoved = 0.0f;
  showSlide.Start(0.0f, h, show_level_time);
}

void MAHJONG_LAYOUT::UpdateShowRobot() {
  if (!showSlide.active) return;
  if (chips.empty()) {
    showSlide.Stop();
    speedup = 0.0f;
    return;
  }
  // A left click during the slide sets speedup, which shortens only the layers started afterwards.
  // With show_level_time 0.5 and show_level_speed_up 0.8, speedup is -0.4 and each later layer
  // takes 0.1.
  if (KOR::kcINPUT && KOR::kcINPUT->fKey(1) == -1) speedup = -slideSpeedUp * show_level_time;
  // Each layer first waits layerDelay, counted in frame time. A layer with no tiles still takes
  // its wait and its slide.
  if (layerDelay > layerDelayTimer) {
    layerDelayTimer += KOR::sfDt;
    return;
  }
  // showSlide.Update gives the distance covered so far; its difference from slideMoved is this
  // step's share, so 300 after 250 moves the layer 50.
  const float step = showSlide.Update(KOR::sfDt) - slideMoved;
  slideMoved += step;
  for (MAHJONG_CHIP* chip : chips) {
    if (chip->level == slideLevel) {
      chip->pos.y += step;
      chip->homePos.y += step;
    }
  }
  if (showSlide.active) return;
  // The next layer restarts the slide from 0 with its own wait. After the top layer, speedup is
  // cleared for the next level.
  if (slideLevel < topLevel) {
    ++slideLevel;
    const float h = static_cast<float>(fBoardScreenSize().y);
    slideMoved = 0.0f;
    showSlide.Start(0.0f, h, show_level_time + speedup);
    layerDelayTimer = 0.0f;
  } else {
    speedup = 0.0f;
  }
}

void MAHJONG_LAYOUT::StartHideRobot() {
  if (chips.empty()) {
    hideSlide.Stop();
    return;
  }
  slideMoved = 0.0f;
  // All tiles move down one screen height over hide_level_time, by distance covered as in the show
  // slide.
  hideSlide.Start(0.0f, static_cast<float>(fBoardScreenSize().y), hide_level_time);
}

// Returns false while the tiles are still sliding out and true once the slide is over, which is
// when a pending shuffle redeals.
bool MAHJONG_LAYOUT::UpdateHideLvlRobot() {
  if (hideSlide.active && chips.empty()) hideSlide.Stop();
  if (hideSlide.active) {
    const float step = hideSlide.Update(KOR::sfDt) - slideMoved;
    slideMoved += step;
    MoveChipsY(chips, step);
    return false;
  }
  if (pendingShuffle) RedealAfterSlide();
  return true;
}

// --- the special-tile reveal ----------------------------------------------------------------

void MAHJONG_LAYOUT::ShowSpecial() {
  revealRunning = true;
  revealShowing = false;
  revealFadeTimer = revealHoldTimer = 0.0f;
  int top = 0;
  // The reveal starts in its hiding phase at the highest layer present, or at 0 when there are no
  // tiles.
  for (const MAHJONG_CHIP* chip : chips) top = std::max(top, chip->level);
  revealLayer = revealTop = top;
}

void MAHJONG_LAYOUT::UpdateReveal(float dt) {
  // Each layer fades for f, then holds for h; the test is <=, so the hold lasts at least one step
  // past h. After that the layer index moves on. Hiding walks down; past layer 0 the phase turns
  // to showing and stops until a click in fUpdate restarts it. Showing walks up past revealTop and
  // ends the reveal.
  if (!revealRunning) return;
  const float f = revealShowing ? revealShowFade : revealHideFade;
  const float h = revealShowing ? revealShowHold : revealHideHold;
  if (revealFadeTimer < f) {
    revealFadeTimer += dt;
  } else if (revealHoldTimer <= h) {
    revealHoldTimer += dt;
  } else {
    revealFadeTimer = revealHoldTimer = 0.0f;
    if (revealShowing) {
      if (++revealLayer > revealTop) revealRunning = revealShowing = false;
    } else if (--revealLayer < 0) {
      revealShowing = true;
      revealRunning = false;
    }
  }
  // A zero fade time shows the layer at once at its end value.
  const float share = f > 0.0f ? std::clamp(revealFadeTimer / f, 0.0f, 1.0f) : 1.0f;
  revealAlpha = static_cast<uint8_t>((revealShowing ? share : 1.0f - share) * 255.0f);
}
