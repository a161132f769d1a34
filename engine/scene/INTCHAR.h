#pragma once
#include <cstdint>

namespace KOR {

// Four characters packed into one 32-bit id, the first in the lowest byte,
// so ids read as short words in code ('b','o','t','1') and compare as ints.
struct INTCHAR {
  int32_t value = 0;  // default 0: no id given

  INTCHAR() = default;
  INTCHAR(int v) : value(v) {}
  INTCHAR(char a, char b, char c, char d)
      : value(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint8_t>(a)) |
                                   static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
                                   static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 |
                                   static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24)) {}

  operator int() const { return value; }
  bool operator==(const INTCHAR& o) const { return value == o.value; }
  bool operator==(int v) const { return value == v; }
};

}  // namespace KOR
