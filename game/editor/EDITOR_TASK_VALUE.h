#pragma once
// A task's value as the player types it in the editor, made into the text
// the level file holds: time as minutes and seconds ("2:45" or "2.45" gives
// "2.45", seconds 00-59, at most 99:59, never 0:00); moves as a whole number
// 0-9999 (0: the deal's own count); money as a whole number 1-9999999.
#include <string>

// False, with the reason in `why`, for a value the task cannot take.
bool fParseTaskValue(const std::string& type, const std::string& typed, std::string& value, std::string& why);
