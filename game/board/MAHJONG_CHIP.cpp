/*
 * Holds a tile's rules and geometry. Two tiles are equal when they share a position and layer, and
 * they pair when their faces are equal or both belong to the flower or season group. Screen
 * positions shift by one chip offset per layer, with the face one layer above the body.
 * StartKillTile begins a removal and its trail. Update then keeps the shared face sprite at this
 * tile while the trail samples it.
 */
#include "board/MAHJONG_CHIP.h"

#include "board/BoardConsts.h"
#include "board/BoardGlobals.h"
#include "core/KorLog.h"
#include "render/KC_SPRITE.h"

using KOR::KS_VECTOR2;

MAHJONG_CHIP::MAHJONG_CHIP(KOR::KC_SPRITE* faceSheet, const KS_VECTOR2& position, int layer,
                           bool isBonus, bool isSpecial)
    : sprite(faceSheet),
      bodySprite(nullptr),
      pos(position),
      homePos(position),
      level(layer),
      type(-1),
      bonus(isBonus),
      special(isSpecial),
      highlight(0),
      removing(false),
      removeTime(0.0f),
      points(0),
      pointsTime(0.0f),
      bFree(true),
      fixed(false) {}

MAHJONG_CHIP::~MAHJONG_CHIP() { KOR::fLog("delete chip " + std::to_string(fixed ? 1 : 0)); }

bool MAHJONG_CHIP::operator==(const MAHJONG_CHIP& other) const {
  // Floats are compared exactly. Two distinct tiles on the same spot count as equal, so IsPairFor
  // refuses them.
  return pos.x == other.pos.x && pos.y == other.pos.y && level == other.level;
}

bool MAHJONG_CHIP::IsPairFor(const MAHJONG_CHIP* other) const {
  // Null, the tile itself, or a tile in the same place never pairs.
  if (!other || other == this || *this == *other) return false;
  if (type == other->type) return true;
  // Any two faces of a group pair, for example 35 with 37.
  if (IsFlower() && other->IsFlower()) return true;
  if (IsSeason() && other->IsSeason()) return true;
  return false;
}

void MAHJONG_CHIP::GetHitFrame(float& x, float& y, float& width, float& height) const {
  // At level 2 the rectangle shifts 2 offsets right and 2 up, and the half width and height then
  // move it to the top-left corner.
  x = pos.x + static_cast<float>(level * _chip_offset_x) - static_cast<float>(_layout_chip_width / 2);
  y = pos.y - static_cast<float>(level * _chip_offset_y) - static_cast<float>(_layout_chip_height / 2);
  width = static_cast<float>(_layout_chip_width);
  height = static_cast<float>(_layout_chip_height);
}

bool MAHJONG_CHIP::IsPointOnChip(float px, float py) const {
  float x, y, w, h;
  GetHitFrame(x, y, w, h);
  return x <= px && px <= x + w && y <= py && py <= y + h;
}

KS_VECTOR2 MAHJONG_CHIP::GetBodyPos() const {
  return {pos.x + static_cast<float>(level * _chip_offset_x),
          pos.y - static_cast<float>(level * _chip_offset_y)};
}

KS_VECTOR2 MAHJONG_CHIP::GetFacePos() const {
  return {pos.x + static_cast<float>((level + 1) * _chip_offset_x),
          pos.y - static_cast<float>((level + 1) * _chip_offset_y)};
}

KS_VECTOR2 MAHJONG_CHIP::GetShadowPos() const {
  // removeTime is also 0 when the tile is not being removed, so a resting tile's shadow stays at
  // its home position.
  const KS_VECTOR2& at = removeTime < 0.1f ? homePos : pos;
  return {at.x + static_cast<float>(level * _chip_offset_x + _shadow_offset_x),
          at.y - static_cast<float>(level * _chip_offset_y) - static_cast<float>(_shadow_offset_y)};
}

void MAHJONG_CHIP::StartHighLightRobot(int target, float seconds) {
  highlightRobot.Start(&highlight, target, seconds);
}

void MAHJONG_CHIP::StartKillTile() {
  // A repeated call does not restart the flight or the trail.
  if (removing) return;
  removing = true;
  removeTime = 0.0f;
  removeStart = pos;
  // The blend setting is static, so it applies to all trails.
  MOTION_TRAIL::blend_multiply = board_consts.blend_multiply;
  trail.Start(board_consts.remove_chip_bezier_durration, board_consts.chip_trail_frequency,
              static_cast<int>(board_consts.chip_trail_length));
  if (sprite) trail.sprites.push_back(sprite);
  if (bodySprite) trail.sprites.push_back(bodySprite);
}

void MAHJONG_CHIP::Update(float dt) {
  if (removing) {
    // The shared face sheet stands where this tile's face is, so the trail
    // samples this tile.
    if (sprite) sprite->fSetPos(GetFacePos().x, GetFacePos().y, 0.0f);
    trail.Update(dt);
  }
  highlightRobot.Update(dt);
}

void MAHJONG_CHIP::PlayRemoveTilesSound() { fBoardPlaySound("tile_collapse.ogg"); }
