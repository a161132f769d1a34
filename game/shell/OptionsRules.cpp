#include "shell/OptionsRules.h"

#include <cstdlib>

namespace {

// Neighbours two away wrap too, so the row is the circle of the sets.
int fAround(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

std::vector<CAROUSEL_SLOT> fCarouselSlots(int count, int current) {
  std::vector<CAROUSEL_SLOT> slots;
  if (count <= 0) return slots;
  current = fAround(current, count);
  slots.push_back({current, 0.0f});
  // With few sets a neighbour would be the current one again, or the two
  // neighbours the same set: each set is placed once.
  if (count >= 2) slots.push_back({fAround(current + 1, count), 70.0f});
  if (count >= 3) slots.push_back({fAround(current - 1, count), -70.0f});
  if (count > 4) {
    slots.push_back({fAround(current - 2, count), -140.0f});
    slots.push_back({fAround(current + 2, count), 140.0f});
  }
  return slots;
}

int fWrapTileSetIndex(int index, int count) {
  if (count <= 0) return 0;
  if (index < 0) return count - 1;
  if (index >= count) return 0;
  return index;
}

int fTileSetIndexOfName(const std::string& name, int count) {
  char* end = nullptr;
  const long number = std::strtol(name.c_str(), &end, 10);
  const bool whole = end != nullptr && end != name.c_str() && *end == '\0';
  const long value = whole && number > -1000000 && number < 1000000 ? number : 0;
  return fWrapTileSetIndex(static_cast<int>(value) - 1, count);
}

float fVolumeFromPercent(float percent) {
  const float volume = percent / 100.0f;
  if (volume <= 0.08f) return 0.0f;
  if (volume >= 0.9f) return 1.0f;
  return volume;
}

float fPercentFromVolume(float volume) {
  float shown = volume;
  if (shown > 0.9f) shown = 0.9f;
  if (shown < 0.08f) shown = 0.08f;
  return shown * 100.0f;
}

FULL_SCREEN_BARS fFullScreenBars(int dw, int dh, int ww, int wh) {
  if (dw <= 0 || dh <= 0 || ww <= 0 || wh <= 0) return FULL_SCREEN_BARS::none;
  // Compared as cross products: the same shape is exact, with no rounding.
  const long long desktop = static_cast<long long>(dh) * ww;
  const long long window = static_cast<long long>(wh) * dw;
  if (desktop == window) return FULL_SCREEN_BARS::none;
  return desktop > window ? FULL_SCREEN_BARS::top : FULL_SCREEN_BARS::side;
}

bool fFullScreenPossible(int dw, int dh) { return dw > 0 && dh > 0; }
