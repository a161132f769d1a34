// Every sound decodes as Ogg Vorbis, is not silent, and lasts as long as
// its moment in the game allows.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>
#include <map>

#include "DataSet.h"

using datagen_test::DataSet;

namespace {

// ok is set only when the stream is decoded to its end without a read error. mono holds one
// averaged value per frame, so its size over rate is the length in seconds.
struct Decoded {
  bool ok = false;
  int channels = 0;
  long rate = 0;
  std::vector<float> mono;  // channel average
};

// A read position over borrowed bytes; the string must outlive the decoder that reads it.
struct Memory {
  const std::string* bytes;
  std::size_t pos;
};

// Copies up to size*n bytes from the position, fewer near the end, and returns whole items. A
// return of 0 at the end tells libvorbisfile the stream is over. A size of 0 returns 0 rather than
// dividing.
size_t ReadCb(void* out, size_t size, size_t n, void* src) {
  auto* m = static_cast<Memory*>(src);
  const size_t left = m->bytes->size() - m->pos;
  const size_t take = std::min(left, size * n);
  std::memcpy(out, m->bytes->data() + m->pos, take);
  m->pos += take;
  return size ? take / size : 0;
}
// whence picks the base: the start, the current position or the end. A target outside 0 to size is
// refused with -1 and leaves the position unchanged. For example, 100 bytes with SEEK_END and -10
// gives position 90.
int SeekCb(void* src, ogg_int64_t off, int whence) {
  auto* m = static_cast<Memory*>(src);
  const long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<long long>(m->pos)
                                                                       : static_cast<long long>(m->bytes->size());
  if (base + off < 0 || base + off > static_cast<long long>(m->bytes->size())) return -1;
  m->pos = static_cast<size_t>(base + off);
  return 0;
}
long TellCb(void* src) { return static_cast<long>(static_cast<Memory*>(src)->pos); }

Decoded Decode(const std::string& bytes) {
  Decoded d;
  Memory m{&bytes, 0};
  OggVorbis_File vf;
  // The close callback is null because the bytes belong to the caller.
  ov_callbacks cb{ReadCb, SeekCb, nullptr, TellCb};
  // If the data does not open as Ogg Vorbis, d comes back with ok still false.
  if (ov_open_callbacks(&m, &vf, nullptr, 0, cb) != 0) return d;
  vorbis_info* info = ov_info(&vf, -1);
  d.channels = info->channels;
  d.rate = info->rate;
  for (;;) {
    float** pcm;
    int section;
    // Reads up to 4096 frames, one float array per channel in pcm. It returns the frame count, 0
    // at the end, or a negative value on error.
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    // A read error stops decoding and frees the decoder, leaving ok false.
    if (n < 0) {
      ov_clear(&vf);
      return d;
    }
    if (n == 0) break;
    for (long i = 0; i < n; ++i) {
      float s = 0;
      for (int c = 0; c < d.channels; ++c) s += pcm[c][i];
      d.mono.push_back(s / d.channels);
    }
  }
  ov_clear(&vf);
  d.ok = true;
  return d;
}

// Returns the largest absolute sample in [from, min(to, size)); an empty range gives 0.
float Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  float p = 0;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
  return p;
}

}  // namespace

TEST(DatagenAudio, EffectsDecodeAndFitTheirMoments) {
  // Longest length (s) each effect may have where the game plays it.
  const std::map<std::string, std::pair<double, double>> lengths = {
      {"button_click.ogg", {0.02, 0.2}},        {"button_play_click.ogg", {0.2, 1.0}},
      {"button_level_click.ogg", {0.1, 0.5}},   {"button_pack_click.ogg", {0.2, 0.8}},
      {"error.ogg", {0.1, 0.6}},                {"trophie.ogg", {1.0, 2.0}},
      {"inc_multiplier.ogg", {0.2, 1.0}},       {"bonus_ready.ogg", {0.2, 1.0}},
      {"use_bonus_shuffle.ogg", {0.5, 1.0}},    {"tile_collapse.ogg", {0.05, 0.4}},
      {"tile_select.ogg", {0.02, 0.2}},         {"level_normal.ogg", {1.5, 3.0}},
      {"level_good.ogg", {1.5, 3.2}},           {"level_excellent.ogg", {1.5, 3.6}},
      {"pack_lock_broken.ogg", {0.6, 1.5}},     {"money.ogg", {0.01, 0.07}}};
  // Each effect must be found in a pack, decode, last between the two numbers of its pair, and
  // peak above 0.1 but not over full scale.
  for (const auto& [name, range] : lengths) {
    SCOPED_TRACE(name);
    const std::string* bytes = DataSet::Get().Find(name);
    ASSERT_NE(bytes, nullptr);
    const Decoded d = Decode(*bytes);
    ASSERT_TRUE(d.ok);
    ASSERT_GT(d.rate, 0);
    const double seconds = static_cast<double>(d.mono.size()) / d.rate;
    EXPECT_GE(seconds, range.first);
    EXPECT_LE(seconds, range.second);
    EXPECT_GT(Peak(d.mono), 0.1f);
    EXPECT_LE(Peak(d.mono), 1.0f);
  }
  // The lock sound is restarted every update while its flash runs: its
  // first 40 ms must be silent.
  const Decoded lock = Decode(*DataSet::Get().Find("pack_lock_broken.ogg"));
  // The window is 40 ms of samples: 1764 at 44100 Hz.
  EXPECT_LT(Peak(lock.mono, 0, static_cast<std::size_t>(lock.rate * 0.04)), 0.01f);
}

TEST(DatagenAudio, MusicTracksDecodeAsStereo) {
  for (const char* name : {"track01.ogg", "track02.ogg", "track03.ogg", "track04.ogg"}) {
    SCOPED_TRACE(name);
    const std::string* bytes = DataSet::Get().Find(name);
    ASSERT_NE(bytes, nullptr);
    const Decoded d = Decode(*bytes);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.channels, 2);
    EXPECT_EQ(d.rate, 44100);
    const double seconds = static_cast<double>(d.mono.size()) / d.rate;
    // FullMusic is false when DataSet generated the data itself with six-second tracks. Those
    // tracks are only checked to be longer than a second.
    if (DataSet::Get().FullMusic()) {
      EXPECT_GE(seconds, 120);
      EXPECT_LE(seconds, 240);
      // No long silence at the start.
      EXPECT_GT(Peak(d.mono, 0, static_cast<std::size_t>(d.rate * 2)), 0.05f);
    } else {
      EXPECT_GT(seconds, 1);
    }
    EXPECT_GT(Peak(d.mono), 0.2f);
  }
}
