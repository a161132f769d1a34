/*
 * Paints one dealt level offscreen. fStart opens the packs and tile geometry, then makes a hidden
 * window, a renderer published in kcRENDER, a 1024 x 768 target and a one-pixel felt texture.
 * fPaint builds a board with the tile set, lets the caller's load fill it, deals it with a seeded
 * generator held in kcRANDOM only while dealing, draws felt then board into the target and reads
 * the pixels back. fPaint answers false until fStart has succeeded.
 */
#include "LevelPainter.h"

#include <cstdlib>
#include <cstring>

#include "board/BoardGlobals.h"
#include "board/MAHJONG_CHIP.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "render/KC_RENDER.h"
#include "render/KC_RENDER_DEVICE.h"
#include "render/KC_SPRITE.h"

using namespace KOR;

LEVEL_PAINTER::LEVEL_PAINTER() = default;

LEVEL_PAINTER::~LEVEL_PAINTER() {
  // Textures the loader made go back to the renderer before it ends.
  resources.fClose();
  if (render) {
    if (target) render->fTargetRelease(target);
    if (felt) render->fTextureRelease(felt);
    // Cleared only when the global still points at this renderer, so a later painter's renderer is
    // left alone.
    if (kcRENDER == render.get()) kcRENDER = nullptr;
    render.reset();
  }
  if (window) KC_RENDER_DEVICE::fDestroyWindow(window);
}

bool LEVEL_PAINTER::fStart(const std::string& resourcesFolder, const std::string& setName, FILE* out) {
  tileSet = setName;
  if (!resources.fUse(resourcesFolder, out)) return false;
  if (!resources.fOpenPack("XML/config", out) || !resources.fOpenPack("data/tiles", out)) return false;
  std::string sheet;
  if (!resources.fLoadGeometry(setName, sheet)) {
    std::fprintf(out, "%s: no readable XML/config/tiles.xml\n", resources.fFolder().c_str());
    return false;
  }
  if (sheet.empty()) {
    std::fprintf(out, "%s: no tile set \"%s\" in tiles.xml\n", resources.fFolder().c_str(), setName.c_str());
    return false;
  }

  // Without an X display, SDL's offscreen driver still gives a GL context.
  if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  window = KC_RENDER_DEVICE::fCreateHiddenWindow(kWidth, kHeight);
  if (window) {
    render = std::make_unique<KC_RENDER>();
    // fInit must answer 1; otherwise the renderer is dropped and the start fails below.
    if (render->fInit(window, 0.1f, 0.0f) != 1) render.reset();
  }
  if (!render) {
    std::fprintf(out, "no graphics device for drawing\n");
    return false;
  }
  kcRENDER = render.get();
  target = render->fTargetCreate(kWidth, kHeight);
  if (!target) {
    std::fprintf(out, "cannot make a %d x %d render target\n", kWidth, kHeight);
    return false;
  }
  // An opaque felt behind the board, so the picture reads without alpha.
  const uint32_t green = 0xFF1E4A32u;
  felt = render->fTextureCreate(1, 1);
  if (felt) render->fTextureWriteData(felt, &green);
  return true;
}

void LEVEL_PAINTER::fSetFelt(uint32_t argb) {
  if (render && felt) render->fTextureWriteData(felt, &argb);
}

bool LEVEL_PAINTER::fPaint(const LOAD& load, uint32_t seed, IMAGE::KS_IMAGE& image, size_t& tiles, FILE* out) {
  tiles = 0;
  if (!render || !target) return false;
  MAHJONG_LAYOUT board(tileSet, nullptr, true, nullptr, nullptr);
  // A face sheet that came back as the renderer's default texture means the set's sheet was not
  // found.
  if (!board.spriteFaces || board.spriteFaces->fGetTexture() == render->fGetDefaultTexture()) {
    std::fprintf(out, "the sheet of tile set \"%s\" could not be read\n", tileSet.c_str());
    return false;
  }
  load(board);
  if (board.chips.empty()) {
    std::fprintf(out, "the level has no tiles\n");
    return false;
  }
  KC_RANDOM random(seed);
  // Published only for the deal and cleared before the local generator goes out of scope; the same
  // seed gives the same deal.
  kcRANDOM = &random;
  // Cleared on each paint so one deal's tile counts do not carry into the next.
  std::memset(tilescounter, 0, sizeof(tilescounter));
  board.BuildPath(false);
  board.fCheckIsFreeForAll();
  // Applied after the free check so it overrides the computed state.
  if (allFree)
    for (MAHJONG_CHIP* chip : board.chips) chip->bFree = true;
  board.editor = false;
  kcRANDOM = nullptr;
  tiles = board.chips.size();

  // Only an answer of 1 counts as success.
  if (render->fBeginTarget(target) != 1) {
    std::fprintf(out, "cannot draw into the render target\n");
    return false;
  }
  KC_SPRITE ground(felt);
  ground.fSetSize(static_cast<float>(kWidth), static_cast<float>(kHeight));
  ground.fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
  ground.fSetPos(0.0f, 0.0f, 0.0f);
  // The felt is drawn first, filling the whole target, so the board lands on an opaque background.
  ground.fRender();
  board.fRender(false, nullptr, nullptr);
  render->fEndTarget();

  image.width = kWidth;
  image.height = kHeight;
  // The image keeps the 1024 x 768 size even when reading back fails.
  if (!render->fReadTarget(target, image.pixels)) {
    std::fprintf(out, "cannot read the picture back\n");
    return false;
  }
  return true;
}
