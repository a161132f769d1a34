/*
 * Escapes text for hand-written XML, replacing &, <, >, " and line feed with entity references and
 * copying every other byte unchanged.
 */
#include "datagen/XmlText.h"

namespace datagen {

std::string XmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\n': out += "&#10;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace datagen
