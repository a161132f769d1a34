#pragma once
// A private documents folder for each test: HOME and XDG_DOCUMENTS_DIR point
// into a fresh temporary folder, so no real save file is ever touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "progress/PlayerSaveFile.h"

namespace progress_test {

namespace fs = std::filesystem;

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class SaveFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kor_progress_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = fs::canonical(pattern).string();
    remember("HOME");
    remember("XDG_DOCUMENTS_DIR");
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (root + "/Docs").c_str(), 1);
    folder = root + "/Docs/Quillbeam/Frostpeak Tiles";
    path = folder + "/player.xml";
    SetDefaultPlayerTables(nullptr);  // each test starts without a start-up's tables
  }

  void TearDown() override {
    for (const auto& [name, value] : saved) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  // Every name in the save folder, sorted.
  std::vector<std::string> folderItems() const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string root;    // the temporary home
  std::string folder;  // the game's save folder inside its documents folder
  std::string path;    // player.xml there

 private:
  void remember(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

}  // namespace progress_test
