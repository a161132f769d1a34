/*
 * Keeps a pack's name, password and owned resources by name; inserting deletes any earlier record
 * under that name, and destruction deletes them all.
 */
#include "resources/KC_PACK_HANDLER.h"

namespace KOR {

KC_PACK_HANDLER::KC_PACK_HANDLER(const std::string& packName, const std::string& packPassword)
    : name(packName), password(packPassword) {}

KC_PACK_HANDLER::~KC_PACK_HANDLER() {
  for (auto& entry : resources) delete entry.second;
}

void KC_PACK_HANDLER::fInsert(KS_RESOURCE* resource) {
  if (!resource) return;
  KS_RESOURCE*& slot = resources[resource->name];
  // Inserting the same record twice must not delete it; a fresh slot holds null, and deleting null
  // does nothing.
  if (slot != resource) delete slot;
  slot = resource;
}

KS_RESOURCE* KC_PACK_HANDLER::fFind(const std::string& key) const {
  const auto found = resources.find(key);
  return found == resources.end() ? nullptr : found->second;
}

}  // namespace KOR
