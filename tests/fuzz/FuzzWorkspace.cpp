/*
 * Creates one private game directory per process, in /dev/shm when it is writable and /tmp
 * otherwise, enters it, and points the file system service at its Resources/ folder. The accessors
 * hand back the stored paths, and the whole tree is deleted at exit.
 */
#include "FuzzWorkspace.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "files/KC_FILESYS.h"

namespace FUZZ {

namespace {

std::string gGameDirectory;
std::string gResourceDirectory;
std::string gGameFolder;  // gGameDirectory with its '/'

void fRemoveWorkspace() {
  std::error_code ignored;
  if (!gGameDirectory.empty()) std::filesystem::remove_all(gGameDirectory, ignored);
}

}  // namespace

void fStartWorkspace() {
  // A set game directory means the workspace already exists, so repeat calls make no second
  // folder.
  if (!gGameDirectory.empty()) return;
  setenv("KOR_HEADLESS", "1", 1);
  std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/kor_fuzz_XXXXXX" : "/tmp/kor_fuzz_XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  gGameDirectory = pattern;
  gGameFolder = gGameDirectory + "/";
  gResourceDirectory = gGameFolder + "Resources/";
  // The configuration pack's folder marks it as the game's data to settle in.
  std::filesystem::create_directories(gResourceDirectory + "XML/config");
  // Relative paths the game opens now resolve inside the workspace.
  if (chdir(gGameDirectory.c_str()) != 0) std::abort();
  std::atexit(&fRemoveWorkspace);
  KOR::KC_FILESYS::fGet()->fSetResourceDirectory(gResourceDirectory);
}

const std::string& fResourceDirectory() { return gResourceDirectory; }

const std::string& fGameDirectory() { return gGameFolder; }

void fWriteFile(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace FUZZ
