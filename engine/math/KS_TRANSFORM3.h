#pragma once
#include <cstdint>

#include "math/KS_VECTOR2.h"
#include "math/KS_VECTOR3.h"

namespace KOR {

// Placement of a drawable: its hot spot (the point of its own geometry that
// sits at pos and about which it turns and scales), rotation in radians,
// scale and position, optionally relative to a parent transform.
//
// Sections: construction and text form, setters and getters, relative
// changes, parent composition.
struct KS_TRANSFORM3 {
  uint8_t flag;           // default 0; carried along, no meaning to the engine
  KS_VECTOR3 hot;         // default 0, 0, 0
  KS_VECTOR3 rot;         // default 0, 0, 0; x pitch, y yaw, z roll (the 2D turn)
  KS_VECTOR3 scale;       // default 1, 1, 1
  KS_VECTOR3 pos;         // default 0, 0, 0; logical pixels, z is depth
  KS_TRANSFORM3* parent;  // default null; not owned

  KS_TRANSFORM3() : flag(0), scale(1.0f), parent(nullptr) {}
  // Copies hot, rot, scale, pos and parent; the flag is not copied (it
  // starts at 0). A null source gives the default transform.
  explicit KS_TRANSFORM3(const KS_TRANSFORM3* source);
  // Twelve blank-separated numbers: pos, hot, rot, scale (x y z each).
  // Fewer fields leave the default transform; the parent is always null.
  explicit KS_TRANSFORM3(const char* text);

  // The twelve numbers of the text form, "%.3f" each, in a per-type static
  // buffer valid until the next call.
  const char* c_str() const;

  void fSetPos(float x, float y, float z) { pos.fSet(x, y, z); }
  void fSetPos(const KS_VECTOR3& p) { pos = p; }
  void fSetPos(const KS_VECTOR2& p) { pos.x = p.x; pos.y = p.y; }
  void fSetHot(float x, float y, float z) { hot.fSet(x, y, z); }
  void fSetScale(float x, float y, float z) { scale.fSet(x, y, z); }
  void fSetRotation(float z) { rot.z = z; }
  void fSetRotation(float x, float y, float z) { rot.fSet(x, y, z); }

  KS_VECTOR2 fGetPosPoint() const { return {pos.x, pos.y}; }
  KS_VECTOR3 fGetPosVec() const { return pos; }
  void fGetPos(KS_VECTOR2* out) const {
    if (out != nullptr) out->fSet(pos.x, pos.y);
  }

  void fMove(const KS_VECTOR2& d) { pos.x += d.x; pos.y += d.y; }
  void fMove(float x, float y, float z) { pos += KS_VECTOR3(x, y, z); }
  void fRotate(float x, float y, float z) { rot += KS_VECTOR3(x, y, z); }
  void fAddScale(float x, float y, float z) { scale += KS_VECTOR3(x, y, z); }

  // Sets the parent (null allowed) and returns the previous one.
  KS_TRANSFORM3* fSetParent(KS_TRANSFORM3* newParent);

  // This transform with the whole parent chain applied (each parent's own
  // absolute transform composed in full, then the flags for the last step).
  // The chain must not loop.
  KS_TRANSFORM3 fGetAbsoluteTransform(bool noPosition = false, bool noRotation = false,
                                      bool noScale = false) const;
  // Composes with a parent: scale (pos x, y scaled too), then position
  // (x, y), then the turn about the parent's position and its rotation.
  // hot and parent never change; a null parent changes nothing.
  void AddTransform(const KS_TRANSFORM3* p, bool noPosition = false, bool noRotation = false,
                    bool noScale = false);
  // The same effects in another order: position, turn about the parent's
  // position, scale (position left unscaled), rotation.
  KS_TRANSFORM3& operator+=(const KS_TRANSFORM3& p);
  KS_TRANSFORM3& operator+=(const KS_TRANSFORM3* p);
};

}  // namespace KOR
