#pragma once
#include <bit>
#include <cstdint>

namespace KOR {

// How a batch is drawn, as one 32-bit word of bit fields (low two bytes used,
// the rest always 0). Bit positions, lowest first:
//   byte 0: 0 noBlend, 1 blend, 2 additive, 3 unused, 4-7 filter
//   byte 1: 8 unused, 9 depth, 10 textured, 11 unused, 12-14 primitive, 15 is2D
// The renderer sends device state only for the bits that changed, so the
// word is compared as a whole.
struct KS_DRAWSET {
  // Values of the primitive field.
  static constexpr uint32_t PRIM_POINTS = 0;
  static constexpr uint32_t PRIM_LINES = 1;
  static constexpr uint32_t PRIM_TRIANGLES = 2;
  static constexpr uint32_t PRIM_POINT_SPRITES = 3;

  uint32_t noBlend : 1 = 0;    // default 0; set: blending off whatever `blend` says
  uint32_t blend : 1 = 0;      // default 0; alpha blending on
  uint32_t additive : 1 = 0;   // default 0; destination factor one instead of 1 - src alpha
  uint32_t unused0 : 1 = 0;    // default 0
  uint32_t filter : 4 = 0;     // default 0; a KETEC::FILTER_TYPE
  uint32_t unused1 : 1 = 0;    // default 0
  uint32_t depth : 1 = 0;      // default 0; depth test on
  uint32_t textured : 1 = 0;   // default 0; bind the batch's texture
  uint32_t unused2 : 1 = 0;    // default 0
  uint32_t primitive : 3 = 0;  // default 0; one of PRIM_*
  uint32_t is2D : 1 = 0;       // default 0; 2D scene matrices (else the 3D scene)
  uint32_t unused3 : 16 = 0;   // default 0

  void fDrop() { *this = KS_DRAWSET(); }
  uint32_t fGetWord() const { return std::bit_cast<uint32_t>(*this); }
  void fSetWord(uint32_t word) { *this = std::bit_cast<KS_DRAWSET>(word & 0xFFFFu); }

  bool operator==(const KS_DRAWSET& o) const { return fGetWord() == o.fGetWord(); }
  bool operator!=(const KS_DRAWSET& o) const { return fGetWord() != o.fGetWord(); }
};

static_assert(sizeof(KS_DRAWSET) == 4, "KS_DRAWSET must stay one 32-bit word");

}  // namespace KOR
