// Opening packs: folder packs, password zip packs, the main repository, the
// duplicate refusal, and every listing that must end in 255 without a pack.
#include "resources/ResourceFixtures.h"

using namespace RESOURCES_TEST;
using KOR::KC_RESOURCE_LOADER;
using KOR::KS_RESOURCE;

namespace {

// Writes the zips of these tests and opens them; the duplicate test opens again with a different
// password.
constexpr const char* kPassword = "Q+HBiseziR7H~LDUqao8GV~B";

class PackOpening : public ResourceTest {};

TEST_F(PackOpening, FolderPackKeysFilesByNameAndSkipsSubFolders) {
  file("data/fonts/a.fnt", "a");
  file("data/fonts/b.png", "b");
  file("data/fonts/inner/c.png", "c");
  // Only the two files directly in the folder are counted; inner/c.png sits in a subfolder.
  const Captured log = fCapture([&] { EXPECT_EQ(loader->fOpenRepository("data/fonts", nullptr), 1); });
  EXPECT_NE(log.out.find("\nPack data/fonts has 2 elems. "), std::string::npos) << log.out;

  KOR::KC_PACK_HANDLER* pack = loader->fCheckPack("data/fonts");
  ASSERT_NE(pack, nullptr);
  // A folder pack has no password, keys each file by its bare name, gives it the pack name as path
  // and loads nothing on opening.
  EXPECT_EQ(pack->password, "");
  ASSERT_EQ(pack->resources.size(), 2u);
  const KS_RESOURCE* a = pack->fFind("a.fnt");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->path, "data/fonts");
  EXPECT_EQ(a->password, "");
  EXPECT_FALSE(a->ready);
  EXPECT_EQ(pack->fFind("inner"), nullptr);
}

TEST_F(PackOpening, ZipPackKeysEntriesByFullStoredName) {
  // Unlike a folder pack, entries keep their folder part in the key, and the pack's password is
  // copied to each resource.
  zip("XML/config", kPassword, {{"XML/config/consts.xml", "<a/>"}, {"XML/config/fx_params.xml", "<b/>"}});
  const Captured log = fCapture([&] { EXPECT_EQ(loader->fOpenRepository("XML/config", kPassword), 1); });
  EXPECT_NE(log.out.find("\nPack XML/config has 2 elems. "), std::string::npos) << log.out;

  KOR::KC_PACK_HANDLER* pack = loader->fCheckPack("XML/config");
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->password, kPassword);
  const KS_RESOURCE* consts = pack->fFind("XML/config/consts.xml");
  ASSERT_NE(consts, nullptr);
  EXPECT_EQ(consts->name, "XML/config/consts.xml");
  EXPECT_EQ(consts->path, "XML/config");
  EXPECT_EQ(consts->password, kPassword);
  // The bare file name is not a key here.
  EXPECT_EQ(pack->fFind("consts.xml"), nullptr);
}

TEST_F(PackOpening, SecondOpeningOfANameIsRefusedAndTheFirstPackStays) {
  zip("XML/config", kPassword, {{"XML/config/consts.xml", "<a/>"}});
  ASSERT_EQ(loader->fOpenRepository("XML/config", kPassword), 1);
  KOR::KC_PACK_HANDLER* first = loader->fCheckPack("XML/config");
  const KS_RESOURCE* consts = first->fFind("XML/config/consts.xml");

  // The second opening returns 146 and logs the refusal; the pack count, the handler, its password
  // and its resource objects are unchanged afterwards.
  const Captured log = fCapture([&] { EXPECT_EQ(loader->fOpenRepository("XML/config", "another"), 146); });
  EXPECT_NE(log.out.find("\nPack exist"), std::string::npos) << log.out;
  ASSERT_EQ(loader->fGetPacks().size(), 1u);
  EXPECT_EQ(loader->fCheckPack("XML/config"), first);
  EXPECT_EQ(first->password, kPassword);
  EXPECT_EQ(first->fFind("XML/config/consts.xml"), consts);
}

TEST_F(PackOpening, NothingListedOpensNoPack) {
  // Valid zip bytes to cut short and to prefix.
  ASSERT_TRUE(fMakeZip(resources->path() + "/whole.zip", {{"x/a.xml", std::string(300, 'a'), kPassword}}));
  const std::string whole = fReadFile(at("whole.zip"));
  file("zips/cut", whole.substr(0, whole.size() / 2));
  // A zip local file header signature followed by text that is no zip.
  file("zips/junk", std::string("PK\x03\x04", 4) + "not really a zip");
  file("zips/text", "hello");
  // The zip end-of-central-directory signature and 18 zero bytes make the 22-byte end record of an
  // archive with no entries.
  file("zips/empty", std::string("PK\x05\x06", 4) + std::string(18, '\0'));
  zip("zips/real", kPassword, {{"zips/real/a.xml", "<a/>"}});
  fMakeFolder(at("folders/empty"));
  file("folders/real/a.xml", "<a/>");

  struct Case {
    const char* what;
    const char* name;
    const char* password;
  };
  // A null password has the name read as a folder and a password has it read as a zip, so each
  // case is either the wrong kind or holds nothing usable.
  const Case cases[] = {
      {"missing folder", "data/none", nullptr},
      {"empty folder", "folders/empty", nullptr},
      {"folder holding only a folder", "folders", nullptr},
      {"zip where a folder is expected", "zips/real", nullptr},
      {"folder where a zip is expected", "folders/real", kPassword},
      {"missing zip", "zips/none", kPassword},
      {"truncated zip", "zips/cut", kPassword},
      {"zip header and junk", "zips/junk", kPassword},
      {"plain text file", "zips/text", kPassword},
      {"zip without entries", "zips/empty", kPassword},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case returns 255, logs "lists nothing" and registers no pack under its name.
    const Captured log = fCapture([&] { EXPECT_EQ(loader->fOpenRepository(c.name, c.password), 255); });
    EXPECT_NE(log.out.find(std::string("\nPack ") + c.name + " lists nothing"), std::string::npos) << log.out;
    EXPECT_EQ(loader->fCheckPack(c.name), nullptr);
  }
  EXPECT_TRUE(loader->fGetPacks().empty());
  // A null name returns -1 rather than 255.
  EXPECT_EQ(loader->fOpenRepository(nullptr, kPassword), -1);
  // An empty password is no password: the folder reading applies.
  EXPECT_EQ(loader->fOpenRepository("folders/real", ""), 1);
}

TEST_F(PackOpening, EmptyNameOpensTheMainRepositoryOfFilesOnly) {
  fMakeFolder(at("data"));
  // The resource directory holds only the data folder and the main repository takes files only, so
  // it lists nothing and returns 255.
  Captured log = fCapture([&] { EXPECT_EQ(loader->fOpenRepository("", nullptr), 255); });
  EXPECT_NE(log.out.find("\nMain repository is empty"), std::string::npos) << log.out;

  file("spl1.jpg", "jpeg");
  EXPECT_EQ(loader->fOpenRepository("", nullptr), 1);
  const auto& main = loader->fGetMainRepository();
  ASSERT_EQ(main.size(), 1u);
  EXPECT_EQ(main.begin()->first, "spl1.jpg");
  // The main repository keys files by name and marks them with an empty path.
  EXPECT_EQ(main.begin()->second->path, "");

  // Opening again keeps what is there and adds what is new.
  const KS_RESOURCE* first = main.begin()->second;
  file("spl2.jpg", "jpeg");
  EXPECT_EQ(loader->fOpenRepository("", nullptr), 1);
  EXPECT_EQ(main.size(), 2u);
  // The resource object for spl1.jpg is the same pointer as before the reopening.
  EXPECT_EQ(main.at("spl1.jpg"), first);
}

TEST_F(PackOpening, PackNameWithATrailingSlashReadsTheSameFolder) {
  file("data/tiles/Board.png", "b");
  ASSERT_EQ(loader->fOpenRepository("data/tiles/", nullptr), 1);
  ASSERT_EQ(loader->fOpenRepository("data/tiles", nullptr), 1);
  // "data/tiles/" and "data/tiles" count as different names, so both open and no duplicate refusal
  // happens.
  EXPECT_EQ(loader->fGetPacks().size(), 2u);
  // The text before the space, "data/tiles/", selects the slashed pack, which holds Board.png.
  EXPECT_EQ(loader->fLoadByteBuffer("data/tiles/ Board.png"), 1);
  EXPECT_STREQ(loader->fFindByteBuffer("data/tiles/ Board.png"), "b");
}

}  // namespace
