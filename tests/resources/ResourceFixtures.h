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
#include "support/TestFiles.h"

namespace RESOURCES_TEST {

using KOR_TEST::fMakeFolder;
using KOR_TEST::fMakeZip;
using KOR_TEST::fPatchZipFlags;
using KOR_TEST::fPatchZipSizes;
using KOR_TEST::fReadFile;
using KOR_TEST::fWriteFile;
using KOR_TEST::TempFolder;
using KOR_TEST::ZipEntry;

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
