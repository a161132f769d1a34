// The video texture on arbitrary input. The first byte chooses looping;
// the rest is the file, read through a memory stream as the resource
// loader's folder-pack stream would be. An opened video is played for a
// bounded number of updates at a fixed step, then closed.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "core/KorGlobals.h"
#include "render/KC_VIDEOTEXTURE.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const bool loop = (data[0] & 1) != 0;
  std::FILE* stream = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
  if (stream == nullptr) return 0;
  {
    KOR::KC_VIDEOTEXTURE video(stream, loop, 30.0f);
    if (video.fIsOpen()) {
      video.m_playing = true;
      KOR::sfDt = 1.0f / 30.0f;
      for (int i = 0; i < 48 && video.m_playing; ++i) video.fUpdate();
      KOR::sfDt = 0.0f;
    }
  }
  std::fclose(stream);
  return 0;
}
