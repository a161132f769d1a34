#pragma once
#include <cstdint>
#include <string>

namespace KOR {

// Event arguments are pointer-sized: widgets pass their texture through the
// resource-release event, and a pointer does not fit 32 bits on this platform.
typedef uintptr_t KU_EVENT_ARG;
typedef KU_EVENT_ARG (*KF_EVENT_CALLBACK)(KU_EVENT_ARG);

// A callback slot. Events live for the whole run and are never freed.
struct KS_EVENT {
  KU_EVENT_ARG defaultArgument = 0;        // passed when fRun is given 0; default 0
  std::string name;                      // free text, never read by the engine; default empty
  KF_EVENT_CALLBACK callback = nullptr;  // may stay null: the event then does nothing; default null
};

// A new event owned by whoever stores it. A null name leaves the name empty.
KS_EVENT* fCreateEvent(KF_EVENT_CALLBACK callback, const char* name, KU_EVENT_ARG defaultArgument);

// Runs the event's callback with the argument (or its default argument when
// the argument is 0) and ignores the callback's result. Returns 0, or -108 for
// a null event. A free function so that an unset slot can be run safely.
int fRun(const KS_EVENT* event, KU_EVENT_ARG argument);

}  // namespace KOR
