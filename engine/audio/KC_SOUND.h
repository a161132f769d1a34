#pragma once
// One playable sound decoded from Ogg Vorbis bytes held in memory. A static
// sound is decoded once, whole, into one OpenAL buffer; a streamed sound
// keeps a small ring of queued buffers that the sound thread refills as the
// source plays them (fUpdate, under lock 1).
//
// A sound whose fInit failed (no OpenAL context, bytes that are not Ogg
// Vorbis, no source to be had) is inert: every operation does nothing and it
// never reports playing.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/KS_SOUND_STREAM.h"
#include "math/KS_VECTOR3.h"

struct OggVorbis_File;

namespace KOR {

class KC_SOUND {
 public:
  static constexpr int kDefaultBufferSize = 10024;  // bytes of one streamed buffer
  static constexpr int kDone = 1;
  static constexpr int kBadData = 144;
  static constexpr int kNoContext = -113;

  KC_SOUND();
  // Gives its source and buffers back to OpenAL; the context that made them
  // must still be current (the mixer destroys its sounds before its context).
  ~KC_SOUND();
  KC_SOUND(const KC_SOUND&) = delete;
  KC_SOUND& operator=(const KC_SOUND&) = delete;

  // 1, 144 (not Ogg Vorbis: "Bad loaded data sound"), -113 (no current
  // OpenAL context) or 0 (OpenAL gave no source). The bytes are read in
  // place and must outlive the sound.
  int fInit(const void* data, int length, int bufferCount, bool streamed);

  // Starts (or resumes) the sound; returns whether it was playing already,
  // in which case nothing changes.
  bool fPlay();
  // Holds the sound where it is; fPlay resumes from there.
  void fPause();
  // Back to the beginning, silent.
  void fStop();
  // Plays from the given sample frame.
  void fSeek(int64_t sample);
  // Restarts from the beginning, cutting off what was playing.
  void fReplay();
  void fSetPos(float x, float y, float z);
  void fSetVolume(float volume);
  void fSetGain(float gain);
  bool fIsPlaying() const { return playing.load(); }
  // Sound thread, lock 1 held by the caller: refills a playing stream and
  // notices when a sound has played to its end.
  void fUpdate();
  // Decodes into the PCM buffer and uploads what was decoded to the OpenAL
  // buffer; the bytes decoded, or the decoder's negative error.
  int fBufferFill(unsigned int bufferId);
  // Reads the OpenAL error; when there is one logs it with the step's code
  // and returns true.
  static bool fCheckErrors(int code);
  bool fClose() { return false; }

  // --- what the sound was made with ---------------------------------------------
  bool fIsReady() const { return context != nullptr; }
  bool fIsStreamed() const { return streamed; }
  int fGetBufferSize() const { return bufferSize; }
  int fGetBufferCount() const { return bufferCount; }
  int fGetFormat() const { return format; }
  int fGetSampleRate() const { return sampleRate; }
  int fGetChannels() const;
  unsigned int fGetSource() const { return source; }
  const std::vector<unsigned int>& fGetBuffers() const { return buffers; }
  const KS_VECTOR3& fGetPos() const { return position; }
  // The Ogg bytes the sound reads and its place in them.
  const KS_SOUND_STREAM& fGetStream() const { return stream; }
  // Buffers waiting in the source's queue (streamed sounds), 0 when inert.
  int fGetQueuedCount() const;

  // A stream that goes on from its start at its end instead of stopping;
  // takes effect from the next start (play after stop, seek or replay).
  bool looping = false;  // default false

 private:
  // Everything of fInit after the lock is taken.
  int fInitLocked(const void* data, int length, int bufferCount, bool streamed);
  // Stream only, source stopped: empties the queue, then fills and queues the
  // buffers again from the decoder's position. Logs "END1"/"UNERROR1" when
  // asked (the first filling).
  void fPrimeQueue(bool logEmpty);
  // Decoder back to the first sample (streamed sounds; a static sound's data
  // lives whole in its OpenAL buffer).
  void fRewindDecoder();
  // The next piece of a stream into the buffer; a looping stream that has
  // reached its end goes on from its first sample.
  int fFillNext(unsigned int bufferId);
  // The stream has played everything it had: rewinds, primes the queue for
  // the next play and reports not playing.
  void fEndOfStream();
  void fRelease();

  int bufferSize = kDefaultBufferSize;        // bytes per OpenAL buffer; default 10024
  std::unique_ptr<OggVorbis_File> decoder;    // open while the sound is ready; default null
  bool decoderOpen = false;                   // ov_clear is owed; default false
  int bufferCount = 1;                        // default 1
  std::vector<char> pcm;                      // decoding scratch of bufferSize bytes; default empty
  KS_SOUND_STREAM stream;                     // the Ogg bytes and read position; default empty
  int format = 0;                             // AL_FORMAT_MONO16 or AL_FORMAT_STEREO16; default 0
  unsigned int source = 0;                    // OpenAL source; default 0 (none)
  unsigned int buffer = 0;                    // the last buffer generated; default 0
  std::vector<unsigned int> buffers;          // every buffer generated, in order; default empty
  int sampleRate = 0;                         // default 0
  KS_VECTOR3 position;                        // source position; default 0, 0, 0
  bool streamed = false;                      // default false
  bool drained = false;                       // the decoder reached the end of a stream; default false
  std::atomic<bool> playing{false};           // set by play, cleared by pause/stop/end; default false
  void* context = nullptr;                    // OpenAL context captured by fInit; default null (inert)
};

}  // namespace KOR
