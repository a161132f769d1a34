/*
 * Renders the game's sound into the audio pack: it copies the playlist, renders each effect score
 * to stereo, measures its loudness and encodes it, then renders the trackNN scores on two worker
 * threads. All scores go through one loader that reads, parses and rejects unknown instruments; a
 * failing file is reported and skipped, so the pack lacks only that entry. The mutex guards the
 * shared track index and, in the workers, the notes and the adds to the pack.
 */
#include "datagen/AudioStep.h"

#include <cmath>
#include <mutex>
#include <thread>

#include "datagen/FileIO.h"
#include "datagen/SoundLevel.h"
#include "datagen/Synth.h"

namespace datagen {

// Each name ends in ".ogg"; Build cuts off those four characters to find the score, e.g.
// "error.ogg" is read from data/sounds/error.txt.
const std::vector<std::string>& AudioStep::EffectNames() {
  static const std::vector<std::string> names = {
      "button_click.ogg",  "button_play_click.ogg", "button_level_click.ogg", "button_pack_click.ogg",
      "error.ogg",         "trophie.ogg",           "inc_multiplier.ogg",     "bonus_ready.ogg",
      "use_bonus_shuffle.ogg", "tile_collapse.ogg", "tile_select.ogg",        "level_normal.ogg",
      "level_good.ogg",    "level_excellent.ogg",   "pack_lock_broken.ogg",   "money.ogg"};
  return names;
}

void AudioStep::Build() {
  Diagnostics& diag = gen.Diag();
  const auto& data = gen.Options().data;
  std::mutex lock;

  auto load = [&](const std::filesystem::path& file, Score& score) {
    std::string text;
    if (!ReadFile(file, text)) {
      diag.Error(file.string(), "cannot read");
      return false;
    }
    if (!score.Parse(text, file.string(), diag)) return false;
    for (const ScoreVoice& v : score.voices)
      if (!Synth::KnownInstrument(v.instrument)) {
        diag.Error(file.string(), "unknown instrument \"" + v.instrument + "\"");
        return false;
      }
    return true;
  };

  // The playlist (checked: the game shuffles the first four tracks).
  std::string playlist;
  const auto listFile = data / "music" / "music.xml";
  if (!ReadFile(listFile, playlist)) diag.Error(listFile.string(), "cannot read the playlist");
  else out.Add("music.xml", playlist);

  // Effects take serials from 1000 up and tracks 2000 plus their index, so every encoded stream
  // gets its own serial.
  int serial = 1000;
  for (const std::string& name : EffectNames()) {
    const auto file = data / "sounds" / (name.substr(0, name.size() - 4) + ".txt");
    Score score;
    if (!load(file, score)) continue;
    // Stereo, though centred: the mixer places mono sources in space (away
    // from the listener, and behind), which costs them some 10 dB against
    // the stereo music; stereo sources it plays as they are.
    std::vector<float> stereo = Synth::RenderStereo(score);
    // The measured loudness is used only in the note below.
    const double loudness = SoundLevel::Level(stereo, 2, Synth::kRate, false, score.trim);
    out.Add(name, SoundLevel::Encode(stereo, 2, Synth::kRate, 0.4f, serial++));
    // Frames are floats / 2; e.g. 88200 floats at a rate of 44100 give 44100 frames, 1000 ms.
    gen.Diag().Note("effect " + name + ": " + std::to_string(stereo.size() / 2 * 1000 / Synth::kRate) + " ms, " +
                    std::to_string(static_cast<int>(std::lround(loudness))) + " LUFS");
  }

  // Tracks: every data/music/trackNN.txt, two at a time.
  std::vector<std::filesystem::path> tracks;
  for (const auto& f : ListFiles(data / "music", ".txt"))
    if (f.filename().string().rfind("track", 0) == 0) tracks.push_back(f);
  std::vector<std::thread> workers;
  std::size_t next = 0;
  // Each worker takes the next index under the lock, renders and encodes without it so the two
  // renders overlap, then locks again to note the track and add it to the pack.
  auto work = [&]() {
    for (;;) {
      std::size_t i;
      {
        std::lock_guard<std::mutex> hold(lock);
        if (next >= tracks.size()) return;
        i = next++;
      }
      Score score;
      if (!load(tracks[i], score)) continue;
      std::vector<float> stereo = Synth::RenderStereo(score, gen.Options().musicSeconds);
      SoundLevel::Level(stereo, 2, Synth::kRate, true, score.trim);
      std::string ogg = SoundLevel::Encode(stereo, 2, Synth::kRate, 0.25f, 2000 + static_cast<int>(i));
      std::lock_guard<std::mutex> hold(lock);
      const std::string name = tracks[i].stem().string() + ".ogg";
      diag.Note("music " + name + ": " + std::to_string(stereo.size() / 2 / Synth::kRate) + " s, " +
                std::to_string(ogg.size() / 1024) + " KiB");
      out.Add(name, std::move(ogg));
    }
  };
  // Both threads are joined before Build returns, since the workers use Build's local variables by
  // reference.
  for (int t = 0; t < 2; ++t) workers.emplace_back(work);
  for (std::thread& t : workers) t.join();
}

}  // namespace datagen
