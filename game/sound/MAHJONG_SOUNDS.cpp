/*
 * Loads the sixteen effects from the audio pack into the map the class itself is, keyed by file
 * name, and plays them or sets their gain through that map. Only a constructor called with sound
 * on fills it. Play looks names up with operator[], so any name that is not yet a key gets a null
 * entry that stays silent and that SetVolume skips.
 */
#include "sound/MAHJONG_SOUNDS.h"

#include <algorithm>

#include "audio/KC_SOUND.h"
#include "core/KorGlobals.h"
#include "service/KC_GAME.h"
#include "shell/PackPasswords.h"

using KOR::kcGAME;

const char* const MAHJONG_SOUNDS::kAudioPack = "data/audio";

const char* const MAHJONG_SOUNDS::kEffects[16] = {
    "button_click.ogg",     "button_play_click.ogg", "button_level_click.ogg", "button_pack_click.ogg",
    "error.ogg",            "trophie.ogg",           "inc_multiplier.ogg",     "bonus_ready.ogg",
    "use_bonus_shuffle.ogg", "tile_collapse.ogg",    "tile_select.ogg",        "level_normal.ogg",
    "level_good.ogg",       "level_excellent.ogg",   "pack_lock_broken.ogg",   "money.ogg",
};

MAHJONG_SOUNDS::MAHJONG_SOUNDS(bool soundOn) {
  if (!soundOn || kcGAME == nullptr) return;
  kcGAME->fResOpen(kAudioPack, fPackPassword(kAudioPack));
  for (const char* name : kEffects) LoadSound(name);
}

void MAHJONG_SOUNDS::LoadSound(const std::string& name) {
  if (kcGAME == nullptr) return;
  kcGAME->fResLoadByteBuffer(name);
  // Two buffers are asked for; a static sound uses one whatever the count.
  insert({name, kcGAME->fResGetSound(name, 2, false)});
}

void MAHJONG_SOUNDS::Play(const std::string& name) {
  // operator[] inserts a null entry for an unknown name, so a misspelt effect name adds a key and
  // plays nothing instead of failing.
  KOR::KC_SOUND* sound = (*this)[name];
  if (sound != nullptr) sound->fReplay();
}

void MAHJONG_SOUNDS::SetVolume(float volume) {
  // For example, 1.5 becomes 1 and -0.2 becomes 0; effects whose file failed to load hold null and
  // are passed over.
  volume = std::clamp(volume, 0.0f, 1.0f);
  for (auto& entry : *this) {
    if (entry.second != nullptr) entry.second->fSetGain(volume);
  }
}
