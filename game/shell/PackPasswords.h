#pragma once
// Passwords of the game's resource packs. They live in one settings file
// beside the game's data sources (data/packs.xml), which the data generator
// also reads; the build turns that file into the definition of this lookup,
// so no password is written in the code.

// The password of the named pack; "" for a pack that has none.
const char* fPackPassword(const char* packName);
