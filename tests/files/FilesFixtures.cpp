#include "FilesFixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "files/KC_FILESYS.h"

namespace FILES_TEST {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "kor_files_XXXXXX").string();
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
  root = fs::canonical(pattern).string();
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

void fWriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::string fReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void fMakeFolder(const std::string& path) { fs::create_directories(path); }

bool fExists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

std::string fCurrentDirectory() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? buffer : "";
}

bool fMakeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
  if (entries.empty()) {
    // End-of-central-directory record alone: signature and eighteen zero bytes.
    fWriteFile(path, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    return true;
  }
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return false;
  for (const ZipEntry& entry : entries) {
    zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW) : -1;
    if (index < 0) {
      zip_source_free(source);
      zip_discard(archive);
      return false;
    }
    if (!entry.compress) zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    if (!entry.password.empty() &&
        zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE, entry.password.c_str()) != 0) {
      zip_discard(archive);
      return false;
    }
  }
  return zip_close(archive) == 0;
}

bool fZipAcceptsPassword(const std::string& path, const std::string& entry, const std::string& password) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!archive) return false;
  zip_file_t* file = zip_fopen_encrypted(archive, entry.c_str(), 0, password.c_str());
  if (file) zip_fclose(file);
  zip_discard(archive);
  return file != nullptr;
}

void fPatchZipSizes(const std::string& path, uint32_t size) {
  std::string bytes = fReadFile(path);
  const char le[4] = {char(size), char(size >> 8), char(size >> 16), char(size >> 24)};
  for (size_t at = 0; (at = bytes.find("PK", at)) != std::string::npos; at += 2) {
    if (at + 30 > bytes.size()) break;
    if (bytes.compare(at, 4, "PK\x03\x04", 4) == 0) std::memcpy(&bytes[at + 22], le, 4);
    if (bytes.compare(at, 4, "PK\x01\x02", 4) == 0) std::memcpy(&bytes[at + 24], le, 4);
  }
  fWriteFile(path, bytes);
}

EnvVar::EnvVar(const char* name, std::optional<std::string> value) : key(name) {
  if (const char* old = std::getenv(name)) saved = old;
  if (value) setenv(name, value->c_str(), 1);
  else unsetenv(name);
}

EnvVar::~EnvVar() {
  if (saved) setenv(key.c_str(), saved->c_str(), 1);
  else unsetenv(key.c_str());
}

std::string fCaptureLog(const std::function<void()>& body) {
  testing::internal::CaptureStdout();
  body();
  return testing::internal::GetCapturedStdout();
}

namespace {

// Starts the file system service from a game directory of its own, so the
// service never settles in (or creates "Resources" beside) the build tree.
class StartUpEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    origin = fCurrentDirectory();
    game = std::make_unique<TempFolder>();
    fMakeFolder(*game / "Resources");
    if (chdir(game->path().c_str()) != 0) ADD_FAILURE() << "cannot enter " << game->path();
    KOR::KC_FILESYS::fGet();
  }
  void TearDown() override {
    if (chdir(origin.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << origin;
    game.reset();
  }
  std::string origin;
  std::unique_ptr<TempFolder> game;
};

StartUpEnvironment* const startUp =
    static_cast<StartUpEnvironment*>(testing::AddGlobalTestEnvironment(new StartUpEnvironment));

}  // namespace

const std::string& fStartGameDirectory() { return startUp->game->path(); }

}  // namespace FILES_TEST
