/*
 * Stores the game's entry function as the event that main runs.
 */
#include "service/SET_ENTRY_POINT.h"

#include "core/KorGlobals.h"

namespace KOR {

SET_ENTRY_POINT::SET_ENTRY_POINT(KF_EVENT_CALLBACK entry) { _eStartGame = fCreateEvent(entry, nullptr, 0); }

}  // namespace KOR
