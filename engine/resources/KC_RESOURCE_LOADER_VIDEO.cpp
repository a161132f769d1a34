// KC_RESOURCE_LOADER: video textures. A video is decoded from a file stream
// that stays open while the video lives, so only folder packs can hold one.
// The resource's value is the video; the stream it reads is kept here until
// the resource is released.
#include <cstdio>
#include <map>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "files/KC_FILESYS.h"
#include "platform/Platform.h"
#include "render/KC_VIDEOTEXTURE.h"
#include "resources/KC_RESOURCE_LOADER.h"

namespace KOR {

namespace {

// Stream of every loaded video resource.
std::map<const KS_RESOURCE*, void*>& fVideoStreams() {
  static std::map<const KS_RESOURCE*, void*> streams;
  return streams;
}

// The one place a video texture is made from an open stream: without
// looping, at 30 frames per second. The stream stays the loader's.
KC_VIDEOTEXTURE* fMakeVideoTexture(void* stream) {
  auto* video = new KC_VIDEOTEXTURE(static_cast<std::FILE*>(stream), false, 30.0f);
  if (video->fIsOpen()) return video;
  delete video;
  return nullptr;
}

// Counterpart of fMakeVideoTexture: the decoder, frame and texture go.
void fDropVideoTexture(KC_VIDEOTEXTURE* video) { delete video; }

void fReportVideoFailure(const std::string& name) {
  fLog("Cant load content " + name);
  _sgErrorValue = name;
  fRun(_eGlobalError, 0);
  PLATFORM::fMessageBox(name, "Resource not found ");
}

}  // namespace

KC_VIDEOTEXTURE* KC_RESOURCE_LOADER::LoadVideoTex(KS_RESOURCE* resource, const std::string& name) {
  KC_FILESYS* files = KC_FILESYS::fGet();
  if (files->fResourceFopen(resource) != KC_FILESYS::RES_DONE) {
    fLog("Video " + name + " not opened: videos stream from folder packs only, never from zip packs");
    fReportVideoFailure(name);
    return nullptr;
  }
  void* const stream = resource->value;
  KC_VIDEOTEXTURE* video = fMakeVideoTexture(stream);
  if (video == nullptr) {
    files->fResourceFclose(resource);
    resource->kind = KS_RESOURCE::kNone;
    fReportVideoFailure(name);
    return nullptr;
  }
  fVideoStreams()[resource] = stream;
  resource->value = video;
  resource->ready = true;
  resource->kind = KS_RESOURCE::kVideoTexture;
  resource->subscriptions = 0;
  return video;
}

KC_VIDEOTEXTURE* KC_RESOURCE_LOADER::fSubscribeVideoTexture(const std::string& name) {
  KS_RESOURCE* resource = fGetResource(name);
  if (resource == nullptr) {
    fLog("No resource " + name);
    PLATFORM::fMessageBox(name, "Resource not found ");
    _sgErrorValue = name;
    fRun(_eGlobalError, 0);
    return nullptr;
  }
  if (resource->ready && resource->kind == KS_RESOURCE::kVideoTexture) {
    ++resource->subscriptions;
    return static_cast<KC_VIDEOTEXTURE*>(resource->value);
  }
  if (resource->ready) {
    fLog("Resource is not a video " + name);
    return nullptr;
  }
  KC_VIDEOTEXTURE* video = LoadVideoTex(resource, name);
  if (video != nullptr) ++resource->subscriptions;
  return video;
}

void KC_RESOURCE_LOADER::fUnscribeVideoTexture(const KC_VIDEOTEXTURE* video) {
  KS_RESOURCE* resource = FindResourceByValue(video);
  if (resource == nullptr || resource->kind != KS_RESOURCE::kVideoTexture) return;
  if (resource->Unscribe()) ++unscribedCount;
}

void KC_RESOURCE_LOADER::fReleaseVideo(KS_RESOURCE* resource) {
  fLog("fclose res");
  fDropVideoTexture(static_cast<KC_VIDEOTEXTURE*>(resource->value));
  // The value held the video; the stream to close is the one it was made from.
  const auto stream = fVideoStreams().find(resource);
  if (stream != fVideoStreams().end()) {
    resource->value = stream->second;
    resource->kind = KS_RESOURCE::kRawBytes;
    KC_FILESYS::fGet()->fResourceFclose(resource);
    fVideoStreams().erase(stream);
  }
}

}  // namespace KOR
