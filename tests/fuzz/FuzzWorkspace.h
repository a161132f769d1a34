#pragma once
// A game directory of the fuzz target's own under /tmp, holding the resource
// directory the loader reads; removed when the process ends. Message boxes
// take their headless form.
#include <string>

namespace FUZZ {

// Makes the workspace once and starts the file system service in it.
void fStartWorkspace();
// The resource directory, ending in '/'.
const std::string& fResourceDirectory();

}  // namespace FUZZ
