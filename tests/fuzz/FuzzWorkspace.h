#pragma once
// A game directory of the fuzz target's own under /dev/shm (or /tmp when
// there is none), holding the resource directory the loader reads; removed
// when the process ends. Memory-backed, because the save file's target syncs
// every file it writes. Message boxes take their headless form.
#include <cstddef>
#include <cstdint>
#include <string>

namespace FUZZ {

// Makes the workspace once and starts the file system service in it.
void fStartWorkspace();
// The resource directory, ending in '/'.
const std::string& fResourceDirectory();
// The game directory, ending in '/'.
const std::string& fGameDirectory();
// Replaces the file at path with the bytes.
void fWriteFile(const std::string& path, const void* data, size_t size);

}  // namespace FUZZ
