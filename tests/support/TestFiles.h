#pragma once
// Files and zip packs for tests: temporary folders, files, password zips made
// with the zip library and patched headers for broken-archive cases.
// Everything is made fresh by the test and removed afterwards.
#include <cstdint>
#include <string>
#include <vector>

namespace KOR_TEST {

// A new folder under the system's temporary directory (real path, no
// symbolic links), removed with everything in it.
class TempFolder {
 public:
  explicit TempFolder(const char* prefix = "kor_test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return root; }
  std::string operator/(const std::string& name) const { return root + "/" + name; }

 private:
  std::string root;
};

// Writes the file, making its folders first.
void fWriteFile(const std::string& path, const std::string& bytes);
std::string fReadFile(const std::string& path);
void fMakeFolder(const std::string& path);  // with its parents

struct ZipEntry {
  std::string name;
  std::string data;
  std::string password;   // empty: not encrypted
  bool compress = true;   // false: stored as is
};
// Writes a zip archive with the entries in this order (folders made first);
// false when the zip library refuses. An archive without entries is written
// by hand (the zip library leaves no file for it).
bool fMakeZip(const std::string& path, const std::vector<ZipEntry>& entries);
// True when the zip library accepts password for the entry (the traditional
// scheme checks only one byte, so some wrong passwords pass).
bool fZipAcceptsPassword(const std::string& path, const std::string& entry, const std::string& password);
// Overwrites the declared uncompressed size of every entry (local and central headers).
void fPatchZipSizes(const std::string& path, uint32_t size);
// Sets bits of every entry's general purpose flags (local and central headers).
void fPatchZipFlags(const std::string& path, uint16_t bits);

}  // namespace KOR_TEST
