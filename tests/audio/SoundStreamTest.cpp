// The decoder's view of a sound's bytes: reads stop at the end, seeks stay
// inside the data.
#include <gtest/gtest.h>

#include <cstring>

#include "audio/KS_SOUND_STREAM.h"

using KOR::KS_SOUND_STREAM;

namespace {

// Each test starts reading ten bytes, 0 to 9, with the fixture's data and length set before it.
struct StreamFixture : ::testing::Test {
  const unsigned char bytes[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  KS_SOUND_STREAM stream;
  void SetUp() override {
    stream.data = bytes;
    stream.length = sizeof(bytes);
  }
};

// Reads are capped at what is left. From position 4, two-byte items times 8 asks for 16 bytes but
// copies the last 6 and returns 6.
TEST_F(StreamFixture, ReadCopiesAndStopsAtTheEnd) {
  unsigned char out[16] = {};
  EXPECT_EQ(KS_SOUND_STREAM::fRead(out, 1, 4, &stream), 4u);
  EXPECT_EQ(KS_SOUND_STREAM::fTell(&stream), 4);
  EXPECT_EQ(KS_SOUND_STREAM::fRead(out, 2, 8, &stream), 6u);  // fewer when the data ends
  EXPECT_EQ(0, std::memcmp(out, bytes + 4, 6));
  EXPECT_EQ(KS_SOUND_STREAM::fRead(out, 1, 4, &stream), 0u);
  EXPECT_EQ(KS_SOUND_STREAM::fRead(out, SIZE_MAX, 2, &stream), 0u);
}

TEST_F(StreamFixture, SeekFromStartPositionAndEnd) {
  struct Case {
    int64_t start, offset;
    int whence;
    int result;
    int64_t position;
  };
  // The whence values are 0 from the start, 1 from the position and 2 from the end. With the
  // length at 10, {5,-2,2} lands on 8 and exactly 10 is allowed. Any failing case (whence 3, below
  // 0, past 10) returns -1 and leaves the position at 5.
  const Case cases[] = {
      {5, 3, 0, 0, 3},   {5, 2, 1, 0, 7},    {5, -2, 2, 0, 8},  {5, 0, 2, 0, 10},
      {5, 1, 3, -1, 5},  {5, -6, 1, -1, 5},  {5, 11, 0, -1, 5}, {5, 1, 2, -1, 5},
  };
  for (const Case& c : cases) {
    stream.position = c.start;
    EXPECT_EQ(KS_SOUND_STREAM::fSeek(&stream, c.offset, c.whence), c.result) << c.offset << " " << c.whence;
    EXPECT_EQ(stream.position, c.position) << c.offset << " " << c.whence;
  }
  // Closing the stream succeeds with 0.
  EXPECT_EQ(KS_SOUND_STREAM::fClose(&stream), 0);
}

}  // namespace
