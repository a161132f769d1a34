#pragma once
// Fixtures of the resource tests: a resource directory of their own for each
// test (folders, files and password zips written with the zip library), a
// loader over it, captured log lines and message boxes, and a counter on the
// global error event. Everything is made by the test and removed afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/KC_RESOURCE_LOADER.h"

namespace RESOURCES_TEST {

// A new folder under the system's temporary directory, removed with
// everything in it.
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

// Writes the file, making its folders first.
void fWriteFile(const std::string& path, const std::string& bytes);
std::string fReadFile(const std::string& path);
void fMakeFolder(const std::string& path);

struct ZipEntry {
  std::string name;
  std::string data;
  std::string password;  // empty: not encrypted
  bool compress = true;  // false: stored as is
};
// Writes a zip archive with the entries in this order (folders made first).
bool fMakeZip(const std::string& path, const std::vector<ZipEntry>& entries);
// Overwrites the declared uncompressed size of every entry (local and central headers).
void fPatchZipSizes(const std::string& path, uint32_t size);
// Sets bits of every entry's general purpose flags (local and central headers).
void fPatchZipFlags(const std::string& path, uint16_t bits);

struct Captured {
  std::string out;  // standard output: the log
  std::string err;  // standard error: message boxes in the headless form
};
Captured fCapture(const std::function<void()>& body);
// How often needle occurs in text.
int fCount(const std::string& text, const std::string& needle);
// The headless form of a message box.
std::string fBox(const std::string& caption, const std::string& text);

// A resource directory of the test's own, a loader over it, and the global
// error event counted. The file system's resource directory is restored
// afterwards.
class ResourceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new empty resource directory and a new loader, for tables of cases.
  void fresh();

  // Paths inside the resource directory.
  std::string at(const std::string& relative) const { return *resources / relative; }
  void file(const std::string& relative, const std::string& bytes) { fWriteFile(at(relative), bytes); }
  void zip(const std::string& relative, const std::vector<ZipEntry>& entries) {
    ASSERT_TRUE(fMakeZip(at(relative), entries)) << relative;
  }
  // Encrypted entries with one password.
  void zip(const std::string& relative, const std::string& password,
           const std::vector<std::pair<std::string, std::string>>& entries);

  std::unique_ptr<TempFolder> resources;
  std::unique_ptr<KOR::KC_RESOURCE_LOADER> loader;
  std::string savedResourceDirectory;

 public:
  static int errorEvents;  // runs of _eGlobalError since SetUp
};

}  // namespace RESOURCES_TEST
