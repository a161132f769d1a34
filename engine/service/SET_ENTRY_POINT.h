#pragma once
#include "core/KS_EVENT.h"

namespace KOR {

// A static instance in the game names the game's entry function; the
// process entry runs it.
struct SET_ENTRY_POINT {
  explicit SET_ENTRY_POINT(KF_EVENT_CALLBACK entry);
};

}  // namespace KOR
