// The meters read known signals as a calibrated meter would: a full-scale
// 997 Hz tone in one channel is -3.01 LUFS, silence is gated out, a tone
// sampled off its crests shows its true peak, and the filter matches the
// published 48 kHz coefficients.
#include <gtest/gtest.h>

#include <cmath>

#include "audiocheck/AudioClip.h"
#include "audiocheck/LoudnessMeter.h"
#include "audiocheck/RepeatProbe.h"
#include "audiocheck/Spectrum.h"
#include "audiocheck/TruePeak.h"

using audiocheck::AudioClip;
using audiocheck::LoudnessMeter;

namespace {

constexpr double kPi = 3.14159265358979323846;

// seconds of a sine (amplitude, Hz, phase in radians) in every channel, then silence.
AudioClip Tone(int channels, double seconds, double amplitude, double hz, double phase = 0, double silence = 0,
               int rate = 48000) {
  AudioClip clip;
  clip.channels = channels;
  clip.rate = rate;
  const std::size_t n = static_cast<std::size_t>(seconds * rate), quiet = static_cast<std::size_t>(silence * rate);
  for (std::size_t i = 0; i < n + quiet; ++i)
    for (int c = 0; c < channels; ++c)
      clip.samples.push_back(i < n ? static_cast<float>(amplitude * std::sin(2 * kPi * hz * i / rate + phase)) : 0.0f);
  return clip;
}

TEST(LoudnessMeter, FilterMatchesThePublishedCoefficientsAt48k) {
  const LoudnessMeter::Biquad shelf = LoudnessMeter::Shelf(48000), pass = LoudnessMeter::HighPass(48000);
  EXPECT_NEAR(shelf.b0, 1.53512485958697, 1e-9);
  EXPECT_NEAR(shelf.b1, -2.69169618940638, 1e-9);
  EXPECT_NEAR(shelf.b2, 1.19839281085285, 1e-9);
  EXPECT_NEAR(shelf.a1, -1.69065929318241, 1e-9);
  EXPECT_NEAR(shelf.a2, 0.73248077421585, 1e-9);
  EXPECT_NEAR(pass.a1, -1.99004745483398, 1e-9);
  EXPECT_NEAR(pass.a2, 0.99007225036621, 1e-9);
}

TEST(LoudnessMeter, ReadsKnownTonesAtAnyRate) {
  struct Case {
    int channels;
    double amplitude;
    int rate;
    double lufs;
  };
  for (const Case& c : {Case{1, 1.0, 48000, -3.01}, Case{2, 1.0, 48000, 0.0}, Case{1, 0.1, 48000, -23.01},
                        Case{2, 0.1, 44100, -20.0}}) {
    SCOPED_TRACE(std::to_string(c.channels) + " channels at " + std::to_string(c.rate));
    const LoudnessMeter meter(Tone(c.channels, 5.0, c.amplitude, 997, 0, 0, c.rate));
    EXPECT_NEAR(meter.Integrated(), c.lufs, 0.05);
    EXPECT_NEAR(meter.MaxWindow(), c.lufs, 0.05);
  }
}

TEST(LoudnessMeter, GatesOutSilenceAndQuietTails) {
  // Ten seconds of tone then ten of silence: the silence is gated out.
  EXPECT_NEAR(LoudnessMeter(Tone(2, 10, 0.1, 997, 0, 10)).Integrated(), -20.0, 0.1);
  // A tone 30 LU under a louder one falls under the relative gate.
  AudioClip loud = Tone(2, 10, 0.1, 997), quiet = Tone(2, 10, 0.1 * std::pow(10, -30 / 20.0), 997);
  loud.samples.insert(loud.samples.end(), quiet.samples.begin(), quiet.samples.end());
  EXPECT_NEAR(LoudnessMeter(loud).Integrated(), -20.0, 0.1);
  // Silence reads as silence; a click shorter than a window counts its silence too.
  EXPECT_EQ(LoudnessMeter(Tone(1, 0, 0, 997, 0, 1)).Integrated(), LoudnessMeter::kSilence);
  EXPECT_NEAR(LoudnessMeter(Tone(2, 0.1, 0.1, 997)).MaxWindow(0.4), -20.0 - 10 * std::log10(4.0), 0.3);
}

TEST(TruePeak, FindsCrestsBetweenSamples) {
  // A quarter of the sampling rate, sampled 45 degrees off its crests: the
  // samples reach 0.707 of the tone, the tone itself 1.0.
  const AudioClip clip = Tone(1, 1.0, 1.0, 12000, kPi / 4);
  float samplePeak = 0;
  for (float s : clip.samples) samplePeak = std::max(samplePeak, std::abs(s));
  EXPECT_NEAR(samplePeak, 0.7071, 1e-3);
  EXPECT_NEAR(audiocheck::TruePeak::ToDb(audiocheck::TruePeak::Of(clip)), 0.0, 0.3);
  // A low tone's true peak is its sample peak.
  EXPECT_NEAR(audiocheck::TruePeak::Of(Tone(2, 1.0, 0.5, 100)), 0.5, 0.005);
}

TEST(Spectrum, TellsATonesFromNoise) {
  const audiocheck::Spectrum tone(Tone(1, 1.0, 0.5, 2000, 0, 0, 44100));
  EXPECT_GT(tone.ToneShare(), 0.95);
  EXPECT_NEAR(tone.ToneHz(), 2000, 15);
  EXPECT_GT(tone.Share(1500, 2500), 0.99);
  AudioClip noise;
  uint32_t state = 1;
  for (int i = 0; i < 44100; ++i) {
    state = state * 1664525u + 1013904223u;
    noise.samples.push_back(static_cast<float>(state >> 8) / 16777216.0f - 0.5f);
  }
  EXPECT_LT(audiocheck::Spectrum(noise).ToneShare(), 0.01);
}

TEST(RepeatProbe, CountsAnExactRepeatOnceAndAVariedOneTwice) {
  // Ten seconds of a two-tone phrase, then the same again, then it an octave up.
  auto phrase = [](double base) {
    AudioClip a = Tone(1, 5, 0.3, base, 0, 0, 44100), b = Tone(1, 5, 0.3, base * 1.5, 0, 0, 44100);
    a.samples.insert(a.samples.end(), b.samples.begin(), b.samples.end());
    return a;
  };
  AudioClip piece = phrase(220);
  for (double base : {220.0, 440.0}) {
    const AudioClip more = phrase(base);
    piece.samples.insert(piece.samples.end(), more.samples.begin(), more.samples.end());
  }
  EXPECT_DOUBLE_EQ(audiocheck::RepeatProbe(piece).DistinctSeconds(), 20.0);
}

}  // namespace
