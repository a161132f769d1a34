// KC_RESOURCE_LOADER
//   1. teardown
//   2. opening packs and the main repository
//   3. lookup
//   4. release
//   5. diagnostics
#include "resources/KC_RESOURCE_LOADER.h"

#include <pugixml.hpp>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "files/KC_FILESYS.h"
#include "platform/Platform.h"
#include "render/KC_RENDER.h"
#include "text/KOR_TOOLS.h"

namespace KOR {

using TOOLS::STRINGS::fGetSpaseCount;
using TOOLS::STRINGS::fParseString;

// --- 1. teardown ---------------------------------------------------------------

KC_RESOURCE_LOADER::~KC_RESOURCE_LOADER() {
  // Main-repository records belong to the loader itself, so each is released and then deleted
  // here.
  for (auto& entry : mainRepository) {
    fForceRelease(entry.second);
    delete entry.second;
  }
  for (KC_PACK_HANDLER* pack : packs) {
    // Released before the pack goes, because the handler's destructor deletes the records without
    // freeing what they hold.
    for (auto& entry : pack->resources) fForceRelease(entry.second);
    delete pack;
  }
}

// --- 2. opening packs and the main repository --------------------------------

int KC_RESOURCE_LOADER::fOpenRepository(const char* name, const char* password) {
  // A null name is refused; an empty name selects the main repository, anything else a pack under
  // the resource directory, with a null password read as none.
  if (name == nullptr) return kMissing;
  if (*name == '\0') return LoadMainRepository();
  return LoadRepository(name, password ? password : "");
}

int KC_RESOURCE_LOADER::LoadMainRepository() {
  std::vector<std::string> files;
  KC_FILESYS::fContentsOfDirectory(KC_FILESYS::fGet()->fGetResourceDirectory(), files, false, "*");
  // An empty listing returns kNothingListed and leaves existing records alone.
  if (files.empty()) {
    fLog("Main repository is empty");
    return kNothingListed;
  }
  // Opening it again adds new files only: resources already handed out stay.
  for (const std::string& file : files) {
    // Files already listed keep their records, so pointers handed out before a second open are not
    // replaced and keep their loaded state.
    if (mainRepository.count(file) != 0) continue;
    KS_RESOURCE* resource = KS_RESOURCE::Fabric(file);
    mainRepository[resource->name] = resource;
  }
  return kDone;
}

int KC_RESOURCE_LOADER::LoadRepository(const std::string& name, const std::string& password) {
  const std::string full = KC_FILESYS::fGet()->fGetResourceDirectory() + name;
  std::vector<std::string> listed;
  // A non-empty password means the name is a zip archive listed with that password; otherwise it
  // is read as a folder.
  if (!password.empty()) KC_FILESYS::fContentsOfPack(full, password, listed, false, "");
  else KC_FILESYS::fContentsOfDirectory(full, listed, false, "*");
  if (listed.empty()) {
    fLog("Pack " + name + " lists nothing" + (password.empty() ? " (no folder of files)" : " (no readable zip)"));
    return kNothingListed;
  }
  // Checked after the listing, so an open pack that now lists nothing reports kNothingListed, and
  // one that lists entries is left unchanged.
  if (fCheckPack(name) != nullptr) {
    fLog("Pack exist");
    return kPackExists;
  }
  // The handler is registered before it is filled, and it owns every record inserted into it.
  auto* pack = new KC_PACK_HANDLER(name, password);
  packs.push_back(pack);
  // Last to first, each replacing what came before under its name: when two
  // entries share a name, the first listed wins.
  for (auto item = listed.rbegin(); item != listed.rend(); ++item) {
    KS_RESOURCE* resource = KS_RESOURCE::Fabric(*item);
    // Each record keeps its pack's name in path; zip entries also take the listed name as their
    // name and carry the pack's password.
    resource->path = name;
    if (!password.empty()) {
      resource->name = *item;
      resource->password = password;
    }
    pack->fInsert(resource);
  }
  fLog("Pack " + name + " has " + std::to_string(listed.size()) + " elems. ");
  return kDone;
}

KC_PACK_HANDLER* KC_RESOURCE_LOADER::fCheckPack(const std::string& name) const {
  for (KC_PACK_HANDLER* pack : packs) {
    if (pack->name == name) return pack;
  }
  return nullptr;
}

// --- 3. lookup ---------------------------------------------------------------

bool KC_RESOURCE_LOADER::fSplitPackName(const std::string& name, std::string& pack, std::string& entry) {
  // Splits at spaces, and only a name of exactly two parts counts: "ui button.png" gives pack "ui"
  // and entry "button.png".
  const std::vector<std::string> parts = fParseString(name, ' ', true);
  pack = parts.size() > 0 ? parts[0] : std::string();
  entry = parts.size() > 1 ? parts[1] : std::string();
  return parts.size() == 2;
}

KS_RESOURCE* KC_RESOURCE_LOADER::GetResource(const std::string& name) {
  const auto found = mainRepository.find(name);
  // Searches the main repository first, then packs in the order they were opened; the first match
  // is returned and left in scratch.
  if (found != mainRepository.end()) return scratch = found->second;
  for (KC_PACK_HANDLER* pack : packs) {
    if (KS_RESOURCE* resource = pack->fFind(name)) return scratch = resource;
  }
  // A miss is shown to the user in a message box, and scratch is cleared to null.
  PLATFORM::fMessageBox(name, "No resource");
  return scratch = nullptr;
}

KS_RESOURCE* KC_RESOURCE_LOADER::fGetResource(const std::string& name) {
  KS_RESOURCE* resource = nullptr;
  // The space count picks the form: none is a plain name searched everywhere, one is "pack entry",
  // and more is rejected with a log line and null.
  switch (fGetSpaseCount(name)) {
    case 0:
      resource = GetResource(name);
      break;
    case 1: {
      std::string pack, entry;
      fSplitPackName(name, pack, entry);
      if (KC_PACK_HANDLER* handler = fCheckPack(pack)) {
        // With the pack open, only that pack is searched, so a missing entry gives null without a
        // message box.
        resource = handler->fFind(entry);
      } else {
        fLog("No pack named " + pack + "!");
        // An unknown pack falls back to a search for the whole name, spaces included, across every
        // repository.
        resource = GetResource(name);
      }
      break;
    }
    default:
      fLog("WTF resource name " + name);
      break;
  }
  if (resource == nullptr) fLog("Resource error");
  // scratch always holds the latest result, null after a failure.
  return scratch = resource;
}

KS_RESOURCE* KC_RESOURCE_LOADER::fQuietLookup(const std::string& name) const {
  // Works like fGetResource but writes no log line and shows no message box; one space with an
  // unknown pack falls through to a search for the whole name, while a known pack that lacks the
  // entry gives null.
  const int spaces = fGetSpaseCount(name);
  if (spaces == 1) {
    std::string pack, entry;
    fSplitPackName(name, pack, entry);
    if (KC_PACK_HANDLER* handler = fCheckPack(pack)) return handler->fFind(entry);
  } else if (spaces > 1) {
    return nullptr;
  }
  const auto found = mainRepository.find(name);
  if (found != mainRepository.end()) return found->second;
  for (KC_PACK_HANDLER* pack : packs) {
    if (KS_RESOURCE* resource = pack->fFind(name)) return resource;
  }
  return nullptr;
}

KS_RESOURCE* KC_RESOURCE_LOADER::FindResourceByValue(const void* value) const {
  // Every unloaded resource holds null: that is nobody's object.
  if (value == nullptr) return nullptr;
  // A linear scan, main repository first, then packs in open order; the first record holding that
  // pointer wins.
  for (const auto& entry : mainRepository) {
    if (entry.second->value == value) return entry.second;
  }
  for (const KC_PACK_HANDLER* pack : packs) {
    for (const auto& entry : pack->resources) {
      if (entry.second->value == value) return entry.second;
    }
  }
  return nullptr;
}

// --- 4. release ----------------------------------------------------------------

int KC_RESOURCE_LOADER::fClear() {
  int released = 0;
  for (KC_PACK_HANDLER* pack : packs) {
    for (auto& entry : pack->resources) {
      KS_RESOURCE* resource = entry.second;
      // Only loaded pack resources that nobody subscribes to are released.
      if (resource->ready && resource->subscriptions <= 0) {
        fReleseResource(resource);
        ++released;
      }
    }
  }
  // Main-repository resources that would qualify are counted in the result but stay loaded.
  int counted = 0;
  for (const auto& entry : mainRepository) {
    if (entry.second->ready && entry.second->subscriptions <= 0) ++counted;
  }
  return released + counted;
}

void KC_RESOURCE_LOADER::fReleseResource(KS_RESOURCE* resource) {
  // Subscribed resources are left alone without a message; unloaded ones only log, so a second
  // release does nothing more.
  if (resource == nullptr || resource->subscriptions > 0) return;
  if (!resource->ready) {
    fLog("resource not ready " + resource->name);
    return;
  }
  fForceRelease(resource);
}

void KC_RESOURCE_LOADER::fForceRelease(KS_RESOURCE* resource) {
  // Ignores subscriptions: value goes to the release that fits its kind, and records that are not
  // loaded are skipped.
  if (resource == nullptr || !resource->ready) return;
  switch (resource->kind) {
    case KS_RESOURCE::kXmlDocument:
      delete static_cast<pugi::xml_document*>(resource->value);
      break;
    case KS_RESOURCE::kVideoTexture:
      fReleaseVideo(resource);
      break;
    case KS_RESOURCE::kTexture:
      fLog("release tex " + resource->name);
      if (kcRENDER != nullptr) kcRENDER->fTextureRelease(static_cast<KS_TEXTURE*>(resource->value));
      break;
    default:
      fLog("resource default release, type = " + std::to_string(resource->kind));
      // Byte buffers keep the raw bytes the file system read; it frees those
      // only while they are marked as raw.
      resource->kind = KS_RESOURCE::kRawBytes;
      KC_FILESYS::fGet()->fReleseResourceContetn(resource);
      break;
  }
  // Whatever the kind, the record is reset to its unloaded state, so a lookup by value no longer
  // finds it and another release skips it.
  resource->kind = KS_RESOURCE::kNone;
  resource->byteCount = 0;
  resource->subscriptions = 0;
  resource->value = nullptr;
  resource->ready = false;
}

// --- 5. diagnostics ------------------------------------------------------------

void KC_RESOURCE_LOADER::ShowMainRepository() const {
  if (mainRepository.empty()) {
    fLog("Main repository is empty");
    return;
  }
  fLog("\nFilesInMainRepository:");
  // Lists the names the main-repository records are stored under, in map order.
  for (const auto& entry : mainRepository) fLog(entry.first);
}

void KC_RESOURCE_LOADER::ShowRepository(const std::string& pack) const {
  if (const KC_PACK_HANDLER* handler = fCheckPack(pack)) {
    fLog("Pack " + handler->name);
    if (handler->resources.empty()) fLog(handler->name + " is empty ");
    for (const auto& entry : handler->resources) fLog(entry.first);
  } else {
    fLog("Pack " + pack + " is not open");
  }
  fLog("End of pack \n");
}

void KC_RESOURCE_LOADER::fShowInfo() const {
  fLog("Amount of subscribed resources" + std::to_string(subscribedLoads));
  fLog("Amount of unscribed resources" + std::to_string(unscribedCount));
  fLog("Totaly using space" + std::to_string(totalSpace));
  fLog("Files:");
  auto show = [](const KS_RESOURCE* resource) {
    if (!resource->ready) return;
    const char* what = nullptr;
    if (resource->kind == KS_RESOURCE::kRawBytes) what = " is a file sized of";
    if (resource->kind == KS_RESOURCE::kTexture) what = " is an image sized of";
    // Loaded records of kinds other than raw bytes and textures are left out of the listing.
    if (what == nullptr) return;
    fLog(resource->name + what + std::to_string(resource->byteCount) + " has " +
         std::to_string(resource->subscriptions) + " subs");
  };
  for (const auto& entry : mainRepository) show(entry.second);
  for (const KC_PACK_HANDLER* pack : packs) {
    for (const auto& entry : pack->resources) show(entry.second);
  }
}

}  // namespace KOR
