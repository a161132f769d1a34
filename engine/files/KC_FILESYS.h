#pragma once
// The engine's file system service: the game and resource directories fixed
// at start-up, item tests, folder chains, folder and zip listings, the user's
// documents folder, and a resource's bytes read from a folder pack or from a
// password-protected zip pack. Paths use '/'; failures are result codes and
// log lines, never exceptions.
#include <ios>
#include <string>
#include <vector>

#include "files/KS_RESOURCE.h"

namespace KOR {

class KC_FILESYS {
 public:
  // Kinds of item answered by fIsItemExist.
  static constexpr int ITEM_NONE = 0;
  static constexpr int ITEM_FILE = 1;
  static constexpr int ITEM_FOLDER = 2;

  // Kinds answered by fGetFileMetaHeader: the first four bytes, little-endian.
  static constexpr int META_ZIP = 0x04034B50;      // "PK", 3, 4
  static constexpr int META_RAR = 0x21726152;      // "Rar!"
  static constexpr int META_PNG = 0x474E5089;      // 0x89, "PNG"
  static constexpr int META_OTHER = 0x474E508A;    // anything else
  static constexpr int META_UNREADABLE = -1;       // cannot be opened

  // Results of the resource readers.
  static constexpr int RES_DONE = 1;
  static constexpr int RES_NOT_FOUND = 255;        // no such item, or the archive is unusable
  static constexpr int RES_READ_ERROR = 147;
  static constexpr int RES_CANNOT_OPEN = 148;

  // The one instance, made on first use. Its making fixes the directories
  // (fFixDirectories with the start-up directory) and moves the process into
  // the resource directory.
  static KC_FILESYS* fGet();
  static KC_FILESYS* _context;  // the instance once made; default null

  // The pack every start reads first (the game constants): a "Resources"
  // folder without it, as a folder or an archive, is not the game's data.
  static constexpr const char* kConfigPack = "XML/config";
  // True when folder + "/Resources" is a folder that holds kConfigPack.
  static bool fHoldsGameData(const std::string& folder);
  // The directory the game is started from: the current directory when its
  // "Resources" holds the game's data, else the executable's folder when it
  // does (a desktop launcher starts programs in the home folder), else the
  // first installed data folder that does; with none of them, the
  // executable's folder, else the current directory. The constructor logs
  // the choice ("Resources taken from ...").
  static std::string fStartUpDirectory(const std::string& current, const std::string& executable,
                                       const std::vector<std::string>& installed = {});
  // Where an installed game keeps its data, nearest first: the data folder
  // reached from the executable's folder (an install moved to another prefix
  // still works), then the one this build was configured to install into.
  static std::vector<std::string> fInstalledDataFolders(const std::string& executable);
  // Game directory := start + "/", resource directory := start + "/Resources/"
  // (created when missing; _eGlobalError is run then), then enters the
  // resource directory. The constructor's work; tests call it again.
  void fFixDirectories(const std::string& start);

  std::string fGetGameDirectory() const { return gameDirectory; }
  std::string fGetLaunchDirectory() const { return launchDirectory; }
  std::string fGetResourceDirectory() const { return resourceDirectory; }
  // Changes the resource directory only; the process stays where it is.
  void fSetResourceDirectory(const std::string& path) { resourceDirectory = path; }
  std::string fGetCurrentDirectory();
  void fSetCurrentDirectory(const std::string& path);

  // The user's documents folder, or null when the system cannot name one.
  // The text lives until the next call.
  static const char* fGetSafeDirectory();

  int fIsItemExist(const std::string& path) const;
  // Creates every missing folder of the chain. True when something exists
  // at path afterwards (an existing file counts).
  bool fCreateDirectoryAtPath(const std::string& path);
  // Creates the folder chain and an empty file (an existing file is emptied).
  // False for a path without '/' or when the file cannot be made.
  bool fCreateFileAtPath(const std::string& path);
  bool fRemoveItem(const std::string& path) { (void)path; return false; }

  static int fGetFileMetaHeader(const std::string& path);
  // Appends the stored name of every entry of a zip archive, in archive order.
  // password, flag and extension are accepted for the callers' sake and unused.
  static void fContentsOfPack(const std::string& archivePath, const std::string& password,
                              std::vector<std::string>& list, bool flag, const std::string& extension);
  // Appends the names of a folder's files (or of its sub-folders when folders
  // is true) whose extension matches; "*" matches every name. Not recursive.
  static void fContentsOfDirectory(const std::string& folder, std::vector<std::string>& list, bool folders,
                                   const std::string& extension);

  // Reads the resource's bytes: from a folder pack, size + 1 bytes with a
  // final 0, all counted; from a zip pack, the entry's size (a 0 follows it,
  // uncounted). Leaves kind 1 (raw bytes) and the bytes in value.
  int fGetResourceContent(KS_RESOURCE* resource);
  // Opens a folder pack's file as a stream (value, kind 1, byteCount = length),
  // positioned at its start. A zip pack's entry cannot be streamed: 148.
  int fResourceFopen(KS_RESOURCE* resource);
  // Closes the stream in value (when it is one fResourceFopen opened); clears
  // the ready flag, byte count and subscriptions.
  void fResourceFclose(KS_RESOURCE* resource);
  // Frees bytes left by fGetResourceContent (kind 1); nothing otherwise.
  void fReleseResourceContetn(KS_RESOURCE* resource);

  int fLoadData(const std::string& path, void* buffer, int count);
  int fSaveData(const std::string& path, const void* buffer, int count,
                std::ios_base::openmode mode = std::ios_base::binary | std::ios_base::trunc);

  std::string gameDirectory;      // start-up directory + "/"; default empty
  std::string resourceDirectory;  // start-up directory + "/Resources/"; default empty
  std::string currentDirectory;   // last read or set; default empty
  std::string fourth;             // unused; default empty
  // The process's current directory when the service was made, before it
  // moved into the resource directory: file names a user types (options on
  // the command line) are relative to it. Default empty.
  std::string launchDirectory;

 private:
  KC_FILESYS();
  KC_FILESYS(const KC_FILESYS&) = delete;
  KC_FILESYS& operator=(const KC_FILESYS&) = delete;

  int fReadFolderFile(KS_RESOURCE* resource, const std::string& base);
  int fReadPackEntry(KS_RESOURCE* resource, const std::string& base);
  // Closes value when it is a stream fResourceFopen handed out.
  bool fCloseStream(void* value);

  // Streams handed out by fResourceFopen and not closed yet: kind 1 marks
  // both those and raw bytes, and only this tells which one to close.
  std::vector<void*> openStreams;  // default empty
};

}  // namespace KOR
