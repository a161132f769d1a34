/*
 * Reads a whole RIFF file into memory and walks its chunks. Channels, rate and bit depth come from
 * fmt, and a 16-bit data chunk is converted to floats in [-1, 1).
 */
#include "audiocheck/WaveFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace audiocheck {

namespace {
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

bool WaveFile::Read(const std::filesystem::path& file, AudioClip& out) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return false;
  int bits = 0;
  bool data = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = Le32(&bytes[at + 4]);
    const unsigned char* body = &bytes[at + 8];
    // A chunk that claims more bytes than the file holds is cut to what is there.
    const std::size_t available = std::min<std::size_t>(size, bytes.size() - at - 8);
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && available >= 16) {
      out.channels = Le16(body + 2);
      out.rate = static_cast<int>(Le32(body + 4));
      bits = Le16(body + 14);
    } else if (std::memcmp(&bytes[at], "data", 4) == 0 && bits == 16) {
      out.samples.resize(available / 2);
      for (std::size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = static_cast<int16_t>(Le16(body + 2 * i)) / 32768.0f;
      data = true;
    }
    // Chunks are padded to an even size, so an odd size skips one byte more.
    at += 8 + static_cast<std::size_t>(size) + (size & 1);
  }
  return data && out.channels > 0;
}

}  // namespace audiocheck
