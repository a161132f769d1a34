/*
 * Splits a relative path at its last '/' into a new resource's pack path and name.
 */
#include "files/KS_RESOURCE.h"

namespace KOR {

KS_RESOURCE* KS_RESOURCE::Fabric(const std::string& text) {
  auto* resource = new KS_RESOURCE;
  const size_t slash = text.rfind('/');
  if (slash == std::string::npos) {
    resource->name = text;
  } else {
    // For "a/b.png", path gets "a/" with its slash, name "b.png".
    resource->path = text.substr(0, slash + 1);
    resource->name = text.substr(slash + 1);
  }
  return resource;
}

}  // namespace KOR
