/*
 * Gives a localization row a log line with its number, key and value.
 */
#include "resources/KS_LOCALED.h"

#include "core/KorLog.h"

namespace KOR {

void KS_LOCALED::fShow() const { fLog("id" + std::to_string(id) + " " + key + " " + value); }

}  // namespace KOR
