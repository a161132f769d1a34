#pragma once
// The generated data set the tests look at: the build's own (KOR_DATA on)
// or one generated once per test run into a temporary folder. Packs are
// opened with libzip and the passwords of data/packs.xml.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace datagen_test {

struct PackEntry {
  std::string name;     // stored name
  bool encrypted;       // traditional zip password
  std::string bytes;    // decrypted content; empty when it could not be read
  bool readOk;          // the whole entry was read and its check sum held
};

class DataSet {
 public:
  // The shared data set (generated on first use). Empty game dir on failure.
  static const DataSet& Get();

  std::filesystem::path GameDir() const { return gameDir; }
  std::filesystem::path Resources() const { return gameDir / "Resources"; }
  bool FullMusic() const { return fullMusic; }
  const std::string& Password(const std::string& pack) const;
  // Entries of a pack, in archive order; empty when the pack does not open.
  const std::vector<PackEntry>& Entries(const std::string& pack) const;
  // Content of the entry name from whichever pack holds it; nullptr when none does.
  const std::string* Find(const std::string& name) const;

  static std::vector<std::string> PackNames();

 private:
  void Load();

  std::filesystem::path gameDir;
  bool fullMusic = true;
  std::map<std::string, std::string> passwords;
  std::map<std::string, std::vector<PackEntry>> packs;
};

// Width and height of a PNG from its header; false when it is no PNG.
bool PngSize(const std::string& png, int& width, int& height);

}  // namespace datagen_test
