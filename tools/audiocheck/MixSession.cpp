/*
 * Sets OpenAL Soft to write its output to a wave file, then drives the engine's mixer through a
 * list of track segments, firing effect cues on a wall-clock schedule. Meanwhile a second thread
 * keeps calling the mixer's update under lock 1. Run first makes every track (streamed) and effect
 * (static) once, caching each by name, and gives up before anything plays if any cannot be made.
 * Each cue is stamped with the device clock's frame count just before the effect is replayed, so
 * events line up with positions in the written file.
 */
#include "audiocheck/MixSession.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "audio/KC_SOUND.h"
#include "audio/KC_SOUND_MIXER.h"
#include "core/KC_THREAD.h"

namespace audiocheck {

namespace {

// The device's own count of what it has played, in output frames.
std::size_t DeviceFrame() {
  ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
  // Looked up once, on the first call; if the extension is absent, nanoseconds stays 0 and every
  // frame reads 0.
  static auto get = reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device, "alcGetInteger64vSOFT"));
  ALCint rate = 44100;
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  ALCint64SOFT nanoseconds = 0;
  if (get) get(device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
  // Nanoseconds to frames at the device rate: 1.5e9 ns at 44100 Hz gives 66150.
  return static_cast<std::size_t>(static_cast<double>(nanoseconds) * rate / 1e9);
}

}  // namespace

bool MixSession::UseWaveWriter(const std::filesystem::path& folder, const std::filesystem::path& wave) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path conf = folder / "alsoft.conf";
  // The wave driver at 44100 Hz stereo 16-bit writes what WaveFile::Read accepts, at the same rate
  // Run uses to seek tracks.
  std::ofstream(conf) << "[general]\ndrivers = wave\nfrequency = 44100\nchannels = stereo\nsample-type = int16\n"
                      << "[wave]\nfile = " << wave.string() << "\n";
  // The third argument 1 overwrites any existing value; true only when both variables are set.
  return setenv("ALSOFT_CONF", conf.c_str(), 1) == 0 && setenv("ALSOFT_DRIVERS", "wave", 1) == 0;
}

bool MixSession::Run(const std::map<std::string, std::string>& entries, const std::vector<MixSegment>& segments,
                     float volume, std::vector<MixEvent>& events, std::string& error) {
  KOR::KC_SOUND_MIXER mixer;
  if (mixer.fInitialise() != 1) {
    error = "no wave writer device";
    return false;
  }
  // Sounds as the game makes them: effects static (two buffers asked for),
  // tracks streamed in four.
  std::map<std::string, KOR::KC_SOUND*> sounds;
  // A name that was made before returns its cached sound, so a name cued many times shares one
  // source; null for a name not in entries or a sound that is not ready.
  auto make = [&](const std::string& name, bool streamed) -> KOR::KC_SOUND* {
    auto known = sounds.find(name);
    if (known != sounds.end()) return known->second;
    auto entry = entries.find(name);
    if (entry == entries.end()) return nullptr;
    KOR::KC_SOUND* sound = mixer.fGetSound(entry->second.data(), static_cast<int>(entry->second.size()),
                                           streamed ? 4 : 2, streamed);
    if (!sound->fIsReady()) return nullptr;
    sound->fSetGain(volume);
    sounds[name] = sound;
    return sound;
  };
  for (const MixSegment& s : segments) {
    // A failure does not stop the loop; the last failing name is the one reported.
    if (!make(s.track, true)) error = "cannot play " + s.track;
    for (const MixCue& c : s.cues)
      if (!make(c.effect, false)) error = "cannot play " + c.effect;
  }
  if (!error.empty()) return false;

  // The sound thread, as the game service runs it.
  std::atomic<bool> running{true};
  // The feeder updates the mixer about every millisecond, holding lock 1 around each update, until
  // running is cleared.
  std::thread feeder([&] {
    while (running) {
      KOR::KC_THREAD::lock(1);
      mixer.fUpdate();
      KOR::KC_THREAD::unlock(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  using Clock = std::chrono::steady_clock;
  for (const MixSegment& s : segments) {
    KOR::KC_SOUND* track = sounds[s.track];
    // The seek is in frames at 44100 Hz: a seek of 2.5 s goes to frame 110250.
    track->fSeek(static_cast<int64_t>(s.seek * 44100));
    const Clock::time_point start = Clock::now();
    for (const MixCue& c : s.cues) {
      // Each wait is measured from the segment's start rather than from the last cue, so late
      // wakes do not add up.
      std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<long>(c.at * 1e6)));
      // The frame is read before fReplay, so it marks the call, not the moment the sound reaches
      // the output.
      events.push_back({c.effect, DeviceFrame()});
      sounds[c.effect]->fReplay();
    }
    std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<long>(s.seconds * 1e6)));
    track->fStop();
  }
  // The flag is atomic because the feeder thread reads it; join waits for its last update to
  // finish.
  running = false;
  feeder.join();
  return true;
}

}  // namespace audiocheck
