#pragma once
// The resource loader: turns resource names into loaded objects (textures,
// XML documents, byte buffers, video textures) read from packs under the
// resource directory, shares them by subscription counts and releases the
// ones nobody holds in bulk (fClear).
//
// A name is either a plain resource name, looked up in the main repository
// and then in every pack in opening order, or a pack name, one space and a
// resource name, looked up in that pack only. Folder packs key their
// resources by file name, zip packs by the entry's full stored name.
//
// Sections (sources): opening, lookup, release, diagnostics
// (KC_RESOURCE_LOADER.cpp) | images (KC_RESOURCE_LOADER_IMAGES.cpp) |
// XML documents and byte buffers (KC_RESOURCE_LOADER_DATA.cpp) | video
// textures (KC_RESOURCE_LOADER_VIDEO.cpp).
#include <map>
#include <string>
#include <vector>

#include "files/KS_RESOURCE.h"
#include "resources/KC_PACK_HANDLER.h"

namespace pugi {
class xml_document;
}

namespace KOR {

struct KS_TEXTURE;
class KC_VIDEOTEXTURE;

class KC_RESOURCE_LOADER {
 public:
  // Results.
  static constexpr int kDone = 1;
  static constexpr int kPackExists = 146;
  static constexpr int kNothingListed = 255;
  static constexpr int kAlreadyLoaded = 0;
  static constexpr int kMissing = -1;
  static constexpr int kDecodeFailed = -112;
  static constexpr int kBufferLoaded = -117;
  static constexpr int kOtherKind = -118;

  // Caption of the loader's own message boxes.
  static constexpr const char* kSourcePath = "framework/SERVICE/KC_RESOURCE_LOADER";

  KC_RESOURCE_LOADER() = default;
  // The game keeps its loader for the whole run; tools and tests end theirs,
  // before the renderer that made its textures.
  ~KC_RESOURCE_LOADER();
  KC_RESOURCE_LOADER(const KC_RESOURCE_LOADER&) = delete;
  KC_RESOURCE_LOADER& operator=(const KC_RESOURCE_LOADER&) = delete;

  // --- opening ---------------------------------------------------------------
  // Null name: -1. Empty name: the main repository. Otherwise the pack: a zip
  // archive when a (non-empty) password is given, else a folder.
  int fOpenRepository(const char* name, const char* password);
  int LoadMainRepository();                                          // 1 or 255
  int LoadRepository(const std::string& name, const std::string& password);  // 1, 146 or 255
  KC_PACK_HANDLER* fCheckPack(const std::string& name) const;

  // --- lookup ----------------------------------------------------------------
  // Main repository, then the packs in opening order. A miss shows the
  // "No resource" box.
  KS_RESOURCE* GetResource(const std::string& name);
  // Plain names as GetResource; "pack name" looks in that pack only.
  KS_RESOURCE* fGetResource(const std::string& name);
  // The resource whose loaded object is value; null for null.
  KS_RESOURCE* FindResourceByValue(const void* value) const;

  // --- images (a failure gives the renderer's default texture) ---------------
  KS_TEXTURE* fSubscribeImage(const std::string& name);
  void fUnscribeImage(const KS_TEXTURE* texture);
  int fImageFree(const KS_TEXTURE* texture);  // -1 null, 1 released, 0 kept
  int fImageLoad(const std::string& name);    // 0, 1, -112, -1
  KS_TEXTURE* fImageFind(const std::string& name);

  // --- XML documents (a failure gives null) ----------------------------------
  pugi::xml_document* fSubscribeXmlDocument(const std::string& name);
  void fUnscribeXmlDocument(const pugi::xml_document* document);
  int fXmlDocFree(const pugi::xml_document* document);  // -1 null, 1 released, 0 kept
  int fXmlDocLoad(const std::string& name);             // 0, 1, -1
  pugi::xml_document* fXmlDocFind(const std::string& name);

  // --- byte buffers (sound data) ---------------------------------------------
  int fLoadByteBuffer(const std::string& name);  // 1, -117, -118, -1
  // The bytes of a loaded byte buffer (its byte count is on the resource).
  const char* fFindByteBuffer(const std::string& name);
  // One subscription fewer; the bytes are released with the last one.
  int fFreeByteBuffer(const std::string& name);  // 1

  // --- video textures --------------------------------------------------------
  KC_VIDEOTEXTURE* fSubscribeVideoTexture(const std::string& name);
  void fUnscribeVideoTexture(const KC_VIDEOTEXTURE* video);

  // --- release ---------------------------------------------------------------
  // Releases every ready pack resource nobody subscribes; counts (without
  // releasing) such resources of the main repository. Returns both together.
  int fClear();
  // Drops what a ready resource with no subscriptions holds and makes it
  // loadable again. Needs the renderer for textures.
  static void fReleseResource(KS_RESOURCE* resource);

  // --- diagnostics -------------------------------------------------------------
  void ShowMainRepository() const;
  void ShowRepository(const std::string& pack) const;
  void fShowInfo() const;

  int fGetSubscribedLoads() const { return subscribedLoads; }
  int fGetUnscribedCount() const { return unscribedCount; }
  const std::vector<KC_PACK_HANDLER*>& fGetPacks() const { return packs; }
  const std::map<std::string, KS_RESOURCE*>& fGetMainRepository() const { return mainRepository; }

 private:
  static KS_TEXTURE* fDefaultTexture();
  // Splits "pack name" at its space; false unless both halves were there.
  static bool fSplitPackName(const std::string& name, std::string& pack, std::string& entry);
  // A texture from the resource's bytes: ready and kind 2, or null with the
  // resource left unloaded (unreadable bytes or undecodable image, told by
  // decodeFailed).
  KS_TEXTURE* LoadImage(KS_RESOURCE* resource, bool* decodeFailed = nullptr);
  // A document from the resource's bytes; null when they cannot be read.
  pugi::xml_document* LoadXmlDocument(KS_RESOURCE* resource, const std::string& name);
  KC_VIDEOTEXTURE* LoadVideoTex(KS_RESOURCE* resource, const std::string& name);
  // Releases a resource of any subscription count (loader teardown).
  static void fForceRelease(KS_RESOURCE* resource);
  // Drops a video texture and closes the stream it was made from.
  static void fReleaseVideo(KS_RESOURCE* resource);
  // Lookup without message boxes or log lines, for the calls that only look
  // at what is already loaded and report a miss their own way.
  KS_RESOURCE* fQuietLookup(const std::string& name) const;

  // --- fields ------------------------------------------------------------------
  std::map<std::string, KS_RESOURCE*> mainRepository;  // files of the resource directory, owned; default empty
  std::vector<KC_PACK_HANDLER*> packs;                 // in opening order, owned; default empty
  KS_RESOURCE* scratch = nullptr;                      // the resource last looked up; default null
  int subscribedLoads = 0;                             // images loaded by fSubscribeImage; default 0
  int totalSpace = 0;                                  // never written; default 0
  int unscribedCount = 0;                              // unsubscriptions that reached zero; default 0
};

}  // namespace KOR
