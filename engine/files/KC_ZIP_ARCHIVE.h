#pragma once
// A zip archive opened for reading, with entries that may carry the
// traditional zip password. Only the file system uses it; it keeps the zip
// library's own types out of every other header.
#include <cstdint>
#include <string>

struct zip;  // the zip library's archive handle

namespace KOR {

class KC_ZIP_ARCHIVE {
 public:
  enum class Read { Done, CannotOpen, Failed };

  // Opens the archive at path; fIsOpen tells whether that worked.
  explicit KC_ZIP_ARCHIVE(const std::string& path);
  ~KC_ZIP_ARCHIVE();
  KC_ZIP_ARCHIVE(const KC_ZIP_ARCHIVE&) = delete;
  KC_ZIP_ARCHIVE& operator=(const KC_ZIP_ARCHIVE&) = delete;

  bool fIsOpen() const { return archive != nullptr; }
  uint64_t fCount() const;
  // The entry's name exactly as stored (the archive's own separators and case).
  bool fName(uint64_t index, std::string& name) const;
  // Index of the first entry whose stored name equals name byte for byte; -1 when none.
  int64_t fFind(const std::string& name) const;

  // Reads a whole entry, decrypting it with password when it is encrypted.
  // On Done, data is a malloc'd block of size + 1 bytes whose last byte is 0
  // (free it with std::free) and size is the entry's length. The block grows
  // with what the entry really yields, so a declared size that lies never
  // reserves more than about twice the delivered bytes. Entries longer than
  // maxSize, entries that yield fewer or more bytes than declared, and
  // entries whose check sum fails (a wrong password that slipped past the
  // one-byte password check) all end in Failed. CannotOpen: the entry could
  // not be opened with this password.
  Read fRead(uint64_t index, const std::string& password, uint64_t maxSize, char*& data, uint64_t& size) const;

 private:
  zip* archive = nullptr;  // null when the archive could not be opened; default null
};

}  // namespace KOR
