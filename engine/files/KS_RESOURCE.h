#pragma once
// One named resource of a pack: where it lives, how to open it and what it
// holds once loaded. The file system reads its bytes into it; the resource
// loader owns it and counts its users.
#include <string>

namespace KOR {

struct KS_RESOURCE {
  // What `value` holds.
  enum Kind : int {
    kNone = 0,
    kRawBytes = 1,      // bytes just read by KC_FILESYS (or its open stream); transient
    kTexture = 2,
    kXmlDocument = 4,
    kByteBuffer = 5,
    kVideoTexture = 6,
  };

  bool ready = false;       // value holds a loaded object; default false
  int kind = kNone;         // one of Kind; default 0
  std::string name;         // lookup key: file name, or a zip entry's full stored name; default empty
  std::string path;         // the pack name, "" for the main repository; default empty
  std::string password;     // the pack's password (zip packs only); default empty
  int byteCount = 0;        // bytes of the raw content; default 0
  // Raw bytes (kind 1) are a malloc'd block freed by
  // KC_FILESYS::fReleseResourceContetn; streams are closed by fResourceFclose.
  void* value = nullptr;    // raw bytes, texture, document, stream or video, by kind; default null
  int subscriptions = 0;    // current users, may fall below 0; default 0

  // A new resource from a relative path: name := after the last '/',
  // path := up to and including it ("" without a '/'). Owned by the caller.
  static KS_RESOURCE* Fabric(const std::string& text);

  bool fReady() const { return ready; }
  void fReady(bool flag) { ready = flag; }
  int fType() const { return kind; }
  void* fGetValue() const { return value; }
  int fGetSubsCount() const { return subscriptions; }
  // One user fewer; true when nobody uses it any more.
  bool Unscribe() { return --subscriptions <= 0; }
};

}  // namespace KOR
