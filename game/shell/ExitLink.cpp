/*
 * Parses an internet-shortcut text line by line and accepts its link only as a plain web address.
 * fWebLinkOf tracks whether the current line lies in an [InternetShortcut] section and takes the
 * first URL key found there. It then checks the value with fIsWebLink, putting the reason for any
 * refusal in why.
 */
#include "shell/ExitLink.h"

#include <cctype>

namespace EXIT_LINK {

namespace {

// Trailing carriage returns are cut so CRLF and LF files read alike; leading ones are kept.
std::string trimmed(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) --end;
  return text.substr(begin, end - begin);
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

bool fIsWebLink(const std::string& url) {
  if (url.size() > kMaxLength) return false;
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return false;
  const std::string scheme = lower(url.substr(0, schemeEnd));
  if (scheme != "http" && scheme != "https") return false;
  const size_t host = schemeEnd + 3;
  if (host >= url.size() || url[host] == '/' || url[host] == '?' || url[host] == '#') return false;
  for (char c : url) {
    // Bytes above 0x7F pass, so UTF-8 text in a link is kept.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

bool fWebLinkOf(const std::string& shortcut, std::string& url, std::string& why) {
  url.clear();
  why.clear();
  std::string text = shortcut;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte order mark some editors write
  bool inSection = false;
  bool found = false;
  std::string value;
  size_t start = 0;
  // Using <= lets a last line without a newline be read. After a final newline one empty line is
  // read, then start passes the end.
  while (start <= text.size() && !found) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = trimmed(text.substr(start, end - start));
    start = end + 1;
    if (!line.empty() && line.front() == '[') {
      // Any other header ends the section; a later [InternetShortcut] starts it again.
      inSection = lower(line) == "[internetshortcut]";
      continue;
    }
    const size_t equals = line.find('=');
    // Lines before any header are ignored. The key is trimmed and matched in any case, and the
    // first match ends the loop.
    if (!inSection || equals == std::string::npos || lower(trimmed(line.substr(0, equals))) != "url") continue;
    value = trimmed(line.substr(equals + 1));
    found = true;
  }
  if (!found) {
    why = "no URL in its [InternetShortcut] section";
    return false;
  }
  // A URL key with nothing after the equals sign gets its own reason.
  if (value.empty()) {
    why = "no link set (the build's KOR_EXIT_URL is empty)";
    return false;
  }
  if (!fIsWebLink(value)) {
    why = "its link is no http or https address";
    return false;
  }
  url = value;
  return true;
}

}  // namespace EXIT_LINK
