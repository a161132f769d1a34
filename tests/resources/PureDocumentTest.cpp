// XML documents and byte buffers: subscriptions and their release, the
// load-without-subscribing calls, and every way the bytes can fail to come.
#include <pugixml.hpp>

#include <filesystem>

#include "core/KorGlobals.h"
#include "resources/ResourceFixtures.h"

using namespace RESOURCES_TEST;
using KOR::KS_RESOURCE;

namespace {

constexpr const char* kPassword = "Q+HBiseziR7H~LDUqao8GV~B";

class Documents : public ResourceTest {
 protected:
  KS_RESOURCE* resource(const std::string& name) { return loader->fGetResource(name); }
};

TEST_F(Documents, SubscriptionsShareOneLoadUntilClearReleasesIt) {
  // Entries are stored under their full path, so "XML/config a.xml" below finds no key while the
  // full path does.
  zip("XML/config", kPassword, {{"XML/config/a.xml", "<a v=\"1\"/>"}});
  ASSERT_EQ(loader->fOpenRepository("XML/config", kPassword), 1);
  KS_RESOURCE* a = resource("XML/config/a.xml");

  pugi::xml_document* first = loader->fSubscribeXmlDocument("XML/config/a.xml");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->child("a").attribute("v").as_int(), 1);
  EXPECT_TRUE(a->ready);
  EXPECT_EQ(a->kind, KS_RESOURCE::kXmlDocument);
  EXPECT_EQ(loader->fSubscribeXmlDocument("XML/config a.xml"), nullptr);  // no such entry key
  // A pack prefix followed by the full key reaches the same document, so the pointer is shared and
  // the count becomes 2.
  EXPECT_EQ(loader->fSubscribeXmlDocument("XML/config XML/config/a.xml"), first);
  EXPECT_EQ(a->subscriptions, 2);

  // Still held: nothing to clear, nothing to free.
  EXPECT_EQ(loader->fClear(), 0);
  // While any subscription holds the document, both fClear and fXmlDocFree return 0.
  // fGetUnscribedCount reaches 1 only after the second unsubscribe takes the count to zero.
  EXPECT_EQ(loader->fXmlDocFree(first), 0);
  loader->fUnscribeXmlDocument(first);
  EXPECT_EQ(loader->fGetUnscribedCount(), 0);
  loader->fUnscribeXmlDocument(first);
  EXPECT_EQ(loader->fGetUnscribedCount(), 1);
  EXPECT_TRUE(a->ready);

  // With no holders left, fClear unloads the document, nulls its value, resets its kind to kNone
  // and returns 1.
  EXPECT_EQ(loader->fClear(), 1);
  EXPECT_FALSE(a->ready);
  EXPECT_EQ(a->value, nullptr);
  EXPECT_EQ(a->kind, KS_RESOURCE::kNone);

  // The next subscription reads the pack again.
  zip("XML/config", kPassword, {{"XML/config/a.xml", "<a v=\"2\"/>"}});
  pugi::xml_document* again = loader->fSubscribeXmlDocument("XML/config/a.xml");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->child("a").attribute("v").as_int(), 2);
  EXPECT_EQ(a->subscriptions, 1);
}

TEST_F(Documents, ClearCountsButKeepsTheMainRepository) {
  file("main.xml", "<m/>");
  file("pack/p.xml", "<p/>");
  // An empty name with no password opens the working folder as the main repository. fClear counts
  // both loaded documents, returning 2, but only the one from the other pack is unloaded.
  ASSERT_EQ(loader->fOpenRepository("", nullptr), 1);
  ASSERT_EQ(loader->fOpenRepository("pack", nullptr), 1);
  ASSERT_EQ(loader->fXmlDocLoad("main.xml"), 1);
  ASSERT_EQ(loader->fXmlDocLoad("p.xml"), 1);
  // A second load of an already loaded document returns 0.
  EXPECT_EQ(loader->fXmlDocLoad("p.xml"), 0);
  EXPECT_EQ(loader->fClear(), 2);
  EXPECT_TRUE(resource("main.xml")->ready);
  EXPECT_FALSE(resource("p.xml")->ready);
  EXPECT_EQ(loader->fXmlDocFind("p.xml"), nullptr);
  EXPECT_NE(loader->fXmlDocFind("main.xml"), nullptr);
}

TEST_F(Documents, FreeCallsReleaseOnlyWhatNobodyHolds) {
  file("pack/p.xml", "<p/>");
  ASSERT_EQ(loader->fOpenRepository("pack", nullptr), 1);
  // A null document is refused with -1, and a box naming the loader's source path and function is
  // written to stderr.
  const Captured log = fCapture([&] { EXPECT_EQ(loader->fXmlDocFree(nullptr), -1); });
  EXPECT_NE(log.err.find(fBox("framework/SERVICE/KC_RESOURCE_LOADER", "KC_RESOURCE_LOADER::fXmlDocFree")),
            std::string::npos)
      << log.err;

  pugi::xml_document* p = loader->fSubscribeXmlDocument("p.xml");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(loader->fXmlDocFree(p), 0);
  loader->fUnscribeXmlDocument(p);
  EXPECT_EQ(loader->fXmlDocFree(p), 1);
  EXPECT_FALSE(resource("p.xml")->ready);
  // A document the loader never made is not found, so freeing it returns 0.
  pugi::xml_document stranger;
  EXPECT_EQ(loader->fXmlDocFree(&stranger), 0);
}

TEST_F(Documents, MalformedOrEmptyXmlStillGivesADocument) {
  // The closing tags are missing, yet the part parsed before the error is kept. An empty file
  // still gives a document, one with no children.
  file("pack/broken.xml", "<a><b>1</b><c x=\"2\">");
  file("pack/empty.xml", "");
  file("pack/latin1.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><t>caf\xe9</t>");
  ASSERT_EQ(loader->fOpenRepository("pack", nullptr), 1);
  pugi::xml_document* broken = loader->fSubscribeXmlDocument("broken.xml");
  ASSERT_NE(broken, nullptr);
  EXPECT_STREQ(broken->child("a").child("b").text().get(), "1");
  pugi::xml_document* empty = loader->fSubscribeXmlDocument("empty.xml");
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->first_child());
  // The encoding is taken from the file and the text arrives as UTF-8.
  pugi::xml_document* latin = loader->fSubscribeXmlDocument("latin1.xml");
  ASSERT_NE(latin, nullptr);
  EXPECT_STREQ(latin->child("t").text().get(), "caf\xc3\xa9");
}

TEST_F(Documents, MissingDocumentIsNullWithBoxAndLog) {
  const Captured log = fCapture([&] { EXPECT_EQ(loader->fSubscribeXmlDocument("XML/config/none.xml"), nullptr); });
  // This line continues the previous one.
  EXPECT_NE(log.out.find("\nResource errorResource not found XML/config/none.xml"), std::string::npos) << log.out;
  EXPECT_NE(log.err.find(fBox("Resource not found ", "XML/config/none.xml")), std::string::npos) << log.err;
}

TEST_F(Documents, UnencryptedEntryOfAPasswordPackReadsAsStored) {
  // Each entry has its own password: open.xml is stored with an empty one and is therefore
  // unencrypted. The pack opened with kPassword still reads that entry as stored, alongside the
  // encrypted shut.xml.
  zip("XML/config", {{"XML/config/open.xml", "<open/>", ""}, {"XML/config/shut.xml", "<shut/>", kPassword}});
  ASSERT_EQ(loader->fOpenRepository("XML/config", kPassword), 1);
  pugi::xml_document* open = loader->fSubscribeXmlDocument("XML/config/open.xml");
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->child("open"));
}

// Each case: a pack that opened fine, then bytes that cannot be delivered.
class Unreadable : public ResourceTest {
 protected:
  // what labels the case in traces, arrange builds and then spoils the pack, and name is the key
  // to request afterwards.
  struct Case {
    const char* what;
    std::function<void(Unreadable&)> arrange;  // opens the pack, then spoils it
    const char* name;
  };
  static std::vector<Case> cases() {
    return {
        {"wrong password",
         [](Unreadable& t) {
           // Zipped under another password but opened with kPassword: opening succeeds and only
           // reading the entry fails.
           t.zip("XML/config", "not-the-password", {{"XML/config/a.xml", std::string(500, 'x')}});
           ASSERT_EQ(t.loader->fOpenRepository("XML/config", kPassword), 1);
         },
         "XML/config/a.xml"},
        {"declared size lies",
         [](Unreadable& t) {
           t.zip("XML/config", kPassword, {{"XML/config/a.xml", "<a>declared</a>"}});
           // Overwrites the entry's recorded sizes with a value far beyond its real length, so the
           // reader cannot deliver the bytes it was promised.
           fPatchZipSizes(t.at("XML/config"), 0x7FFFFFF0u);
           ASSERT_EQ(t.loader->fOpenRepository("XML/config", kPassword), 1);
         },
         "XML/config/a.xml"},
        {"encryption the reader does not know",
         [](Unreadable& t) {
           t.zip("XML/config", kPassword, {{"XML/config/a.xml", "<a>strong</a>"}});
           fPatchZipFlags(t.at("XML/config"), 0x0040);  // "strong encryption"
           ASSERT_EQ(t.loader->fOpenRepository("XML/config", kPassword), 1);
         },
         "XML/config/a.xml"},
        {"archive cut after opening",
         [](Unreadable& t) {
           t.zip("XML/config", kPassword, {{"XML/config/a.xml", std::string(4000, 'y')}});
           ASSERT_EQ(t.loader->fOpenRepository("XML/config", kPassword), 1);
           // The file is cut by 40 bytes after the pack was opened, so reading happens against a
           // shorter file than the one that was opened.
           const std::string whole = fReadFile(t.at("XML/config"));
           fWriteFile(t.at("XML/config"), whole.substr(0, whole.size() - 40));
         },
         "XML/config/a.xml"},
        {"zip resource without password",
         [](Unreadable& t) {
           // The path is opened as a plain folder pack and then replaced by a password zip holding
           // a.xml, a password the loader was never given.
           t.file("XML/config/a.xml", "<a/>");
           ASSERT_EQ(t.loader->fOpenRepository("XML/config", nullptr), 1);
           std::filesystem::remove_all(t.at("XML/config"));
           t.zip("XML/config", kPassword, {{"a.xml", "<a/>"}});
         },
         "a.xml"},
        {"file gone from a folder pack",
         [](Unreadable& t) {
           t.file("pack/a.xml", "<a/>");
           ASSERT_EQ(t.loader->fOpenRepository("pack", nullptr), 1);
           // The pack opened normally; the file is removed afterwards, so only the read fails.
           std::filesystem::remove(t.at("pack/a.xml"));
         },
         "a.xml"},
    };
  }
};

TEST_F(Unreadable, XmlDocumentIsNullWithBoxAndLog) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    // Called before each case so that every case arranges its own pack.
    fresh();
    c.arrange(*this);
    const Captured log = fCapture([&] { EXPECT_EQ(loader->fSubscribeXmlDocument(c.name), nullptr); });
    EXPECT_NE(log.out.find(std::string("\nCant load content ") + c.name), std::string::npos) << log.out;
    EXPECT_NE(log.err.find(fBox("Cant load content ", c.name)), std::string::npos) << log.err;
    const KS_RESOURCE* r = loader->fGetResource(c.name);
    ASSERT_NE(r, nullptr);
    // A failed read leaves the resource registered but unloaded, with no value and no
    // subscription, and a later fXmlDocLoad on it returns -1.
    EXPECT_FALSE(r->ready);
    EXPECT_EQ(r->value, nullptr);
    EXPECT_EQ(r->subscriptions, 0);
    EXPECT_EQ(loader->fXmlDocLoad(c.name), -1);
  }
}

TEST_F(Unreadable, ByteBufferIsMinusOneWithErrorEvent) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    fresh();
    c.arrange(*this);
    // Reset for each case. A failed byte buffer load must raise exactly one error event, and
    // _sgErrorValue must hold only the message prefix.
    errorEvents = 0;
    const Captured log = fCapture([&] { EXPECT_EQ(loader->fLoadByteBuffer(c.name), -1); });
    EXPECT_NE(log.out.find(std::string("\nCant load res ") + c.name), std::string::npos) << log.out;
    EXPECT_EQ(KOR::_sgErrorValue, "Cant load res ");
    EXPECT_EQ(errorEvents, 1);
    EXPECT_FALSE(loader->fGetResource(c.name)->ready);
  }
}

class ByteBuffers : public ResourceTest {};

TEST_F(ByteBuffers, LoadOnceFindFreeAndLoadAgain) {
  // The entry contains a NUL byte. byteCount 5 and the length-limited comparison show that the
  // buffer is not cut short at the NUL.
  zip("data/audio", kPassword, {{"click.ogg", std::string("Ogg\0S", 5)}});
  ASSERT_EQ(loader->fOpenRepository("data/audio", kPassword), 1);
  // A byte buffer load counts as one subscription. A second load is refused with -117 and adds no
  // subscription.
  EXPECT_EQ(loader->fLoadByteBuffer("click.ogg"), 1);
  KS_RESOURCE* click = loader->fGetResource("click.ogg");
  EXPECT_EQ(click->kind, KS_RESOURCE::kByteBuffer);
  EXPECT_EQ(click->subscriptions, 1);
  EXPECT_EQ(click->byteCount, 5);
  EXPECT_EQ(loader->fLoadByteBuffer("click.ogg"), -117);
  EXPECT_EQ(click->subscriptions, 1);
  const char* bytes = loader->fFindByteBuffer("click.ogg");
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::string(bytes, 5), std::string("Ogg\0S", 5));

  // Freeing returns 1 and unloads the buffer, so a later find logs "Res not loaded" and returns
  // null until the buffer is loaded again.
  EXPECT_EQ(loader->fFreeByteBuffer("click.ogg"), 1);
  EXPECT_FALSE(click->ready);
  const Captured log = fCapture([&] { EXPECT_EQ(loader->fFindByteBuffer("click.ogg"), nullptr); });
  EXPECT_NE(log.out.find("\nRes not loaded click.ogg"), std::string::npos) << log.out;
  EXPECT_EQ(KOR::_sgErrorValue, "Res not loaded ");
  EXPECT_EQ(loader->fLoadByteBuffer("click.ogg"), 1);
}

TEST_F(ByteBuffers, MissingOrOtherKindAreRefused) {
  file("pack/doc.xml", "<d/>");
  ASSERT_EQ(loader->fOpenRepository("pack", nullptr), 1);
  // Loading a missing name returns -1 with the "No resource" prefix, while finding one returns
  // null with "No resource named".
  Captured log = fCapture([&] { EXPECT_EQ(loader->fLoadByteBuffer("none.ogg"), -1); });
  EXPECT_NE(log.out.find("\nNo resource none.ogg"), std::string::npos) << log.out;
  EXPECT_EQ(KOR::_sgErrorValue, "No resource ");

  log = fCapture([&] { EXPECT_EQ(loader->fFindByteBuffer("none.ogg"), nullptr); });
  EXPECT_NE(log.out.find("\nNo resource named none.ogg"), std::string::npos) << log.out;
  EXPECT_EQ(KOR::_sgErrorValue, "No resource named ");

  pugi::xml_document* document = loader->fSubscribeXmlDocument("doc.xml");
  ASSERT_NE(document, nullptr);
  errorEvents = 0;
  // A resource loaded as a document is refused as a byte buffer with -118 and one error event.
  EXPECT_EQ(loader->fLoadByteBuffer("doc.xml"), -118);
  EXPECT_EQ(KOR::_sgErrorValue, "KC_RESOURCE_LOADER::fLoadByteBuffer error resource");
  EXPECT_EQ(errorEvents, 1);
  // Nor does a document turn into anything else, or get freed as a buffer.
  EXPECT_EQ(loader->fFreeByteBuffer("doc.xml"), 1);
  EXPECT_EQ(loader->fXmlDocFind("doc.xml"), document);

  loader->fUnscribeXmlDocument(document);
  // Even with no subscriptions left, the document's kind blocks the buffer until fClear resets the
  // kind to kNone. After that the buffer loads, and the kind then refuses a document subscription.
  ASSERT_EQ(loader->fLoadByteBuffer("doc.xml"), -118);
  loader->fClear();
  ASSERT_EQ(loader->fLoadByteBuffer("doc.xml"), 1);
  EXPECT_EQ(loader->fSubscribeXmlDocument("doc.xml"), nullptr);
}

TEST_F(ByteBuffers, VideoPathFailsCleanly) {
  file("pack/intro.ogv", "theora");
  zip("zipped", kPassword, {{"clip.ogv", "theora"}});
  ASSERT_EQ(loader->fOpenRepository("pack", nullptr), 1);
  ASSERT_EQ(loader->fOpenRepository("zipped", kPassword), 1);

  // A missing video returns null, logs the name and shows a box, and _sgErrorValue holds the bare
  // name rather than a prefix.
  Captured log = fCapture([&] { EXPECT_EQ(loader->fSubscribeVideoTexture("none.ogv"), nullptr); });
  EXPECT_NE(log.out.find("\nNo resource none.ogv"), std::string::npos) << log.out;
  EXPECT_NE(log.err.find(fBox("Resource not found ", "none.ogv")), std::string::npos) << log.err;
  EXPECT_EQ(KOR::_sgErrorValue, "none.ogv");

  // Zip entries cannot be streamed; folder files can (the video itself is
  // made elsewhere).
  for (const char* name : {"clip.ogv", "intro.ogv"}) {
    SCOPED_TRACE(name);
    // Both files fail the same way: null, a "Cant load content" log, and a resource left unloaded
    // with no value and kind kNone.
    log = fCapture([&] { EXPECT_EQ(loader->fSubscribeVideoTexture(name), nullptr); });
    EXPECT_NE(log.out.find(std::string("\nCant load content ") + name), std::string::npos) << log.out;
    EXPECT_EQ(KOR::_sgErrorValue, name);
    const KS_RESOURCE* r = loader->fGetResource(name);
    EXPECT_FALSE(r->ready);
    EXPECT_EQ(r->value, nullptr);
    EXPECT_EQ(r->kind, KS_RESOURCE::kNone);
  }
}

}  // namespace
