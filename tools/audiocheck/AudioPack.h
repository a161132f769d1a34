#pragma once
// The entries of the game's "data/audio" zip pack, decrypted with the
// password from the data sources' packs.xml.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace audiocheck {

class AudioPack {
 public:
  // (name, bytes) in archive order; false with a reason when the pack or the
  // passwords cannot be read.
  static bool Read(const std::filesystem::path& resources, const std::filesystem::path& packsFile,
                   std::vector<std::pair<std::string, std::string>>& entries, std::string& error);
};

}  // namespace audiocheck
