/*
 * Makes event records and runs their callbacks.
 */
#include "core/KS_EVENT.h"

namespace KOR {

KS_EVENT* fCreateEvent(KF_EVENT_CALLBACK callback, const char* name, KU_EVENT_ARG defaultArgument) {
  KS_EVENT* event = new KS_EVENT;
  event->callback = callback;
  event->name = name ? name : "";
  event->defaultArgument = defaultArgument;
  return event;
}

int fRun(const KS_EVENT* event, KU_EVENT_ARG argument) {
  if (!event) return -108;
  // While the default is nonzero, 0 never reaches the callback.
  if (event->callback) event->callback(argument == 0 ? event->defaultArgument : argument);
  return 0;
}

}  // namespace KOR
