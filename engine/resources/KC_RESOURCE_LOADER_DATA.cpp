// KC_RESOURCE_LOADER: XML documents and byte buffers.
//   XML documents: parsed from memory with the parser's default options and
//   automatic encoding; a malformed file gives what could be read (possibly
//   an empty document), never an error.
//   Byte buffers: the raw bytes of a resource (sound data), kept as read.
#include <pugixml.hpp>

#include <cstdio>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "files/KC_FILESYS.h"
#include "platform/Platform.h"
#include "resources/KC_RESOURCE_LOADER.h"

namespace KOR {

namespace {

// This one line of the loader continues the current log line.
void fLogSameLine(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void fReportError(const std::string& text) {
  _sgErrorValue = text;
  fRun(_eGlobalError, 0);
}

}  // namespace

// --- XML documents -------------------------------------------------------------

pugi::xml_document* KC_RESOURCE_LOADER::LoadXmlDocument(KS_RESOURCE* resource, const std::string& name) {
  KC_FILESYS* files = KC_FILESYS::fGet();
  if (files->fGetResourceContent(resource) != KC_FILESYS::RES_DONE) {
    fLog("Cant load content " + name);
    PLATFORM::fMessageBox(name, "Cant load content ");
    return nullptr;
  }
  auto* document = new pugi::xml_document();
  // The parse status is not consulted: callers cope with missing elements.
  document->load_buffer(resource->value, static_cast<size_t>(resource->byteCount), pugi::parse_default,
                        pugi::encoding_auto);
  files->fReleseResourceContetn(resource);
  resource->value = document;
  resource->kind = KS_RESOURCE::kXmlDocument;
  resource->ready = true;
  resource->subscriptions = 0;
  return document;
}

pugi::xml_document* KC_RESOURCE_LOADER::fSubscribeXmlDocument(const std::string& name) {
  KS_RESOURCE* resource = fGetResource(name);
  if (resource == nullptr) {
    fLogSameLine("Resource not found " + name);
    PLATFORM::fMessageBox(name, "Resource not found ");
    return nullptr;
  }
  if (resource->ready && resource->kind == KS_RESOURCE::kXmlDocument) {
    ++resource->subscriptions;
    return static_cast<pugi::xml_document*>(resource->value);
  }
  if (resource->ready) {
    // Parsing over another kind would lose the object it holds.
    fLog("Resource is not an XML document " + name);
    return nullptr;
  }
  pugi::xml_document* document = LoadXmlDocument(resource, name);
  if (document != nullptr) ++resource->subscriptions;
  return document;
}

void KC_RESOURCE_LOADER::fUnscribeXmlDocument(const pugi::xml_document* document) {
  KS_RESOURCE* resource = FindResourceByValue(document);
  if (resource == nullptr || resource->kind != KS_RESOURCE::kXmlDocument) return;
  if (resource->Unscribe()) ++unscribedCount;
}

int KC_RESOURCE_LOADER::fXmlDocFree(const pugi::xml_document* document) {
  if (document == nullptr) {
    PLATFORM::fMessageBox("KC_RESOURCE_LOADER::fXmlDocFree", kSourcePath);
    return kMissing;
  }
  KS_RESOURCE* resource = FindResourceByValue(document);
  if (resource == nullptr || resource->kind != KS_RESOURCE::kXmlDocument || !resource->ready ||
      resource->subscriptions > 0)
    return 0;
  fReleseResource(resource);
  return 1;
}

int KC_RESOURCE_LOADER::fXmlDocLoad(const std::string& name) {
  KS_RESOURCE* resource = fGetResource(name);
  if (resource == nullptr) return kMissing;
  if (resource->ready) return resource->kind == KS_RESOURCE::kXmlDocument ? kAlreadyLoaded : kMissing;
  return LoadXmlDocument(resource, name) != nullptr ? kDone : kMissing;
}

pugi::xml_document* KC_RESOURCE_LOADER::fXmlDocFind(const std::string& name) {
  const KS_RESOURCE* resource = fQuietLookup(name);
  if (resource != nullptr && resource->ready && resource->kind == KS_RESOURCE::kXmlDocument)
    return static_cast<pugi::xml_document*>(resource->value);
  return nullptr;
}

// --- byte buffers ----------------------------------------------------------------

int KC_RESOURCE_LOADER::fLoadByteBuffer(const std::string& name) {
  KS_RESOURCE* resource = fGetResource(name);
  if (resource == nullptr) {
    fLog("No resource " + name);
    fReportError("No resource ");
    return kMissing;
  }
  if (resource->ready) {
    if (resource->kind == KS_RESOURCE::kByteBuffer) return kBufferLoaded;
    fReportError("KC_RESOURCE_LOADER::fLoadByteBuffer error resource");
    return kOtherKind;
  }
  if (KC_FILESYS::fGet()->fGetResourceContent(resource) != KC_FILESYS::RES_DONE) {
    fLog("Cant load res " + name);
    fReportError("Cant load res ");
    return kMissing;
  }
  resource->kind = KS_RESOURCE::kByteBuffer;
  resource->ready = true;
  ++resource->subscriptions;
  return kDone;
}

const char* KC_RESOURCE_LOADER::fFindByteBuffer(const std::string& name) {
  const KS_RESOURCE* resource = fQuietLookup(name);
  if (resource != nullptr && resource->ready && resource->kind == KS_RESOURCE::kByteBuffer)
    return static_cast<const char*>(resource->value);
  const std::string prefix = resource != nullptr ? "Res not loaded " : "No resource named ";
  fLog(prefix + name);
  fReportError(prefix);
  return nullptr;
}

int KC_RESOURCE_LOADER::fFreeByteBuffer(const std::string& name) {
  KS_RESOURCE* resource = fQuietLookup(name);
  if (resource == nullptr || !resource->ready || resource->kind != KS_RESOURCE::kByteBuffer) return kDone;
  // One user lets go; the bytes stay while a sound still reads them.
  if (resource->Unscribe()) fReleseResource(resource);
  return kDone;
}

}  // namespace KOR
