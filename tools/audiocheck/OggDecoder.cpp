/*
 * Decodes Ogg Vorbis held in a string through vorbisfile's callback interface. A small cursor over
 * the bytes serves read, seek and tell, and the decoded per-channel float blocks are interleaved
 * into the clip frame by frame.
 */
#include "audiocheck/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace audiocheck {

namespace {

struct Memory {
  const std::string* bytes;
  std::size_t pos;
};

size_t Read(void* out, size_t size, size_t count, void* source) {
  auto* m = static_cast<Memory*>(source);
  // Copies what is left, up to size times count bytes; at the end take is 0, which vorbisfile
  // reads as end of stream.
  const std::size_t take = std::min(m->bytes->size() - m->pos, size * count);
  std::memcpy(out, m->bytes->data() + m->pos, take);
  m->pos += take;
  // Returns whole items, as fread does; 0 for a zero size.
  return size ? take / size : 0;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<Memory*>(source);
  const long long size = static_cast<long long>(m->bytes->size());
  // The offset counts from the start, the cursor or the end; a target outside 0 to size is refused
  // with -1 and the cursor is left where it was.
  const long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<long long>(m->pos) : size;
  if (base + offset < 0 || base + offset > size) return -1;
  m->pos = static_cast<std::size_t>(base + offset);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Memory*>(source)->pos); }

}  // namespace

bool OggDecoder::Decode(const std::string& bytes, AudioClip& out) {
  Memory memory{&bytes, 0};
  OggVorbis_File file;
  // No close callback: the caller keeps the bytes, and ov_clear frees only the decoder's state.
  const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) return false;
  const vorbis_info* info = ov_info(&file, -1);
  out.channels = info->channels;
  out.rate = static_cast<int>(info->rate);
  out.samples.clear();
  const ogg_int64_t total = ov_pcm_total(&file, -1);
  // ov_pcm_total is negative for a stream that cannot seek, and then nothing is reserved.
  if (total > 0) out.samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(out.channels));
  bool ok = true;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    // Up to 4096 frames per call, one array per channel; 0 ends the stream and a negative value is
    // a decode error.
    const long n = ov_read_float(&file, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      ok = false;
      break;
    }
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < out.channels; ++c) out.samples.push_back(pcm[c][i]);
  }
  ov_clear(&file);
  return ok;
}

}  // namespace audiocheck
