/*
 * Checks and packs the XML configuration. Build reads each .xml in the config folder, parses it,
 * runs the check that matches its file name, and adds the unchanged text to the "XML/config" pack.
 * It then reports which of the seven required files were not found, packs the particle
 * descriptions and writes the exit shortcut. Problems go to the shared Diagnostics and the work
 * carries on, so one run lists them all. CheckReferences looks names up across the entries of
 * every expected pack, so it only sees what was added before it is called.
 */
#include "datagen/ConfigStep.h"

#include <pugixml.hpp>

#include <numeric>
#include <set>
#include <vector>

#include "datagen/FileIO.h"
#include "shell/ExitLink.h"

namespace datagen {

namespace {

bool Parse(const std::string& text, pugi::xml_document& doc, const std::string& where, Diagnostics& diag) {
  const pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
  // The message carries pugixml's description and the byte offset where parsing stopped.
  if (!r) diag.Error(where, std::string("not well-formed XML: ") + r.description() + " at byte " + std::to_string(r.offset));
  return static_cast<bool>(r);
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

void ConfigStep::Build() {
  Diagnostics& diag = gen.Diag();
  const auto& data = gen.Options().data;

  std::set<std::string> found;
  for (const auto& file : ListFiles(data / "config", ".xml")) {
    const std::string name = file.filename().string();
    const std::string where = file.string();
    std::string text;
    pugi::xml_document doc;
    if (!ReadFile(file, text)) {
      diag.Error(where, "cannot read");
      continue;
    }
    // A file that cannot be read or parsed is not added to found, so a required one is also
    // reported as missing below.
    if (!Parse(text, doc, where, diag)) continue;
    found.insert(name);
    if (name == "tiles.xml") CheckTiles(text, where);
    if (name == "trophies.xml") CheckTrophies(text, where);
    if (name == "default_player.xml") CheckPlayer(text, where);
    if (name == "consts.xml") CheckConsts(text, where);
    // The pack receives the text exactly as read, not as reformatted by pugixml.
    gen.Pack("XML/config").Add("XML/config/" + name, text);
  }
  for (const char* needed : {"consts.xml", "fx_params.xml", "balance.xml", "tiles.xml", "particles.xml",
                             "trophies.xml", "default_player.xml"})
    if (!found.count(needed)) diag.Error((data / "config").string(), std::string("missing ") + needed);

  for (const auto& file : ListFiles(data / "particles", ".xml")) {
    std::string text;
    pugi::xml_document doc;
    if (!ReadFile(file, text) || !Parse(text, doc, file.string(), diag)) continue;
    // A document without a particles root also yields an empty attribute, so it gets the same
    // error.
    if (doc.child("particles").attribute("texture").empty())
      diag.Error(file.string(), "a particle description needs its texture attribute");
    gen.Pack("data/particles").Add("data/particles/" + file.filename().string(), text);
  }

  WriteExitLink();
}

// play.url's source holds the shortcut with an empty URL line; the link is a
// build setting, so a build nobody configured opens nothing on exit.
void ConfigStep::WriteExitLink() {
  Diagnostics& diag = gen.Diag();
  const std::string where = (gen.Options().data / "play.url").string();
  const std::string& link = gen.Options().exitUrl;
  std::string source;
  if (!ReadFile(gen.Options().data / "play.url", source)) {
    diag.Error(where, "cannot read the exit link");
    return;
  }
  // An empty link passes and is written as a bare "URL=" line; any other link must be an http or
  // https address.
  if (!link.empty() && !EXIT_LINK::fIsWebLink(link)) {
    diag.Error(where, "the exit link '" + link + "' is no http or https address");
    return;
  }
  // An Internet shortcut uses CRLF line ends whatever the source has.
  std::string out;
  bool urlLine = false;
  size_t start = 0;
  // Splits on '\n' and drops a trailing '\r', so LF and CRLF sources give the same lines, and
  // every line starting with "URL=" is replaced. Example: "[InternetShortcut]\nURL=\n" becomes
  // "[InternetShortcut]\r\nURL=<link>\r\n"; a final '\n' adds no empty line, because the loop
  // stops once start reaches the size.
  while (start < source.size()) {
    size_t end = source.find('\n', start);
    if (end == std::string::npos) end = source.size();
    std::string line = source.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("URL=", 0) == 0) {
      line = "URL=" + link;
      urlLine = true;
    }
    out += line + "\r\n";
    start = end + 1;
  }
  if (!urlLine) {
    diag.Error(where, "the shortcut has no URL= line");
    return;
  }
  gen.WritePlain("play.url", out);
}

void ConfigStep::RequireKey(const std::string& key, const std::string& where) {
  // Scans the whole text table for each key and needs an exact match on the key column.
  for (const auto& row : gen.Strings().Rows())
    if (row.key == key) return;
  gen.Diag().Error(where, "text key \"" + key + "\" is not in the text table");
}

void ConfigStep::CheckConsts(const std::string& text, const std::string& where) {
  pugi::xml_document doc;
  doc.load_buffer(text.data(), text.size());
  // Build only calls the checks on text it has already parsed, so the load result is not tested
  // again.
  pugi::xml_node c = doc.child("mahjong_consts");
  if (!c) {
    gen.Diag().Error(where, "no mahjong_consts element");
    return;
  }
  for (const char* colour : {"money_color", "golden_color"}) {
    // An absent attribute reads as "", which fails the length test, so both colours are required.
    const std::string v = c.attribute(colour).value();
    if (v.size() != 8 || v.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      gen.Diag().Error(where, std::string(colour) + " must be eight hex digits AARRGGBB");
  }
  // An absent or non-numeric lang reads as 0 and is rejected.
  if (c.attribute("lang").as_int() < 2) gen.Diag().Error(where, "lang must name a value column (2 or more)");
}

void ConfigStep::CheckTiles(const std::string& text, const std::string& where) {
  Diagnostics& diag = gen.Diag();
  pugi::xml_document doc;
  doc.load_buffer(text.data(), text.size());
  pugi::xml_node tiles = doc.child("tiles");
  const int w = tiles.attribute("sizeX").as_int();
  // The side-neighbour test compares float distances exactly; that holds
  // only when 12 / W is a finite binary fraction.
  if (w <= 0) {
    diag.Error(where, "sizeX must be positive");
  } else {
    // Example: 48 gives gcd 12, rest 4, then 2, then 1, and is accepted; 40 gives gcd 4, rest 10,
    // then 5, and is rejected. A missing tiles element reads sizeX as 0 and lands in the branch
    // above.
    int rest = w / std::gcd(12, w);
    while (rest % 2 == 0) rest /= 2;
    if (rest != 1) diag.Error(where, "sizeX " + std::to_string(w) + " breaks the exact neighbour test (use 24, 32, 48, 64 ...)");
  }
  bool hasTwo = false;
  int index = 1;
  for (pugi::xml_node set : tiles.children("set")) {
    const std::string name = set.attribute("name").value();
    // Each name is compared with its position, so one gap or swap reports every set after it.
    if (name != std::to_string(index))
      diag.Error(where, "sets must be named 1, 2, 3 ... in order; found \"" + name + "\"");
    if (name == "2") hasTwo = true;
    if (set.attribute("pic").empty() || set.attribute("options_btn").empty())
      diag.Error(where, "set " + name + " needs pic and options_btn");
    ++index;
  }
  if (!hasTwo) diag.Error(where, "set \"2\" must exist: it is every new player's tile set");
  // layout is read from the document's top level, beside tiles rather than inside it.
  if (doc.child("layout").attribute("rows").as_int() <= 0 || doc.child("layout").attribute("columns").as_int() <= 0)
    diag.Error(where, "layout needs rows and columns");
}

void ConfigStep::CheckTrophies(const std::string& text, const std::string& where) {
  pugi::xml_document doc;
  doc.load_buffer(text.data(), text.size());
  std::set<int> ids;
  // trophy elements are read at the top level. A repeated id is reported and not added to ids, so
  // the count check below fails as well.
  for (pugi::xml_node t : doc.children("trophy")) {
    const int id = t.attribute("id").as_int();
    if (id < 1 || id > 26 || !ids.insert(id).second) gen.Diag().Error(where, "trophy ids must be 1 ... 26, once each");
    // Both the title attribute and the key built from the id, such as "tr7", must be in the text
    // table.
    RequireKey(t.attribute("title").value(), where);
    RequireKey("tr" + std::to_string(id), where);
  }
  if (ids.size() != 26) gen.Diag().Error(where, "there must be 26 trophies");
}

void ConfigStep::CheckPlayer(const std::string& text, const std::string& where) {
  Diagnostics& diag = gen.Diag();
  pugi::xml_document doc;
  doc.load_buffer(text.data(), text.size());
  if (doc.child("lastplayer").attribute("lpname").empty() && !doc.child("lastplayer").attribute("lpname"))
    diag.Error(where, "lastplayer needs an lpname attribute (it may be empty)");
  std::vector<std::pair<std::string, int>> ranks;
  for (pugi::xml_node r : doc.child("ranks").children()) {
    ranks.emplace_back(r.attribute("title").value(), r.attribute("xp").as_int());
    RequireKey(ranks.back().first, where);
  }
  if (ranks.size() != 6) diag.Error(where, "there must be six ranks");
  // Each rank out of order adds its own error: xp 0, 40, 40 reports once, for the third rank.
  for (std::size_t i = 0; i < ranks.size(); ++i)
    if ((i == 0 && ranks[i].second != 0) || (i > 0 && ranks[i].second <= ranks[i - 1].second))
      diag.Error(where, "rank experience must start at 0 and rise");
  std::set<std::string> packIds;
  for (pugi::xml_node p : doc.child("packs").children()) {
    const int id = p.attribute("id").as_int();
    packIds.insert(p.attribute("id").value());
    RequireKey(p.attribute("name").value(), where);
    int xp = -1;
    // The last rank whose title matches the pack's rank attribute supplies xp; with no match, xp
    // stays -1.
    for (const auto& [title, value] : ranks)
      if (title == p.attribute("rank").value()) xp = value;
    // Allows 40 experience per pack before this one: pack 3 may ask at most 80, while pack 1 is
    // never capped.
    if (xp < 0) {
      diag.Error(where, std::string("pack ") + p.attribute("id").value() + " names an unknown rank");
    } else if (id > 1 && xp > 40 * (id - 1)) {
      // Ranks pace the packs: two stars a level over the packs before are
      // always enough.
      diag.Error(where, "pack " + std::to_string(id) + " needs more experience than two stars a level give");
    }
  }
  // Ids are compared as text, so "01" does not count as 1.
  if (packIds != std::set<std::string>{"1", "2", "3", "4", "5", "6"}) diag.Error(where, "packs must have ids 1 ... 6");
}

void ConfigStep::CheckReferences() {
  Diagnostics& diag = gen.Diag();
  std::set<std::string> entries;
  // Entry names from every expected pack go into one set, so a reference may point into any pack.
  for (const PackPasswords::Expected& e : PackPasswords::ExpectedPacks())
    for (const auto& [name, bytes] : gen.Pack(e.name).Entries()) entries.insert(name);

  int later = 0;
  // A known entry passes silently; with artLater set, a miss is only counted and is reported once
  // as a note at the end.
  auto need = [&](const std::string& name, const std::string& where, bool artLater) {
    if (entries.count(name)) return;
    if (artLater)
      ++later;
    else
      diag.Error(where, "\"" + name + "\" names no entry of any pack");
  };
  // Parses the entry from the first expected pack that holds it, and answers false when no pack
  // has it or it is not well-formed; each load replaces doc's earlier content.
  auto load = [&](const std::string& entry, pugi::xml_document& doc) {
    for (const PackPasswords::Expected& e : PackPasswords::ExpectedPacks()) {
      const auto& all = gen.Pack(e.name).Entries();
      auto it = all.find(entry);
      if (it != all.end()) return static_cast<bool>(doc.load_buffer(it->second.data(), it->second.size()));
    }
    return false;
  };

  pugi::xml_document doc;
  if (load("XML/config/tiles.xml", doc))
    for (pugi::xml_node set : doc.child("tiles").children("set")) {
      need(set.attribute("pic").value(), "tiles.xml", false);
      need(set.attribute("options_btn").value(), "tiles.xml", false);
    }
  // Systems sit two levels under the root and each names a description file, whose texture must
  // itself be a pack entry.
  if (load("XML/config/particles.xml", doc))
    for (pugi::xml_node list : doc.first_child().children())
      for (pugi::xml_node sys : list.children()) {
        const std::string file = sys.attribute("file").value();
        need(file, "particles.xml", false);
        pugi::xml_document desc;
        if (load(file, desc)) need(desc.child("particles").attribute("texture").value(), file, false);
      }
  // Starts at first_track and walks every later sibling whatever its element name, each needing a
  // file attribute that names an entry.
  if (load("music.xml", doc))
    for (pugi::xml_node n = doc.child("MUSIC").child("first_track"); n; n = n.next_sibling())
      need(n.attribute("file").value(), "music.xml", false);
  if (load("XML/config/trophies.xml", doc))
    for (pugi::xml_node t : doc.children("trophy")) need(t.attribute("pic").value(), "trophies.xml", true);
  // Rows whose keys end in _fnt or _png name files, so the value in every language column must be
  // a pack entry.
  for (const auto& row : gen.Strings().Rows())
    if (EndsWith(row.key, "_fnt") || EndsWith(row.key, "_png"))
      for (const std::string& v : row.values) need(v, "strings.txt [" + row.key + "]", false);
  if (later) diag.Note(std::to_string(later) + " trophy pictures named in trophies.xml are not drawn yet (screen art comes later)");
}

}  // namespace datagen
