#pragma once
// The Ogg data of one sound as the decoder reads it: bytes held in memory
// (never owned) with a read position, and the four callbacks that let the
// decoder read, seek and tell on them as on a file.
#include <cstddef>
#include <cstdint>

struct vorbis_comment;
struct vorbis_info;

namespace KOR {

struct KS_SOUND_STREAM {
  vorbis_comment* comment = nullptr;  // the file's comment, owned by the decoder; default null
  vorbis_info* info = nullptr;        // channels and sample rate, owned by the decoder; default null
  const unsigned char* data = nullptr;  // the Ogg bytes, not owned; default null
  int64_t length = 0;                 // bytes of data; default 0
  int64_t position = 0;               // next byte to read; default 0

  // Copies up to size x count bytes from the read position, fewer when the
  // data ends, and returns how many bytes were copied.
  static size_t fRead(void* destination, size_t size, size_t count, void* stream);
  // whence 0: from the start, 1: from the position, 2: from the end. A target
  // outside the data is refused (-1) and the position stays, so a later read
  // can never start past the end.
  static int fSeek(void* stream, int64_t offset, int whence);
  static int fClose(void* stream);
  static long fTell(void* stream);
};

}  // namespace KOR
