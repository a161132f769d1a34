/*
 * Reads pack passwords from an XML file into a name-to-password map and checks them against a
 * fixed table of nine pack names, each with its exact length. Load must run before Get returns
 * anything but an empty string. Load reports every problem it finds rather than stopping at the
 * first, and answers false if there was any.
 */
#include "datagen/PackPasswords.h"

#include <pugixml.hpp>

namespace datagen {

const std::vector<PackPasswords::Expected>& PackPasswords::ExpectedPacks() {
  static const std::vector<Expected> packs = {
      {"XML/config", 24},  {"XML/levels", 32},    {"data/btns", 40},
      {"data/fonts", 49},  {"data/surfaces", 60}, {"data/tiles", 36},
      {"data/trophies", 64}, {"data/audio", 38},  {"data/particles", 3},
  };
  return packs;
}

bool PackPasswords::Load(const std::filesystem::path& file, Diagnostics& diag) {
  const std::string where = file.string();
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file(file.c_str());
  if (!parsed) {
    diag.Error(where, std::string("cannot read the pack settings: ") + parsed.description());
    return false;
  }
  // Cleared so a second Load keeps nothing from the previous file. A repeated pack name keeps its
  // last password, and a missing password attribute reads as empty, which then fails the length
  // check.
  passwords.clear();
  for (pugi::xml_node pack : doc.child("packs").children("pack"))
    passwords[pack.attribute("name").value()] = pack.attribute("password").value();

  bool ok = true;
  for (const Expected& e : ExpectedPacks()) {
    auto it = passwords.find(e.name);
    if (it == passwords.end()) {
      diag.Error(where, std::string("no password for pack ") + e.name);
      ok = false;
      continue;
    }
    const std::string& pw = it->second;
    if (pw.size() != e.length) {
      diag.Error(where, std::string("the password of ") + e.name + " must have " + std::to_string(e.length) +
                            " characters, it has " + std::to_string(pw.size()));
      ok = false;
    }
    for (char c : pw) {
      // Allows only '!' through '~' without the two quote marks; the break reports each bad pack
      // once.
      if (c <= ' ' || c > '~' || c == '"' || c == '\'') {
        diag.Error(where, std::string("the password of ") + e.name + " holds a blank, a quote or a non-printable character");
        ok = false;
        break;
      }
    }
  }
  return ok;
}

const std::string& PackPasswords::Get(const std::string& name) const {
  static const std::string none;
  auto it = passwords.find(name);
  return it == passwords.end() ? none : it->second;
}

}  // namespace datagen
