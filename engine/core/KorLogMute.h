#pragma once
// Log lines a thread keeps to itself (see KorLog.h for the log).

namespace KOR {

// Drops the lines the calling thread logs while on; other threads go on
// logging. For a worker whose every step would otherwise fill the log.
void fLogMute(bool on);

}  // namespace KOR
