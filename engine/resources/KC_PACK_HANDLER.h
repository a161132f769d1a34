#pragma once
// One opened resource pack: a folder of files (no password), or a zip
// archive whose entries are read with the pack's password. It owns the
// resources made from its listing for as long as it lives; the loader
// releases what they hold before a handler goes away.
#include <map>
#include <string>

#include "files/KS_RESOURCE.h"

namespace KOR {

class KC_PACK_HANDLER {
 public:
  KC_PACK_HANDLER(const std::string& packName, const std::string& packPassword);
  ~KC_PACK_HANDLER();
  KC_PACK_HANDLER(const KC_PACK_HANDLER&) = delete;
  KC_PACK_HANDLER& operator=(const KC_PACK_HANDLER&) = delete;

  // Takes ownership and stores the resource under its name; a resource stored
  // earlier under the same name is deleted.
  void fInsert(KS_RESOURCE* resource);
  // Byte-wise, case-sensitive lookup; null on a miss.
  KS_RESOURCE* fFind(const std::string& key) const;

  std::string name;                               // as passed to fOpenRepository; default empty
  std::string password;                           // empty for folder packs; default empty
  std::map<std::string, KS_RESOURCE*> resources;  // by name, owned; default empty
};

}  // namespace KOR
