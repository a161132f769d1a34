#pragma once
// The exit link: "play.url" beside the game is an internet shortcut,
//   [InternetShortcut]
//   URL=https://...
// Desktops here open such a file with whatever claims its type (often a text
// editor), so the game reads the link itself and hands the desktop only a
// web address; anything else (a file, a script, a program's scheme) stays
// closed.
#include <string>

namespace EXIT_LINK {

// Longer than any page address a shortcut needs; a longer line is refused.
inline constexpr size_t kMaxLength = 2048;

// The URL of the shortcut's [InternetShortcut] section (section and key in
// any case, blanks around the value ignored, CRLF or LF lines) when it is an
// http or https address with a host and no blank or control character.
// Otherwise false, with why in `why` (for the log).
bool fWebLinkOf(const std::string& shortcut, std::string& url, std::string& why);
// An http or https address with a host, at most kMaxLength long, without
// blanks or control characters.
bool fIsWebLink(const std::string& url);

}  // namespace EXIT_LINK
