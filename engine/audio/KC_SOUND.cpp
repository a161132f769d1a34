// One sound.
//   set-up and release ............. fInit, fInitLocked, fRelease
//   playing ......................... fPlay, fPause, fStop, fSeek, fReplay
//   source settings ................. fSetPos, fSetVolume, fSetGain
//   streaming ....................... fUpdate, fPrimeQueue, fEndOfStream, fBufferFill
//   diagnostics ..................... fCheckErrors
#include "audio/KC_SOUND.h"

#include <cmath>

#include <AL/al.h>
#include <AL/alc.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <sstream>

#include "core/KC_THREAD.h"
#include "core/KorLog.h"

namespace KOR {

namespace {

// The sound thread and the main thread share every source: each operation
// that touches one holds engine lock 1 (re-entrant for its holder).
class SoundLock {
 public:
  SoundLock() { KC_THREAD::lock(1); }
  ~SoundLock() { KC_THREAD::unlock(1); }
  SoundLock(const SoundLock&) = delete;
  SoundLock& operator=(const SoundLock&) = delete;
};

// A static sound is decoded whole into memory. Effects last seconds; a
// claimed length past this (about six minutes of 16-bit stereo at 44.1 kHz)
// is a damaged or hostile file, not something to allocate for.
constexpr int64_t kStaticSoundLimit = 64LL * 1024 * 1024;

}  // namespace

KC_SOUND::KC_SOUND() = default;

KC_SOUND::~KC_SOUND() { fRelease(); }

int KC_SOUND::fGetChannels() const { return stream.info ? stream.info->channels : 0; }

// --- set-up and release ----------------------------------------------------------

int KC_SOUND::fInit(const void* data, int length, int count, bool isStreamed) {
  SoundLock hold;
  return fInitLocked(data, length, count, isStreamed);
}

int KC_SOUND::fInitLocked(const void* data, int length, int count, bool isStreamed) {
  fRelease();
  ALCcontext* current = alcGetCurrentContext();
  if (current == nullptr) return kNoContext;
  alGetError();  // an error left by someone else is not this sound's

  bufferCount = count;
  streamed = isStreamed;
  stream.data = static_cast<const unsigned char*>(data);
  stream.length = length > 0 ? length : 0;
  stream.position = 0;
  decoder = std::make_unique<OggVorbis_File>();
  const ov_callbacks callbacks{&KS_SOUND_STREAM::fRead, &KS_SOUND_STREAM::fSeek, &KS_SOUND_STREAM::fClose,
                               &KS_SOUND_STREAM::fTell};
  decoderOpen = data != nullptr && ov_open_callbacks(&stream, decoder.get(), nullptr, 0, callbacks) == 0;
  const int64_t total = decoderOpen ? ov_pcm_total(decoder.get(), -1) : -1;
  if (!decoderOpen || (!streamed && total > kStaticSoundLimit / 4)) {
    fRelease();
    fLog("Bad loaded data sound");
    return kBadData;
  }

  stream.comment = ov_comment(decoder.get(), -1);
  stream.info = ov_info(decoder.get(), -1);
  format = (stream.info != nullptr && stream.info->channels == 1) ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  sampleRate = stream.info != nullptr ? static_cast<int>(stream.info->rate) : 0;
  alGenSources(1, &source);
  if (fCheckErrors(1)) {
    // Every source of the device is taken: this sound stays silent.
    source = 0;
    fRelease();
    return 0;
  }
  context = current;

  if (streamed) {
    alSourcei(source, AL_LOOPING, AL_FALSE);  // streams loop by refilling, not by the source
    fCheckErrors(0);
    bufferSize = kDefaultBufferSize;
    if (bufferCount < 1) bufferCount = 1;
  } else {
    bufferSize = static_cast<int>(total > 0 ? total * 4 : 0);
    bufferCount = 1;
  }
  pcm.assign(static_cast<size_t>(bufferSize), 0);

  for (int i = 0; i < bufferCount; ++i) {
    alGenBuffers(1, &buffer);
    if (fCheckErrors(100)) break;
    buffers.push_back(buffer);
  }
  if (streamed) {
    fPrimeQueue(true);
  } else if (!buffers.empty()) {
    const int filled = fBufferFill(buffer);
    if (filled < 0) fLog("UNERROR1");
    if (filled == 0) fLog("END1");
    fCheckErrors(11);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // OpenAL keeps its own copy of the samples; the scratch is not needed again.
    std::vector<char>().swap(pcm);
  }

  fSetPos(0.0f, 0.0f, 0.0f);
  fCheckErrors(4);
  playing = false;
  return kDone;
}

void KC_SOUND::fRelease() {
  if (source != 0) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
  }
  if (!buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
  if (decoderOpen) ov_clear(decoder.get());
  decoder.reset();
  decoderOpen = false;
  source = 0;
  buffer = 0;
  buffers.clear();
  pcm.clear();
  stream = KS_SOUND_STREAM();
  drained = false;
  playing = false;
  context = nullptr;
}

// --- playing -----------------------------------------------------------------------

bool KC_SOUND::fPlay() {
  SoundLock hold;
  if (context == nullptr) return false;
  if (playing) return true;
  playing = true;
  alSourcePlay(source);
  return false;
}

void KC_SOUND::fPause() {
  SoundLock hold;
  if (context == nullptr) return;
  // A paused source resumes where it was held; a stopped one would start
  // its buffer or queue over.
  alSourcePause(source);
  playing = false;
}

void KC_SOUND::fStop() {
  SoundLock hold;
  if (context == nullptr) return;
  fRewindDecoder();
  alSourceStop(source);
  playing = false;
  // The queue still holds what was about to play; start it afresh.
  if (streamed) fPrimeQueue(false);
}

void KC_SOUND::fSeek(int64_t sample) {
  SoundLock hold;
  if (context == nullptr) return;
  alSourceStop(source);
  if (streamed) {
    ov_pcm_seek(decoder.get(), sample);
    fPrimeQueue(false);
  } else {
    // The whole sound sits in one buffer: the offset is the source's.
    alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(sample));
  }
  alSourcePlay(source);
  playing = true;
}

void KC_SOUND::fReplay() {
  fSeek(0);
  fStop();
  fPlay();
}

void KC_SOUND::fRewindDecoder() {
  if (streamed && decoderOpen) ov_pcm_seek(decoder.get(), 0);
}

// --- source settings ----------------------------------------------------------------

void KC_SOUND::fSetPos(float x, float y, float z) {
  SoundLock hold;
  position = KS_VECTOR3(x, y, z);
  if (context == nullptr) return;
  const ALfloat value[3] = {x, y, z};
  alSourcefv(source, AL_POSITION, value);
}

void KC_SOUND::fSetVolume(float volume) { fSetGain(volume); }

void KC_SOUND::fSetGain(float gain) {
  // The library refuses a gain that is not a number or below zero, and its
  // error would be picked up by the sound thread's next check as its own.
  if (!std::isfinite(gain)) return;
  if (gain < 0.0f) gain = 0.0f;
  SoundLock hold;
  if (context == nullptr) return;
  alSourcef(source, AL_GAIN, gain);
}

int KC_SOUND::fGetQueuedCount() const {
  SoundLock hold;
  if (context == nullptr) return 0;
  ALint queued = 0;
  alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
  return queued;
}

// --- streaming -------------------------------------------------------------------------

void KC_SOUND::fUpdate() {
  if (context == nullptr || !playing) return;
  if (!streamed) {
    // A static sound that has played to its end may be played again.
    ALint state = AL_PLAYING;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) playing = false;
    return;
  }

  ALint processed = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  fCheckErrors(2);
  for (; processed > 0; --processed) {
    ALuint id = 0;
    alSourceUnqueueBuffers(source, 1, &id);
    if (fCheckErrors(10)) break;
    if (drained) continue;  // the rest of the stream is queued already
    const int filled = fFillNext(id);
    if (filled < 0) {
      fLog("UNERROR");  // this buffer leaves the ring; the stream goes on with the others
      continue;
    }
    if (filled == 0) {
      drained = true;
      continue;
    }
    alSourceQueueBuffers(source, 1, &id);
    fCheckErrors(12);
  }

  ALint state = AL_PLAYING;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) return;
  ALint queued = 0;
  alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
  if (queued == 0) {
    // Everything decoded has been heard: the stream ends as it would at the
    // end of its data (a stream that can decode no more ends here too).
    fEndOfStream();
    return;
  }
  // The queue ran dry before it was refilled.
  alSourcePlay(source);
  fCheckErrors(3);
}

void KC_SOUND::fEndOfStream() {
  fStop();
}

void KC_SOUND::fPrimeQueue(bool logEmpty) {
  alSourcei(source, AL_BUFFER, 0);  // the source is stopped: this empties its queue
  drained = false;
  for (ALuint id : buffers) {
    const int filled = fFillNext(id);
    if (filled < 0) {
      if (logEmpty) fLog("UNERROR1");
      continue;
    }
    if (filled == 0) {
      if (logEmpty) fLog("END1");
      drained = true;
      continue;
    }
    alSourceQueueBuffers(source, 1, &id);
    fCheckErrors(12);
  }
}

int KC_SOUND::fFillNext(unsigned int bufferId) {
  int filled = fBufferFill(bufferId);
  if (filled == 0 && looping) {
    ov_pcm_seek(decoder.get(), 0);
    filled = fBufferFill(bufferId);
  }
  return filled;
}

int KC_SOUND::fBufferFill(unsigned int bufferId) {
  if (!decoderOpen) return -1;
  int filled = 0;
  int section = 0;
  while (filled < bufferSize) {
    const long got = ov_read(decoder.get(), pcm.data() + filled, bufferSize - filled, 0, 2, 1, &section);
    if (got == 0) break;
    // A gap in the pages (damaged data): skip it and decode what follows.
    if (got == OV_HOLE) continue;
    if (got < 0) return static_cast<int>(got);
    filled += static_cast<int>(got);
  }
  alBufferData(bufferId, format, pcm.data(), filled, sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    std::ostringstream line;
    line << "Unbuffer is " << bufferId << " fill size is " << filled << " pcm pointer "
         << static_cast<const void*>(pcm.data());
    fLog(line.str());
  }
  return filled;
}

// --- diagnostics ------------------------------------------------------------------------

bool KC_SOUND::fCheckErrors(int code) {
  const ALenum error = alGetError();
  if (error == AL_NO_ERROR) return false;
  const ALchar* text = alGetString(error);
  fLog("! Al error : " + std::to_string(code) + " " + (text ? text : ""));
  return true;
}

}  // namespace KOR
