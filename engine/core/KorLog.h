#pragma once
#include <string>

namespace KOR {

// Writes one log line to standard output: a newline, then the text.
void fLog(const std::string& text);

}  // namespace KOR
