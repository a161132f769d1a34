/*
 * Creates temporary folders, reads and writes whole files, and builds zip archives for tests,
 * including encrypted entries and archives whose headers are patched afterwards. Zip writing goes
 * through the zip library. An archive with no entries is written by hand as a bare end record. The
 * two patch functions read the finished archive back, find each local and central header by its
 * signature, rewrite one field and write the whole file again, so they must run after fMakeZip.
 */
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace KOR_TEST {

namespace fs = std::filesystem;

TempFolder::TempFolder(const char* prefix) {
  std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "_XXXXXX")).string();
  // mkdtemp replaces the trailing XXXXXX in place, and canonical then resolves any symbolic link
  // in the temporary directory's path.
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
  root = fs::canonical(pattern).string();
}

TempFolder::~TempFolder() {
  // The error_code form keeps the destructor from throwing; a folder that cannot be removed is
  // left behind without a report.
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

void fMakeFolder(const std::string& path) {
  std::error_code ignored;
  // A bare file name has an empty parent_path, so writing it makes no folder and lands in the
  // working directory.
  if (!path.empty()) fs::create_directories(path, ignored);
}

void fWriteFile(const std::string& path, const std::string& bytes) {
  fMakeFolder(fs::path(path).parent_path().string());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  // Reports a failed open or write as a non-fatal test failure, and the test goes on.
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::string fReadFile(const std::string& path) {
  // A missing or unreadable file gives an empty string, the same result as an empty file.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool fMakeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
  fMakeFolder(fs::path(path).parent_path().string());
  if (entries.empty()) {
    // End-of-central-directory record alone: signature and eighteen zero bytes.
    fWriteFile(path, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    return true;
  }
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return false;
  for (const ZipEntry& entry : entries) {
    // With freep 0 the library neither copies nor frees entry.data; it reads the bytes when
    // zip_close writes them, which works because entries outlives the call.
    zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW) : -1;
    if (index < 0) {
      // A source that zip_file_add refused is still the caller's to free.
      zip_source_free(source);
      // Discarding writes nothing, so a failed archive leaves no new file at path.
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
  // The archive is written here, so any write error shows up only in zip_close's result.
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

namespace {

// Calls patch(bytes, offset) for the start of every local (offset of the
// field in a local header) and central header, found by signature.
template <typename Patch>
void patchHeaders(const std::string& path, size_t localField, size_t centralField, Patch patch) {
  std::string bytes = fReadFile(path);
  for (size_t at = 0; (at = bytes.find("PK", at)) != std::string::npos; at += 2) {
    // 30 bytes is the smallest local header, so the 4-byte write at offset 22 or 24 stays inside
    // the string. Any later "PK" in the final 30 bytes ends the search.
    if (at + 30 > bytes.size()) break;
    if (bytes.compare(at, 4, "PK\x03\x04", 4) == 0) patch(bytes, at + localField);
    if (bytes.compare(at, 4, "PK\x01\x02", 4) == 0) patch(bytes, at + centralField);
  }
  fWriteFile(path, bytes);
}

}  // namespace

void fPatchZipSizes(const std::string& path, uint32_t size) {
  // The size is laid out little-endian, as zip fields are; for example, 0x01020304 is written as
  // 04 03 02 01.
  const char le[4] = {char(size), char(size >> 8), char(size >> 16), char(size >> 24)};
  patchHeaders(path, 22, 24, [&](std::string& bytes, size_t at) { std::memcpy(&bytes[at], le, 4); });
}

void fPatchZipFlags(const std::string& path, uint16_t bits) {
  patchHeaders(path, 6, 8, [&](std::string& bytes, size_t at) {
    // OR only sets bits and never clears existing ones: the low byte of bits goes into the first
    // flag byte and the high byte into the second.
    bytes[at] = char(uint8_t(bytes[at]) | uint8_t(bits));
    bytes[at + 1] = char(uint8_t(bytes[at + 1]) | uint8_t(bits >> 8));
  });
}

}  // namespace KOR_TEST
