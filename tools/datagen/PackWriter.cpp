#include "datagen/PackWriter.h"

#include <zip.h>

#include <cstring>
#include <system_error>

namespace {

// Every entry carries this time (2024-01-01 12:00:00; the generator runs in
// UTC so the DOS time fields come out the same everywhere).
constexpr time_t kEntryTime = 1704110400;

// State of the generator that stands in for the zip library's random source.
uint64_t gHeaderState = 0;

uint64_t NextHeaderWord() {
  // splitmix64: small, well mixed, and fully determined by its seed.
  uint64_t z = (gHeaderState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t Fnv1a(const std::string& bytes, uint64_t h) {
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001B3ull;
  }
  return h;
}

// A read-only zip source over a string, reporting the fixed entry time. The
// zip library derives the password check byte of the encryption header from
// the source's time, so the source and the directory entry must agree.
struct EntrySource {
  const std::string* bytes;
  std::size_t offset;
  zip_error_t error;
};

zip_int64_t EntryCallback(void* user, void* data, zip_uint64_t length, zip_source_cmd_t cmd) {
  auto* src = static_cast<EntrySource*>(user);
  switch (cmd) {
    case ZIP_SOURCE_OPEN:
      src->offset = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      std::size_t n = src->bytes->size() - src->offset;
      if (n > length) n = static_cast<std::size_t>(length);
      if (n) std::memcpy(data, src->bytes->data() + src->offset, n);
      src->offset += n;
      return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      st->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
      st->size = src->bytes->size();
      st->mtime = kEntryTime;
      return sizeof(*st);
    }
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&src->error, data, length);
    case ZIP_SOURCE_FREE:
      zip_error_fini(&src->error);
      delete src;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      zip_error_set(&src->error, ZIP_ER_INVAL, 0);
      return -1;
  }
}

bool AlreadyCompressed(const std::string& entry) {
  auto ends = [&](const char* s) {
    const std::size_t n = std::strlen(s);
    return entry.size() >= n && entry.compare(entry.size() - n, n, s) == 0;
  };
  return ends(".png") || ends(".jpg") || ends(".ogg");
}

}  // namespace

// The zip library draws the first eleven bytes of each traditional
// encryption header from this function, which it exports and calls through
// its own symbol table; the generator's definition takes its place so that
// packs come out byte for byte the same on every run. The bytes only hide
// the first block of each entry from a known-plaintext attack; a seeded
// generator does that as well as the system's random source for our packs.
extern "C" __attribute__((visibility("default"))) bool zip_secure_random(zip_uint8_t* buffer, zip_uint16_t length) {
  for (zip_uint16_t i = 0; i < length; ++i) buffer[i] = static_cast<zip_uint8_t>(NextHeaderWord() >> 56);
  return true;
}

namespace datagen {

void PackWriter::Add(const std::string& entry, std::string bytes) { entries[entry] = std::move(bytes); }

bool PackWriter::Write(const std::filesystem::path& path, const std::string& password, Diagnostics& diag) const {
  const std::string where = "pack " + name;
  if (entries.empty()) {
    diag.Error(where, "a pack needs at least one entry");
    return false;
  }
  bool namesOk = true;
  for (const auto& [entry, bytes] : entries) {
    if (entry.empty() || entry.size() > 260 || entry.find(' ') != std::string::npos ||
        entry.find('\\') != std::string::npos || entry.back() == '/' || entry.front() == '/') {
      diag.Error(where, "bad entry name \"" + entry + "\"");
      namesOk = false;
    }
  }
  if (!namesOk) return false;
  if (password.empty()) {
    diag.Error(where, "no password");
    return false;
  }

  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::remove(path, ec);

  // Seed the header generator from everything that goes into the pack.
  uint64_t seed = Fnv1a(name, 0xCBF29CE484222325ull);
  for (const auto& [entry, bytes] : entries) seed = Fnv1a(bytes, Fnv1a(entry, seed));
  gHeaderState = seed;

  int err = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!archive) {
    diag.Error(where, "cannot create " + path.string());
    return false;
  }
  for (const auto& [entry, bytes] : entries) {
    auto* user = new EntrySource{&bytes, 0, {}};
    zip_error_init(&user->error);
    zip_source_t* source = zip_source_function(archive, EntryCallback, user);
    if (!source) {
      zip_error_fini(&user->error);
      delete user;
      diag.Error(where, std::string("zip source: ") + zip_strerror(archive));
      zip_discard(archive);
      return false;
    }
    const zip_int64_t index = zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      diag.Error(where, "cannot add " + entry + ": " + zip_strerror(archive));
      zip_discard(archive);
      return false;
    }
    const auto i = static_cast<zip_uint64_t>(index);
    const bool stored = AlreadyCompressed(entry);
    if (zip_set_file_compression(archive, i, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, stored ? 0 : 9) != 0 ||
        zip_file_set_encryption(archive, i, ZIP_EM_TRAD_PKWARE, password.c_str()) != 0 ||
        zip_file_set_mtime(archive, i, kEntryTime, 0) != 0) {
      diag.Error(where, "cannot set up " + entry + ": " + zip_strerror(archive));
      zip_discard(archive);
      return false;
    }
  }
  if (zip_close(archive) != 0) {
    diag.Error(where, std::string("writing failed: ") + zip_strerror(archive));
    zip_discard(archive);
    return false;
  }
  return true;
}

}  // namespace datagen
