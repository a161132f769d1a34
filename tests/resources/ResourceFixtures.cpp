#include "resources/ResourceFixtures.h"

#include <unistd.h>
#include <zip.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/KorGlobals.h"
#include "files/KC_FILESYS.h"

namespace RESOURCES_TEST {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "kor_resources_XXXXXX").string();
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
  root = fs::canonical(pattern).string();
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

void fMakeFolder(const std::string& path) { fs::create_directories(path); }

void fWriteFile(const std::string& path, const std::string& bytes) {
  fMakeFolder(fs::path(path).parent_path().string());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::string fReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool fMakeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
  fMakeFolder(fs::path(path).parent_path().string());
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

void fPatchZipSizes(const std::string& path, uint32_t size) {
  std::string bytes = fReadFile(path);
  const char le[4] = {char(size), char(size >> 8), char(size >> 16), char(size >> 24)};
  for (size_t at = 0; (at = bytes.find("PK", at)) != std::string::npos; at += 2) {
    if (at + 30 > bytes.size()) break;
    if (bytes.compare(at, 4, "PK\x03\x04", 4) == 0) std::memcpy(&bytes[at + 22], le, 4);
    if (bytes.compare(at, 4, "PK\x01\x02", 4) == 0) std::memcpy(&bytes[at + 24], le, 4);
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

void fPatchZipFlags(const std::string& path, uint16_t bits) {
  std::string bytes = fReadFile(path);
  for (size_t at = 0; (at = bytes.find("PK", at)) != std::string::npos; at += 2) {
    if (at + 30 > bytes.size()) break;
    size_t flags = 0;
    if (bytes.compare(at, 4, "PK\x03\x04", 4) == 0) flags = at + 6;
    if (bytes.compare(at, 4, "PK\x01\x02", 4) == 0) flags = at + 8;
    if (flags == 0) continue;
    bytes[flags] = char(uint8_t(bytes[flags]) | uint8_t(bits));
    bytes[flags + 1] = char(uint8_t(bytes[flags + 1]) | uint8_t(bits >> 8));
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

Captured fCapture(const std::function<void()>& body) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  body();
  Captured captured;
  captured.err = testing::internal::GetCapturedStderr();
  captured.out = testing::internal::GetCapturedStdout();
  return captured;
}

int fCount(const std::string& text, const std::string& needle) {
  int count = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++count;
  return count;
}

std::string fBox(const std::string& caption, const std::string& text) {
  return "message box [" + caption + "]: " + text;
}

int ResourceTest::errorEvents = 0;

namespace {
KOR::KU_EVENT_ARG fCountError(KOR::KU_EVENT_ARG) {
  ++ResourceTest::errorEvents;
  return 0;
}
}  // namespace

void ResourceTest::SetUp() {
  savedResourceDirectory = KOR::KC_FILESYS::fGet()->fGetResourceDirectory();
  fresh();
  errorEvents = 0;
  KOR::_sgErrorValue.clear();
  static KOR::KS_EVENT* const counting = KOR::fCreateEvent(&fCountError, "test errors", 0);
  KOR::_eGlobalError = counting;
}

void ResourceTest::fresh() {
  loader.reset();
  resources = std::make_unique<TempFolder>();
  KOR::KC_FILESYS::fGet()->fSetResourceDirectory(resources->path() + "/");
  loader = std::make_unique<KOR::KC_RESOURCE_LOADER>();
}

void ResourceTest::TearDown() {
  loader.reset();
  KOR::_eGlobalError = nullptr;
  KOR::KC_FILESYS::fGet()->fSetResourceDirectory(savedResourceDirectory);
  resources.reset();
}

void ResourceTest::zip(const std::string& relative, const std::string& password,
                       const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<ZipEntry> list;
  for (const auto& [name, data] : entries) list.push_back({name, data, password});
  zip(relative, list);
}

namespace {

// Starts the file system service in a game directory of its own, so it never
// settles in (or creates "Resources" beside) the build tree.
class StartUpEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    char buffer[PATH_MAX];
    origin = getcwd(buffer, sizeof buffer) ? buffer : "";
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

[[maybe_unused]] testing::Environment* const startUp = testing::AddGlobalTestEnvironment(new StartUpEnvironment);

}  // namespace

}  // namespace RESOURCES_TEST
