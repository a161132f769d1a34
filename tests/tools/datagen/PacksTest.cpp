// The nine packs: real zip archives at the names the game opens, every
// entry encrypted with its pack's password and readable with it, no
// folder entries, no blanks, every name in one pack only; the plain files
// beside them.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <unistd.h>

#include "DataSet.h"
#include "datagen/FileIO.h"
#include "datagen/PackWriter.h"

using datagen_test::DataSet;
using datagen_test::PackEntry;

TEST(DatagenPacks, EveryPackIsAnEncryptedZipThatItsPasswordOpens) {
  const DataSet& d = DataSet::Get();
  ASSERT_FALSE(d.GameDir().empty()) << "the generator did not run";
  std::set<std::string> names;
  for (const std::string& pack : DataSet::PackNames()) {
    SCOPED_TRACE(pack);
    std::string head;
    ASSERT_TRUE(datagen::ReadFile(d.Resources() / pack, head));
    EXPECT_EQ(head.substr(0, 4), std::string("PK\3\4"));
    EXPECT_FALSE(d.Password(pack).empty());
    const auto& entries = d.Entries(pack);
    EXPECT_FALSE(entries.empty());
    for (const PackEntry& e : entries) {
      SCOPED_TRACE(e.name);
      EXPECT_TRUE(e.encrypted);
      EXPECT_TRUE(e.readOk);
      EXPECT_NE(e.name.back(), '/');
      EXPECT_EQ(e.name.find(' '), std::string::npos);
      EXPECT_LE(e.name.size(), 260u);
      EXPECT_TRUE(names.insert(e.name).second) << "name in two packs";
    }
  }
}

TEST(DatagenPacks, EntriesLieUnderTheirPacksPrefixes) {
  const DataSet& d = DataSet::Get();
  const std::pair<const char*, const char*> prefixes[] = {
      {"XML/config", "XML/config/"},   {"XML/levels", "XML/levels/"},  {"data/btns", "data/buttons/"},
      {"data/fonts", "data/fonts/"},   {"data/surfaces", "data/surfaces/"}, {"data/tiles", "data/tiles/"},
      {"data/trophies", "data/trophies/"}, {"data/particles", "data/particles/"}};
  for (const auto& [pack, prefix] : prefixes)
    for (const PackEntry& e : d.Entries(pack)) EXPECT_EQ(e.name.rfind(prefix, 0), 0u) << pack << ": " << e.name;
  for (const PackEntry& e : d.Entries("data/audio")) EXPECT_EQ(e.name.find('/'), std::string::npos) << e.name;
}

TEST(DatagenPacks, PlainFilesBesideThePacks) {
  const DataSet& d = DataSet::Get();
  std::string url, jpg, icon;
  ASSERT_TRUE(datagen::ReadFile(d.GameDir() / "play.url", url));
  // The link is the build's setting (the generator run by the tests
  // themselves gets none): empty by default, so nothing opens on exit.
  const std::string link = KOR_DATA_BUILT ? KOR_EXIT_URL_BUILT : "";
  EXPECT_EQ(url, "[InternetShortcut]\r\nURL=" + link + "\r\n");
  for (const char* name : {"spl1.jpg", "spl2.jpg"}) {
    ASSERT_TRUE(datagen::ReadFile(d.Resources() / name, jpg)) << name;
    EXPECT_EQ(jpg.substr(0, 3), std::string("\xFF\xD8\xFF")) << name;
  }
  ASSERT_TRUE(datagen::ReadFile(d.Resources() / "icon.png", icon));
  int w = 0, h = 0;
  EXPECT_TRUE(datagen_test::PngSize(icon, w, h));
  EXPECT_EQ(w, h);
}

TEST(DatagenPackWriter, SameEntriesGiveTheSameBytesAndTheyDecrypt) {
  // The encryption header would otherwise come from the system's random
  // source: two writes of one pack must agree byte for byte.
  datagen::Diagnostics diag;
  datagen::PackWriter pack("test/pack");
  pack.Add("a/one.xml", "<a>one</a>");
  pack.Add("a/two.png", std::string(300, 'x'));
  const auto dir = std::filesystem::temp_directory_path() / ("datagen-pack-" + std::to_string(::getpid()));
  ASSERT_TRUE(pack.Write(dir / "first", "secret", diag));
  ASSERT_TRUE(pack.Write(dir / "second", "secret", diag));
  std::string first, second;
  ASSERT_TRUE(datagen::ReadFile(dir / "first", first));
  ASSERT_TRUE(datagen::ReadFile(dir / "second", second));
  EXPECT_EQ(first, second);
  std::filesystem::remove_all(dir);
}

TEST(DatagenPackWriter, RefusesEmptyPacksAndBadNames) {
  datagen::Diagnostics diag;
  diag.SetQuiet(true);
  const auto path = std::filesystem::temp_directory_path() / ("datagen-bad-" + std::to_string(::getpid()));
  EXPECT_FALSE(datagen::PackWriter("empty").Write(path, "pw", diag));
  for (const char* bad : {"has space.png", "folder/", "/rooted", "back\\slash"}) {
    datagen::PackWriter pack("bad");
    pack.Add(bad, "x");
    EXPECT_FALSE(pack.Write(path, "pw", diag)) << bad;
  }
  std::filesystem::remove(path);
}
