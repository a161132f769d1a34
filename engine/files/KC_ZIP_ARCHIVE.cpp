#include "files/KC_ZIP_ARCHIVE.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace KOR {

namespace {

// First reservation for an entry; later ones double what was delivered.
constexpr uint64_t kFirstBlock = uint64_t(1) << 20;

struct EntryCloser {
  zip_file_t* file;
  ~EntryCloser() {
    if (file) zip_fclose(file);
  }
};

}  // namespace

KC_ZIP_ARCHIVE::KC_ZIP_ARCHIVE(const std::string& path) {
  if (path.empty()) return;
  int error = 0;
  archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
}

KC_ZIP_ARCHIVE::~KC_ZIP_ARCHIVE() {
  if (archive) zip_discard(archive);
}

uint64_t KC_ZIP_ARCHIVE::fCount() const {
  if (!archive) return 0;
  const zip_int64_t n = zip_get_num_entries(archive, 0);
  return n > 0 ? static_cast<uint64_t>(n) : 0;
}

bool KC_ZIP_ARCHIVE::fName(uint64_t index, std::string& name) const {
  if (!archive) return false;
  const char* stored = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
  if (!stored) return false;
  name = stored;
  return true;
}

int64_t KC_ZIP_ARCHIVE::fFind(const std::string& name) const {
  const uint64_t count = fCount();
  std::string stored;
  for (uint64_t i = 0; i < count; ++i) {
    if (fName(i, stored) && stored == name) return static_cast<int64_t>(i);
  }
  return -1;
}

KC_ZIP_ARCHIVE::Read KC_ZIP_ARCHIVE::fRead(uint64_t index, const std::string& password, uint64_t maxSize,
                                           char*& data, uint64_t& size) const {
  data = nullptr;
  size = 0;
  if (!archive) return Read::CannotOpen;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return Read::Failed;
  const uint64_t declared = st.size;
  if (declared > maxSize) return Read::Failed;
  // Packs hold stored or deflated entries, plain or with the traditional
  // password. The zip library leaks what it set up when opening an entry
  // with an encryption it does not support, so others are refused first.
  if (!(st.valid & ZIP_STAT_COMP_METHOD) || (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE))
    return Read::Failed;
  if (!(st.valid & ZIP_STAT_ENCRYPTION_METHOD) ||
      (st.encryption_method != ZIP_EM_NONE && st.encryption_method != ZIP_EM_TRAD_PKWARE))
    return Read::Failed;

  EntryCloser entry{zip_fopen_index_encrypted(archive, index, 0, password.empty() ? nullptr : password.c_str())};
  if (!entry.file) return Read::CannotOpen;

  uint64_t capacity = std::min(declared, kFirstBlock);
  char* block = static_cast<char*>(std::malloc(capacity + 1));
  if (!block) return Read::Failed;
  uint64_t total = 0;
  while (total < declared) {
    if (total == capacity) {
      const uint64_t grown = std::min(declared, capacity * 2);
      char* bigger = static_cast<char*>(std::realloc(block, grown + 1));
      if (!bigger) break;
      block = bigger;
      capacity = grown;
    }
    const zip_int64_t n = zip_fread(entry.file, block + total, capacity - total);
    if (n <= 0) break;
    total += static_cast<uint64_t>(n);
  }
  // Reading on past the declared end makes the library verify the check sum,
  // and shows an entry that holds more than it declares.
  char probe = 0;
  if (total != declared || zip_fread(entry.file, &probe, 1) != 0) {
    std::free(block);
    return Read::Failed;
  }
  block[total] = 0;
  data = block;
  size = total;
  return Read::Done;
}

}  // namespace KOR
