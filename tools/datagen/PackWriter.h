#pragma once
// One resource pack: a zip archive whose entries are all encrypted with the
// traditional zip password. The archive bytes depend only on the entries and
// the password: fixed times, fixed entry order, and encryption headers drawn
// from a generator seeded by the pack's content instead of the system's
// random source.
#include <filesystem>
#include <map>
#include <string>

#include "datagen/Diagnostics.h"

namespace datagen {

class PackWriter {
 public:
  explicit PackWriter(std::string packName) : name(std::move(packName)) {}

  // Adds or replaces an entry. Names are checked when the pack is written.
  void Add(const std::string& entry, std::string bytes);
  bool Has(const std::string& entry) const { return entries.count(entry) != 0; }
  const std::map<std::string, std::string>& Entries() const { return entries; }
  const std::string& Name() const { return name; }

  // Writes the archive to path (replacing it). Fails on an empty pack, a
  // name with a blank, a backslash or a trailing '/', a name over 260 bytes,
  // or any zip library error.
  bool Write(const std::filesystem::path& path, const std::string& password, Diagnostics& diag) const;

 private:
  std::string name;                              // pack name, e.g. "data/tiles"; default none
  std::map<std::string, std::string> entries;    // entry name -> bytes, written in name order; default empty
};

}  // namespace datagen
