#pragma once
// Fixtures of the file system tests: temporary folders, files, zip packs made
// with the zip library, environment variables set for one scope, and captured
// log lines. Everything is made fresh by the test and removed afterwards.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/TestFiles.h"

namespace FILES_TEST {

using KOR_TEST::fMakeFolder;
using KOR_TEST::fMakeZip;
using KOR_TEST::fPatchZipSizes;
using KOR_TEST::fReadFile;
using KOR_TEST::fWriteFile;
using KOR_TEST::fZipAcceptsPassword;
using KOR_TEST::TempFolder;
using KOR_TEST::ZipEntry;

bool fExists(const std::string& path);
std::string fCurrentDirectory();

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
// the file system service: its "Resources" holds only an empty "XML/config".
const std::string& fStartGameDirectory();

}  // namespace FILES_TEST
