/*
 * Lets the Ogg decoder treat a block of memory as a file: each callback gets the KS_SOUND_STREAM
 * as its opaque pointer and reads or moves its position.
 */
#include "audio/KS_SOUND_STREAM.h"

#include <cstdint>
#include <cstring>

namespace KOR {

size_t KS_SOUND_STREAM::fRead(void* destination, size_t size, size_t count, void* stream) {
  auto* self = static_cast<KS_SOUND_STREAM*>(stream);
  if (self == nullptr || size == 0 || count == 0 || self->position >= self->length) return 0;
  const size_t left = static_cast<size_t>(self->length - self->position);
  // size times count saturates at SIZE_MAX instead of wrapping.
  const size_t wanted = count > SIZE_MAX / size ? SIZE_MAX : size * count;
  // Length 100, position 90, size 4, count 5: wanted 20, left 10, so 10 bytes are copied.
  const size_t bytes = wanted < left ? wanted : left;
  std::memcpy(destination, self->data + self->position, bytes);
  self->position += static_cast<int64_t>(bytes);
  return bytes;
}

int KS_SOUND_STREAM::fSeek(void* stream, int64_t offset, int whence) {
  auto* self = static_cast<KS_SOUND_STREAM*>(stream);
  if (self == nullptr) return -1;
  int64_t target = 0;
  switch (whence) {
    case 0: target = offset; break;
    case 1: target = self->position + offset; break;
    case 2: target = self->length + offset; break;
    default: return -1;
  }
  // A target equal to length is allowed; fRead there returns 0.
  if (target < 0 || target > self->length) return -1;
  self->position = target;
  return 0;
}

int KS_SOUND_STREAM::fClose(void*) { return 0; }

long KS_SOUND_STREAM::fTell(void* stream) {
  auto* self = static_cast<KS_SOUND_STREAM*>(stream);
  return self ? static_cast<long>(self->position) : -1;
}

}  // namespace KOR
