#pragma once
// Level names as the developer option and the level files write them:
// "pk" + pack + "lv" + level ("pk2lv7"), packs 1-6, levels 1-20.
#include <string>

bool fParseLevelName(const std::string& text, int& pack, int& level);
