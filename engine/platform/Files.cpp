/*
 * Wraps POSIX calls for the engine's file work: queries about a path (kind, size, stamp,
 * identity), bounded whole-file reads, crash-proof replacement of a file, sorted folder listings,
 * and the executable and documents folders. fWriteFileAtomic and fRemoveAtomicLeftovers both
 * resolve links through fWriteTarget and share the kUnfinished naming, so leftovers are searched
 * for exactly where a write would have made its temporary file. fRemoveAtomicLeftovers relies on
 * fListFolder for the pattern-filtered listing. Failures come back as return values (empty string,
 * false, ItemKind::None or a ReadFile code).
 */
#include "platform/Platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <signal.h>

namespace KOR::PLATFORM {

namespace {
// The new file of an atomic write is "<name>.unfinished-XXXXXX" until renamed.
constexpr const char* kUnfinished = ".unfinished-";
// Links followed at most when finding where a write goes (as the system's own limit).
constexpr int kMaxLinks = 40;

// Keeps everything before the last slash: "dir/sub/f" gives "dir/sub", "/f" gives "/" rather than
// an empty string, and a bare name gives ".", so callers can always append "/name".
std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}
}  // namespace

std::string fGetCurrentDirectory() {
  char buffer[PATH_MAX];
  // getcwd fails when the path does not fit in PATH_MAX bytes; the caller then gets an empty
  // string.
  if (!getcwd(buffer, sizeof buffer)) return {};
  return buffer;
}

bool fSetCurrentDirectory(const std::string& path) { return chdir(path.c_str()) == 0; }

ItemKind fItemKind(const std::string& path) {
  struct stat st{};
  if (path.empty() || stat(path.c_str(), &st) != 0) return ItemKind::None;
  return S_ISDIR(st.st_mode) ? ItemKind::Folder : ItemKind::File;
}

bool fCreateFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0755) == 0) return true;
  // mkdir fails when something already exists there, so an existing folder still counts as success
  // while a file in the way gives false.
  return fItemKind(path) == ItemKind::Folder;
}

bool fCreateFile(const std::string& path, bool truncateExisting) {
  // Without truncateExisting an existing file is opened and closed untouched, so the call only
  // makes sure the file exists.
  const int flags = O_WRONLY | O_CREAT | (truncateExisting ? O_TRUNC : 0);
  const int fd = open(path.c_str(), flags, 0644);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool fFileSize(const std::string& path, uint64_t& size) {
  struct stat st{};
  if (path.empty() || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  size = static_cast<uint64_t>(st.st_size);
  return true;
}

ReadFile fReadFile(const std::string& path, uint64_t limit, bool regularOnly, std::string& bytes) {
  bytes.clear();
  if (path.empty()) return ReadFile::Missing;
  // Without O_NONBLOCK, opening a named pipe waits for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // ENOTDIR means a folder in the path is really a file, which is reported as Missing too.
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadFile::Missing : ReadFile::Failed;
  struct stat st{};
  ReadFile result = ReadFile::Done;
  if (fstat(fd, &st) != 0) {
    result = ReadFile::Failed;
  } else if (S_ISDIR(st.st_mode) || (regularOnly && !S_ISREG(st.st_mode))) {
    result = ReadFile::NotAFile;
  } else if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > limit) {
    result = ReadFile::TooLarge;
  }
  if (result != ReadFile::Done) {
    close(fd);
    return result;
  }
  // A stream (pipe, device) is read as it comes, blocking as usual.
  if (!S_ISREG(st.st_mode)) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  try {
    // reserve can throw bad_alloc for a huge size; the catch below turns that into Failed.
    if (S_ISREG(st.st_mode)) bytes.reserve(static_cast<size_t>(st.st_size));
    char block[65536];
    for (;;) {
      const ssize_t n = read(fd, block, sizeof block);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        result = ReadFile::Failed;
        break;
      }
      // Checked before appending, so bytes never grows past limit. With limit 100000, a first read
      // of 65536 passes, and a second 65536 makes 131072, which gives TooLarge.
      if (bytes.size() + static_cast<size_t>(n) > limit) {
        result = ReadFile::TooLarge;
        break;
      }
      bytes.append(block, static_cast<size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    result = ReadFile::Failed;
  }
  close(fd);
  if (result != ReadFile::Done) {
    bytes.clear();
    // Any result but Done hands back an empty string and frees its storage, so a refused stream
    // does not hold up to limit bytes.
    bytes.shrink_to_fit();
  }
  return result;
}

const char* fReadFileProblem(ReadFile result) {
  switch (result) {
    case ReadFile::Done: return "read";
    case ReadFile::Missing: return "no such file";
    case ReadFile::NotAFile: return "not a regular file";
    case ReadFile::TooLarge: return "the file is too large";
    case ReadFile::Failed: return "cannot read the file";
  }
  // Reached only for a value outside the enumerators, such as an integer cast to ReadFile.
  return "cannot read the file";
}

bool fFileStamp(const std::string& path, FileStamp& stamp) {
  struct stat st{};
  if (path.empty() || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  stamp.device = static_cast<uint64_t>(st.st_dev);
  stamp.inode = static_cast<uint64_t>(st.st_ino);
  stamp.size = static_cast<uint64_t>(st.st_size);
  // Seconds and nanoseconds combined into one count: tv_sec 2 and tv_nsec 5 give 2000000005.
  stamp.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.changedNs = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return true;
}

bool fFileStampSettled(const FileStamp& stamp) {
  // Far longer than any tick of the file times (a few milliseconds).
  constexpr int64_t kSettledNs = 200000000;
  struct timespec now{};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
  const int64_t nowNs = static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
  // Both times must be more than 200 ms behind the realtime clock the file times come from.
  // Modified at 10.00 s and checked at 10.15 s is only 150 ms, so false; a time in the future also
  // gives false.
  return nowNs - stamp.modifiedNs > kSettledNs && nowNs - stamp.changedNs > kSettledNs;
}

bool fSameFile(const std::string& a, const std::string& b) {
  struct stat sa{}, sb{};
  if (a.empty() || b.empty() || stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string fWriteTarget(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat st{};
    // Stops at the first path that is not a link, including one that does not exist, so a dangling
    // link gives its missing target and the write creates it there.
    if (current.empty() || lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    char buffer[PATH_MAX];
    const ssize_t n = readlink(current.c_str(), buffer, sizeof buffer - 1);
    if (n <= 0) return current;
    const std::string target(buffer, static_cast<size_t>(n));
    // A relative target resolves from the folder holding the link: link "saves/game" to "../x"
    // becomes "saves/../x".
    current = target[0] == '/' ? target : folderOf(current) + "/" + target;
  }
  // A loop of links: the write fails at the path itself, as the system says.
  return path;
}

void fIgnoreBrokenPipe() { signal(SIGPIPE, SIG_IGN); }

bool fWriteFileAtomic(const std::string& linkPath, const void* bytes, size_t count) {
  // A null pointer with count 0 is allowed and produces an empty file.
  if (linkPath.empty() || (bytes == nullptr && count != 0)) return false;
  // Renaming over a link would replace the link with a plain file.
  const std::string path = fWriteTarget(linkPath);
  const std::string folder = folderOf(path);
  // mkstemp replaces the trailing XXXXXX in place; the file sits beside the target so the rename
  // stays within one file system.
  std::string temp = path + kUnfinished + "XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  // mkstemp makes the file private; a save keeps the old file's permissions.
  struct stat old{};
  // 07777 keeps the permission bits of the old file, including the set-id and sticky bits; a new
  // file gets 0644.
  fchmod(fd, stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  const char* data = static_cast<const char*>(bytes);
  size_t written = 0;
  bool ok = true;
  while (ok && written < count) {
    const ssize_t n = write(fd, data + written, count - written);
    if (n > 0) {
      written += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      ok = false;
    }
  }
  // fsync comes before the rename so the new name never points at data not yet on disk; close is
  // evaluated first in its line so the descriptor is closed even after a failure.
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    // On any failure the temporary file is removed and the old file was never touched.
    unlink(temp.c_str());
    return false;
  }
  // Makes the rename itself survive a power cut; the file is already whole.
  const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return true;
}

int fRemoveAtomicLeftovers(const std::string& linkPath) {
  // Resolved exactly as fWriteFileAtomic does, so leftovers are looked for beside the link's
  // target.
  const std::string path = fWriteTarget(linkPath);
  const size_t slash = path.rfind('/');
  const std::string folder = folderOf(path);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  // A path ending in a slash has no name, so there is nothing to look for.
  if (base.empty()) return 0;
  int removed = 0;
  // mkstemp's six letters and digits after "<name>.unfinished-", nothing else.
  const std::string prefix = base + kUnfinished;
  // Each "?" matches one character, so only names with exactly six characters after the prefix are
  // listed, such as "save.xml.unfinished-a1B2c3"; the loop then requires them to be letters or
  // digits.
  for (const FolderItem& item : fListFolder(folder, prefix + "??????")) {
    const std::string tail = item.name.substr(prefix.size());
    const bool madeByMkstemp =
        std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    if (item.isFolder || !madeByMkstemp) continue;
    const std::string full = folder + "/" + item.name;
    struct stat st{};
    // lstat keeps links and anything but regular files from being unlinked.
    if (lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(full.c_str()) == 0) ++removed;
  }
  return removed;
}

std::vector<FolderItem> fListFolder(const std::string& folder, const std::string& pattern) {
  std::vector<FolderItem> items;
  // An empty folder means the current directory.
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return items;
  while (dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    if (fnmatch(pattern.c_str(), name.c_str(), 0) != 0) continue;
    const std::string full = (folder.empty() ? std::string(".") : folder) + "/" + name;
    // fItemKind follows links, so a link to a folder is marked as a folder.
    items.push_back({name, fItemKind(full) == ItemKind::Folder});
  }
  closedir(dir);
  // Names compare byte by byte, independent of locale.
  std::sort(items.begin(), items.end(), [](const FolderItem& a, const FolderItem& b) { return a.name < b.name; });
  return items;
}

std::string fExecutableFolder() {
  char buffer[PATH_MAX];
  // Linux exposes the running executable's path through this link.
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  std::string path(buffer, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  // An executable in the root gives "/".
  return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

namespace {

// Reads XDG_DOCUMENTS_DIR="$HOME/..." from user-dirs.dirs; empty when absent.
std::string documentsFromUserDirs(const std::string& home) {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  // An unset or empty XDG_CONFIG_HOME falls back to ~/.config.
  const std::string config = (configHome && *configHome) ? configHome : home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(in, line)) {
    // A prefix test: only lines starting with the key match, so commented-out lines are skipped
    // and the first match wins.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // With HOME "/home/u", the value "$HOME/Docs" becomes "/home/u/Docs".
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // An empty or relative result is refused, so fDocumentsFolder falls back to $HOME/Documents.
    if (value.empty() || value[0] != '/') return {};
    return value;
  }
  return {};
}

}  // namespace

std::string fDocumentsFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  // The variable is used only when it holds an absolute path.
  if (const char* xdg = std::getenv("XDG_DOCUMENTS_DIR"); xdg && *xdg == '/') return xdg;
  const std::string fromFile = documentsFromUserDirs(home);
  if (!fromFile.empty()) return fromFile;
  return std::string(home) + "/Documents";
}

}  // namespace KOR::PLATFORM
