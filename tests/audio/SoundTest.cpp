// Sounds on a loopback device: every frame the mix puts out is rendered by
// the test, so "what was heard" is counted in sample frames.
//   making a sound ....... sizes, formats, bad and cut data, no context
//   static sounds ........ play to the end, replay, seek, pause
//   streamed sounds ...... the ring across many refills, the end, pause, stop
#include <gtest/gtest.h>

#include <cmath>

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "audio/KC_SOUND.h"
#include "audio/support/Loopback.h"
#include "audio/support/OggMaker.h"

using KOR::KC_SOUND;
using KOR_TEST::OggTone;

namespace {

// A 64-frame block at each end of a run may or may not count as loud.
constexpr int kSlack = 256;

int countOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Loud frames mixed since `from` (a sample index), leaving out the short
// fade OpenAL gives a source it stops or pauses, so that it does not click.
int silentAfterRamp(const KOR_TEST::Loopback& loop, size_t from) {
  constexpr size_t kRamp = 128;
  const size_t start = from + 2 * kRamp;
  return KOR_TEST::fCountLoudFrames(loop.out.data() + start, (loop.out.size() - start) / 2, 1000);
}

struct SoundFixture : ::testing::Test {
  KOR_TEST::Loopback loop;
  std::vector<std::vector<unsigned char>> files;  // outlive the sounds that read them
  std::vector<std::unique_ptr<KC_SOUND>> sounds;

  void SetUp() override { ASSERT_TRUE(loop.fOk()); }

  KC_SOUND* Make(const std::vector<unsigned char>& bytes, bool streamed, int buffers = 4, int* result = nullptr) {
    files.push_back(bytes);
    sounds.push_back(std::make_unique<KC_SOUND>());
    const int answer = sounds.back()->fInit(files.back().data(), static_cast<int>(files.back().size()), buffers,
                                            streamed);
    if (result) *result = answer;
    return sounds.back().get();
  }
  KC_SOUND* Make(const OggTone& tone, bool streamed, int buffers = 4) {
    int result = 0;
    KC_SOUND* sound = Make(KOR_TEST::fMakeOgg(tone), streamed, buffers, &result);
    EXPECT_EQ(result, 1);
    return sound;
  }
};

// --- making a sound --------------------------------------------------------------

TEST_F(SoundFixture, StaticSoundIsDecodedWholeIntoOneBuffer) {
  for (int channels : {1, 2}) {
    OggTone tone;
    tone.channels = channels;
    tone.frames = 10000;
    KC_SOUND* sound = Make(tone, false, 2);
    EXPECT_FALSE(sound->fIsStreamed());
    EXPECT_EQ(sound->fGetBufferCount(), 1);  // whatever was asked
    EXPECT_EQ(sound->fGetBufferSize(), 10000 * 4);  // four bytes a frame, mono or not
    EXPECT_EQ(sound->fGetFormat(), channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16);
    EXPECT_EQ(sound->fGetSampleRate(), 44100);
    ASSERT_EQ(sound->fGetBuffers().size(), 1u);
    ALint uploaded = 0;
    alGetBufferi(sound->fGetBuffers()[0], AL_SIZE, &uploaded);
    EXPECT_EQ(uploaded, 10000 * 2 * channels);  // only what was decoded
    ALint attached = 0;
    alGetSourcei(sound->fGetSource(), AL_BUFFER, &attached);
    EXPECT_EQ(static_cast<ALuint>(attached), sound->fGetBuffers()[0]);
    EXPECT_FALSE(sound->fIsPlaying());
    EXPECT_EQ(sound->fGetPos().x, 0.0f);
  }
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(SoundFixture, StreamedSoundQueuesItsRing) {
  OggTone tone;
  tone.channels = 2;
  tone.frames = 44100;
  KC_SOUND* sound = Make(tone, true, 4);
  EXPECT_EQ(sound->fGetBufferSize(), 10024);
  EXPECT_EQ(sound->fGetBufferCount(), 4);
  EXPECT_EQ(sound->fGetQueuedCount(), 4);
  ALint looping = AL_TRUE;
  alGetSourcei(sound->fGetSource(), AL_LOOPING, &looping);
  EXPECT_EQ(looping, AL_FALSE);
}

// A volume from a save file may be anything: the library never sees one it
// would refuse, so no error waits for the sound thread's next check.
TEST_F(SoundFixture, GainsTheLibraryWouldRefuseNeverReachIt) {
  OggTone tone;
  tone.frames = 1000;
  KC_SOUND* sound = Make(tone, false, 1);
  sound->fSetGain(0.25f);
  for (float hostile : {std::nanf(""), HUGE_VALF, -HUGE_VALF}) sound->fSetVolume(hostile);
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
  ALfloat gain = -1.0f;
  alGetSourcef(sound->fGetSource(), AL_GAIN, &gain);
  EXPECT_FLOAT_EQ(gain, 0.25f) << "not a number changes nothing";
  sound->fSetGain(-2.0f);
  alGetSourcef(sound->fGetSource(), AL_GAIN, &gain);
  EXPECT_FLOAT_EQ(gain, 0.0f) << "below zero is silence";
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(SoundFixture, BytesThatAreNotOggGive144AndAnInertSound) {
  const std::vector<unsigned char> junk(4000, 0x5A);
  testing::internal::CaptureStdout();
  int result = 0;
  KC_SOUND* sound = Make(junk, false, 2, &result);
  KC_SOUND* empty = Make(std::vector<unsigned char>(), true, 4);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(result, 144);
  EXPECT_EQ(countOf(log, "\nBad loaded data sound"), 2);
  for (KC_SOUND* s : {sound, empty}) {
    EXPECT_FALSE(s->fIsReady());
    EXPECT_EQ(s->fGetSource(), 0u);
    EXPECT_FALSE(s->fPlay());
    s->fReplay();
    s->fSeek(10);
    s->fSetVolume(1.0f);
    s->fPause();
    s->fStop();
    s->fUpdate();
    EXPECT_FALSE(s->fIsPlaying());
  }
  loop.fRender(4096);
  EXPECT_EQ(loop.fLoudFrames(), 0);
  EXPECT_EQ(alGetError(), AL_NO_ERROR);  // no call reached OpenAL with a bad name
}

TEST_F(SoundFixture, NoCurrentContextGivesMinus113) {
  ALCcontext* current = alcGetCurrentContext();
  alcMakeContextCurrent(nullptr);
  int result = 0;
  KC_SOUND* sound = Make(KOR_TEST::fMakeOgg(OggTone()), false, 2, &result);
  alcMakeContextCurrent(current);
  EXPECT_EQ(result, -113);
  EXPECT_FALSE(sound->fIsReady());
  EXPECT_FALSE(sound->fPlay());
  EXPECT_FALSE(sound->fIsPlaying());
}

TEST_F(SoundFixture, CutOggPlaysWhatDecodesThenStopsAsAtItsEnd) {
  OggTone tone;
  tone.channels = 2;
  tone.frames = 44100;
  const std::vector<unsigned char> whole = KOR_TEST::fMakeOgg(tone);
  const std::vector<unsigned char> cut(whole.begin(), whole.begin() + static_cast<long>(whole.size() * 9 / 10));
  for (bool streamed : {false, true}) {
    loop.fClear();
    int result = 0;
    KC_SOUND* sound = Make(cut, streamed, 4, &result);
    ASSERT_EQ(result, 1);
    sound->fPlay();
    loop.fPlayOut(sound, 3 * 44100);
    EXPECT_FALSE(sound->fIsPlaying()) << streamed;
    EXPECT_GT(loop.fLoudFrames(), 44100 / 2) << streamed;
    EXPECT_LT(loop.fLoudFrames(), 44100 * 95 / 100) << streamed;
  }
  // Cut inside the headers, nothing can be decoded at all.
  const std::vector<unsigned char> headerOnly(whole.begin(), whole.begin() + 40);
  int result = 0;
  testing::internal::CaptureStdout();
  Make(headerOnly, true, 4, &result);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(result, 144);
}

// --- static sounds ---------------------------------------------------------------

TEST_F(SoundFixture, StaticSoundPlaysOnceAndCanPlayAgainAfterItsEnd) {
  OggTone tone;
  tone.frames = 10000;
  KC_SOUND* sound = Make(tone, false);
  EXPECT_FALSE(sound->fPlay());
  EXPECT_TRUE(sound->fPlay());  // already playing: nothing changes
  loop.fPlayOut(sound, 44100);
  EXPECT_FALSE(sound->fIsPlaying());
  EXPECT_NEAR(loop.fLoudFrames(), 10000, kSlack);
  EXPECT_FALSE(sound->fPlay());
  loop.fPlayOut(sound, 44100);
  EXPECT_NEAR(loop.fLoudFrames(), 20000, 2 * kSlack);
}

TEST_F(SoundFixture, ReplayRestartsAPlayingSoundFromItsBeginning) {
  for (bool streamed : {false, true}) {
    loop.fClear();
    OggTone tone;
    tone.frames = 10000;
    KC_SOUND* sound = Make(tone, streamed);
    sound->fPlay();
    loop.fRender(3 * 1024);
    sound->fReplay();
    EXPECT_TRUE(sound->fIsPlaying());
    loop.fPlayOut(sound, 44100);
    EXPECT_NEAR(loop.fLoudFrames(), 3 * 1024 + 10000, 2 * kSlack) << streamed;
  }
}

TEST_F(SoundFixture, SeekPlaysFromTheSample) {
  for (bool streamed : {false, true}) {
    loop.fClear();
    OggTone tone;
    tone.channels = 2;
    tone.frames = 20000;
    KC_SOUND* sound = Make(tone, streamed);
    sound->fSeek(15000);
    EXPECT_TRUE(sound->fIsPlaying());
    loop.fPlayOut(sound, 44100);
    EXPECT_NEAR(loop.fLoudFrames(), 5000, kSlack) << streamed;
  }
}

TEST_F(SoundFixture, PauseHoldsThePlaceAndPlayResumesFromIt) {
  for (bool streamed : {false, true}) {
    loop.fClear();
    OggTone tone;
    tone.channels = 2;
    tone.frames = 30000;
    KC_SOUND* sound = Make(tone, streamed);
    sound->fPlay();
    loop.fPlayOut(sound, 10 * 1024);
    sound->fPause();
    EXPECT_FALSE(sound->fIsPlaying());
    const size_t heard = loop.out.size();
    loop.fPlayOut(sound, 4096);  // paused: the update does nothing
    loop.fRender(4096);
    EXPECT_EQ(silentAfterRamp(loop, heard), 0);
    EXPECT_FALSE(sound->fPlay());
    loop.fPlayOut(sound, 2 * 44100);
    EXPECT_NEAR(loop.fLoudFrames(), 30000, 2 * kSlack) << streamed;
  }
}

// --- streamed sounds ----------------------------------------------------------------

TEST_F(SoundFixture, StreamPlaysEveryFrameThroughTheRingThenStopsItself) {
  OggTone tone;
  tone.channels = 2;
  tone.frames = 44100;  // about 18 buffers' worth
  KC_SOUND* sound = Make(tone, true);
  sound->fPlay();
  loop.fPlayOut(sound, 3 * 44100);
  EXPECT_FALSE(sound->fIsPlaying());
  EXPECT_NEAR(loop.fLoudFrames(), 44100, kSlack);
  EXPECT_EQ(sound->fGetQueuedCount(), 4);  // ready to play again from the start
  loop.fClear();
  sound->fPlay();
  loop.fRender(2048);
  // The first frames after the end are the start of the tone, not the tail
  // left in the queue: a sine starts at zero.
  EXPECT_LT(std::abs(loop.out[2]), 2000);
  loop.fPlayOut(sound, 3 * 44100);
  EXPECT_NEAR(loop.fLoudFrames(), 44100, kSlack);
}

TEST_F(SoundFixture, StreamShorterThanItsBuffersPlaysOnce) {
  OggTone tone;
  tone.frames = 1000;  // 2000 bytes, a fifth of one buffer
  testing::internal::CaptureStdout();
  KC_SOUND* sound = Make(tone, true, 4);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(countOf(log, "\nEND1"), 3);
  EXPECT_EQ(sound->fGetQueuedCount(), 1);
  sound->fPlay();
  loop.fPlayOut(sound, 44100);
  EXPECT_FALSE(sound->fIsPlaying());
  EXPECT_NEAR(loop.fLoudFrames(), 1000, kSlack);
}

TEST_F(SoundFixture, StopSilencesAndRewinds) {
  OggTone tone;
  tone.channels = 2;
  tone.frames = 30000;
  KC_SOUND* sound = Make(tone, true);
  sound->fPlay();
  loop.fPlayOut(sound, 10 * 1024);
  sound->fStop();
  EXPECT_FALSE(sound->fIsPlaying());
  const size_t heard = loop.out.size();
  loop.fRender(4096);
  EXPECT_EQ(silentAfterRamp(loop, heard), 0);
  sound->fPlay();
  loop.fPlayOut(sound, 2 * 44100);
  EXPECT_NEAR(loop.fLoudFrames(), 10 * 1024 + 30000, 2 * kSlack);
}

TEST_F(SoundFixture, LoopingStreamStartsOverInsteadOfStopping) {
  OggTone tone;
  tone.frames = 3000;
  KC_SOUND* sound = Make(tone, true);
  sound->looping = true;
  sound->fStop();  // looping takes effect from the next start
  sound->fPlay();
  loop.fPlayOut(sound, 12 * 1024);
  EXPECT_TRUE(sound->fIsPlaying());
  EXPECT_NEAR(loop.fLoudFrames(), 12 * 1024, kSlack);
}

TEST_F(SoundFixture, VolumeAndPositionReachTheSource) {
  KC_SOUND* sound = Make(OggTone(), false);
  sound->fSetVolume(0.25f);
  ALfloat gain = 0.0f;
  alGetSourcef(sound->fGetSource(), AL_GAIN, &gain);
  EXPECT_FLOAT_EQ(gain, 0.25f);
  sound->fSetGain(0.0f);
  sound->fSetPos(1.0f, 2.0f, 3.0f);
  ALfloat position[3] = {};
  alGetSourcefv(sound->fGetSource(), AL_POSITION, position);
  EXPECT_FLOAT_EQ(position[1], 2.0f);
  EXPECT_FLOAT_EQ(sound->fGetPos().z, 3.0f);
  sound->fPlay();
  loop.fPlayOut(sound, 44100);
  EXPECT_EQ(loop.fLoudFrames(), 0);  // gain 0 is silence
}

}  // namespace
