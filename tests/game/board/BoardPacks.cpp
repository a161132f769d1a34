/*
 * Sets up a throw-away resource directory and its own resource loader for the board tests, and
 * writes plain files and password-protected zip packs into it. The constructor starts the file
 * system singleton once, then swaps in its own resource directory and its own loader as
 * kcRESOUCES. The destructor restores both in reverse order and deletes the folder. fZipAndOpen
 * writes a pack with fZip and then hands the pack's relative name and password to the loader.
 */
#include "BoardPacks.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "core/KorGlobals.h"
#include "files/KC_FILESYS.h"

namespace fs = std::filesystem;

namespace {

// mkdtemp replaces the six trailing X's in place, so the pattern must be a writable buffer. On
// failure this returns an empty string, and the destructor then skips remove_all.
std::string fTempFolder(const char* stem) {
  std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    ADD_FAILURE() << "mkdtemp failed";
    return "";
  }
  return fs::canonical(pattern).string();
}

// The file system settles on first use: it takes the directory it starts in
// (or the program's) as the game directory and creates "Resources" there
// when missing. Let it settle in a throw-away game directory instead of the
// build tree, and stay in the directory the test runs in.
void fStartFileSystem() {
  // Only the first construction in a process does this; later ones find the context already made.
  if (KOR::KC_FILESYS::_context) return;
  char here[PATH_MAX];
  const bool known = getcwd(here, sizeof here) != nullptr;
  const std::string game = fTempFolder("board_game_");
  fs::create_directories(game + "/Resources/XML/config");  // the game data's mark
  if (chdir(game.c_str()) != 0) ADD_FAILURE() << "cannot enter " << game;
  KOR::KC_FILESYS::fGet();
  if (known && chdir(here) != 0) ADD_FAILURE() << "cannot go back to " << here;
  std::error_code ignored;
  // The game directory is only needed while fGet settles, so it is deleted right away.
  fs::remove_all(game, ignored);
}

}  // namespace

BOARD_PACKS::BOARD_PACKS() {
  fStartFileSystem();
  root = fTempFolder("board_packs_");
  savedResourceDirectory = KOR::KC_FILESYS::fGet()->fGetResourceDirectory();
  KOR::KC_FILESYS::fGet()->fSetResourceDirectory(root + "/");
  loader = std::make_unique<KOR::KC_RESOURCE_LOADER>();
  savedLoader = KOR::kcRESOUCES;
  KOR::kcRESOUCES = loader.get();
}

BOARD_PACKS::~BOARD_PACKS() {
  // The global is restored before the loader is destroyed, so kcRESOUCES never points at a freed
  // loader.
  KOR::kcRESOUCES = savedLoader;
  loader.reset();
  KOR::KC_FILESYS::fGet()->fSetResourceDirectory(savedResourceDirectory);
  std::error_code ignored;
  if (!root.empty()) fs::remove_all(root, ignored);
}

bool BOARD_PACKS::fFile(const std::string& relative, const std::string& bytes) const {
  const fs::path path = fs::path(root) / relative;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool BOARD_PACKS::fZip(const std::string& pack, const std::string& password, const ENTRIES& entries) const {
  const fs::path path = fs::path(root) / pack;
  fs::create_directories(path.parent_path());
  int error = 0;
  // ZIP_TRUNCATE replaces any pack already at this path.
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return false;
  for (const auto& [name, bytes] : entries) {
    // The source reads the bytes held in entries, which outlive zip_close, where the archive is
    // actually written.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW) : -1;
    if (index < 0 ||
        zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE, password.c_str()) != 0) {
      // A source that was never added still belongs to the caller; once added, the archive owns it
      // and discarding the archive frees it.
      if (index < 0) zip_source_free(source);
      zip_discard(archive);
      return false;
    }
  }
  return zip_close(archive) == 0;
}

int BOARD_PACKS::fZipAndOpen(const std::string& pack, const std::string& password, const ENTRIES& entries) {
  if (!fZip(pack, password, entries)) return -1;
  // Returns -1 when the pack could not be written; otherwise it returns whatever the loader
  // answers.
  return loader->fOpenRepository(pack.c_str(), password.c_str());
}
