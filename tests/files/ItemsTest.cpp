// Item tests, folder chains, file creation, file kinds and plain data files.
#include <gtest/gtest.h>

#include "FilesFixtures.h"
#include "files/KC_FILESYS.h"

using KOR::KC_FILESYS;
using namespace FILES_TEST;

namespace {

// Each test gets the shared KC_FILESYS service and a fresh temporary folder that is removed
// afterwards.
class Items : public testing::Test {
 protected:
  KC_FILESYS* fs = KC_FILESYS::fGet();
  TempFolder temp;
};

}  // namespace

TEST_F(Items, ItemKinds) {
  fWriteFile(temp / "file.txt", "x");
  fMakeFolder(temp / "folder");
  EXPECT_EQ(fs->fIsItemExist(temp / "file.txt"), KC_FILESYS::ITEM_FILE);
  EXPECT_EQ(fs->fIsItemExist(temp / "folder"), KC_FILESYS::ITEM_FOLDER);
  // A trailing slash still names the folder.
  EXPECT_EQ(fs->fIsItemExist(temp / "folder/"), KC_FILESYS::ITEM_FOLDER);
  EXPECT_EQ(fs->fIsItemExist(temp / "nothing"), KC_FILESYS::ITEM_NONE);
  // An empty path is reported as nothing there.
  EXPECT_EQ(fs->fIsItemExist(""), KC_FILESYS::ITEM_NONE);
}

TEST_F(Items, FolderChainIsCreatedPieceByPiece) {
  const std::string chain = temp / "a/b/c";
  // fCreateDirectoryAtPath logs every prefix it creates: the first one logged is temp/a/ with its
  // slash, and a later one is the full chain.
  const std::string log = fCaptureLog([&] { EXPECT_TRUE(fs->fCreateDirectoryAtPath(chain)); });
  EXPECT_EQ(fs->fIsItemExist(chain), KC_FILESYS::ITEM_FOLDER);
  EXPECT_NE(log.find("\nforCreate.c_str()= " + temp.path() + "/a/\n"), std::string::npos) << log;
  EXPECT_NE(log.find("\nforCreate.c_str()= " + chain), std::string::npos) << log;

  // Backslashes separate folders too.
  std::string backslashed = temp.path() + "\\d\\e";
  // Backslashes are read as separators too, so temp\d\e makes both d and e.
  EXPECT_TRUE(fs->fCreateDirectoryAtPath(backslashed));
  EXPECT_EQ(fs->fIsItemExist(temp / "d/e"), KC_FILESYS::ITEM_FOLDER);
}

TEST_F(Items, FolderChainOnAnExistingItemChangesNothing) {
  fWriteFile(temp / "file.txt", "keep");
  // An existing item, even a file, makes the call succeed with no log line and no change to the
  // item.
  const std::string log = fCaptureLog([&] { EXPECT_TRUE(fs->fCreateDirectoryAtPath(temp / "file.txt")); });
  EXPECT_EQ(log, "");
  EXPECT_EQ(fReadFile(temp / "file.txt"), "keep");
}

TEST_F(Items, FolderChainThroughAFileReportsFailure) {
  fWriteFile(temp / "file.txt", "keep");
  // A file in the middle of the chain makes the call fail, and the file's content survives.
  EXPECT_FALSE(fs->fCreateDirectoryAtPath(temp / "file.txt/sub"));
  EXPECT_EQ(fReadFile(temp / "file.txt"), "keep");
}

TEST_F(Items, CreateFileMakesTheChainAndAnEmptyFile) {
  const std::string path = temp / "save/Quill/Tiles/player.xml";
  // fCreateFileAtPath splits the path at its last slash and logs the folder part, the file part
  // with its leading slash, and the full name. It then creates the folder chain and an empty file.
  const std::string log = fCaptureLog([&] { EXPECT_TRUE(fs->fCreateFileAtPath(path)); });
  EXPECT_EQ(fs->fIsItemExist(path), KC_FILESYS::ITEM_FILE);
  EXPECT_EQ(fReadFile(path), "");
  EXPECT_NE(log.find("\npath: " + temp.path() + "/save/Quill/Tiles\n"), std::string::npos) << log;
  EXPECT_NE(log.find("\nfile: /player.xml\n"), std::string::npos) << log;
  EXPECT_NE(log.find("\nfileName: " + path), std::string::npos) << log;

  fWriteFile(path, "old content");
  // Creating over an existing file succeeds and truncates it.
  EXPECT_TRUE(fs->fCreateFileAtPath(path));
  EXPECT_EQ(fReadFile(path), "");  // an existing file is emptied
}

TEST_F(Items, CreateFileRefusesWhatItCannotMake) {
  // No '/' at all: nothing is made in the current directory.
  EXPECT_FALSE(fs->fCreateFileAtPath("lonely.txt"));
  // fCurrentDirectory is the process directory, the game folder the test environment entered, so
  // this checks that nothing was made there.
  EXPECT_FALSE(fExists(fCurrentDirectory() + "/lonely.txt"));
  // The folder part is a file.
  fWriteFile(temp / "file.txt", "keep");
  EXPECT_FALSE(fs->fCreateFileAtPath(temp / "file.txt/inner.txt"));
  // The path is a folder.
  fMakeFolder(temp / "folder");
  // A path that names a folder is refused rather than turned into a file.
  EXPECT_FALSE(fs->fCreateFileAtPath(temp / "folder"));
}

TEST_F(Items, RemoveItemRemovesNothing) {
  fWriteFile(temp / "file.txt", "keep");
  // fRemoveItem returns false and leaves the file in place, and the test pins both.
  EXPECT_FALSE(fs->fRemoveItem(temp / "file.txt"));
  EXPECT_EQ(fReadFile(temp / "file.txt"), "keep");
}

// fGetFileMetaHeader classifies a file by its leading signature: the full four-byte zip local
// header, rar or png. Anything shorter, broken by a newline, or starting with the empty-archive
// signature counts as other.
TEST_F(Items, FileKindFromTheFirstBytes) {
  struct Case {
    const char* what;
    std::string bytes;
    int expected;
  } cases[] = {
      {"zip", std::string("PK\x03\x04rest", 8), KC_FILESYS::META_ZIP},
      {"rar", "Rar!\x1a\x07", KC_FILESYS::META_RAR},
      {"png", "\x89PNG\r\n\x1a\n", KC_FILESYS::META_PNG},
      {"text", "<?xml version", KC_FILESYS::META_OTHER},
      {"short", "PK", KC_FILESYS::META_OTHER},
      {"three zip bytes", std::string("PK\x03", 3), KC_FILESYS::META_OTHER},
      {"empty", "", KC_FILESYS::META_OTHER},
      {"newline stops the read", "P\nK\x03\x04", KC_FILESYS::META_OTHER},
      {"empty zip archive", std::string("PK\x05\x06", 4), KC_FILESYS::META_OTHER},
  };
  for (const Case& c : cases) {
    fWriteFile(temp / "probe", c.bytes);
    EXPECT_EQ(KC_FILESYS::fGetFileMetaHeader(temp / "probe"), c.expected) << c.what;
  }
  // A file that cannot be opened gives META_UNREADABLE, not META_OTHER.
  EXPECT_EQ(KC_FILESYS::fGetFileMetaHeader(temp / "missing"), KC_FILESYS::META_UNREADABLE);
}

TEST_F(Items, PlainDataRoundTrip) {
  const std::string path = temp / "data.bin";
  const char bytes[] = {'a', '\0', 'b', '\n', 'c'};
  // fSaveData returns 1 on success and writes the bytes unchanged, so the zero byte and the
  // newline come back as they were.
  EXPECT_EQ(fs->fSaveData(path, bytes, 5), 1);
  EXPECT_EQ(fReadFile(path), std::string(bytes, 5));
  // The open mode is a parameter; with app, the second save lands after the first.
  EXPECT_EQ(fs->fSaveData(path, "de", 2, std::ios::binary | std::ios::app), 1);
  EXPECT_EQ(fReadFile(path), std::string(bytes, 5) + "de");

  char back[7] = {};
  // fLoadData fills exactly the count asked for.
  EXPECT_EQ(fs->fLoadData(path, back, 7), 1);
  EXPECT_EQ(std::string(back, 7), std::string(bytes, 5) + "de");
}

TEST_F(Items, PlainDataFailures) {
  char back[8] = {};
  // Every failure returns 255: a missing file or folder, a file shorter than the count, a null
  // buffer or a negative count.
  EXPECT_EQ(fs->fLoadData(temp / "missing", back, 4), 255);
  EXPECT_EQ(fs->fSaveData(temp / "missing/data.bin", "x", 1), 255);
  // A file shorter than asked for is not a successful load.
  fWriteFile(temp / "short", "abc");
  EXPECT_EQ(fs->fLoadData(temp / "short", back, 8), 255);
  EXPECT_EQ(fs->fLoadData(temp / "short", nullptr, 3), 255);
  EXPECT_EQ(fs->fLoadData(temp / "short", back, -1), 255);
}
