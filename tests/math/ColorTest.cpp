/*
 * Checks the two colour types. KS_COLOR keeps four byte channels whose memory reads as one
 * little-endian 32-bit word with alpha in the top byte. KS_COLORf keeps float channels that
 * convert to and from that word. The tests pin the byte order, arithmetic that wraps in each
 * channel separately, and clamping and rounding when floats are packed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "math/KS_COLOR.h"
#include "math/KS_COLORf.h"

using namespace KOR;

TEST(Color, BytesReadAsOneLittleEndianWord) {
  // Constructor order is alpha, red, green, blue, and memory holds them reversed, blue first.
  const KS_COLOR c(0x11, 0x22, 0x33, 0x44);  // alpha, red, green, blue
  EXPECT_EQ(static_cast<uint32_t>(c), 0x11223344u);
  const uint8_t bytes[4] = {0x44, 0x33, 0x22, 0x11};  // blue, green, red, alpha
  EXPECT_EQ(std::memcmp(&c, bytes, 4), 0);

  KS_COLOR d(0u);
  d = 0x80FF0010u;
  EXPECT_EQ(d.a, 0x80);
  EXPECT_EQ(d.r, 0xFF);
  EXPECT_EQ(d.g, 0x00);
  EXPECT_EQ(d.b, 0x10);
  EXPECT_EQ(KS_COLOR{}, 0u);  // value-initialised colour is 0
}

TEST(Color, ChannelArithmeticWrapsAround) {
  // Each channel wraps modulo 256 with no carry: alpha 255 + 1 gives 0 and red is untouched by it,
  // and red 250 + 10 = 260 gives 4.
  const KS_COLOR sum = KS_COLOR(255, 250, 1, 0) + KS_COLOR(1, 10, 1, 0);
  EXPECT_EQ(sum.a, 0);
  EXPECT_EQ(sum.r, 4);
  EXPECT_EQ(sum.g, 2);
  const KS_COLOR difference = KS_COLOR(0, 5, 0, 0) - KS_COLOR(1, 6, 0, 0);
  // 0 - 1 and 5 - 6 each give 255, making 0xFFFF0000 with no borrow between channels.
  EXPECT_EQ(static_cast<uint32_t>(difference), 0xFFFF0000u);
  // Doubling 0x80 gives 0x100, which wraps to 0 in alpha only.
  EXPECT_EQ(static_cast<uint32_t>(KS_COLOR(0x80402010u) * 2), 0x00804020u);
  EXPECT_EQ(static_cast<uint32_t>(KS_COLOR(0x80402010u) / 16), 0x08040201u);
  // Dividing by 0 leaves the colour unchanged.
  EXPECT_EQ(static_cast<uint32_t>(KS_COLOR(0x80402010u) / 0), 0x80402010u);
}

TEST(ColorF, PackedRoundTripsAndClamps) {
  const uint32_t samples[] = {0x00000000u, 0xFFFFFFFFu, 0x80402010u, 0x01FE7F80u, 0xDEADBEEFu};
  for (uint32_t packed : samples) {
    EXPECT_EQ(KS_COLORf(packed).fToPacked(), packed) << std::hex << packed;
  }
  // Every single byte value survives in every channel.
  for (uint32_t v = 0; v < 256; ++v) {
    // Green gets 255 - v, so the channels differ and a swap of channels would show.
    const uint32_t packed = v << 24 | v << 16 | (255 - v) << 8 | v;
    ASSERT_EQ(static_cast<uint32_t>(KS_COLORf(packed)), packed) << v;
  }
  // Float arguments are red, green, blue, alpha, unlike KS_COLOR. 0.5 * 255 = 127.5 rounds to
  // 0x80, 1.5 clamps to 0xFF and -0.2 to 0.
  const KS_COLORf c(0.5f, 1.5f, -0.2f, 1.0f);
  EXPECT_EQ(c.fToPacked(), 0xFF80FF00u);
  EXPECT_FLOAT_EQ(KS_COLORf(0xFF000000u).a, 1.0f);
  EXPECT_EQ(KS_COLORf(0u), KS_COLORf());
}

TEST(ColorF, ArithmeticAndConversionToPacked) {
  KS_COLORf c(0.25f, 0.5f, 0.75f, 1.0f);
  EXPECT_EQ(c * 2.0f, KS_COLORf(0.5f, 1.0f, 1.5f, 2.0f));
  EXPECT_EQ(c / 2.0f, KS_COLORf(0.125f, 0.25f, 0.375f, 0.5f));
  EXPECT_EQ(c + c - c, c);
  EXPECT_EQ(c * KS_COLORf(1, 0, 1, 0), KS_COLORf(0.25f, 0, 0.75f, 0));
  c += 0.25f;
  c *= 0.5f;
  c -= 0.125f;
  EXPECT_EQ(c, KS_COLORf(0.125f, 0.25f, 0.375f, 0.5f));
  EXPECT_NE(c, KS_COLORf());

  // Full red and alpha pack to 0xFFFF0000.
  const KS_COLOR packed = KS_COLORf(1, 0, 0, 1);
  EXPECT_EQ(static_cast<uint32_t>(packed), 0xFFFF0000u);
}
