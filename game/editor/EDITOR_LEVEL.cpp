/*
 * Converts between the level XML format and EDITOR_LEVEL. Reading goes through pugixml into a
 * local copy, which is assigned to the caller only after every tile has passed, so a refused
 * document leaves the caller's level untouched. Writing builds the text by hand in a fixed
 * attribute order. Saving writes that text to a temporary file beside the target, then renames it
 * over the target.
 */
#include "editor/EDITOR_LEVEL.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>

const char* const kEditorSuitNames[editor_suit_count] = {"digits", "dots",    "bamboo", "dragons",
                                                         "winds",  "flowers", "seasons"};

// Compares every field, including each suit flag; tiles must match in file order too, since the
// vectors are compared element by element.
bool EDITOR_LEVEL::operator==(const EDITOR_LEVEL& o) const {
  if (tiles != o.tiles || specsTotal != o.specsTotal || !(task1 == o.task1) || !(task2 == o.task2)) return false;
  for (int s = 0; s < editor_suit_count; ++s) {
    if (suits[s] != o.suits[s]) return false;
  }
  return true;
}

namespace {

// Accepts only whole numbers within ±100000, so 3.0 reads as 3 while 2.5 or 1e9 is refused. A
// missing attribute reads as 0 and passes.
bool fGridValue(const pugi::xml_attribute& a, int& out) {
  const double v = a.as_double();
  if (v != std::floor(v) || std::fabs(v) > 100000.0) return false;
  out = static_cast<int>(v);
  return true;
}

// The task is reset first, so an absent element yields an empty task, that is, no task.
void fReadTask(const pugi::xml_node& node, EDITOR_TASK& task) {
  task = EDITOR_TASK();
  if (!node) return;
  task.type = node.attribute("type").as_string();
  task.value = node.attribute("val").as_string();
}

std::string fTaskXml(const char* element, const EDITOR_TASK& task) {
  // An empty type writes nothing, matching a missing element on reading; an empty value is written
  // as 0.
  if (task.type.empty()) return "";
  pugi::xml_document doc;
  pugi::xml_node n = doc.append_child(element);
  n.append_attribute("type") = task.type.c_str();
  n.append_attribute("val") = task.value.empty() ? "0" : task.value.c_str();
  std::string text;
  struct WRITER : pugi::xml_writer {
    std::string* out;
    void write(const void* data, size_t size) override { out->append(static_cast<const char*>(data), size); }
  } writer;
  writer.out = &text;
  // Raw format without a declaration prints just the one element with no indentation; it is
  // appended after the suits element.
  doc.print(writer, "", pugi::format_raw | pugi::format_no_declaration);
  return text + "\n";
}

}  // namespace

bool fReadEditorLevel(const pugi::xml_document& doc, EDITOR_LEVEL& level, std::string& error) {
  const pugi::xml_node tiles = doc.child("tiles");
  if (!tiles) {
    error = "not a level file (no tiles element)";
    return false;
  }
  EDITOR_LEVEL read;
  for (pugi::xml_node t : tiles.children()) {
    if (t.type() != pugi::node_element) continue;
    EDITOR_TILE tile;
    if (!fGridValue(t.attribute("posx"), tile.x) || !fGridValue(t.attribute("posy"), tile.y)) {
      error = "a tile lies off the half-tile grid";
      return false;
    }
    tile.level = t.attribute("level").as_int();
    // A missing type reads as 42. Non-element children such as comments were skipped above.
    tile.type = t.attribute("type").as_int(42);
    // Flags count as set whenever the attribute is present, whatever its text, so fixed="false"
    // still reads as fixed.
    tile.fixed = !t.attribute("fixed").empty();
    tile.bonus = !t.attribute("isbonus").empty();
    tile.special = !t.attribute("isspecial").empty();
    read.tiles.push_back(tile);
  }
  read.specsTotal = tiles.attribute("specsTotal").as_int();
  const pugi::xml_node suits = doc.child("suits");
  // Without a suits element every suit is on; with one, only the suits named in it are on.
  for (int s = 0; s < editor_suit_count; ++s) read.suits[s] = !suits || !suits.attribute(kEditorSuitNames[s]).empty();
  fReadTask(doc.child("extratask1"), read.task1);
  fReadTask(doc.child("extratask2"), read.task2);
  level = read;
  return true;
}

bool fReadEditorLevelFile(const std::string& path, EDITOR_LEVEL& level, std::string& error) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
  if (!parsed) {
    error = std::string("cannot read ") + path + ": " + parsed.description();
    return false;
  }
  return fReadEditorLevel(doc, level, error);
}

std::string fEditorLevelXml(const EDITOR_LEVEL& level) {
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  x += "<tiles specsTotal=\"" + std::to_string(level.specsTotal) + "\">\n";
  for (const EDITOR_TILE& t : level.tiles) {
    x += "\t<tile posx=\"" + std::to_string(t.x) + "\" posy=\"" + std::to_string(t.y) + "\" level=\"" +
         std::to_string(t.level) + "\" type=\"" + std::to_string(t.fixed ? t.type : 42) + "\"";
    if (t.fixed) x += " fixed=\"true\"";
    if (t.bonus) x += " isbonus=\"true\"";
    if (t.special) x += " isspecial=\"true\"";
    x += "/>\n";
  }
  x += "</tiles>\n<suits";
  for (int s = 0; s < editor_suit_count; ++s) {
    if (level.suits[s]) x += std::string(" ") + kEditorSuitNames[s] + "=\"true\"";
  }
  x += "/>\n";
  x += fTaskXml("extratask1", level.task1);
  x += fTaskXml("extratask2", level.task2);
  return x;
}

bool fWriteEditorLevelFile(const std::string& path, const EDITOR_LEVEL& level, std::string& error) {
  // The target is replaced only after the whole text has been written to path.part; on any failure
  // the temporary is removed and the target is left as it was.
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << fEditorLevelXml(level);
    // Flushing before the check makes a failed buffered write show in the stream state while the
    // temporary can still be removed.
    out.flush();
    if (!out) {
      error = "cannot write " + temporary;
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path;
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}
