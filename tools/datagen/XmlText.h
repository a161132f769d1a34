#pragma once
// Escaping for text written into XML by hand (several of the game's files are
// multi-root fragments, so they are written as text, not through a DOM).
#include <string>
#include <string_view>

namespace datagen {

// Escapes &, <, >, " and turns a line feed into &#10; so that it survives
// attribute normalisation too.
std::string XmlEscape(std::string_view text);

}  // namespace datagen
