// A resource's bytes from folder packs and password zip packs, the result
// codes of the readers, and the file stream handed to the video texture.
#include <gtest/gtest.h>

#include <cstdio>

#include "FilesFixtures.h"
#include "files/KC_FILESYS.h"

using KOR::KC_FILESYS;
using KOR::KS_RESOURCE;
using namespace FILES_TEST;

namespace {

// Test-only password shared by the encrypted entries of the fixture's zip packs.
const std::string kPassword = "test-only pack password";
const std::string kTen = "0123456789";

// Fields copied out of a KS_RESOURCE before release, so the checks run after the service has freed
// the content.
struct Outcome {
  int code = 0;
  int kind = 0;
  int byteCount = 0;
  bool hasValue = false;
  std::string bytes;          // byteCount bytes of value
  bool zeroAfter = false;     // a 0 right after the counted bytes (asked for zip entries only)
};

class ResourceContent : public testing::Test {
 protected:
  // The service is a shared singleton, so its resource and current directories are saved here and
  // restored in TearDown for later tests.
  void SetUp() override {
    savedResources = fs->fGetResourceDirectory();
    savedCurrent = fCurrentDirectory();
    // Resources ends with a slash, and packs are named relative to it, such as data/fonts.
    resources = temp.path() + "/Resources/";
    fMakeFolder(resources + "data/fonts/sub");
    fWriteFile(resources + "data/fonts/ten.txt", kTen);
    fWriteFile(resources + "data/fonts/empty.txt", "");
    // The zip pack holds a deflated encrypted entry, a stored encrypted entry, an entry without
    // encryption and an empty encrypted entry; each name includes the pack path.
    ASSERT_TRUE(fMakeZip(resources + "data/tiles", {
                                                       {"data/tiles/ten.txt", kTen, kPassword},
                                                       {"data/tiles/stored.bin", kTen, kPassword, false},
                                                       {"data/tiles/plain.txt", "open", ""},
                                                       {"data/tiles/empty.txt", "", kPassword},
                                                   }));
    fs->fSetResourceDirectory(resources);
  }
  void TearDown() override {
    fs->fSetResourceDirectory(savedResources);
    fs->fSetCurrentDirectory(savedCurrent);
  }

  // Reads one resource through fGetResourceContent, copies the outcome and releases the resource.
  // peekPastCount also reads the byte just past the count, and is asked for only where a zero is
  // expected there.
  Outcome read(const std::string& pack, const std::string& name, const std::string& password = "",
               bool peekPastCount = false) {
    KS_RESOURCE resource;
    resource.path = pack;
    resource.name = name;
    resource.password = password;
    Outcome out;
    out.code = fs->fGetResourceContent(&resource);
    out.kind = resource.kind;
    out.byteCount = resource.byteCount;
    out.hasValue = resource.value != nullptr;
    if (resource.value) {
      const char* bytes = static_cast<const char*>(resource.value);
      out.bytes.assign(bytes, size_t(resource.byteCount));
      if (peekPastCount) out.zeroAfter = bytes[resource.byteCount] == 0;
    }
    // Release comes after the copy because it frees value for raw bytes.
    fs->fReleseResourceContetn(&resource);
    return out;
  }

  // The result code and log of a read that must leave the resource empty.
  void expectFailure(const std::string& pack, const std::string& name, const std::string& password, int code,
                     const std::string& log) {
    // A failed read must also leave kind none, no value and a zero count, and the log must match
    // exactly; an empty log means the read was silent.
    Outcome out;
    const std::string written = fCaptureLog([&] { out = read(pack, name, password); });
    EXPECT_EQ(out.code, code) << pack << " " << name;
    EXPECT_FALSE(out.hasValue);
    EXPECT_EQ(out.byteCount, 0);
    EXPECT_EQ(out.kind, KS_RESOURCE::kNone);
    EXPECT_EQ(written, log) << pack << " " << name;
  }

  KC_FILESYS* fs = KC_FILESYS::fGet();
  TempFolder temp;
  std::string resources;
  std::string savedResources;
  std::string savedCurrent;
};

}  // namespace

TEST_F(ResourceContent, FolderFileCountsItsTerminatingZero) {
  // A folder file is loaded with a zero appended and counted: ten bytes give a count of 11, and an
  // empty file gives 1.
  Outcome ten = read("data/fonts", "ten.txt");
  EXPECT_EQ(ten.code, KC_FILESYS::RES_DONE);
  EXPECT_EQ(ten.kind, KS_RESOURCE::kRawBytes);
  EXPECT_EQ(ten.byteCount, 11);
  EXPECT_EQ(ten.bytes, kTen + std::string(1, '\0'));

  Outcome empty = read("data/fonts", "empty.txt");
  EXPECT_EQ(empty.code, KC_FILESYS::RES_DONE);
  EXPECT_EQ(empty.byteCount, 1);
  EXPECT_EQ(empty.bytes, std::string(1, '\0'));

  // The main repository: files lying in the resource directory itself.
  fWriteFile(resources + "top.xml", "<a/>");
  // An empty pack path reads straight from the resource directory.
  EXPECT_EQ(read("", "top.xml").bytes, std::string("<a/>\0", 5));
}

TEST_F(ResourceContent, ZipEntryIsReadAtItsOwnSize) {
  for (const char* name : {"data/tiles/ten.txt", "data/tiles/stored.bin"}) {
    // Zip entries count only their own bytes, 10 here, for both the deflated and the stored entry,
    // though a zero follows them in the buffer.
    Outcome out = read("data/tiles", name, kPassword, true);
    EXPECT_EQ(out.code, KC_FILESYS::RES_DONE) << name;
    EXPECT_EQ(out.kind, KS_RESOURCE::kRawBytes);
    EXPECT_EQ(out.byteCount, 10);
    EXPECT_EQ(out.bytes, kTen);
    EXPECT_TRUE(out.zeroAfter);  // present but not counted
  }
  // An empty entry succeeds with a count of 0.
  Outcome empty = read("data/tiles", "data/tiles/empty.txt", kPassword);
  EXPECT_EQ(empty.code, KC_FILESYS::RES_DONE);
  EXPECT_EQ(empty.byteCount, 0);
  // An entry stored without encryption opens whatever the pack password is.
  EXPECT_EQ(read("data/tiles", "data/tiles/plain.txt", kPassword).bytes, "open");
}

TEST_F(ResourceContent, LargeZipEntryArrivesWhole) {
  // 3 MiB + 17 = 3145745 bytes, filled with a letter pattern that also shifts every 4096 bytes, so
  // a block read out of place would not match.
  std::string big(3 * 1024 * 1024 + 17, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = char('a' + (i * 7 + i / 4096) % 26);
  ASSERT_TRUE(fMakeZip(resources + "data/big", {{"data/big/big.bin", big, kPassword}}));
  Outcome out = read("data/big", "data/big/big.bin", kPassword);
  EXPECT_EQ(out.code, KC_FILESYS::RES_DONE);
  EXPECT_EQ(out.byteCount, int(big.size()));
  // Compared with == inside EXPECT_TRUE so that a failure does not print megabytes.
  EXPECT_TRUE(out.bytes == big);
}

TEST_F(ResourceContent, ZipPackIsFoundFromTheResourceDirectoryNotTheProcessDirectory) {
  // Moving the process directory elsewhere must not change which pack is found.
  fs->fSetCurrentDirectory(temp.path());
  EXPECT_EQ(read("data/tiles", "data/tiles/ten.txt", kPassword).bytes, kTen);
}

TEST_F(ResourceContent, ResultCodesAndLogLines) {
  ASSERT_TRUE(fMakeZip(resources + "data/void", {}));
  ASSERT_TRUE(fMakeZip(resources + "data/cut", {{"data/cut/a.txt", std::string(5000, 'a'), kPassword}}));
  const std::string whole = fReadFile(resources + "data/cut");
  // Dropping the last 30 bytes removes the archive's closing records.
  fWriteFile(resources + "data/cut", whole.substr(0, whole.size() - 30));

  // The archive's password header is random, so about one wrong password in
  // 256 passes the one-byte check; pick one that the check refuses.
  std::string wrong;
  // Up to 100 guesses; with about one guess in 256 passing the check, finding a refused guess is
  // all but certain.
  for (int i = 0; i < 100 && wrong.empty(); ++i) {
    const std::string guess = "not the password " + std::to_string(i);
    if (!fZipAcceptsPassword(resources + "data/tiles", "data/tiles/ten.txt", guess)) wrong = guess;
  }
  ASSERT_FALSE(wrong.empty());

  struct Case {
    const char* what;
    std::string pack, name, password;
    int code;
    std::string log;
  } cases[] = {
      {"no such pack", "data/none", "ten.txt", "", 255, ""},
      {"no such file in a folder", "data/fonts", "eleven.txt", "", 148, ""},
      {"a folder inside a folder pack", "data/fonts", "sub", "", 148, ""},
      {"entry name differs in case", "data/tiles", "data/tiles/TEN.txt", kPassword, 255,
       "\nzip entry not found data/tiles/TEN.txt"},
      {"wrong password", "data/tiles", "data/tiles/ten.txt", wrong, 148,
       "\nUNZ_OK != unzOpenCurrentFilePassword(zipfile,res->_sgPass.c_str())"},
      {"zip resource without password", "data/tiles", "data/tiles/ten.txt", "", 255,
       "\nres->_sgResName= data/tiles/ten.txt"},
      {"zip resource without name", "data/tiles", "", kPassword, 255, "\nres->_sgResName= "},
      {"archive without entries", "data/void", "data/void/a.txt", kPassword, 255,
       "\n UNZ_OK != unzGoToFirstFile(zipfile) "},
      {"archive cut short", "data/cut", "data/cut/a.txt", kPassword, 255, "\n zipfile is NULL "},
  };
  // Codes seen here: 255 for a missing pack and for most zip failures, and 148 for a missing name
  // in a folder pack or a password refused at the check. Each case comes with its exact log line,
  // or none.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectFailure(c.pack, c.name, c.password, c.code, c.log);
  }
  KS_RESOURCE* none = nullptr;
  // A null resource is refused with 255.
  EXPECT_EQ(fs->fGetResourceContent(none), 255);
}

TEST_F(ResourceContent, EntryWhoseDeclaredSizeLiesIsAReadError) {
  // Far larger than the archive can deliver, then smaller than what it holds,
  // then beyond what a byte count can hold at all.
  for (uint32_t declared : {0x7FFFFF00u, 4u, 0xFFFFFF00u}) {
    for (bool compress : {true, false}) {
      SCOPED_TRACE(testing::Message() << std::hex << declared << (compress ? " deflated" : " stored"));
      // Each round rebuilds the pack, then fPatchZipSizes overwrites the entry's declared sizes.
      ASSERT_TRUE(fMakeZip(resources + "data/lies", {{"data/lies/ten.txt", kTen, kPassword, compress}}));
      fPatchZipSizes(resources + "data/lies", declared);
      // Whatever the false size, the read ends with 147 and one log line, never a partial success.
      expectFailure("data/lies", "data/lies/ten.txt", kPassword, 147, "\nzip file Read Error");
    }
  }
}

TEST_F(ResourceContent, DamagedEntryDataIsAReadError) {
  std::string text(20000, '\0');
  for (size_t i = 0; i < text.size(); ++i) text[i] = char('a' + (i * 31 + i / 97) % 26);
  for (bool compress : {true, false}) {
    ASSERT_TRUE(fMakeZip(resources + "data/bad", {{"data/bad/text.txt", text, kPassword, compress}}));
    std::string bytes = fReadFile(resources + "data/bad");
    // Well inside the entry's data, past the 30-byte header, the name and the
    // 12-byte password header; the central directory stays intact.
    for (size_t at = 200; at < 260; ++at) bytes[at] = char(bytes[at] ^ 0x5A);
    fWriteFile(resources + "data/bad", bytes);
    // Damaged data, deflated or stored, gives 147 rather than bytes.
    expectFailure("data/bad", "data/bad/text.txt", kPassword, 147, "\nzip file Read Error");
  }
}

TEST_F(ResourceContent, WrongPasswordPastTheCheckByteIsAReadError) {
  // The traditional scheme checks one byte, so about one wrong password in
  // 256 opens the entry; the content's check sum must still refuse it.
  std::string slipping;
  // Up to 20000 guesses for one that passes the one-byte check against the stored entry; at one in
  // 256, about 78 such guesses are expected.
  for (int i = 0; i < 20000 && slipping.empty(); ++i) {
    const std::string guess = "guess" + std::to_string(i);
    if (fZipAcceptsPassword(resources + "data/tiles", "data/tiles/stored.bin", guess)) slipping = guess;
  }
  ASSERT_FALSE(slipping.empty());
  // Only the content check sum can catch this password, and the read reports it as 147.
  expectFailure("data/tiles", "data/tiles/stored.bin", slipping, 147, "\nzip file Read Error");
}

// --- file stream ------------------------------------------------------------

TEST_F(ResourceContent, FolderFileOpensAsAStreamAtItsStart) {
  // ready and subscriptions start nonzero so that the close can be seen to reset them.
  KS_RESOURCE video;
  video.path = "data/fonts";
  video.name = "ten.txt";
  video.ready = true;
  video.subscriptions = 2;
  ASSERT_EQ(fs->fResourceFopen(&video), KC_FILESYS::RES_DONE);
  EXPECT_EQ(video.kind, KS_RESOURCE::kRawBytes);
  // A stream's count is the file's own 10 bytes, with no added zero, unlike the 11 that
  // fGetResourceContent reports.
  EXPECT_EQ(video.byteCount, 10);
  ASSERT_NE(video.value, nullptr);
  char head[4] = {};
  // value is a std::FILE* positioned at the start of the file.
  EXPECT_EQ(std::fread(head, 1, 4, static_cast<std::FILE*>(video.value)), 4u);
  EXPECT_EQ(std::string(head, 4), "0123");

  // fResourceFclose closes the file and clears value, ready, byteCount and subscriptions.
  fs->fResourceFclose(&video);
  EXPECT_EQ(video.value, nullptr);
  EXPECT_FALSE(video.ready);
  EXPECT_EQ(video.byteCount, 0);
  EXPECT_EQ(video.subscriptions, 0);
}

TEST_F(ResourceContent, StreamFailures) {
  struct Case {
    const char* what;
    std::string pack, name;
    int code;
    std::string log;
  } cases[] = {
      {"no such pack", "data/none", "a.ogv", 255, ""},
      {"no such file", "data/fonts", "a.ogv", 148, ""},
      {"a folder", "data/fonts", "sub", 148, ""},
      {"zip pack", "data/tiles", "data/tiles/ten.txt", 148, "\nzip pack entry cannot be streamed data/tiles/ten.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KS_RESOURCE video;
    video.path = c.pack;
    video.name = c.name;
    video.password = kPassword;
    int code = 0;
    // Every failure leaves value null and kind none, and only the zip case writes a log line.
    EXPECT_EQ(fCaptureLog([&] { code = fs->fResourceFopen(&video); }), c.log);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(video.value, nullptr);
    EXPECT_EQ(video.kind, KS_RESOURCE::kNone);
  }
}

TEST_F(ResourceContent, ReleasingContentFreesOnlyRawBytes) {
  KS_RESOURCE raw;
  raw.path = "data/fonts";
  raw.name = "ten.txt";
  // fResourceFopen returns RES_DONE in one test and 1 in another for the same kind of open, so the
  // two are equal.
  ASSERT_EQ(fs->fGetResourceContent(&raw), 1);
  fs->fReleseResourceContetn(&raw);
  EXPECT_EQ(raw.kind, KS_RESOURCE::kNone);
  EXPECT_EQ(raw.value, nullptr);
  EXPECT_EQ(raw.byteCount, 11);  // kept: the loader still reports it

  // The value points at a stack int here, so release must leave both the kind and the pointer
  // alone for kByteBuffer.
  int owned = 7;
  KS_RESOURCE other;
  other.kind = KS_RESOURCE::kByteBuffer;
  other.value = &owned;
  fs->fReleseResourceContetn(&other);
  EXPECT_EQ(other.kind, KS_RESOURCE::kByteBuffer);
  EXPECT_EQ(other.value, &owned);

  // A stream also carries kind 1 until the loader wraps it: closed, not freed.
  KS_RESOURCE stream;
  stream.path = "data/fonts";
  stream.name = "ten.txt";
  ASSERT_EQ(fs->fResourceFopen(&stream), 1);
  // Release closes the stream rather than freeing it, then clears kind and value.
  fs->fReleseResourceContetn(&stream);
  EXPECT_EQ(stream.kind, KS_RESOURCE::kNone);
  EXPECT_EQ(stream.value, nullptr);
}

// Fabric splits its text at the last slash: the path keeps the slash, text with no slash gives an
// empty path, and a trailing slash gives an empty name.
TEST(Resource, FabricSplitsAtTheLastSlash) {
  struct Case {
    std::string text, path, name;
  } cases[] = {
      {"data/fonts/arial.fnt", "data/fonts/", "arial.fnt"},
      {"top.xml", "", "top.xml"},
      {"data/fonts/", "data/fonts/", ""},
  };
  for (const Case& c : cases) {
    std::unique_ptr<KS_RESOURCE> r(KS_RESOURCE::Fabric(c.text));
    EXPECT_EQ(r->path, c.path);
    EXPECT_EQ(r->name, c.name);
    EXPECT_FALSE(r->fReady());
    // A new resource is not ready, has type 0 and has no subscriptions.
    EXPECT_EQ(r->fType(), 0);
    EXPECT_EQ(r->fGetSubsCount(), 0);
  }
  KS_RESOURCE r;
  r.subscriptions = 1;
  // Unscribe returns true on both calls, and each call takes one off the count, so it goes from 1
  // to 0 and then to -1.
  EXPECT_TRUE(r.Unscribe());
  EXPECT_TRUE(r.Unscribe());
  EXPECT_EQ(r.fGetSubsCount(), -1);
}
