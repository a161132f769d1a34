// ivory-audio-mix: plays each music track through the engine's own mixer at
// the player's default volumes, from its loudest stretch, with the frequent
// effects over it (a tile picked, a pair removed, a button, a run of the
// money counter), records OpenAL Soft's wave output and prints, for every
// effect, its loudness and that of the music around it in the same window.
//
//   ivory-audio-mix [--resources DIR] [--packs FILE] [--track NAME] [--keep FILE.wav] [--check]
//
// --check exits 1 when an effect is less than 3 LU above the music. The
// writer plays in real time: about 8 seconds per track.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "audiocheck/AudioPack.h"
#include "audiocheck/LoudnessMeter.h"
#include "audiocheck/MixAnalysis.h"
#include "audiocheck/MixSession.h"
#include "audiocheck/OggDecoder.h"
#include "audiocheck/WaveFile.h"

namespace fs = std::filesystem;
using namespace audiocheck;

namespace {

constexpr double kMargin = 3.0;     // LU the effects must stand above the music
constexpr float kVolume = 0.5f;     // a new player's sound and music volumes

fs::path ToolFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return fs::current_path();
  path[n] = '\0';
  return fs::path(path).parent_path();
}

// What a player does in a few seconds of a level, and the money counter.
std::vector<MixCue> Cues() {
  std::vector<MixCue> cues = {{1.0, "tile_select.ogg"}, {2.0, "tile_collapse.ogg"}, {3.2, "button_click.ogg"}};
  for (int step = 0; step < 10; ++step) cues.push_back({4.4 + 0.06 * step, "money.ogg"});
  cues.push_back({6.2, "tile_select.ogg"});
  return cues;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path resources = ToolFolder() / ".." / "game" / "Resources";
  fs::path packs = IVORY_PACKS_FILE;
  fs::path keep;
  std::vector<std::string> tracks;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--resources" && i + 1 < argc) resources = argv[++i];
    else if (arg == "--packs" && i + 1 < argc) packs = argv[++i];
    else if (arg == "--track" && i + 1 < argc) tracks.push_back(argv[++i]);
    else if (arg == "--keep" && i + 1 < argc) keep = argv[++i];
    else if (arg == "--check") check = true;
    else {
      std::fprintf(stderr, "usage: ivory-audio-mix [--resources DIR] [--packs FILE] [--track NAME] [--keep FILE.wav] [--check]\n");
      return 2;
    }
  }
  if (tracks.empty()) tracks = {"track01.ogg", "track02.ogg", "track03.ogg", "track04.ogg"};

  // The writer must be chosen before OpenAL first looks at its settings.
  const fs::path folder = fs::temp_directory_path() / ("ivory-audio-mix-" + std::to_string(getpid()));
  const fs::path wave = folder / "mix.wav";
  if (!MixSession::UseWaveWriter(folder, wave)) return 1;

  std::vector<std::pair<std::string, std::string>> list;
  std::string error;
  if (!AudioPack::Read(resources, packs, list, error)) {
    std::fprintf(stderr, "ivory-audio-mix: %s\n", error.c_str());
    return 1;
  }
  const std::map<std::string, std::string> entries(list.begin(), list.end());
  std::map<std::string, AudioClip> effects;
  for (const MixCue& c : Cues()) {
    if (effects.count(c.effect)) continue;
    auto it = entries.find(c.effect);
    if (it == entries.end() || !OggDecoder::Decode(it->second, effects[c.effect])) {
      std::fprintf(stderr, "ivory-audio-mix: cannot decode %s\n", c.effect.c_str());
      return 1;
    }
  }
  std::vector<MixSegment> segments;
  for (const std::string& t : tracks) {
    auto it = entries.find(t);
    AudioClip clip;
    if (it == entries.end() || !OggDecoder::Decode(it->second, clip)) {
      std::fprintf(stderr, "ivory-audio-mix: cannot decode %s\n", t.c_str());
      return 1;
    }
    // Its loudest eight seconds: the hardest place for an effect to be heard.
    const LoudnessMeter meter(clip);
    const double seek = static_cast<double>(meter.MaxWindowStart(8.0, 0.5)) / clip.rate;
    segments.push_back({t, seek, 7.5, Cues()});
  }

  std::vector<MixEvent> events;
  if (!MixSession::Run(entries, segments, kVolume, events, error)) {
    std::fprintf(stderr, "ivory-audio-mix: %s\n", error.c_str());
    fs::remove_all(folder);
    return 1;
  }
  AudioClip mix;
  const bool read = WaveFile::Read(wave, mix);
  if (!keep.empty() && read) fs::copy_file(wave, keep, fs::copy_options::overwrite_existing);
  fs::remove_all(folder);
  if (!read) {
    std::fprintf(stderr, "ivory-audio-mix: the wave writer left no file\n");
    return 1;
  }

  const std::vector<MixFinding> findings = MixAnalysis::Measure(mix, events, effects);
  // The mixer logs each line after a line break: end its last one first.
  std::printf("\n| track | effect | at s | plays | window s | effect LUFS | music LUFS | margin LU | effect 400 ms | music 400 ms | fit | lag ms |\n");
  std::printf("|:---|:---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  int misses = 0;
  std::size_t segment = 0;
  double segmentEnd = 0;
  for (const MixFinding& f : findings) {
    // Segments follow one another; name each finding's track by time.
    while (segment + 1 < segments.size() && f.seconds > segmentEnd + 7.5) {
      segmentEnd += 7.5;
      ++segment;
    }
    const bool miss = f.Margin() < kMargin;
    misses += miss;
    std::printf("| %s | %s | %.2f | %d | %.2f | %.1f | %.1f | %+.1f%s | %.1f | %.1f | %.2f | %.0f |\n", segments[segment].track.c_str(),
                f.effect.c_str(), f.seconds, f.plays, f.window, f.effectLufs, f.musicLufs, f.Margin(), miss ? " MISS" : "",
                f.effect400, f.music400, f.fit, f.lag * 1000);
  }
  if (findings.empty()) {
    std::fprintf(stderr, "ivory-audio-mix: no effect was found in the mix\n");
    return 1;
  }
  return check && misses ? 1 : 0;
}
