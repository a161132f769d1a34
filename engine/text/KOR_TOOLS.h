#pragma once
// The engine's toolbox of free functions: string conversions, interpolation
// and curves, and colours from text. The plane-geometry part of
// KOR::TOOLS::MATH (fRelativeRotate, fToLocalTransform, fCheckHitInArea)
// lives with the value types and is included here, so this header offers the
// whole toolbox. "UTF-16 string" means std::u16string throughout.
//
// Sections: STRINGS, MATH (lerp, Bezier curves, misc, random points), COLORS.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "math/KS_AREA.h"
#include "math/KS_COLOR.h"
#include "math/KS_POINT.h"
#include "math/KS_TRANSFORM3.h"
#include "math/KS_VECTOR2.h"
#include "math/KS_VECTOR3.h"
#include "math/KorGeometry.h"

namespace KOR::TOOLS::STRINGS {

// As a default wide stream writes it: six significant digits, the shorter of
// fixed and exponent notation ("1.5", "1e+06").
std::u16string fNumberToWString(float value);
// Lower-case hexadecimal, no prefix, no padding.
std::u16string fHexToWString(unsigned long value);
// Reads a hexadecimal number as an input stream would: leading white space
// skipped, an optional sign and 0x prefix, then hex digits up to the first
// other character. 0 when nothing could be read; values beyond 32 bits
// saturate at 0xFFFFFFFF.
uint32_t fStringToHex(const std::string& text);
// One UTF-16 unit per byte, the byte read as signed (0x80..0xFF become
// 0xFF80..0xFFFF). No UTF-8 decoding.
std::u16string fStringToWString(const std::string& text);
// One byte per UTF-16 unit: its low 8 bits.
std::string fWStringToString(const std::u16string& text);
// Number of space characters (code 32).
int fGetSpaseCount(const std::string& text);
// Every backslash becomes '/', in place.
void fReplaceSlash(std::string& path);
// Kept for old callers; C strings are left alone.
void fReplaceSlash(char* path);
// Splits at every delimiter. With dropDelimiter the pieces exclude it,
// otherwise each piece ends with it. A trailing delimiter gives no empty last
// piece; a leading one or two in a row give an empty piece (or a piece that
// is just the delimiter).
std::vector<std::string> fParseString(std::string text, char delimiter, bool dropDelimiter);

}  // namespace KOR::TOOLS::STRINGS

namespace KOR::TOOLS::MATH {

// --- linear interpolation ---------------------------------------------------

// a at t == 0, b at t == 1, a + t (b - a) otherwise (no clamping).
float fLerp(float a, float b, float t);
// Vector forms clamp: a for t <= 0, b for t >= 1. KS_POINT truncates.
KS_VECTOR2 fLerp(const KS_VECTOR2& a, const KS_VECTOR2& b, float t);
KS_VECTOR3 fLerp(const KS_VECTOR3& a, const KS_VECTOR3& b, float t);
KS_POINT fLerp(const KS_POINT& a, const KS_POINT& b, float t);
// Over hot, rot, scale and pos: t <= 0 copies a's, t >= 1 copies b's;
// otherwise only the components where a and b differ are written, so a tween
// leaves alone what it does not animate. flag and parent are never touched.
void fLerp(KS_TRANSFORM3& out, const KS_TRANSFORM3& a, const KS_TRANSFORM3& b, float t);
void fLerp(KS_TRANSFORM3* out, const KS_TRANSFORM3* a, const KS_TRANSFORM3* b, float t);

// --- Bezier curves ----------------------------------------------------------
// Every form gives the first point at t == 0 and the last at t == 1 exactly.
// Transform forms write hot, rot, scale and pos of out (flag and parent kept).

float fQuadBezier(float p0, float p1, float p2, float t);
KS_VECTOR2 fQuadBezier(const KS_VECTOR2& p0, const KS_VECTOR2& p1, const KS_VECTOR2& p2, float t);
KS_VECTOR3 fQuadBezier(const KS_VECTOR3& p0, const KS_VECTOR3& p1, const KS_VECTOR3& p2, float t);
void fQuadBezier(KS_TRANSFORM3& out, const KS_TRANSFORM3& p0, const KS_TRANSFORM3& p1,
                 const KS_TRANSFORM3& p2, float t);

float fCubeBezier(float p0, float p1, float p2, float p3, float t);
KS_VECTOR2 fCubeBezier(const KS_VECTOR2& p0, const KS_VECTOR2& p1, const KS_VECTOR2& p2,
                       const KS_VECTOR2& p3, float t);
KS_VECTOR3 fCubeBezier(const KS_VECTOR3& p0, const KS_VECTOR3& p1, const KS_VECTOR3& p2,
                       const KS_VECTOR3& p3, float t);
void fCubeBezier(KS_TRANSFORM3& out, const KS_TRANSFORM3& p0, const KS_TRANSFORM3& p1,
                 const KS_TRANSFORM3& p2, const KS_TRANSFORM3& p3, float t);

// Bezier curve of any degree through `count` control points (Bernstein sum in
// single precision). No points give 0; the container forms use at most the
// container's size.
float fBezier(const float* points, int count, float t);
KS_VECTOR2 fBezier(const KS_VECTOR2* points, int count, float t);
KS_VECTOR3 fBezier(const KS_VECTOR3* points, int count, float t);
KS_VECTOR2 fBezier(const std::vector<KS_VECTOR2>& points, int count, float t);
KS_VECTOR3 fBezier(const std::vector<KS_VECTOR3>& points, int count, float t);
KS_VECTOR2 fBezier(const std::list<KS_VECTOR2>& points, int count, float t);
KS_VECTOR3 fBezier(const std::list<KS_VECTOR3>& points, int count, float t);
void fBezier(KS_TRANSFORM3& out, const KS_TRANSFORM3* points, int count, float t);

// --- misc -------------------------------------------------------------------

// low when v <= low, high when v >= high, else v.
float fClamp(float v, float low, float high);
// Damped oscillation: amplitude * sin(2 pi t frequency) / exp(2 pi t damping).
// 0 when the exponential is below 0.001 (a growing swing would explode).
float fDecay(float t, float frequency, float amplitude, float damping);

// --- random points ----------------------------------------------------------

// A random point of the polygon's convex hull: the corners weighted by r^3,
// r drawn from kcRANDOM in [0, 1]. No corners give (0, 0); without a random
// generator (or when every weight is 0) the plain average of the corners.
KS_VECTOR2 fRamdomPointInArea(const std::vector<KS_VECTOR2>& polygon);
KS_VECTOR2 fRamdomPointInArea(const KS_AREA& polygon);
// Sums in floats, quotients truncated to integers.
KS_POINT fRamdomPointInArea(const std::vector<KS_POINT>& polygon);

}  // namespace KOR::TOOLS::MATH

namespace KOR::TOOLS::COLORS {

// The text read as a hexadecimal 0xAARRGGBB (as fStringToHex); null gives 0.
KS_COLOR fFromChar(const char* text);

}  // namespace KOR::TOOLS::COLORS
