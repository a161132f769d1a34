/*
 * Helpers shared by the bots. fDerive fills in time or speed for a change vector, and the other
 * functions read, write and mix raster vertex colours.
 */
#include "scene/KorBotTools.h"

namespace KOR::BOTS {

void fDerive(KS_VECTOR3& d, float& time, float& speed) {
  const float length = d.fLength();
  // Example: d = (3, 4, 0) with time 0 and speed 10 gives length 5, time 0.5 and d = (0.6, 0.8,
  // 0).
  if (time == 0.0f && speed == 0.0f) {
    time = 1.0f;
    speed = length;
  } else if (time == 0.0f) {
    time = length / speed;
  } else if (speed == 0.0f) {
    speed = length / time;
  }
  d.fNormalize();
}

KS_COLOR fFirstColor(const KS_RASTER* raster) {
  if (raster == nullptr || raster->vertexCount <= 0 || raster->vertices == nullptr) return KS_COLOR(0xFFFFFFFFu);
  return raster->vertices[0].color;
}

void fPaint(KS_RASTER* raster, KS_COLOR colour) {
  if (raster == nullptr || raster->vertices == nullptr) return;
  for (int i = 0; i < raster->vertexCount; ++i) raster->vertices[i].color = colour;
}

void fPaintAlpha(KS_RASTER* raster, KS_COLOR rgb, int alpha) {
  // The alpha is cast to 8 bits, so it is expected to lie in 0-255.
  rgb.a = static_cast<uint8_t>(alpha);
  fPaint(raster, rgb);
}

KS_COLOR fMixColor(KS_COLOR a, KS_COLOR b, float k) {
  auto channel = [k](uint8_t from, uint8_t to) {
    const int difference = static_cast<int>(to) - static_cast<int>(from);
    // The scaled difference is truncated toward 0: going from 10 to 20 with k = 0.55 gives 15.
    return static_cast<uint8_t>(static_cast<int>(from) + static_cast<int>(static_cast<float>(difference) * k));
  };
  return KS_COLOR(channel(a.a, b.a), channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b));
}

}  // namespace KOR::BOTS
