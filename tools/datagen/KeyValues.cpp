/*
 * Reads a text file into a key map. Load keeps the file name for messages and passes the text to
 * Parse, which trims each line and keeps the last value per key. The lookups answer a fallback for
 * missing keys, and Colour reports a missing or malformed colour as an error against that file.
 */
#include "datagen/KeyValues.h"

#include <cstdlib>
#include <sstream>

#include "datagen/FileIO.h"

namespace datagen {

namespace {

// Carriage returns are trimmed along with blanks, so files with CRLF endings parse the same; an
// all-blank string gives empty.
std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

bool KeyValues::Load(const std::filesystem::path& file, Diagnostics& diag) {
  where = file.string();
  std::string text;
  if (!ReadFile(file, text)) {
    diag.Error(where, "cannot read");
    return false;
  }
  Parse(text);
  return true;
}

void KeyValues::Parse(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    const std::size_t eq = t.find('=');
    // A line without = is skipped without a message.
    if (eq == std::string::npos) continue;
    std::string value = Trim(t.substr(eq + 1));
    // A # after a blank starts a comment; colours keep theirs.
    const std::size_t hash = value.find(" #");
    // For "key = #aabbcc # note" the value becomes "#aabbcc", because a leading # has no blank
    // before it.
    if (hash != std::string::npos) value = Trim(value.substr(0, hash));
    values[Trim(t.substr(0, eq))] = value;
  }
}

std::string KeyValues::Text(const std::string& key, const std::string& fallback) const {
  auto it = values.find(key);
  return it == values.end() ? fallback : it->second;
}

double KeyValues::Number(const std::string& key, double fallback) const {
  auto it = values.find(key);
  // atof gives 0 for text that is not a number; the fallback applies only when the key is missing.
  return it == values.end() ? fallback : std::atof(it->second.c_str());
}

Rgba KeyValues::Colour(const std::string& key, Diagnostics& diag) const {
  Rgba c;
  auto it = values.find(key);
  // The error is recorded but c is still returned, so the caller can continue.
  if (it == values.end() || !ParseColour(it->second, c)) diag.Error(where, "\"" + key + "\" needs a colour #RRGGBB or #RRGGBBAA");
  return c;
}

}  // namespace datagen
