// Level files and the tile geometry of tiles.xml on arbitrary documents.
// The first byte picks the tile set asked for and the deal's seed; the rest
// is tiles.xml, a zero byte, and the level file. The geometry is read, the
// level loaded onto a board placed by it, dealt as a new level is (with a
// fixed seed), and asked for its moves and its hint, as the game does when a
// level starts.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "board/BoardGlobals.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* text = reinterpret_cast<const char*>(data) + 1;
  const size_t length = size - 1;
  const void* zero = std::memchr(text, 0, length);
  const size_t tilesLength = zero ? static_cast<size_t>(static_cast<const char*>(zero) - text) : length;
  const size_t levelStart = zero ? tilesLength + 1 : length;

  pugi::xml_document tiles, level;
  tiles.load_buffer(text, tilesLength);
  level.load_buffer(text + levelStart, length - levelStart);

  // The geometry is global: every input starts from the same one.
  _layout_chip_width = 48;
  _layout_chip_height = 64;
  _chip_offset_x = _chip_offset_y = 5;
  _shadow_offset_x = _shadow_offset_y = 4;
  _layout_rows = 10;
  _layout_cols = 18;
  MAHJONG_LAYOUT::fLoadChipGeometry(&tiles, (data[0] & 1) ? "1" : "2");

  KOR::KC_RANDOM random(data[0] >> 1);
  KOR::kcRANDOM = &random;
  {
    MAHJONG_LAYOUT board;
    board.LoadFromXML("XML/levels/pk1lv1.xml", &level);
    board.BuildPath(false);
    board.CalcAvailableMoves();
    board.FindTipChips();
  }
  KOR::kcRANDOM = nullptr;
  return 0;
}
