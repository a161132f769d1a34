#pragma once
// The background music: the tracks named in a playlist document (music.xml in
// the "data/audio" pack), streamed, and played one after another in shuffled
// rounds in which each of the first four tracks plays once.
#include <string>
#include <vector>

namespace KOR {
class KC_SOUND;
}

class MAHJONG_MUSIC {
 public:
  static constexpr int kTrackBuffers = 4;  // streamed buffers of each track
  static constexpr int kShuffled = 4;      // tracks that take part in the shuffle

  // Opens the audio pack, loads the playlist's tracks (track01.ogg ...
  // track04.ogg without a file name) and starts the first one.
  explicit MAHJONG_MUSIC(const char* fileName);

  // A sound from the named file appended to the tracks when one was made.
  void LoadTrack(const std::string& name, int bufferCount, bool streamed);
  // Stops the current track and restarts track i; nothing for an i outside
  // the list.
  void StartTrack(int index);
  // Plays the next track of the shuffle: never the current one, each of the
  // first four once per round.
  void Start();
  // Starts the next track once the current one has played to its end.
  void Update();
  // Pauses the music, or resumes it where it was.
  void Pause();
  void Stop();
  // Clamped to 0 ... 1, set as the gain of every track.
  void SetVolume(float volume);

  const std::vector<KOR::KC_SOUND*>& fGetTracks() const { return tracks; }
  const std::vector<int>& fGetPlayed() const { return played; }
  KOR::KC_SOUND* fGetCurrentSound() const { return currentSound; }
  int fGetCurrentIndex() const { return currentIndex; }
  bool fIsMusicOn() const { return musicOn; }

 private:
  std::vector<KOR::KC_SOUND*> tracks;     // load order, made and owned by the mixer; default empty
  std::vector<int> played;                // one flag (0 or 1) per track; default empty
  KOR::KC_SOUND* currentSound = nullptr;  // default null
  int currentIndex = 0;                   // default 0
  bool musicOn = false;                   // meant to be playing; false after Stop or while paused; default false
};
