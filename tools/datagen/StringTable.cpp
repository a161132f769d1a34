/*
 * Reads the text-table source line by line into language tags and key rows, reports every problem
 * through Diagnostics, and writes the result out as an XML spreadsheet. Parse rebuilds the table
 * from scratch on each call. A row is completed (checked, and English copied into empty languages)
 * only when the next key starts or the text ends. The languages line must come before any key,
 * because each row's value slots are sized from it.
 */
#include "datagen/StringTable.h"

#include <set>
#include <sstream>

#include "datagen/FileIO.h"
#include "datagen/XmlText.h"

namespace datagen {

namespace {

// Carriage returns are stripped too, so CRLF sources parse like LF ones; a line of only blanks
// gives an empty string.
std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// "\n" in the source becomes a line feed; "\\" a backslash.
std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      if (s[i + 1] == 'n') {
        out += '\n';
        ++i;
        continue;
      }
      if (s[i + 1] == '\\') {
        out += '\\';
        ++i;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

}  // namespace

bool StringTable::Load(const std::filesystem::path& file, Diagnostics& diag) {
  std::string text;
  if (!ReadFile(file, text)) {
    diag.Error(file.string(), "cannot read the text table");
    return false;
  }
  return Parse(text, file.string(), diag);
}

bool StringTable::Parse(const std::string& text, const std::string& where, Diagnostics& diag) {
  languages.clear();
  rows.clear();
  // Success means this call added no errors, so errors already in diag from earlier work do not
  // fail this parse.
  const int before = diag.Errors();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  std::set<std::string> keys;
  std::vector<bool> seen;
  // A key written in English only (new, not yet translated) shows its
  // English text in the other languages rather than stopping the build; the
  // warning names it for the translators. Without English it is an error.
  auto closeRow = [&]() {
    // Called before each new key and once after the last line, so each row is checked against its
    // own seen flags.
    if (rows.empty()) return;
    Row& row = rows.back();
    const std::string at = where + ":" + std::to_string(row.line);
    for (std::size_t i = 0; i < languages.size(); ++i) {
      if (seen[i]) continue;
      // Example with languages "en ru": a row with only ru errors for en; a row with only en warns
      // for ru and copies the en text; with neither, both report errors.
      if (i == 0 || !seen[0]) {
        diag.Error(at, "key \"" + row.key + "\" has no " + languages[i] + " text");
      } else {
        diag.Warning(at, "key \"" + row.key + "\" has no " + languages[i] + " text: the " + languages[0] +
                             " one stands in");
        row.values[i] = row.values[0];
      }
    }
  };
  while (std::getline(in, line)) {
    ++number;
    const std::string at = where + ":" + std::to_string(number);
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    if (t.front() == '[') {
      // "[]" is rejected by the size check, so a key has at least one character.
      if (t.back() != ']' || t.size() < 3) {
        diag.Error(at, "a key line reads [key]");
        continue;
      }
      closeRow();
      Row row;
      row.key = t.substr(1, t.size() - 2);
      row.line = number;
      // When no languages line has come yet, the row gets no slots, and Value will answer empty
      // for it.
      row.values.assign(languages.size(), std::string());
      if (languages.empty()) diag.Error(at, "the languages line must come first");
      if (!keys.insert(row.key).second) diag.Error(at, "key \"" + row.key + "\" appears twice");
      rows.push_back(row);
      seen.assign(languages.size(), false);
      continue;
    }
    const std::size_t eq = t.find('=');
    if (eq == std::string::npos) {
      diag.Error(at, "expected [key] or lang = text");
      continue;
    }
    const std::string name = Trim(t.substr(0, eq));
    const std::string value = Unescape(Trim(t.substr(eq + 1)));
    if (name == "languages") {
      if (!rows.empty()) diag.Error(at, "the languages line must come before the first key");
      std::istringstream tags(value);
      std::string tag;
      while (tags >> tag) languages.push_back(tag);
      continue;
    }
    if (rows.empty()) {
      diag.Error(at, "text before the first key");
      continue;
    }
    std::size_t col = 0;
    while (col < languages.size() && languages[col] != name) ++col;
    if (col == languages.size()) {
      diag.Error(at, "unknown language \"" + name + "\"");
      continue;
    }
    // The second text is still stored, so the later line's text replaces the earlier one.
    if (seen[col]) diag.Error(at, "second " + name + " text for \"" + rows.back().key + "\"");
    seen[col] = true;
    rows.back().values[col] = value;
    // The result is not needed here: any error CheckValue reports already counts through diag.
    CheckValue(rows.back(), value, at, diag);
  }
  closeRow();
  if (languages.empty()) diag.Error(where, "no languages line");
  return diag.Errors() == before;
}

bool StringTable::CheckValue(const Row& row, const std::string& value, const std::string& where,
                             Diagnostics& diag) const {
  // Texts pass through a printf-style formatter when drawn: only the
  // conversions the game fills in may appear, and a percent sign is "%%".
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '%') continue;
    const char next = i + 1 < value.size() ? value[i + 1] : '\0';
    // Example: "50%" finds '\0' after the sign and errors; "50%%" skips both signs and passes.
    // Scanning stops at the first bad sign, so each value reports at most one such error.
    if (next == '%' || next == 's' || next == 'i' || next == 'd') {
      ++i;
      continue;
    }
    diag.Error(where, "\"" + row.key + "\": a lone % (write %% for a percent sign)");
    return false;
  }
  if (row.key.find('\n') != std::string::npos) {
    diag.Error(where, "a key may not hold a line break");
    return false;
  }
  return true;
}

std::string StringTable::Value(const std::string& key) const {
  for (const Row& r : rows)
    if (r.key == key && !r.values.empty()) return r.values[0];
  return {};
}

std::string StringTable::ToSpreadsheet() const {
  std::string x;
  x += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  x += "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
       "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n";
  x += " <Worksheet ss:Name=\"strings\">\n  <Table>\n";
  // Each text is XML-escaped, so &, < and quotes in translations cannot break the workbook.
  auto cell = [](const std::string& text) {
    return "<Cell><Data ss:Type=\"String\">" + XmlEscape(text) + "</Data></Cell>";
  };
  // Cells follow each other without blanks: the game counts the row's child
  // nodes by position.
  x += "   <Row>" + cell("key");
  for (const std::string& lang : languages) x += cell(lang);
  x += "</Row>\n";
  // Rows made after the languages line hold one value per tag, so every column of every row gets a
  // cell.
  for (const Row& r : rows) {
    x += "   <Row>" + cell(r.key);
    for (const std::string& v : r.values) x += cell(v);
    x += "</Row>\n";
  }
  x += "  </Table>\n </Worksheet>\n</Workbook>\n";
  return x;
}

}  // namespace datagen
