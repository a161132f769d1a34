// The pack reader on arbitrary bytes. The first byte picks how the rest is
// opened: as a zip pack with its password, with a wrong password, or as a
// file inside a folder pack; every resource the listing yields is then
// loaded as a byte buffer and as an XML document, by plain and by
// pack-qualified name, and released again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzWorkspace.h"
#include "files/KC_FILESYS.h"
#include "resources/KC_RESOURCE_LOADER.h"

namespace {

// Test data, not a pack password of the game.
constexpr const char* kPassword = "fuzz-password";

void fWrite(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FUZZ::fStartWorkspace();
  std::filesystem::create_directories(FUZZ::fResourceDirectory() + "folder");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int mode = data[0] % 3;
  const std::string pack = mode == 2 ? "folder" : "zipped";
  fWrite(FUZZ::fResourceDirectory() + (mode == 2 ? "folder/entry.xml" : "zipped"), data + 1, size - 1);

  KOR::KC_RESOURCE_LOADER loader;
  const char* password = mode == 0 ? kPassword : mode == 1 ? "wrong" : nullptr;
  if (loader.fOpenRepository(pack.c_str(), password) != 1) return 0;

  std::vector<std::string> names;
  for (const auto& entry : loader.fCheckPack(pack)->resources) names.push_back(entry.first);
  for (const std::string& name : names) {
    if (loader.fLoadByteBuffer(name) == 1) {
      loader.fFindByteBuffer(name);
      loader.fFreeByteBuffer(name);
    }
    if (pugi::xml_document* document = loader.fSubscribeXmlDocument(pack + " " + name)) {
      loader.fUnscribeXmlDocument(document);
    }
    loader.fClear();
  }
  return 0;
}
