#pragma once
// Fixtures of the file system tests: temporary folders, files, zip packs made
// with the zip library, environment variables set for one scope, and captured
// log lines. Everything is made fresh by the test and removed afterwards.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace FILES_TEST {

// A new folder under the system's temporary directory (real path, no
// symbolic links), removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return root; }
  std::string operator/(const std::string& name) const { return root + "/" + name; }

 private:
  std::string root;
};

void fWriteFile(const std::string& path, const std::string& bytes);
std::string fReadFile(const std::string& path);
void fMakeFolder(const std::string& path);  // with its parents
bool fExists(const std::string& path);
std::string fCurrentDirectory();

struct ZipEntry {
  std::string name;
  std::string data;
  std::string password;   // empty: not encrypted
  bool compress = true;   // false: stored as is
};
// Writes a zip archive with the entries in this order; false when the zip
// library refuses. An archive without entries is written by hand (the zip
// library leaves no file for it).
bool fMakeZip(const std::string& path, const std::vector<ZipEntry>& entries);
// True when the zip library accepts password for the entry (the traditional
// scheme checks only one byte, so some wrong passwords pass).
bool fZipAcceptsPassword(const std::string& path, const std::string& entry, const std::string& password);
// Overwrites the declared uncompressed size of every entry (local and central headers).
void fPatchZipSizes(const std::string& path, uint32_t size);

// Sets (or with nullopt removes) an environment variable; restores it at scope end.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<std::string> value);
  ~EnvVar();
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  std::string key;
  std::optional<std::string> saved;
};

// Standard output written while body runs.
std::string fCaptureLog(const std::function<void()>& body);

// The game directory made for this test program before anything asked for
// the file system service: it holds an empty "Resources" folder.
const std::string& fStartGameDirectory();

}  // namespace FILES_TEST
