// Drawing the board on a real GL device: bodies by kind, faces from the
// sheet, shadows, the darkening of blocked tiles, the hover highlight, the
// selection frame and tiles in flight drawn on top; and `ivory-levels
// render` writing the same picture to a PNG.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <fstream>
#include <vector>

#include "../BoardFixtures.h"
#include "../BoardPacks.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "render/KC_RENDER.h"
#include "render/KC_RENDER_DEVICE.h"
#include "render/KC_SPRITE.h"
#include "render/KorImage.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "shell/PackPasswords.h"

namespace fs = std::filesystem;
using namespace KOR;

namespace {

constexpr int W = 48, H = 64, OX = 5, OY = 5;
constexpr int CW = W + 2 * OX, CH = H + 2 * OY;  // one sheet cell
constexpr uint32_t kBody = 0xFF808080u, kBonus = 0xFF00C000u, kSpecial = 0xFFE0B000u;
constexpr uint32_t kShadow = 0x80000000u, kFrame = 0xFFFF0000u, kClear = 0xFF444444u;

// Face colour of a type: distinct, opaque, never near grey.
uint32_t fFace(int type) { return 0xFF000000u | static_cast<uint32_t>(type * 6) << 16 | 0x20u << 8 | 0xF0u; }

uint32_t fPixel(const std::vector<uint8_t>& px, int width, int x, int y) {
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return static_cast<uint32_t>(px[at]) | static_cast<uint32_t>(px[at + 1]) << 8 |
         static_cast<uint32_t>(px[at + 2]) << 16 | static_cast<uint32_t>(px[at + 3]) << 24;
}

::testing::AssertionResult fNear(uint32_t actual, uint32_t expected, int tolerance = 3) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 255u);
    const int e = static_cast<int>((expected >> shift) & 255u);
    if (std::abs(a - e) > tolerance) {
      char text[64];
      std::snprintf(text, sizeof text, "got 0x%08X, expected 0x%08X", actual, expected);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

int fChannel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 255u); }

const char* kTilesXml =
    "<tiles sizeX=\"48\" sizeY=\"64\" layer_offsetX=\"5\" layer_offsetY=\"5\" shadow_offsetX=\"4\" "
    "shadow_offsetY=\"-4\">\n<set name=\"2\" pic=\"data/tiles/sheet.png\"/>\n"
    "<set name=\"3\" pic=\"data/tiles/other.png\"/>\n</tiles>\n"
    "<layout rows=\"10\" columns=\"18\"/>\n";

std::string fPng(const IMAGE::KS_IMAGE& image) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(IMAGE::fEncodePng(image, bytes));
  return std::string(bytes.begin(), bytes.end());
}

// A tile set as the game ships it: tiles.xml in the "XML/config" pack, a
// 9 x 6 sheet of flat colours and the selection frame in "data/tiles", both
// zips with the game's passwords, opened by the loader the way the game
// manager opens them.
void fWriteTileSet(BOARD_PACKS& packs) {
  IMAGE::KS_IMAGE sheet;
  sheet.width = 9 * CW;
  sheet.height = 6 * CH;
  sheet.pixels.assign(static_cast<size_t>(sheet.width * sheet.height * 4), 0);
  auto put = [&sheet](int x, int y, uint32_t argb) {
    uint8_t* p = &sheet.pixels[(static_cast<size_t>(y) * static_cast<size_t>(sheet.width) + static_cast<size_t>(x)) * 4];
    for (int b = 0; b < 4; ++b) p[b] = static_cast<uint8_t>(argb >> (8 * b));
  };
  for (int cell = 0; cell < 46; ++cell) {
    const int cx = (cell % 9) * CW, cy = (cell / 9) * CH;
    for (int y = 0; y < CH; ++y) {
      for (int x = 0; x < CW; ++x) {
        uint32_t c = 0;
        if (cell < 42) {
          if (x >= OX && x < OX + W && y >= OY && y < OY + H) c = fFace(cell);
        } else {
          c = cell == 42 ? kBody : cell == 43 ? kBonus : cell == 44 ? kSpecial : kShadow;
        }
        put(cx + x, cy + y, c);
      }
    }
  }
  IMAGE::KS_IMAGE frame;
  frame.width = frame.height = 8;
  frame.pixels.assign(8 * 8 * 4, 0);
  for (size_t i = 0; i < 64; ++i) std::memcpy(&frame.pixels[i * 4], &kFrame, 4);
  EXPECT_EQ(packs.fZipAndOpen("XML/config", fPackPassword("XML/config"), {{"XML/config/tiles.xml", kTilesXml}}), 1);
  const std::string sheetPng = fPng(sheet);
  EXPECT_EQ(packs.fZipAndOpen("data/tiles", fPackPassword("data/tiles"),
                              {{"data/tiles/sheet.png", sheetPng},
                               {"data/tiles/other.png", sheetPng},
                               {"data/tiles/Board.png", fPng(frame)}}),
            1);
}

class BoardDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    window = KC_RENDER_DEVICE::fCreateHiddenWindow(1024, 768);
    ASSERT_NE(window, nullptr) << "no display: run under xvfb-run";
    render = new KC_RENDER();
    ASSERT_EQ(render->fInit(window, 0.1f, 0.0f), 1);
    render->fSetClearColor(KS_COLOR(kClear));
    kcRENDER = render;
    packs = std::make_unique<BOARD_PACKS>();
    fWriteTileSet(*packs);
    root = packs->root;
  }
  void TearDown() override {
    packs.reset();  // its textures go before the renderer
    kcRENDER = nullptr;
    delete render;
    KC_RENDER_DEVICE::fDestroyWindow(window);
  }

  std::vector<uint8_t> Draw(MAHJONG_LAYOUT& board) {
    EXPECT_EQ(render->fBeginScene(), 1);
    board.fRender(false, nullptr, nullptr);
    std::vector<uint8_t> pixels;
    EXPECT_TRUE(render->fReadBackBuffer(0, 0, 1024, 768, pixels));
    batches = render->fGetBatchCount();
    render->fEndScene();
    return pixels;
  }

  std::unique_ptr<BOARD_PACKS> packs;
  fs::path root;  // the packs' resource directory
  void* window = nullptr;
  KC_RENDER* render = nullptr;
  int batches = 0;
};

}  // namespace

TEST_F(BoardDraw, BodiesFacesShadowsDarkeningHighlightFrameAndFlight) {
  MAHJONG_LAYOUT board("2", nullptr, true, nullptr, nullptr);
  ASSERT_EQ(_layout_chip_width, W);
  ASSERT_EQ(board.origin.x, 78.0f);
  fLoadLevel(board, fLevelXml({{3, 4, 0, ""},             // a: free, its right neighbour is b
                               {5, 4, 0, ""},             // b: blocked from both sides
                               {7, 4, 0, ""},             // c: free
                               {13, 4, 0, "isbonus=\"true\""},
                               {19, 4, 0, "isspecial=\"true\""},
                               {25, 4, 0, ""},            // d: flying away, under e
                               {25, 4, 1, ""}}));         // e
  ASSERT_EQ(board.chips.size(), 7u);
  std::vector<MAHJONG_CHIP*> byX = board.chips;
  std::sort(byX.begin(), byX.end(), [](MAHJONG_CHIP* l, MAHJONG_CHIP* r) {
    return l->pos.x != r->pos.x ? l->pos.x < r->pos.x : l->level < r->level;
  });
  MAHJONG_CHIP *a = byX[0], *b = byX[1], *c = byX[2], *bonus = byX[3], *special = byX[4], *d = byX[5], *e = byX[6];
  int type = 1;
  for (MAHJONG_CHIP* chip : byX) chip->type = type++;
  board.selected = c;
  d->StartKillTile();
  EXPECT_FALSE(b->bFree);

  std::vector<uint8_t> px = Draw(board);
  auto at = [&px](float x, float y) { return fPixel(px, 1024, static_cast<int>(x), static_cast<int>(y)); };
  // Faces sit one level up from the body; below a face only the body shows.
  EXPECT_TRUE(fNear(at(a->GetFacePos().x, a->GetFacePos().y), fFace(a->type)));
  EXPECT_TRUE(fNear(at(a->pos.x - 27, a->pos.y + 32), kBody));
  EXPECT_TRUE(fNear(at(bonus->pos.x - 27, bonus->pos.y + 32), kBonus));
  EXPECT_TRUE(fNear(at(special->pos.x - 27, special->pos.y + 32), kSpecial));
  // The shadow reaches past the body at the lower right.
  const uint32_t shadowed = at(a->pos.x - 27 + 4, a->pos.y + 37 + 2);
  EXPECT_LT(fChannel(shadowed, 16), fChannel(kClear, 16) - 20);
  // The blocked tile is darkened by the overlay, the free ones are not.
  const uint32_t dark = at(b->GetFacePos().x, b->GetFacePos().y);
  EXPECT_LT(fChannel(dark, 0), fChannel(fFace(b->type), 0) - 60);
  // The selection frame covers the selected tile's face.
  EXPECT_TRUE(fNear(at(c->GetFacePos().x, c->GetFacePos().y), kFrame));
  // The tile in flight is drawn again over the tile above it.
  EXPECT_TRUE(fNear(at(d->GetFacePos().x, d->GetFacePos().y), fFace(d->type)));
  EXPECT_FALSE(fNear(at(d->GetFacePos().x, d->GetFacePos().y), fFace(e->type)));

  // Hovering adds the body's colour over the tile.
  board.hovered = a;
  a->highlight = 255;
  px = Draw(board);
  const uint32_t lit = at(a->GetFacePos().x, a->GetFacePos().y);
  EXPECT_GT(fChannel(lit, 8), fChannel(fFace(a->type), 8) + 60);
}

TEST_F(BoardDraw, TileSetsComeThroughTheLoader) {
  MAHJONG_LAYOUT board("2", nullptr, true, nullptr, nullptr);
  KOR::KC_RESOURCE_LOADER& loader = *packs->loader;
  KS_TEXTURE* sheet = loader.fImageFind("data/tiles/sheet.png");
  ASSERT_NE(sheet, render->fGetDefaultTexture());
  EXPECT_EQ(board.spriteFaces->fGetTexture(), sheet);
  EXPECT_EQ(board.spriteShadow->fGetTexture(), sheet);
  EXPECT_EQ(board.spriteFaces->fGetWidth(), static_cast<float>(CW));
  EXPECT_EQ(loader.fGetResource("data/tiles/sheet.png")->subscriptions, 1);
  EXPECT_NE(loader.fImageFind("data/tiles/Board.png"), render->fGetDefaultTexture());
  EXPECT_EQ(loader.fGetResource("XML/config/tiles.xml")->subscriptions, 0) << "read, then let go";

  // Another set changes the picture of the one face sprite every tile holds.
  fLoadLevel(board, fLevelXml({{3, 4, 0, ""}, {5, 4, 0, ""}}));
  KC_SPRITE* faces = board.spriteFaces.get();
  board.fLoadChipSet("3", 9, 5);
  EXPECT_EQ(board.spriteFaces.get(), faces);
  EXPECT_EQ(faces->fGetTexture(), loader.fImageFind("data/tiles/other.png"));
  EXPECT_NE(faces->fGetTexture(), sheet);
  for (MAHJONG_CHIP* chip : board.chips) EXPECT_EQ(chip->sprite, faces);

  // A set tiles.xml does not list draws with the loader's fallback picture.
  testing::internal::CaptureStderr();
  MAHJONG_LAYOUT unknown("7", nullptr, true, nullptr, nullptr);
  const std::string boxes = testing::internal::GetCapturedStderr();
  EXPECT_NE(boxes.find("message box [No resource]: "), std::string::npos) << boxes;
  EXPECT_EQ(unknown.spriteFaces->fGetTexture(), render->fGetDefaultTexture());
  Draw(unknown);
}

TEST_F(BoardDraw, AFlyingTileSamplesAndDrawsItsTrail) {
  MAHJONG_LAYOUT board("2", nullptr, true, nullptr, nullptr);
  fLoadLevel(board, fLevelXml({{3, 4, 0, ""}, {31, 16, 0, ""}}));
  MAHJONG_CHIP* chip = board.chips.front()->pos.x < board.chips.back()->pos.x ? board.chips.front() : board.chips.back();
  chip->type = 9;
  chip->StartKillTile();
  chip->trail.Start(1.0f, 0.01f, 10);
  chip->trail.sprites = {board.spriteFaces.get()};
  const KS_VECTOR2 first = chip->GetFacePos();
  for (int step = 0; step < 3; ++step) {
    chip->pos = KS_VECTOR2(first.x - 5 + 150.0f * static_cast<float>(step), first.y + 5 + 100.0f * static_cast<float>(step));
    chip->Update(0.02f);  // waits for the interval
    chip->Update(0.02f);  // samples the face where it stands now
  }
  ASSERT_EQ(chip->trail.points.size(), 3u);
  EXPECT_EQ(chip->trail.points.back().x, first.x);
  EXPECT_EQ(chip->trail.points.back().y, first.y);

  // Newest first: the tile covers the newest sample, the middle one shows
  // faded, the oldest is fully transparent.
  chip->removeTime = 0.5f;  // the shadow has left home too
  std::vector<uint8_t> px = Draw(board);
  const KS_VECTOR2 middle = *std::next(chip->trail.points.begin());
  const uint32_t copy = fPixel(px, 1024, static_cast<int>(middle.x), static_cast<int>(middle.y));
  EXPECT_FALSE(fNear(copy, kClear)) << "the copy shows over the background";
  EXPECT_FALSE(fNear(copy, fFace(9))) << "and is faded";
  EXPECT_TRUE(fNear(fPixel(px, 1024, static_cast<int>(first.x), static_cast<int>(first.y)), kClear));
}

TEST_F(BoardDraw, AFullBoardTakesFewDrawCalls) {
  KC_RANDOM random(3);
  kcRANDOM = &random;
  MAHJONG_LAYOUT board("2", nullptr, true, nullptr, nullptr);
  fLoadLevel(board, fLevelXml(fPyramid144()));
  board.BuildPath(false);
  board.fCheckIsFreeForAll();
  board.hovered = board.chips[100];
  board.selected = board.chips[20];
  Draw(board);
  EXPECT_LE(batches, 12);
  kcRANDOM = nullptr;
}

#ifdef IVORY_LEVELS
TEST_F(BoardDraw, LevelToolDrawsTheDealtBoardFromAFileOrThePack) {
  const std::string level = fLevelXml(fPyramid({{6, 3}, {4, 2}}));
  const fs::path file = root / "pk1lv1.xml";
  std::ofstream(file) << level;
  ASSERT_TRUE(packs->fZip("XML/levels", fPackPassword("XML/levels"), {{"XML/levels/pk1lv1.xml", level}}));
  // The tool keeps its display up until it exits, with the driver's threads
  // running; the leak check at exit would stop them mid-teardown, so in the
  // sanitizer build the tool is checked for addresses only.
  const std::string tool =
      "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " + std::string(IVORY_LEVELS);
  const std::string common = " --tileset 2 --seed 4 --resources " + root.string();
  ASSERT_EQ(std::system((tool + " render " + file.string() + common + " --out " + (root / "file.png").string()).c_str()), 0);
  ASSERT_EQ(std::system((tool + " render pk1lv1" + common + " --out " + (root / "pack.png").string()).c_str()), 0);

  IMAGE::KS_IMAGE image, fromPack;
  ASSERT_TRUE(IMAGE::fDecodeFile((root / "file.png").string(), image));
  ASSERT_TRUE(IMAGE::fDecodeFile((root / "pack.png").string(), fromPack));
  EXPECT_EQ(image.width, 1024);
  EXPECT_EQ(image.height, 768);
  EXPECT_TRUE(image.pixels == fromPack.pixels) << "one level and one seed give one picture";
  // The corner is the felt; the first tile's lower left shows a tile body.
  EXPECT_TRUE(fNear(fPixel(image.pixels, 1024, 2, 2), 0xFF1E4A32u));
  EXPECT_TRUE(fNear(fPixel(image.pixels, 1024, 78 + 24 - 27, 83 + 32 + 32), kBody));

  // The contact sheet holds the same board at half size.
  ASSERT_EQ(std::system((tool + " sheet" + common + " --out " + (root / "review").string()).c_str()), 0);
  IMAGE::KS_IMAGE sheet;
  ASSERT_TRUE(IMAGE::fDecodeFile((root / "review" / "dealt_pk1.png").string(), sheet));
  EXPECT_EQ(sheet.width, 4 * 512 + 5 * 8);
  EXPECT_EQ(sheet.height, 384 + 2 * 8);
  EXPECT_TRUE(fNear(fPixel(sheet.pixels, sheet.width, 8 + (78 + 24 - 27) / 2, 8 + (83 + 32 + 32) / 2), kBody));
  EXPECT_TRUE(fNear(fPixel(sheet.pixels, sheet.width, 8 + 500, 8 + 380), 0xFF1E4A32u));

  // Nothing is drawn for a tile set tiles.xml does not list.
  EXPECT_NE(std::system((tool + " render pk1lv1 --tileset 9 --resources " + root.string() + " --out " +
                         (root / "none.png").string() + " > /dev/null").c_str()),
            0);
  EXPECT_FALSE(fs::exists(root / "none.png"));
}
#endif

// Boards are made anew for every level, and a tile set may change mid-level:
// every picture a board and its menu subscribe must come back, or the
// loader's clear can never let them go.
TEST_F(BoardDraw, BoardsGiveBackEveryPictureTheySubscribe) {
  IMAGE::KS_IMAGE dot;
  dot.width = dot.height = 2;
  dot.pixels.assign(2 * 2 * 4, 255);
  const std::string png = fPng(dot);
  ASSERT_EQ(packs->fZipAndOpen("data/surfaces", fPackPassword("data/surfaces"),
                               {{"data/surfaces/Dark_back.png", png},
                                {"data/surfaces/gamescreen/Money.png", png},
                                {"data/surfaces/gamescreen/Bonus_progres.png", png}}),
            1);
  KOR::KC_RESOURCE_LOADER& loader = *packs->loader;
  auto counts = [&loader] {
    std::map<std::string, int> out;
    for (const KC_PACK_HANDLER* pack : loader.fGetPacks()) {
      for (const auto& entry : pack->resources) out[pack->name + " " + entry.first] = entry.second->subscriptions;
    }
    return out;
  };
  auto subs = [&loader](const char* name) { return loader.fGetResource(name)->subscriptions; };
  const std::map<std::string, int> before = counts();
  KC_SPRITE dimming(render->fGetDefaultTexture());

  testing::internal::CaptureStderr();  // the menu pictures the packs leave out
  for (int round = 0; round < 3; ++round) {
    MAHJONG_LAYOUT board("2", nullptr, true, nullptr, nullptr);
    MAHJONG_LAYOUT given("3", nullptr, true, nullptr, &dimming);  // the game's own dimming picture
    EXPECT_EQ(subs("data/surfaces/Dark_back.png"), 1);
    EXPECT_EQ(subs("data/surfaces/gamescreen/Money.png"), 2);
    EXPECT_EQ(subs("data/tiles/Board.png"), 2);
    // Sets chosen in turn, the same one twice among them: each board holds
    // only its present sheet.
    for (const char* set : {"3", "3", "2", "3"}) board.fLoadChipSet(set, 9, 5);
    EXPECT_EQ(subs("data/tiles/sheet.png"), 0);
    EXPECT_EQ(subs("data/tiles/other.png"), 2);
    EXPECT_EQ(board.spriteFaces->fGetTexture(), loader.fImageFind("data/tiles/other.png"));
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(counts(), before);
  // Nobody holds them now: the clear lets them go.
  loader.fClear();
  for (const char* name : {"data/tiles/sheet.png", "data/tiles/other.png", "data/tiles/Board.png",
                           "data/surfaces/Dark_back.png", "data/surfaces/gamescreen/Money.png"}) {
    EXPECT_EQ(loader.fImageFind(name), render->fGetDefaultTexture()) << name;
  }
}
