#pragma once
// Pictures of the game shell, taken from the resource loader and given back
// to it by whoever took them.
#include <string>

namespace KOR {
class KC_SPRITE;
struct KS_TEXTURE;
}  // namespace KOR

// Subscribes the named image: the loader's default texture (after its
// box) when missing; null only when no loader and no renderer exist.
KOR::KS_TEXTURE* fShellImage(const std::string& name);
// Gives one subscription back; null and the default texture are left alone.
void fShellFreeImage(KOR::KS_TEXTURE* texture);
// A texture read straight from a file by the renderer (not a pack entry);
// null when the file could not be read (never the default texture).
KOR::KS_TEXTURE* fShellFileImage(const char* fileName);
// Releases what fShellFileImage made.
void fShellFreeFileImage(KOR::KS_TEXTURE* texture);
// The sprite's four corners get this alpha (clamped to 0-255); their
// colours stay. Null is fine.
void fSetSpriteAlpha(KOR::KC_SPRITE* sprite, int alpha);

namespace KOR {
class KC_LOCALIZATION_MANAGER;
}
// The file a font key of the text table names; empty (after a log line)
// when the table has no such row, so nothing is asked of the loader by the
// table's "not found" text.
std::string fFontFile(const KOR::KC_LOCALIZATION_MANAGER* texts, const char* key);
