#pragma once
#include <cstddef>
#include <cstdint>

#include "math/KS_VECTOR3.h"
#include "render/KS_POINT_VERTEX.h"

namespace KOR {

// One particle of a particle system. The renderer draws a linked list of
// them by copying each one's leading point vertex, so `vertex` must stay the
// first field.
struct KS_PARTICLE {
  KS_POINT_VERTEX vertex;           // default: see KS_POINT_VERTEX
  float energy = 1.0f;              // default 1; falls to 0 over the lifetime
  float lifetime = 2.0f;            // default 2; seconds
  KS_VECTOR3 velocity;              // default 0, 0, 0; pixels per second
  uint32_t reserved[3] = {0, 0, 0}; // default 0
  KS_PARTICLE* next = nullptr;      // default null; not owned
  KS_PARTICLE* previous = nullptr;  // default null; not owned

  void fLifeTimeSet(float seconds) { lifetime = seconds; }
  float fGetLifeTime() const { return lifetime; }
  KS_VECTOR3& fGetVelocity() { return velocity; }
};

static_assert(offsetof(KS_PARTICLE, vertex) == 0, "the renderer reads each particle's leading vertex");

}  // namespace KOR
