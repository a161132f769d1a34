#pragma once
// Draws dealt boards offscreen with the game's renderer and board drawing,
// the tile set read from the game's packs through its resource loader.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "LevelResources.h"
#include "render/KorImage.h"

namespace KOR {
class KC_RENDER;
struct KS_RENDER_TARGET;
struct KS_TEXTURE;
}  // namespace KOR
class MAHJONG_LAYOUT;

class LEVEL_PAINTER {
 public:
  static constexpr int kWidth = 1024;   // the game's screen
  static constexpr int kHeight = 768;

  // Fills a new board with a level (file or pack entry).
  using LOAD = std::function<void(MAHJONG_LAYOUT&)>;

  LEVEL_PAINTER();
  ~LEVEL_PAINTER();
  LEVEL_PAINTER(const LEVEL_PAINTER&) = delete;
  LEVEL_PAINTER& operator=(const LEVEL_PAINTER&) = delete;

  // A hidden GL window (SDL's offscreen driver without a display), the
  // renderer, and "XML/config" and "data/tiles" opened from the Resources
  // folder. False, with the reason written to out, when any is missing or
  // the tile set is not listed in tiles.xml.
  bool fStart(const std::string& resourcesFolder, const std::string& tileSet, FILE* out);
  // Deals the level from the generator state and draws it over a felt
  // background into a 1024 x 768 picture. False when the level has no tiles
  // or the set's sheet could not be read.
  bool fPaint(const LOAD& load, uint32_t seed, KOR::IMAGE::KS_IMAGE& image, size_t& tiles, FILE* out);

  // The background colour (0xAARRGGBB) of every later picture.
  void fSetFelt(uint32_t argb);
  // Draws every tile as free (no darkening of blocked tiles), as miniatures want.
  bool allFree = false;                        // default false

  LEVEL_RESOURCES resources;                   // the packs; default none open

 private:
  std::string tileSet;                         // set name in tiles.xml; default empty
  void* window = nullptr;                      // hidden window owning the GL context; default null
  std::unique_ptr<KOR::KC_RENDER> render;      // in kcRENDER while painting; default none
  KOR::KS_RENDER_TARGET* target = nullptr;     // 1024 x 768; default null
  KOR::KS_TEXTURE* felt = nullptr;             // 1 x 1 background colour; default null
};
