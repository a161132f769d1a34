#pragma once
// Whole-file reads and writes; writing creates the missing parent folders.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

bool ReadFile(const std::filesystem::path& path, std::string& bytes);
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);
// Regular files directly in folder whose names end with suffix, sorted by name
// so that every run visits them in the same order.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, const std::string& suffix);

}  // namespace datagen
