// Files that are not what a reader expects: folders, named pipes, devices and
// oversized files are refused at once without blocking, one file reached by
// two spellings is known as one, and a save through a symbolic link keeps
// the link.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "FilesFixtures.h"
#include "platform/Platform.h"

using namespace FILES_TEST;
namespace PLATFORM = KOR::PLATFORM;
using PLATFORM::ReadFile;

TEST(HostileFiles, ReadingRefusesWhatIsNoPlainFileOfSaneSize) {
  TempFolder temp;
  const std::string fifo = temp / "pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fWriteFile(temp / "ten", "0123456789");
  struct Case {
    std::string what, path;
    uint64_t limit;
    bool regularOnly;
    ReadFile expected;
    std::string bytes;
  } cases[] = {
      {"a plain file", temp / "ten", 10, true, ReadFile::Done, "0123456789"},
      {"one byte over the limit", temp / "ten", 9, true, ReadFile::TooLarge, ""},
      {"nothing there", temp / "none", 10, true, ReadFile::Missing, ""},
      {"a folder", temp.path(), 10, false, ReadFile::NotAFile, ""},
      // Opening a pipe with no writer would wait for one for ever.
      {"a named pipe, plain files only", fifo, 10, true, ReadFile::NotAFile, ""},
      {"a named pipe without a writer, streams allowed", fifo, 10, false, ReadFile::Done, ""},
      {"a device, plain files only", "/dev/zero", 10, true, ReadFile::NotAFile, ""},
      {"an endless device stops at the limit", "/dev/zero", 1000000, false, ReadFile::TooLarge, ""},
  };
  for (const Case& c : cases) {
    std::string bytes = "left over";
    EXPECT_EQ(PLATFORM::fReadFile(c.path, c.limit, c.regularOnly, bytes), c.expected) << c.what;
    EXPECT_EQ(bytes, c.bytes) << c.what;
  }
}

TEST(HostileFiles, OneFileByTwoSpellingsIsTheSameFile) {
  TempFolder temp;
  fWriteFile(temp / "a/x.log", "x");
  fWriteFile(temp / "a/y.log", "x");
  ASSERT_EQ(symlink("a/x.log", (temp / "link.log").c_str()), 0);
  ASSERT_EQ(link((temp / "a/x.log").c_str(), (temp / "hard.log").c_str()), 0);
  EXPECT_TRUE(PLATFORM::fSameFile(temp / "a/x.log", temp / "a/./x.log"));
  EXPECT_TRUE(PLATFORM::fSameFile(temp / "a/x.log", temp / "a/../a/x.log"));
  EXPECT_TRUE(PLATFORM::fSameFile(temp / "a/x.log", temp / "link.log"));
  EXPECT_TRUE(PLATFORM::fSameFile(temp / "a/x.log", temp / "hard.log"));
  EXPECT_FALSE(PLATFORM::fSameFile(temp / "a/x.log", temp / "a/y.log")) << "same content, other file";
  EXPECT_FALSE(PLATFORM::fSameFile(temp / "a/x.log", temp / "a/new.log")) << "a file not made yet";
  EXPECT_FALSE(PLATFORM::fSameFile("", ""));
}

TEST(HostileFiles, AnAtomicWriteThroughALinkReplacesTheLinksTarget) {
  TempFolder temp;
  fWriteFile(temp / "synced/player.xml", "old");
  fMakeFolder(temp / "docs");
  // A relative link, as a player makes one into a synced folder.
  ASSERT_EQ(symlink("../synced/player.xml", (temp / "docs/player.xml").c_str()), 0);
  ASSERT_TRUE(PLATFORM::fWriteFileAtomic(temp / "docs/player.xml", "new", 3));
  struct stat st{};
  ASSERT_EQ(lstat((temp / "docs/player.xml").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link is kept";
  EXPECT_EQ(fReadFile(temp / "synced/player.xml"), "new");
  EXPECT_TRUE(PLATFORM::fListFolder(temp / "docs", "*unfinished*").empty());
  EXPECT_TRUE(PLATFORM::fListFolder(temp / "synced", "*unfinished*").empty());

  // A link whose file is gone gets the file back where it pointed.
  ASSERT_EQ(symlink("gone/../target.xml", (temp / "docs/dangling.xml").c_str()), 0);
  fMakeFolder(temp / "docs/gone");
  ASSERT_TRUE(PLATFORM::fWriteFileAtomic(temp / "docs/dangling.xml", "made", 4));
  EXPECT_EQ(fReadFile(temp / "docs/target.xml"), "made");
  ASSERT_EQ(lstat((temp / "docs/dangling.xml").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));

  // A loop of links names no file: the write fails and changes nothing.
  ASSERT_EQ(symlink("loop2", (temp / "docs/loop1").c_str()), 0);
  ASSERT_EQ(symlink("loop1", (temp / "docs/loop2").c_str()), 0);
  EXPECT_EQ(PLATFORM::fWriteTarget(temp / "docs/loop1"), temp / "docs/loop1");
}
