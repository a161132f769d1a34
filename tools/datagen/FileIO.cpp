/*
 * Reads and writes whole files in binary mode and lists a folder's files by name suffix. Failures
 * are reported through the return values: the filesystem calls use their error_code forms, and
 * streams are checked after use.
 */
#include "datagen/FileIO.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace datagen {

bool ReadFile(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  // A missing or unopenable file answers false and leaves bytes as they were.
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  // A failure to create the folders is ignored here; the open below then fails and the call
  // answers false.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, const std::string& suffix) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // An unreadable folder, or an error partway through, ends the listing with whatever was found so
  // far, possibly nothing.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const std::string name = it->path().filename().string();
    // Plain suffix match on the file name; an empty suffix matches every regular file.
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace datagen
