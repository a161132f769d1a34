#pragma once
// The engine's only door to the operating system. Everything the engine needs
// from the desktop (clock, sleeping, memory, message boxes, the desktop's
// "open" action, files and folders, the user's documents folder) goes through
// these functions, so no other module includes system or SDL headers.
// The window, input and GPU context extend this interface in their own files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace KOR::PLATFORM {

// Milliseconds of a monotonic clock as a wrapping 32-bit counter.
uint32_t fSystemTime();
void fSleep(uint32_t milliseconds);

// Resident memory of this process in bytes; 0 when it cannot be read.
size_t fProcessMemory();
// Processor time the calling thread has used, and a monotonic clock, both
// in nanoseconds (for measurements; 0 when the clock cannot be read).
uint64_t fThreadCpuNanoseconds();
uint64_t fMonotonicNanoseconds();

// Shows a modal box with an OK button and waits for it to be dismissed.
// With KOR_HEADLESS set, or when no display can show a box, the box is
// written to standard error as "message box [caption]: text" instead and the
// call returns at once. Returns true when a real box was shown.
bool fMessageBox(const std::string& text, const std::string& caption);
bool fIsHeadless();

// Hands a file or URL to the desktop's opener without any shell in between.
// True when the opener could be started.
bool fOpenWithDesktop(const std::string& target);

// --- files and folders ------------------------------------------------------
enum class ItemKind { None, File, Folder };

std::string fGetCurrentDirectory();                 // empty on failure
bool fSetCurrentDirectory(const std::string& path);
ItemKind fItemKind(const std::string& path);
bool fCreateFolder(const std::string& path);        // one level; true when it exists afterwards
// Creates the file when missing, or cuts an existing one to zero length.
bool fCreateFile(const std::string& path, bool truncateExisting);
// Size in bytes of a regular file; false for a folder, device, pipe or nothing,
// so callers never size a buffer from something that is not plain data.
bool fFileSize(const std::string& path, uint64_t& size);
// Replaces the file at path with exactly these bytes, or leaves it as it
// was: the bytes go to a new file beside it, are flushed to the disk, and
// that file is renamed over the old one. A crash, a kill or a full disk
// therefore never leaves a cut or empty file. False when anything failed
// (nothing is left behind then). The folder must exist.
// A symbolic link at path is kept: the file it leads to is replaced (the new
// file is made in that file's folder), so a save kept elsewhere through a
// link stays there.
bool fWriteFileAtomic(const std::string& path, const void* bytes, size_t count);
// Removes the new files a killed fWriteFileAtomic left beside path (the
// file at path itself is whole either way; theirs are named
// "<name>.unfinished-" and six letters or digits). Call it where no write to that
// path can be running, at start-up. Answers how many were removed.
int fRemoveAtomicLeftovers(const std::string& path);

struct FolderItem {
  std::string name;     // without the folder; never "." or ".."
  bool isFolder = false;
};
// Items of a folder whose names match a shell-style pattern ("*.xml").
// The order is the name order, so listings are the same on every machine.
std::vector<FolderItem> fListFolder(const std::string& folder, const std::string& pattern);

// Reads a file whole into bytes, never more than limit bytes. A folder is
// never read, and with regularOnly nothing but a regular file is (a named
// pipe or a device could block or never end); otherwise such a stream is
// read up to the limit. Opening never blocks. Nothing here throws.
enum class ReadFile { Done, Missing, NotAFile, TooLarge, Failed };
ReadFile fReadFile(const std::string& path, uint64_t limit, bool regularOnly, std::string& bytes);
// What a fReadFile result means, for a log line or an error message.
const char* fReadFileProblem(ReadFile result);

// What tells one version of a file from another without reading it: a
// rename over it, a write or a touch changes one of these.
struct FileStamp {
  uint64_t device = 0, inode = 0, size = 0;
  int64_t modifiedNs = 0, changedNs = 0;
  bool operator==(const FileStamp& other) const = default;
};
// The stamp of a regular file (links followed); false for anything else.
bool fFileStamp(const std::string& path, FileStamp& stamp);
// File times move in coarse ticks: a file changed in place within the tick
// of its stamp could keep the stamp. True once the stamp is old enough that
// any later change must show in it.
bool fFileStampSettled(const FileStamp& stamp);

// True when both paths name one existing file (the same device and inode),
// whatever links or spellings lead there.
bool fSameFile(const std::string& a, const std::string& b);

// Where a write meant for path must go so that a symbolic link at path is
// kept: the link's final target (relative targets resolved from the link's
// folder, up to a sane depth of links); path itself when it is no link.
std::string fWriteTarget(const std::string& path);

// A closed standard output or pipe must not end the program: writes to it
// fail instead of raising SIGPIPE.
void fIgnoreBrokenPipe();

// Folder of the running executable, from /proc/self/exe; empty when unknown.
std::string fExecutableFolder();

// The user's documents folder: $XDG_DOCUMENTS_DIR, else the DOCUMENTS entry
// of ~/.config/user-dirs.dirs, else $HOME/Documents. Empty without HOME.
std::string fDocumentsFolder();

}  // namespace KOR::PLATFORM
