#pragma once
#include "math/KS_POINT.h"

namespace KOR {

// One touch contact. Desktops deliver none; the input keeps an empty list.
struct KS_TOUCH_POINTER {
  int id = 0;         // the contact's number; default 0
  KS_POINT position;  // logical coordinates; default (0, 0)
};

}  // namespace KOR
