#pragma once
// The game's packs as ivory-levels reads them: one Resources folder at a
// time, opened through the game's resource loader with the game's pack
// passwords, exactly as the game reads its levels and tile sets.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace KOR {
class KC_RESOURCE_LOADER;
}

class LEVEL_RESOURCES {
 public:
  LEVEL_RESOURCES();
  ~LEVEL_RESOURCES();
  LEVEL_RESOURCES(const LEVEL_RESOURCES&) = delete;
  LEVEL_RESOURCES& operator=(const LEVEL_RESOURCES&) = delete;

  // Points the file system at the Resources folder and puts a new loader in
  // kcRESOUCES (dropping the one made before). False when it is no folder.
  bool fUse(const std::string& resourcesFolder, FILE* out);
  // Opens the pack with its password; true when it is open afterwards.
  bool fOpenPack(const std::string& pack, FILE* out);
  // The pack's level entries ("XML/levels/pk<P>lv<L>.xml"), by pack and
  // level number.
  std::vector<std::string> fLevelNames(const std::string& pack) const;
  // Sets the tile-set geometry from "XML/config/tiles.xml" of the open
  // packs; answers the named set's sheet ("" when not listed) and whether
  // the file was there.
  bool fLoadGeometry(const std::string& setName, std::string& sheet);

  // Drops the loader and all it loaded (before the renderer goes).
  void fClose();

  const std::string& fFolder() const { return folder; }

 private:
  std::unique_ptr<KOR::KC_RESOURCE_LOADER> loader;  // in kcRESOUCES while in use; default none
  std::string folder;                                // absolute, no trailing '/'; default empty
};

// The Resources folder the build writes beside the tools: <tool's folder>/../game/Resources.
std::string fDefaultResources();

// Whether path is a zip pack lying in a Resources folder: the pack name is
// the shortest tail of the path that has a pack password ("XML/levels"),
// the folder what comes before it.
bool fSplitPackPath(const std::string& path, std::string& resourcesFolder, std::string& pack);

// Whether path is a Resources folder holding the level pack.
bool fIsResourcesFolder(const std::string& path);

// Level names as the game builds them: "pk2lv7", "pk2lv7.xml" and
// "XML/levels/pk2lv7.xml" all give "XML/levels/pk2lv7.xml"; "" for anything
// else.
std::string fLevelResourceName(const std::string& text);
