/*
 * Builds the one set of game data that all datagen tests share. It uses either an already built
 * game folder or a fresh run of the generator into a temporary folder. Get creates the set on its
 * first call. Load first reads the pack passwords from packs.xml in the data source, then opens
 * each named zip pack under Resources() and reads every entry into memory with a flag for whether
 * the read completed. Find, Entries and Password afterwards only read the two maps.
 */
#include "DataSet.h"

#include <pugixml.hpp>
#include <zip.h>

#include <cstdlib>
#include <unistd.h>

namespace datagen_test {

// These are paths under Resources(). They also key the passwords map, so they must match the name
// attributes in packs.xml.
std::vector<std::string> DataSet::PackNames() {
  return {"XML/config", "XML/levels", "data/btns",    "data/fonts",     "data/surfaces",
          "data/tiles", "data/trophies", "data/audio", "data/particles"};
}

const DataSet& DataSet::Get() {
  // As a function-local static, the set is built once, on the first call, and lives until the
  // program exits.
  static DataSet set = [] {
    DataSet d;
    if (KOR_DATA_BUILT) {
      d.gameDir = KOR_GAME_DIR;
    } else {
      char pattern[] = "/tmp/datagen-test-XXXXXX";
      // If mkdtemp or the generator fails, gameDir stays empty. Load then reads only the
      // passwords, and Find returns null for every name.
      const char* dir = mkdtemp(pattern);
      if (dir) {
        const std::string cmd = std::string("\"") + KOR_DATAGEN_EXE + "\" --data \"" + KOR_DATA_SOURCE + "\" --out \"" +
                                dir + "\" --music-seconds 6 --quiet";
        if (std::system(cmd.c_str()) == 0) d.gameDir = dir;
      }
      d.fullMusic = false;
    }
    d.Load();
    return d;
  }();
  return set;
}

void DataSet::Load() {
  pugi::xml_document doc;
  doc.load_file((std::string(KOR_DATA_SOURCE) + "/packs.xml").c_str());
  for (pugi::xml_node p : doc.child("packs").children("pack"))
    passwords[p.attribute("name").value()] = p.attribute("password").value();
  if (gameDir.empty()) return;
  for (const std::string& name : PackNames()) {
    // The pack's list is created even if its zip does not open, so Entries returns an empty list
    // for it.
    std::vector<PackEntry>& entries = packs[name];
    int err = 0;
    zip_t* z = zip_open((Resources() / name).c_str(), ZIP_RDONLY, &err);
    if (!z) continue;
    const zip_int64_t count = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_stat_t st;
      zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
      // The encrypted flag records traditional PKWARE encryption; readOk stays false unless the
      // whole entry is read.
      PackEntry e{st.name, st.encryption_method == ZIP_EM_TRAD_PKWARE, {}, false};
      // The pack's password is passed for every entry; operator[] adds an empty one for a pack
      // missing from packs.xml.
      zip_file_t* f = zip_fopen_index_encrypted(z, static_cast<zip_uint64_t>(i), 0, passwords[name].c_str());
      if (f) {
        e.bytes.resize(st.size);
        const zip_int64_t got = zip_fread(f, e.bytes.data(), st.size);
        char extra;
        // Reading past the end makes libzip compare the check sum.
        e.readOk = got == static_cast<zip_int64_t>(st.size) && zip_fread(f, &extra, 1) == 0;
        zip_fclose(f);
      }
      entries.push_back(std::move(e));
    }
    zip_close(z);
  }
}

// An unknown pack returns a reference to a static empty string, which stays valid.
const std::string& DataSet::Password(const std::string& pack) const {
  static const std::string none;
  auto it = passwords.find(pack);
  return it == passwords.end() ? none : it->second;
}

// An unknown pack returns a reference to a static empty list.
const std::vector<PackEntry>& DataSet::Entries(const std::string& pack) const {
  static const std::vector<PackEntry> none;
  auto it = packs.find(pack);
  return it == packs.end() ? none : it->second;
}

const std::string* DataSet::Find(const std::string& name) const {
  // Returns the first match, in the map's pack-name order. The pointer stays valid because the set
  // is static.
  for (const auto& [pack, entries] : packs)
    for (const PackEntry& e : entries)
      if (e.name == name) return &e.bytes;
  return nullptr;
}

bool PngSize(const std::string& png, int& width, int& height) {
  // Bytes 1 to 3 of a PNG signature spell "PNG". The IHDR chunk puts width and height as
  // big-endian 32-bit values at offsets 16 and 20.
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return false;
  auto be = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  width = static_cast<int>(be(16));
  height = static_cast<int>(be(20));
  return true;
}

}  // namespace datagen_test
