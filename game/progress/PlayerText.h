#pragma once
// Player names live in the profile as UTF-16 and in player.xml as UTF-8.
// Malformed input never stops a load: each bad sequence becomes U+FFFD.
#include <string>

std::u16string PlayerUtf8ToUtf16(const std::string& text);
std::string PlayerUtf16ToUtf8(const std::u16string& text);
