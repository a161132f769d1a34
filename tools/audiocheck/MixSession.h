#pragma once
// Plays the game's sounds through the engine's own mixer (the same sources,
// listener and gains the game sets) into OpenAL Soft's wave writer: a track
// seeked to a chosen point, and effects fired over it. Each effect's place in
// the file is read from the device clock when it is started.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace audiocheck {

struct MixCue {
  double at = 0;       // seconds after the track segment starts; default 0
  std::string effect;  // entry name; default empty
};

struct MixSegment {
  std::string track;         // entry name; default empty
  double seek = 0;           // seconds into the track; default 0
  double seconds = 0;        // how long the segment plays; default 0
  std::vector<MixCue> cues;  // default empty
};

struct MixEvent {
  std::string effect;     // default empty
  std::size_t frame = 0;  // output frame at which it was started (from the device clock); default 0
};

class MixSession {
 public:
  // Points OpenAL Soft at the wave writer; call before anything opens a device.
  static bool UseWaveWriter(const std::filesystem::path& folder, const std::filesystem::path& wave);

  // Plays the segments with both volumes at `volume` (the player's default
  // is 0.5); false with a reason when the mixer or a sound cannot be made.
  static bool Run(const std::map<std::string, std::string>& entries, const std::vector<MixSegment>& segments,
                  float volume, std::vector<MixEvent>& events, std::string& error);
};

}  // namespace audiocheck
