#pragma once
// One tile of the board: where it sits, its face type, its flags and the
// small animations it carries (hover highlight, removal flight and trail).
//
// Rules live in MAHJONG_CHIP.cpp and need no window; the operations that
// touch sprites or input are in MAHJONG_CHIP_RENDER.cpp (game_board_draw).
#include <cstdint>

#include "board/MOTION_TRAIL.h"
#include "board/PTR_ROBOT.h"
#include "math/KS_VECTOR2.h"

namespace KOR {
class KC_SPRITE;
}

class MAHJONG_CHIP {
 public:
  MAHJONG_CHIP(KOR::KC_SPRITE* faceSheet, const KOR::KS_VECTOR2& position, int layer, bool isBonus,
               bool isSpecial);
  ~MAHJONG_CHIP();
  MAHJONG_CHIP(const MAHJONG_CHIP&) = delete;
  MAHJONG_CHIP& operator=(const MAHJONG_CHIP&) = delete;

  KOR::KS_VECTOR2 GetPos() const { return pos; }
  void SetPos(const KOR::KS_VECTOR2& p) { pos = homePos = p; }
  void SetPos(float x, float y) { SetPos(KOR::KS_VECTOR2(x, y)); }
  int GetLevel() const { return level; }
  void SetLevel(int value) { level = value; }
  int GetType() const { return type; }
  void SetType(int value) { type = value; }
  bool GetIsBonus() const { return bonus; }
  bool GetIsSpecial() const { return special; }
  void SetSpecial(bool value) { special = value; }
  void SetSprite(KOR::KC_SPRITE* faceSheet) { sprite = faceSheet; }

  bool IsFree() const { return bFree && !removing; }
  // The tile's own names for the two four-tile groups are swapped against
  // the level file's suit names: "seasons" here are 34-37.
  bool IsFlower() const { return type >= 38 && type <= 41; }
  bool IsSeason() const { return type >= 34 && type <= 37; }
  // Same place on the same level (exact comparison of the components).
  bool operator==(const MAHJONG_CHIP& other) const;
  bool IsPairFor(const MAHJONG_CHIP* other) const;

  // Hit rectangle on screen: the footprint shifted by the level.
  void GetHitFrame(float& x, float& y, float& width, float& height) const;
  // The hit test for a point, edges included.
  bool IsPointOnChip(float px, float py) const;
  // The hit test for the current mouse position (drawing library).
  bool IsMouseOnChip() const;

  // Screen centres of the body and of the face (one level further up).
  KOR::KS_VECTOR2 GetBodyPos() const;
  KOR::KS_VECTOR2 GetFacePos() const;
  // Where the shadow goes: from home for the first 0.1 s of a removal.
  KOR::KS_VECTOR2 GetShadowPos() const;

  void StartHighLightRobot(int target, float seconds);
  void StartKillTile();
  // "tile_collapse.ogg" through the board's sound player.
  void PlayRemoveTilesSound();

  // Per step: the highlight tween and, in flight, the trail.
  void Update(float dt);

  // Drawing library.
  uint32_t GetSpriteColor() const;
  void SetSpriteColor(uint32_t argb);
  void fRender(KOR::KC_SPRITE* body, bool highlighted, KOR::KC_SPRITE* overlay);
  void fRenderShadow(KOR::KC_SPRITE* shadow);

  KOR::KC_SPRITE* sprite;        // shared face sheet, not owned; default from the constructor
  KOR::KC_SPRITE* bodySprite;    // body it was first drawn with, not owned; default null
  KOR::KS_VECTOR2 pos;           // current base-layer centre; default from the constructor
  KOR::KS_VECTOR2 homePos;       // place on the board; default from the constructor
  int level;                     // layer, 0 = bottom; default from the constructor
  int type;                      // face 0-41, 42 unassigned; default -1
  bool bonus;                    // default from the constructor
  bool special;                  // default from the constructor
  int highlight;                 // hover strength 0-255; default 0
  PTR_ROBOT<int> highlightRobot; // drives highlight; default idle
  MOTION_TRAIL trail;            // removal trail; default empty
  bool removing;                 // taken and flying away; default false
  float removeTime;              // seconds since removal began; default 0
  KOR::KS_VECTOR2 removeStart;   // position when removal began; default (0, 0)
  int points;                    // floating score, 0 = none; default 0
  float pointsTime;              // age of the floating score; default 0
  bool bFree;                    // last free-test answer; default true
  bool fixed;                    // the level file fixed the type; default false
};
