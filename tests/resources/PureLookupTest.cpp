// Looking resources up: precedence of the main repository and of the packs,
// the "pack name" form, malformed names, case, and lookup by value.
#include "resources/ResourceFixtures.h"

using namespace RESOURCES_TEST;
using KOR::KS_RESOURCE;

namespace {

// Used both to write the levels zip and to open it, so the pack is opened with the password its
// entries were encrypted with.
constexpr const char* kPassword = "4r4G6~p9yP-Vu2Rf_Kqco8hKwU~6KKVZ";

// SetUp puts shared.xml in the main folder and in both folder packs, then opens first, second and
// levels in that order but never the main repository, which tests open themselves with an empty
// name.
class Lookup : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    file("shared.xml", "<main/>");
    file("first/shared.xml", "<first/>");
    file("first/only_first.xml", "<first/>");
    // The space makes this name look like the "pack name" form with the unknown pack "nopack",
    // which the fallback test relies on.
    file("first/nopack b.xml", "<spaced/>");
    file("second/shared.xml", "<second/>");
    file("second/only_second.xml", "<second/>");
    // Zip entries are keyed by their full stored name, so the level is looked up as
    // XML/levels/pk1lv1.xml.
    zip("levels", kPassword, {{"XML/levels/pk1lv1.xml", "<level/>"}, {"first.xml", "<zip/>"}});
    ASSERT_EQ(loader->fOpenRepository("first", nullptr), 1);
    ASSERT_EQ(loader->fOpenRepository("second", nullptr), 1);
    ASSERT_EQ(loader->fOpenRepository("levels", kPassword), 1);
  }
  // Reports a lookup by the holder's pack path, where the main repository's is "" and a miss is
  // "(none)", so results compare as strings.
  std::string where(const KS_RESOURCE* resource) { return resource ? resource->path : "(none)"; }
};

TEST_F(Lookup, MainRepositoryFirstThenPacksInOpeningOrder) {
  // With the main repository not yet open, the earliest opened pack holding the name wins over
  // second.
  EXPECT_EQ(where(loader->fGetResource("shared.xml")), "first");
  ASSERT_EQ(loader->fOpenRepository("", nullptr), 1);
  // Once the main repository is open, its copy wins over both packs holding the name.
  EXPECT_EQ(where(loader->fGetResource("shared.xml")), "");
  EXPECT_EQ(where(loader->fGetResource("only_second.xml")), "second");
  EXPECT_EQ(where(loader->fGetResource("XML/levels/pk1lv1.xml")), "levels");
}

TEST_F(Lookup, PackNameAndSpaceLooksInThatPackOnly) {
  ASSERT_EQ(loader->fOpenRepository("", nullptr), 1);
  // The pack prefix skips the main repository and first, which also hold shared.xml.
  EXPECT_EQ(where(loader->fGetResource("second shared.xml")), "second");
  EXPECT_EQ(where(loader->fGetResource("levels XML/levels/pk1lv1.xml")), "levels");

  // A miss inside a named pack: no box, no search elsewhere.
  const Captured log = fCapture([&] { EXPECT_EQ(loader->fGetResource("second only_first.xml"), nullptr); });
  // The miss is logged on standard output while standard error stays empty, so no message box is
  // shown.
  EXPECT_NE(log.out.find("\nResource error"), std::string::npos) << log.out;
  EXPECT_EQ(log.err, "");
}

TEST_F(Lookup, UnknownPackNameFallsBackToTheWholeText) {
  KS_RESOURCE* found = nullptr;
  // "nopack" is no pack, so after logging that, the whole text is looked up as one name and finds
  // first's file "nopack b.xml".
  Captured log = fCapture([&] { found = loader->fGetResource("nopack b.xml"); });
  EXPECT_NE(log.out.find("\nNo pack named nopack!"), std::string::npos) << log.out;
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name, "nopack b.xml");

  // Here the whole-text fallback finds nothing either, and unlike a miss inside a named pack it
  // also shows a "No resource" box.
  log = fCapture([&] { EXPECT_EQ(loader->fGetResource("ghost shared.xml"), nullptr); });
  EXPECT_NE(log.out.find("\nNo pack named ghost!"), std::string::npos) << log.out;
  EXPECT_NE(log.err.find(fBox("No resource", "ghost shared.xml")), std::string::npos) << log.err;
}

TEST_F(Lookup, MalformedNamesFindNothing) {
  struct Case {
    const char* name;
    const char* logged;
  };
  // Two spaces make a name the loader calls malformed, a leading space gives an empty pack name
  // reported like any unknown pack, and a trailing space gives an empty name looked up inside
  // first.
  const Case cases[] = {
      {"first a b", "\nWTF resource name first a b\nResource error"},
      {" shared.xml", "\nNo pack named !"},  // empty pack part
      {"first ", "\nResource error"},        // empty resource part
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Captured log = fCapture([&] { EXPECT_EQ(loader->fGetResource(c.name), nullptr); });
    EXPECT_NE(log.out.find(c.logged), std::string::npos) << log.out;
  }
}

TEST_F(Lookup, NamesAreCaseSensitive) {
  // Wrong case in a plain name, in the folder part of a zip entry name and in a pack name all
  // miss; "First" is no pack, so its whole text is looked up and fails.
  const Captured log = fCapture([&] {
    EXPECT_EQ(loader->fGetResource("Shared.xml"), nullptr);
    EXPECT_EQ(loader->fGetResource("xml/levels/pk1lv1.xml"), nullptr);
    EXPECT_EQ(loader->fGetResource("First shared.xml"), nullptr);
  });
  EXPECT_NE(log.err.find(fBox("No resource", "Shared.xml")), std::string::npos) << log.err;
  // The correctly cased name is still found, so the misses come from case alone.
  EXPECT_NE(loader->fGetResource("shared.xml"), nullptr);
}

TEST_F(Lookup, ByValueFindsTheHolderAndNeverTheUnloaded) {
  pugi::xml_document* document = loader->fSubscribeXmlDocument("only_second.xml");
  ASSERT_NE(document, nullptr);
  // Subscribing stored the document as the resource's value, and the search matches that pointer.
  const KS_RESOURCE* holder = loader->FindResourceByValue(document);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->name, "only_second.xml");
  // Every resource not loaded holds null.
  EXPECT_EQ(loader->FindResourceByValue(nullptr), nullptr);
  int local = 0;
  EXPECT_EQ(loader->FindResourceByValue(&local), nullptr);
}

TEST_F(Lookup, DiagnosticsListPacksAndLoadedFiles) {
  ASSERT_EQ(loader->fLoadByteBuffer("only_first.xml"), 1);
  const Captured log = fCapture([&] {
    loader->ShowMainRepository();
    loader->ShowRepository("second");
    loader->ShowRepository("ghost");
    loader->fShowInfo();
  });
  EXPECT_NE(log.out.find("\nMain repository is empty"), std::string::npos);
  // A pack prints its entry names one per line between its header and "End of pack ".
  EXPECT_NE(log.out.find("\nPack second\nonly_second.xml\nshared.xml\nEnd of pack \n"), std::string::npos);
  EXPECT_NE(log.out.find("\nPack ghost is not open\nEnd of pack \n"), std::string::npos);
  // Each label is followed directly by its number, with no separator.
  EXPECT_NE(log.out.find("\nAmount of subscribed resources0\nAmount of unscribed resources0\nTotaly using space0"
                         "\nFiles:"),
            std::string::npos)
      << log.out;
}

}  // namespace
