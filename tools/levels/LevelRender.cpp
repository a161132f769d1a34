#include "LevelRender.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "board/BoardGlobals.h"
#include "board/BoardResources.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "render/KC_RENDER.h"
#include "render/KC_RENDER_DEVICE.h"
#include "render/KC_SPRITE.h"
#include "render/KorImage.h"

using namespace KOR;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

int fDrawBoard(const LEVEL_RENDER_OPTIONS& options, KC_RENDER& render, FILE* out) {
  pugi::xml_document doc;
  if (!doc.load_file(options.level.c_str()) || !doc.first_child()) {
    std::fprintf(out, "cannot read the level %s\n", options.level.c_str());
    return 1;
  }
  SetBoardResourceRoot(options.resources);
  MAHJONG_LAYOUT board(options.tileSet, nullptr, true, nullptr, nullptr);
  if (_layout_chip_width <= 0 || !board.spriteFaces || !board.spriteFaces->fGetTexture()) {
    std::fprintf(out, "no tile set \"%s\" under %s\n", options.tileSet.c_str(), options.resources.c_str());
    return 1;
  }
  board.LoadFromXML(options.level, &doc);
  KC_RANDOM random(options.seed);
  kcRANDOM = &random;
  std::memset(tilescounter, 0, sizeof(tilescounter));
  board.BuildPath(false);
  board.fCheckIsFreeForAll();
  board.editor = false;
  kcRANDOM = nullptr;

  KS_RENDER_TARGET* target = render.fTargetCreate(kWidth, kHeight);
  if (!target || render.fBeginTarget(target) != 1) {
    std::fprintf(out, "cannot make a %d x %d render target\n", kWidth, kHeight);
    return 1;
  }
  // An opaque felt behind the board, so the picture reads without alpha.
  const uint32_t felt = 0xFF1E4A32u;
  KS_TEXTURE* background = render.fTextureCreate(1, 1);
  if (background) render.fTextureWriteData(background, &felt);
  KC_SPRITE ground(background);
  ground.fSetSize(static_cast<float>(kWidth), static_cast<float>(kHeight));
  ground.fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
  ground.fSetPos(0.0f, 0.0f, 0.0f);
  ground.fRender();
  board.fRender(false, nullptr, nullptr);
  render.fEndTarget();

  IMAGE::KS_IMAGE image;
  image.width = kWidth;
  image.height = kHeight;
  const bool read = render.fReadTarget(target, image.pixels);
  render.fTargetRelease(target);
  if (!read || !IMAGE::fSavePng(image, options.out)) {
    std::fprintf(out, "cannot write %s\n", options.out.c_str());
    return 1;
  }
  std::fprintf(out, "%s: %zu tiles, seed %u, tile set %s -> %s\n", options.level.c_str(), board.chips.size(),
               options.seed, options.tileSet.c_str(), options.out.c_str());
  return 0;
}

}  // namespace

int fRenderLevel(const LEVEL_RENDER_OPTIONS& options, FILE* out) {
  // Without an X display, SDL's offscreen driver still gives a GL context.
  if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  void* window = KC_RENDER_DEVICE::fCreateHiddenWindow(kWidth, kHeight);
  if (!window) {
    std::fprintf(out, "no graphics device for drawing\n");
    return 1;
  }
  int result = 1;
  {
    KC_RENDER render;
    if (render.fInit(window, 0.1f, 0.0f) == 1) {
      result = fDrawBoard(options, render, out);
    } else {
      std::fprintf(out, "no graphics device for drawing\n");
    }
  }
  KC_RENDER_DEVICE::fDestroyWindow(window);
  return result;
}
