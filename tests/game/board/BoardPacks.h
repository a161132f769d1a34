#pragma once
// Packs for the board tests: a resource directory of the test's own, zip
// packs written into it with the zip library (every entry encrypted with the
// pack's password, names stored in full as the game's packs store them), and
// a resource loader over it in kcRESOUCES for the test's lifetime.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "resources/KC_RESOURCE_LOADER.h"

class BOARD_PACKS {
 public:
  using ENTRIES = std::vector<std::pair<std::string, std::string>>;  // stored name, bytes

  BOARD_PACKS();
  ~BOARD_PACKS();
  BOARD_PACKS(const BOARD_PACKS&) = delete;
  BOARD_PACKS& operator=(const BOARD_PACKS&) = delete;

  // Writes the zip pack `pack` (a path below the resource directory).
  bool fZip(const std::string& pack, const std::string& password, const ENTRIES& entries) const;
  // Writes a plain file below the resource directory.
  bool fFile(const std::string& relative, const std::string& bytes) const;
  // Writes the zip pack and opens it with the loader; the loader's answer.
  int fZipAndOpen(const std::string& pack, const std::string& password, const ENTRIES& entries);

  std::string root;                                   // the resource directory, no trailing '/'; default a new temp folder
  std::unique_ptr<KOR::KC_RESOURCE_LOADER> loader;    // in kcRESOUCES while the packs live; default a new loader

 private:
  std::string savedResourceDirectory;                 // put back afterwards; default empty
  KOR::KC_RESOURCE_LOADER* savedLoader = nullptr;     // put back afterwards; default null
};
