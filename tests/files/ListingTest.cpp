// Folder listings and zip listings.
#include <gtest/gtest.h>

#include "FilesFixtures.h"
#include "files/KC_FILESYS.h"

using KOR::KC_FILESYS;
using namespace FILES_TEST;
using Names = std::vector<std::string>;

namespace {

// Every test starts with three files, one of them without an extension, and two folders, one
// holding a file so that any recursion would show.
class Listing : public testing::Test {
 protected:
  void SetUp() override {
    fWriteFile(temp / "b.xml", "<a/>");
    fWriteFile(temp / "a.txt", "a");
    fWriteFile(temp / "noext", "n");
    fMakeFolder(temp / "sub2");
    fMakeFolder(temp / "sub1.d");
    fWriteFile(temp / "sub1.d/inner.xml", "not listed: no recursion");
  }
  TempFolder temp;
};

}  // namespace

TEST_F(Listing, FilesOrFoldersNeverBoth) {
  Names files{"kept"};
  // The folders flag selects files only or folders only, and "*" matches every name of that kind.
  KC_FILESYS::fContentsOfDirectory(temp.path(), files, false, "*");
  EXPECT_EQ(files, (Names{"kept", "a.txt", "b.xml", "noext"}));  // appended, in name order

  Names folders;
  KC_FILESYS::fContentsOfDirectory(temp.path(), folders, true, "*");
  EXPECT_EQ(folders, (Names{"sub1.d", "sub2"}));
}

TEST_F(Listing, ExtensionNarrowsTheListing) {
  Names xml;
  // An extension is given without its dot: "xml" keeps only b.xml, and "d" keeps the folder sub1.d
  // but not sub2.
  KC_FILESYS::fContentsOfDirectory(temp.path(), xml, false, "xml");
  EXPECT_EQ(xml, (Names{"b.xml"}));
  Names folders;
  // A trailing slash on the folder path gives the same listing.
  KC_FILESYS::fContentsOfDirectory(temp.path() + "/", folders, true, "d");
  EXPECT_EQ(folders, (Names{"sub1.d"}));
}

TEST_F(Listing, MissingFolderIsLogged) {
  Names list;
  const std::string log = fCaptureLog([&] { KC_FILESYS::fContentsOfDirectory(temp / "missing", list, false, "*"); });
  EXPECT_TRUE(list.empty());
  // The log line is exact: a leading newline, the message and the path, with no newline after.
  EXPECT_EQ(log, "\nAddress is uncorrect " + temp / "missing");
  // A file is not a folder either.
  const std::string log2 = fCaptureLog([&] { KC_FILESYS::fContentsOfDirectory(temp / "a.txt", list, false, "*"); });
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(log2, "\nAddress is uncorrect " + temp / "a.txt");
}

TEST_F(Listing, PackListsStoredNamesInArchiveOrder) {
  const std::string pack = temp / "pack";
  // Names are stored in mixed case, out of order and with a folder entry, to show that the listing
  // copies them as stored.
  ASSERT_TRUE(fMakeZip(pack, {{"data/fonts/Zeta.fnt", "z", "pw"},
                              {"data/fonts/alpha.png", "a", "pw"},
                              {"data/fonts/", "", ""},
                              {"Data/Fonts/alpha.png", "A", "pw"}}));
  Names list{"kept"};
  // For a pack, the extension argument does not narrow the listing, and entries are appended after
  // what the list already held.
  KC_FILESYS::fContentsOfPack(pack, "ignored", list, false, "ignored");
  EXPECT_EQ(list, (Names{"kept", "data/fonts/Zeta.fnt", "data/fonts/alpha.png", "data/fonts/", "Data/Fonts/alpha.png"}));
}

TEST_F(Listing, PackListingOfWhatIsNotAUsableZip) {
  Names list;
  // Not a zip at all, missing, or an archive without entries: nothing, silently.
  const std::string quiet = fCaptureLog([&] {
    KC_FILESYS::fContentsOfPack(temp / "a.txt", "", list, false, "");
    KC_FILESYS::fContentsOfPack(temp / "missing", "", list, false, "");
    // An ASSERT inside the lambda can only return from the lambda; it does not end the test.
    ASSERT_TRUE(fMakeZip(temp / "empty", {}));
    KC_FILESYS::fContentsOfPack(temp / "empty", "", list, false, "");
  });
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(quiet, "");

  // Starts like a zip but the archive is cut short.
  ASSERT_TRUE(fMakeZip(temp / "cut", {{"data/a.txt", std::string(4000, 'a'), "pw"}}));
  const std::string whole = fReadFile(temp / "cut");
  // Keeping the first half drops the end of the archive, where zip keeps its central directory,
  // while the start still reads as a zip.
  fWriteFile(temp / "cut", whole.substr(0, whole.size() / 2));
  const std::string log = fCaptureLog([&] { KC_FILESYS::fContentsOfPack(temp / "cut", "", list, false, ""); });
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(log, "\nzipfile is NULL! ");
}
