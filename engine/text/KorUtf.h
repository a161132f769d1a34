#pragma once
// UTF-8 (files, XML) to UTF-16 (what the engine draws) and back.
// Malformed input never stops a load: each bad sequence becomes U+FFFD.
#include <string>

namespace KOR::TOOLS::STRINGS {

std::u16string fUtf8ToUtf16(const std::string& text);
std::string fUtf16ToUtf8(const std::u16string& text);

}  // namespace KOR::TOOLS::STRINGS
