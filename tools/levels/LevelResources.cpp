/*
 * Opens the game's packs for the tool through the engine's own file system and resource loader.
 * fUse must come first: it settles the file system once in a throw-away folder, points it at an
 * absolute Resources folder and installs a fresh loader in the global kcRESOUCES. fOpenPack,
 * fLevelNames and fLoadGeometry then work through that loader and do nothing without it. fClose,
 * which the destructor also calls, clears the global only while it still holds this object's
 * loader. Free helpers find a Resources folder, split a pack path into folder and pack name, and
 * normalise level names.
 */
#include "LevelResources.h"

#include <pugixml.hpp>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <tuple>

#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "files/KC_FILESYS.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "shell/PackPasswords.h"
#include "shell/ResourceFolders.h"

namespace fs = std::filesystem;

namespace {

// Compares the first four bytes with the zip local-file header signature; a file shorter than four
// bytes fails the read and counts as no zip.
bool fIsZip(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char head[4] = {};
  return in.read(head, 4) && std::memcmp(head, "PK\3\4", 4) == 0;
}

// The file system settles on first use: it takes the directory it starts in
// (or the program's) as the game directory, creates "Resources" there when
// missing and moves into it. Let it settle in a throw-away game directory,
// so that nothing appears beside the tool, and come back: paths on the
// command line stay relative to where the tool was started.
void fStartFileSystem() {
  // Returns at once when KC_FILESYS already has a context, so only the first call moves any
  // directory.
  if (KOR::KC_FILESYS::_context) return;
  char here[PATH_MAX];
  const bool known = getcwd(here, sizeof here) != nullptr;
  // mkdtemp replaces the trailing XXXXXX in place, which is why the name is kept in a writable
  // string.
  std::string game = (fs::temp_directory_path() / "ivory-levels-XXXXXX").string();
  if (!mkdtemp(game.data())) {
    // Without a temporary folder, the file system settles wherever the tool is running.
    KOR::KC_FILESYS::fGet();
  } else {
    std::error_code ignored;
    // The configuration pack's folder makes it game data the file system
    // settles in; a bare Resources would send it on to the tool's folder.
    fs::create_directories(fs::path(game) / "Resources" / "XML" / "config", ignored);
    if (chdir(game.c_str()) == 0) KOR::KC_FILESYS::fGet();
    fs::remove_all(game, ignored);
  }
  if (known && chdir(here) != 0) std::perror("ivory-levels: cannot go back to the start directory");
}

// "pk12lv3.xml" -> (12, 3); anything else sorts last.
std::pair<int, int> fLevelKey(const std::string& name) {
  static const std::regex pattern(".*pk([0-9]+)lv([0-9]+)\\.xml");
  std::smatch m;
  // Names that do not match give (INT_MAX, INT_MAX) and sort after every level;
  // "XML/levels/pk2lv10.xml" gives (2, 10), placed after (2, 9) although it comes first as text.
  if (!std::regex_match(name, m, pattern)) return {INT_MAX, INT_MAX};
  return {std::atoi(m[1].str().c_str()), std::atoi(m[2].str().c_str())};
}

}  // namespace

LEVEL_RESOURCES::LEVEL_RESOURCES() = default;

LEVEL_RESOURCES::~LEVEL_RESOURCES() { fClose(); }

void LEVEL_RESOURCES::fClose() {
  // A global pointing to another loader is left alone.
  if (KOR::kcRESOUCES == loader.get()) KOR::kcRESOUCES = nullptr;
  loader.reset();
}

bool LEVEL_RESOURCES::fUse(const std::string& resourcesFolder, FILE* out) {
  std::error_code error;
  // Relative and dotted paths become one absolute path; any error on the way rejects the folder.
  const fs::path absolute = fs::weakly_canonical(fs::absolute(resourcesFolder, error), error);
  if (error || !fs::is_directory(absolute, error)) {
    std::fprintf(out, "%s: no Resources folder there\n", resourcesFolder.c_str());
    return false;
  }
  // Order matters: the file system settles before the resource directory is set, and the old
  // loader is gone before the new one takes kcRESOUCES.
  fStartFileSystem();
  fClose();
  folder = absolute.string();
  KOR::KC_FILESYS::fGet()->fSetResourceDirectory(folder + "/");
  loader = std::make_unique<KOR::KC_RESOURCE_LOADER>();
  KOR::kcRESOUCES = loader.get();
  return true;
}

bool LEVEL_RESOURCES::fOpenPack(const std::string& pack, FILE* out) {
  if (!loader) return false;
  const int result = loader->fOpenRepository(pack.c_str(), fPackPassword(pack.c_str()));
  // A pack the loader reports as already existing counts as open too.
  if (result == KOR::KC_RESOURCE_LOADER::kDone || result == KOR::KC_RESOURCE_LOADER::kPackExists) return true;
  std::fprintf(out, "%s/%s: the pack does not open\n", folder.c_str(), pack.c_str());
  return false;
}

std::vector<std::string> LEVEL_RESOURCES::fLevelNames(const std::string& pack) const {
  static const std::regex levelName("pk[0-9]+lv[0-9]+\\.xml");
  std::vector<std::string> names;
  const KOR::KC_PACK_HANDLER* handler = loader ? loader->fCheckPack(pack) : nullptr;
  // Without a loader, or with the pack not open, the list is empty.
  if (!handler) return names;
  for (const auto& entry : handler->resources) {
    const std::string& name = entry.first;
    const size_t slash = name.rfind('/');
    // Only the part after the last '/' has to look like pkNlvM.xml, but the full entry name is
    // what is kept.
    if (std::regex_match(slash == std::string::npos ? name : name.substr(slash + 1), levelName)) names.push_back(name);
  }
  // stable_sort keeps the loader's order among names with equal keys.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return fLevelKey(a) < fLevelKey(b); });
  return names;
}

bool LEVEL_RESOURCES::fLoadGeometry(const std::string& setName, std::string& sheet) {
  sheet.clear();
  // The tile geometry comes from the configuration pack, so nothing is read unless that pack is
  // open.
  if (!loader || !loader->fCheckPack("XML/config")) return false;
  const std::string name = std::string(res_config) + "tiles.xml";
  pugi::xml_document* doc = loader->fSubscribeXmlDocument(name);
  const bool found = doc && doc->child("tiles");
  if (found) sheet = MAHJONG_LAYOUT::fLoadChipGeometry(doc, setName);
  // The subscription is dropped even when the document has no tiles root.
  if (doc) loader->fUnscribeXmlDocument(doc);
  return found;
}

std::string fDefaultResources() {
  std::error_code error;
  const fs::path tool = fs::read_symlink("/proc/self/exe", error);
  // When the tool's own path cannot be read, a relative "Resources" is answered.
  if (error) return "Resources";
  return fs::weakly_canonical(tool.parent_path() / ".." / "game" / "Resources", error).string();
}

bool fSplitPackPath(const std::string& path, std::string& resourcesFolder, std::string& pack) {
  std::error_code error;
  if (!fs::is_regular_file(path, error) || !fIsZip(path)) return false;
  const fs::path full = fs::weakly_canonical(fs::absolute(path, error), error);
  std::vector<std::string> parts;
  for (const fs::path& part : full) parts.push_back(part.string());
  std::string tail;
  // Tails grow by one component from the end, never reaching the first; the shortest tail with a
  // non-empty password wins. For /g/Resources/XML/levels, "levels" is tried, then "XML/levels",
  // which gives folder /g/Resources.
  for (size_t take = 1; take + 1 < parts.size(); ++take) {
    tail = tail.empty() ? parts[parts.size() - 1] : parts[parts.size() - take] + "/" + tail;
    if (*fPackPassword(tail.c_str()) == '\0') continue;
    fs::path folder;
    for (size_t i = 0; i + take < parts.size(); ++i) folder /= parts[i];
    resourcesFolder = folder.string();
    pack = tail;
    return true;
  }
  return false;
}

bool fIsResourcesFolder(const std::string& path) {
  std::error_code error;
  const fs::path levels = fs::path(path) / "XML" / "levels";
  // The level pack, a file at XML/levels inside the folder, must itself be a zip.
  return fs::is_directory(path, error) && fs::is_regular_file(levels, error) && fIsZip(levels);
}

std::string fLevelResourceName(const std::string& text) {
  static const std::regex pattern("(?:XML/levels/)?(pk[0-9]+lv[0-9]+)(?:\\.xml)?");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) return "";
  return std::string(res_levels) + m[1].str() + ".xml";
}
