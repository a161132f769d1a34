/*
 * Reads every entry of the game's audio zip pack into memory, using the password from the pack
 * passwords XML. The pack is the extensionless file data/audio under the resources folder. Reading
 * stops at the first entry that fails, and entries read before it stay in the output.
 */
#include "audiocheck/AudioPack.h"

#include <pugixml.hpp>
#include <zip.h>

namespace audiocheck {

bool AudioPack::Read(const std::filesystem::path& resources, const std::filesystem::path& packsFile,
                     std::vector<std::pair<std::string, std::string>>& entries, std::string& error) {
  pugi::xml_document doc;
  if (!doc.load_file(packsFile.c_str())) {
    error = "cannot read the pack passwords in " + packsFile.string();
    return false;
  }
  // A missing pack element or password attribute gives an empty password rather than an error
  // here.
  const std::string password =
      doc.child("packs").find_child_by_attribute("pack", "name", "data/audio").attribute("password").value();
  const std::filesystem::path pack = resources / "data" / "audio";
  int code = 0;
  zip_t* zip = zip_open(pack.c_str(), ZIP_RDONLY, &code);
  if (!zip) {
    error = "cannot open " + pack.string();
    return false;
  }
  bool ok = true;
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < count && ok; ++i) {
    zip_stat_t stat;
    zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
    zip_file_t* file = zip_fopen_index_encrypted(zip, static_cast<zip_uint64_t>(i), 0, password.c_str());
    // Each entry is read whole into a buffer sized from its stat, and a short read counts as a
    // failure.
    std::string bytes(stat.size, '\0');
    ok = file && zip_fread(file, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
    if (file) zip_fclose(file);
    if (ok) entries.emplace_back(stat.name, std::move(bytes));
    else error = std::string("cannot read the entry ") + stat.name + " of " + pack.string();
  }
  zip_close(zip);
  return ok;
}

}  // namespace audiocheck
