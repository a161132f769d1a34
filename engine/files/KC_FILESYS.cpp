// KC_FILESYS
//   1. instance and start-up directories
//   2. current and documents folders
//   3. items and folder chains
//   4. file kinds and listings
//   5. resource readers
//   6. plain data files
#include "files/KC_FILESYS.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "files/KC_ZIP_ARCHIVE.h"
#include "platform/Platform.h"
#include "text/KOR_TOOLS.h"

namespace KOR {

using TOOLS::STRINGS::fParseString;
using TOOLS::STRINGS::fReplaceSlash;

namespace {

// Byte counts are ints: content plus its terminating zero must fit.
constexpr uint64_t kMaxContent = uint64_t(INT_MAX) - 1;

}  // namespace

// --- 1. instance and start-up directories ------------------------------------

KC_FILESYS* KC_FILESYS::_context = nullptr;

KC_FILESYS* KC_FILESYS::fGet() {
  static KC_FILESYS instance;
  return &instance;
}

KC_FILESYS::KC_FILESYS() {
  const std::string current = fGetCurrentDirectory();
  launchDirectory = current;
  const std::string executable = PLATFORM::fExecutableFolder();
  const std::string start = fStartUpDirectory(current, executable, fInstalledDataFolders(executable));
  // Which data the game runs on is the first thing to know when it looks wrong.
  if (start != current && PLATFORM::fItemKind(current + "/Resources") == PLATFORM::ItemKind::Folder)
    fLog(current + "/Resources holds no game data: not taken");
  fLog("Resources taken from " + start);
  fFixDirectories(start);
  _context = this;
}

bool KC_FILESYS::fHoldsGameData(const std::string& folder) {
  // A folder that merely is called Resources (one in the home folder, where
  // launchers start programs) must not stand in for the game's data: the
  // configuration pack, folder or archive, is what every start needs.
  return !folder.empty() && PLATFORM::fItemKind(folder + "/Resources") == PLATFORM::ItemKind::Folder &&
         PLATFORM::fItemKind(folder + "/Resources/" + kConfigPack) != PLATFORM::ItemKind::None;
}

std::string KC_FILESYS::fStartUpDirectory(const std::string& current, const std::string& executable,
                                          const std::vector<std::string>& installed) {
  if (fHoldsGameData(current)) return current;
  if (fHoldsGameData(executable)) return executable;
  for (const std::string& folder : installed) {
    if (fHoldsGameData(folder)) return folder;
  }
  if (!executable.empty()) return executable;
  return current;
}

std::vector<std::string> KC_FILESYS::fInstalledDataFolders(const std::string& executable) {
  std::vector<std::string> folders;
#ifdef KOR_DATA_FROM_BIN
  if (!executable.empty()) {
    std::string folder = std::filesystem::path(executable + "/" + KOR_DATA_FROM_BIN).lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    folders.push_back(folder);
  }
#endif
#ifdef KOR_DATA_INSTALLED
  if (std::find(folders.begin(), folders.end(), KOR_DATA_INSTALLED) == folders.end()) {
    folders.push_back(KOR_DATA_INSTALLED);
  }
#endif
  (void)executable;
  return folders;
}

void KC_FILESYS::fFixDirectories(const std::string& start) {
  std::string root = start;
  fReplaceSlash(root);
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  gameDirectory = root == "/" ? root : root + "/";
  resourceDirectory = gameDirectory + "Resources/";

  if (fIsItemExist(resourceDirectory) != ITEM_FOLDER) {
    if (!fCreateDirectoryAtPath(resourceDirectory) || fIsItemExist(resourceDirectory) != ITEM_FOLDER) {
      _sgErrorValue = "Cant create \"Resources\" directory";
    }
    fRun(_eGlobalError, 0);
  }
  // From here on relative paths resolve inside the resource directory.
  currentDirectory = gameDirectory;
  fSetCurrentDirectory(resourceDirectory);
}

// --- 2. current and documents folders ---------------------------------------

std::string KC_FILESYS::fGetCurrentDirectory() {
  currentDirectory = PLATFORM::fGetCurrentDirectory();
  fReplaceSlash(currentDirectory);
  return currentDirectory;
}

void KC_FILESYS::fSetCurrentDirectory(const std::string& path) {
  PLATFORM::fSetCurrentDirectory(path);
  currentDirectory = path;
}

const char* KC_FILESYS::fGetSafeDirectory() {
  static std::string folder;
  folder = PLATFORM::fDocumentsFolder();
  return folder.empty() ? nullptr : folder.c_str();
}

// --- 3. items and folder chains ---------------------------------------------

int KC_FILESYS::fIsItemExist(const std::string& path) const {
  switch (PLATFORM::fItemKind(path)) {
    case PLATFORM::ItemKind::File: return ITEM_FILE;
    case PLATFORM::ItemKind::Folder: return ITEM_FOLDER;
    default: return ITEM_NONE;
  }
}

bool KC_FILESYS::fCreateDirectoryAtPath(const std::string& path) {
  if (fIsItemExist(path) != ITEM_NONE) return true;
  std::string chain = path;
  fReplaceSlash(chain);
  std::string prefix;
  for (const std::string& piece : fParseString(chain, '/', false)) {
    prefix += piece;
    fLog("forCreate.c_str()= " + prefix);
    if (fIsItemExist(prefix) == ITEM_NONE) PLATFORM::fCreateFolder(prefix);
  }
  // Callers learn whether the chain is really there, not only that it was tried.
  return fIsItemExist(chain) != ITEM_NONE;
}

bool KC_FILESYS::fCreateFileAtPath(const std::string& path) {
  std::string file = path;
  fReplaceSlash(file);
  const size_t slash = file.rfind('/');
  if (slash == std::string::npos) return false;
  const std::string folder = file.substr(0, slash);
  fLog("path: " + folder);
  fLog("file: " + file.substr(slash));
  fLog("fileName: " + path);
  fCreateDirectoryAtPath(folder);
  return PLATFORM::fCreateFile(file, true);
}

// --- 4. file kinds and listings ---------------------------------------------

int KC_FILESYS::fGetFileMetaHeader(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return META_UNREADABLE;
  // Up to four bytes, stopping after a newline, as a line read would.
  unsigned char head[4] = {0, 0, 0, 0};
  for (unsigned char& byte : head) {
    const int c = std::fgetc(file);
    if (c == EOF) break;
    byte = static_cast<unsigned char>(c);
    if (c == '\n') break;
  }
  std::fclose(file);
  const uint32_t value = uint32_t(head[0]) | uint32_t(head[1]) << 8 | uint32_t(head[2]) << 16 | uint32_t(head[3]) << 24;
  switch (value) {
    case uint32_t(META_ZIP): return META_ZIP;
    case uint32_t(META_RAR): return META_RAR;
    case uint32_t(META_PNG): return META_PNG;
    default: return META_OTHER;
  }
}

void KC_FILESYS::fContentsOfPack(const std::string& archivePath, const std::string& password,
                                 std::vector<std::string>& list, bool flag, const std::string& extension) {
  (void)password;
  (void)flag;
  (void)extension;
  if (fGetFileMetaHeader(archivePath) != META_ZIP) return;
  const KC_ZIP_ARCHIVE archive(archivePath);
  if (!archive.fIsOpen()) {
    fLog("zipfile is NULL! ");
    return;
  }
  const uint64_t count = archive.fCount();
  std::string name;
  for (uint64_t i = 0; i < count; ++i) {
    if (archive.fName(i, name)) list.push_back(name);
  }
}

void KC_FILESYS::fContentsOfDirectory(const std::string& folder, std::vector<std::string>& list, bool folders,
                                      const std::string& extension) {
  if (PLATFORM::fItemKind(folder) != PLATFORM::ItemKind::Folder) {
    fLog("Address is uncorrect " + folder);
    return;
  }
  // "*" stands for every name, dotted or not.
  const std::string pattern = (extension.empty() || extension == "*") ? "*" : "*." + extension;
  for (const PLATFORM::FolderItem& item : PLATFORM::fListFolder(folder, pattern)) {
    if (item.isFolder == folders) list.push_back(item.name);
  }
}

// --- 5. resource readers ----------------------------------------------------

int KC_FILESYS::fGetResourceContent(KS_RESOURCE* resource) {
  if (!resource) return RES_NOT_FOUND;
  const std::string base = resourceDirectory + resource->path;
  switch (fIsItemExist(base)) {
    case ITEM_FILE: return fReadPackEntry(resource, base);
    case ITEM_FOLDER: return fReadFolderFile(resource, base);
    default: return RES_NOT_FOUND;
  }
}

int KC_FILESYS::fReadFolderFile(KS_RESOURCE* resource, const std::string& base) {
  const std::string full = base + "/" + resource->name;
  uint64_t size = 0;
  if (!PLATFORM::fFileSize(full, size)) return RES_CANNOT_OPEN;
  if (size > kMaxContent) return RES_READ_ERROR;
  std::FILE* file = std::fopen(full.c_str(), "rb");
  if (!file) return RES_CANNOT_OPEN;
  char* data = static_cast<char*>(std::malloc(size + 1));
  const size_t got = data ? std::fread(data, 1, size, file) : 0;
  std::fclose(file);
  if (!data || got != size) {
    std::free(data);
    return RES_READ_ERROR;
  }
  // Text parsers may rely on the terminating zero; it is part of the count.
  data[size] = 0;
  resource->byteCount = static_cast<int>(size + 1);
  resource->value = data;
  resource->kind = KS_RESOURCE::kRawBytes;
  return RES_DONE;
}

int KC_FILESYS::fReadPackEntry(KS_RESOURCE* resource, const std::string& base) {
  // Nothing read is never reported as done: the loader then falls back
  // (default texture, no document) instead of using an empty value.
  if (resource->password.empty() || resource->name.empty()) {
    fLog("res->_sgResName= " + resource->name);
    return RES_NOT_FOUND;
  }
  // The pack is opened by its full path, so a changed resource directory
  // reads the same pack that the item test above looked at.
  const KC_ZIP_ARCHIVE archive(base);
  if (!archive.fIsOpen()) {
    fLog(" zipfile is NULL ");
    return RES_NOT_FOUND;
  }
  if (archive.fCount() == 0) {
    fLog(" UNZ_OK != unzGoToFirstFile(zipfile) ");
    return RES_NOT_FOUND;
  }
  const int64_t index = archive.fFind(resource->name);
  if (index < 0) {
    fLog("zip entry not found " + resource->name);
    return RES_NOT_FOUND;
  }
  char* data = nullptr;
  uint64_t size = 0;
  switch (archive.fRead(uint64_t(index), resource->password, kMaxContent, data, size)) {
    case KC_ZIP_ARCHIVE::Read::CannotOpen:
      fLog("UNZ_OK != unzOpenCurrentFilePassword(zipfile,res->_sgPass.c_str())");
      return RES_CANNOT_OPEN;
    case KC_ZIP_ARCHIVE::Read::Failed:
      fLog("zip file Read Error");
      return RES_READ_ERROR;
    case KC_ZIP_ARCHIVE::Read::Done:
      break;
  }
  resource->byteCount = static_cast<int>(size);
  resource->value = data;
  resource->kind = KS_RESOURCE::kRawBytes;
  return RES_DONE;
}

int KC_FILESYS::fResourceFopen(KS_RESOURCE* resource) {
  if (!resource) return RES_NOT_FOUND;
  const std::string base = resourceDirectory + resource->path;
  switch (fIsItemExist(base)) {
    case ITEM_FOLDER: break;
    case ITEM_FILE:
      // Zip entries cannot be handed out as a file stream.
      fLog("zip pack entry cannot be streamed " + resource->name);
      return RES_CANNOT_OPEN;
    default:
      return RES_NOT_FOUND;
  }
  const std::string full = base + "/" + resource->name;
  uint64_t size = 0;
  if (!PLATFORM::fFileSize(full, size)) return RES_CANNOT_OPEN;
  if (size > uint64_t(INT_MAX)) return RES_READ_ERROR;
  std::FILE* file = std::fopen(full.c_str(), "rb");
  if (!file) return RES_CANNOT_OPEN;
  resource->byteCount = static_cast<int>(size);
  resource->value = file;
  resource->kind = KS_RESOURCE::kRawBytes;
  openStreams.push_back(file);
  return RES_DONE;
}

bool KC_FILESYS::fCloseStream(void* value) {
  const auto open = std::find(openStreams.begin(), openStreams.end(), value);
  if (!value || open == openStreams.end()) return false;
  std::fclose(static_cast<std::FILE*>(value));
  openStreams.erase(open);
  return true;
}

void KC_FILESYS::fResourceFclose(KS_RESOURCE* resource) {
  if (!resource) return;
  if (fCloseStream(resource->value)) resource->value = nullptr;
  resource->ready = false;
  resource->byteCount = 0;
  resource->subscriptions = 0;
}

void KC_FILESYS::fReleseResourceContetn(KS_RESOURCE* resource) {
  if (!resource || resource->kind != KS_RESOURCE::kRawBytes) return;
  // Kind 1 also marks a freshly opened stream: that one is closed, not freed.
  // The byte count stays: the loader still reports it for what it built.
  if (!fCloseStream(resource->value)) std::free(resource->value);
  resource->value = nullptr;
  resource->kind = KS_RESOURCE::kNone;
}

// --- 6. plain data files -----------------------------------------------------

int KC_FILESYS::fLoadData(const std::string& path, void* buffer, int count) {
  if (count < 0 || (!buffer && count > 0)) return RES_NOT_FOUND;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return RES_NOT_FOUND;
  const size_t got = count > 0 ? std::fread(buffer, 1, size_t(count), file) : 0;
  std::fclose(file);
  // A short file leaves the buffer partly old: not a successful load.
  return got == size_t(count) ? RES_DONE : RES_NOT_FOUND;
}

int KC_FILESYS::fSaveData(const std::string& path, const void* buffer, int count, std::ios_base::openmode mode) {
  if (count < 0 || (!buffer && count > 0)) return RES_NOT_FOUND;
  std::ofstream out(path, mode | std::ios_base::out);
  if (!out) return RES_NOT_FOUND;
  if (count > 0) out.write(static_cast<const char*>(buffer), count);
  out.flush();
  return out ? RES_DONE : RES_NOT_FOUND;
}

}  // namespace KOR
