/*
 * Float and integer limits, tolerances, fractions of pi and a bit-copy helper, all compile-time
 * constants.
 */
#pragma once
#include <bit>
#include <cstdint>

namespace KOR {

constexpr float sfMAX = 3.4e38f;
constexpr float sfMIN = 1.2e-38f;
constexpr float sfFAULT_LARGE = 0.001f;
constexpr float sfFAULT_FAIR = 1.1920929e-07f;  // 2^-23
constexpr float sfPI = 3.14159265358979f;
// Halves, quarters and eighths of pi, and its doubles, derived from sfPI at compile time.
constexpr float sfPI2 = sfPI / 2.0f;
constexpr float sfPI4 = sfPI / 4.0f;
constexpr float sfPI8 = sfPI / 8.0f;
constexpr float sf2PI = sfPI * 2.0f;
constexpr float sf4PI = sfPI * 4.0f;
// The largest int32_t and uint32_t values.
constexpr int32_t siMAX = 2147483647;
constexpr uint32_t uiMAX = 4294967295u;
constexpr float sfHalf = 0.5f;
constexpr float sf2th = 0.5f;
constexpr float sf3th = 1.0f / 3.0f;
constexpr float sf4th = 0.25f;
constexpr float sf5th = 0.2f;

// The float's 32 bits unchanged, for state words that carry floats.
constexpr uint32_t FlToDw(float value) { return std::bit_cast<uint32_t>(value); }

}  // namespace KOR
