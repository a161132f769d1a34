#pragma once
// Counts and sums of the player's progress stop at the int range instead of
// wrapping round: a hostile or very old save file must not turn a win into a
// negative balance.
#include <climits>

inline int SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + static_cast<long long>(b);
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}
