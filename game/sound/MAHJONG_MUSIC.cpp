#include "sound/MAHJONG_MUSIC.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>

#include "audio/KC_SOUND.h"
#include "core/KorGlobals.h"
#include "service/KC_GAME.h"
#include "shell/PackPasswords.h"
#include "sound/MAHJONG_SOUNDS.h"

using KOR::kcGAME;

MAHJONG_MUSIC::MAHJONG_MUSIC(const char* fileName) {
  // After the effects bank this opening is refused by the loader and changes nothing.
  if (kcGAME) kcGAME->fResOpen(MAHJONG_SOUNDS::kAudioPack, fPackPassword(MAHJONG_SOUNDS::kAudioPack));
  currentSound = nullptr;
  if (fileName != nullptr && *fileName != '\0') {
    // A missing playlist leaves the player without tracks: every operation
    // then does nothing.
    if (pugi::xml_document* playlist = kcGAME ? kcGAME->fResGetXmlDocument(fileName) : nullptr) {
      for (pugi::xml_node track = playlist->child("MUSIC").child("first_track"); track;
           track = track.next_sibling()) {
        if (track.type() == pugi::node_element) LoadTrack(track.attribute("file").as_string(), kTrackBuffers, true);
      }
    }
  } else {
    for (const char* name : {"track01.ogg", "track02.ogg", "track03.ogg", "track04.ogg"})
      LoadTrack(name, kTrackBuffers, true);
  }
  played.assign(tracks.size(), 0);
  currentIndex = 0;
  StartTrack(0);
}

void MAHJONG_MUSIC::LoadTrack(const std::string& name, int bufferCount, bool streamed) {
  if (kcGAME == nullptr) return;
  kcGAME->fResLoadByteBuffer(name);
  if (KOR::KC_SOUND* sound = kcGAME->fResGetSound(name, bufferCount, streamed)) tracks.push_back(sound);
}

void MAHJONG_MUSIC::StartTrack(int index) {
  if (index < 0 || index >= static_cast<int>(tracks.size())) return;
  if (currentSound != nullptr && currentSound->fIsPlaying()) currentSound->fStop();
  tracks[index]->fReplay();
  currentIndex = index;
  currentSound = tracks[index];
  musicOn = true;
}

void MAHJONG_MUSIC::Start() {
  if (tracks.empty()) return;
  // The shuffle draws from the first four tracks, or from all of a shorter
  // playlist.
  const int count = std::min(kShuffled, static_cast<int>(tracks.size()));
  int index = 0;
  if (count > 1) {
    // A new round once no track is left to choose: all have played, or the
    // only one left is the current track (started directly, so never marked).
    bool left = false;
    for (int i = 0; i < count; ++i) left = left || (played[i] == 0 && i != currentIndex);
    if (!left) std::fill(played.begin(), played.begin() + count, 0);
    do {
      index = std::rand() % count;
    } while (index == currentIndex || played[index] == 1);
  }
  currentIndex = index;
  tracks[index]->fReplay();
  played[index] = 1;
  musicOn = true;
  currentSound = tracks[index];
}

void MAHJONG_MUSIC::Update() {
  if (tracks.empty() || !musicOn) return;
  if (currentSound == nullptr || !currentSound->fIsPlaying()) Start();
}

void MAHJONG_MUSIC::Pause() {
  if (currentSound != nullptr) {
    if (musicOn) currentSound->fPause();
    else currentSound->fPlay();
  }
  musicOn = !musicOn;
}

void MAHJONG_MUSIC::Stop() {
  if (currentSound != nullptr) currentSound->fStop();
  musicOn = false;
}

void MAHJONG_MUSIC::SetVolume(float volume) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  for (KOR::KC_SOUND* track : tracks) track->fSetGain(volume);
}
