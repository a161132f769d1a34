// ivory-audio-check: measures every sound of the game's audio pack (or the
// Ogg files named) and prints one table row per file: loudness (integrated
// and loudest 400 ms), true peak, DC offset, clipping, the level at the very
// end, where the energy lies, and for tracks how much is new material.
//
//   ivory-audio-check [--resources DIR] [--packs FILE] [--check] [--quick] [FILE.ogg ...]
//
// --check also holds the set to its targets (AudioTargets.h) and exits 1
// when any is missed; --quick leaves out the repeat search of the tracks.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "audiocheck/AudioFigures.h"
#include "audiocheck/AudioPack.h"
#include "audiocheck/AudioTargets.h"
#include "audiocheck/OggDecoder.h"

namespace fs = std::filesystem;
using namespace audiocheck;

namespace {

fs::path ToolFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return fs::current_path();
  path[n] = '\0';
  return fs::path(path).parent_path();
}

int Usage() {
  std::fprintf(stderr, "usage: ivory-audio-check [--resources DIR] [--packs FILE] [--check] [--quick] [FILE.ogg ...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path resources = ToolFolder() / ".." / "game" / "Resources";
  fs::path packs = IVORY_PACKS_FILE;
  bool check = false, quick = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--resources" && i + 1 < argc) resources = argv[++i];
    else if (arg == "--packs" && i + 1 < argc) packs = argv[++i];
    else if (arg == "--check") check = true;
    else if (arg == "--quick") quick = true;
    else if (!arg.empty() && arg[0] != '-') files.push_back(arg);
    else return Usage();
  }

  std::vector<std::pair<std::string, std::string>> entries;
  if (files.empty()) {
    std::string error;
    if (!AudioPack::Read(resources, packs, entries, error)) {
      std::fprintf(stderr, "ivory-audio-check: %s\n", error.c_str());
      return 1;
    }
  }
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "ivory-audio-check: cannot read %s\n", file.c_str());
      return 1;
    }
    entries.emplace_back(fs::path(file).filename().string(),
                         std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }

  std::vector<AudioFigures> rows;
  int broken = 0;
  for (const auto& [name, bytes] : entries) {
    if (fs::path(name).extension() != ".ogg") continue;
    AudioClip clip;
    if (!OggDecoder::Decode(bytes, clip)) {
      std::fprintf(stderr, "ivory-audio-check: %s does not decode as Ogg Vorbis\n", name.c_str());
      ++broken;
      continue;
    }
    rows.push_back(AudioFigures::Measure(name, clip, !quick));
  }
  AudioFigures::PrintTable(rows, stdout);
  if (!check) return broken ? 1 : 0;
  const std::vector<std::string> misses = AudioTargets::Check(rows);
  for (const std::string& m : misses) std::printf("MISS %s\n", m.c_str());
  if (misses.empty() && !broken) std::printf("All %zu sounds are within their targets.\n", rows.size());
  return misses.empty() && !broken ? 0 : 1;
}
