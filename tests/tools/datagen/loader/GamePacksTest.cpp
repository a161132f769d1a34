// The generated packs as the game reads them: every pack opens through the
// game's resource loader with the game's pack password, every XML document
// parses, and every resource name the data's XML files hold (tile sheets
// and previews, music tracks, fonts, particle descriptions and textures,
// trophy pictures once the screen art has them) resolves to bytes of the
// right kind.
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/KorGlobals.h"
#include "files/KC_FILESYS.h"
#include "render/KorImage.h"
#include "resources/KC_LOCALIZATION_MANAGER.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "shell/PackPasswords.h"

namespace fs = std::filesystem;
using KOR::KC_FILESYS;
using KOR::KC_RESOURCE_LOADER;
using KOR::KS_RESOURCE;

namespace {

const char* const kPacks[] = {"XML/config", "XML/levels", "data/btns",  "data/fonts",    "data/surfaces",
                              "data/tiles", "data/trophies", "data/audio", "data/particles"};

class GamePacks : public ::testing::Test {
 protected:
  // One loader over the build's Resources folder for the whole suite, the
  // packs opened the way the game opens them.
  static void SetUpTestSuite() {
    char here[PATH_MAX];
    const bool known = getcwd(here, sizeof here) != nullptr;
    // The file system settles where it starts; start it in the game directory.
    if (!KC_FILESYS::_context && chdir(KOR_GAME_DIR) == 0) KC_FILESYS::fGet();
    if (known && chdir(here) != 0) ADD_FAILURE() << "cannot go back to " << here;
    KC_FILESYS::fGet()->fSetResourceDirectory(std::string(KOR_GAME_DIR) + "/Resources/");
    loader = new KC_RESOURCE_LOADER();
    KOR::kcRESOUCES = loader;
    for (const char* pack : kPacks) opened.push_back(loader->fOpenRepository(pack, fPackPassword(pack)));
  }
  static void TearDownTestSuite() {
    KOR::kcRESOUCES = nullptr;
    delete loader;
    loader = nullptr;
  }

  // The resource's bytes as the loader reads them; empty when it is missing
  // or cannot be read.
  static std::string Bytes(const std::string& name) {
    KS_RESOURCE* resource = loader->fGetResource(name);
    if (!resource) return "";
    if (resource->ready && resource->kind == KS_RESOURCE::kByteBuffer) {
      return std::string(static_cast<const char*>(resource->value), static_cast<size_t>(resource->byteCount));
    }
    if (KC_FILESYS::fGet()->fGetResourceContent(resource) != KC_FILESYS::RES_DONE) return "";
    std::string bytes(static_cast<const char*>(resource->value), static_cast<size_t>(resource->byteCount));
    KC_FILESYS::fGet()->fReleseResourceContetn(resource);
    return bytes;
  }

  static ::testing::AssertionResult IsImage(const std::string& name, int* width = nullptr, int* height = nullptr) {
    const std::string bytes = Bytes(name);
    if (bytes.empty()) return ::testing::AssertionFailure() << name << " does not resolve";
    KOR::IMAGE::KS_IMAGE image;
    if (!KOR::IMAGE::fDecode(bytes.data(), bytes.size(), image)) {
      return ::testing::AssertionFailure() << name << " is no readable image";
    }
    if (width) *width = image.width;
    if (height) *height = image.height;
    return ::testing::AssertionSuccess();
  }

  // The document through the loader, the way the game asks for it; the
  // subscription is given back at once.
  static pugi::xml_document* Document(const std::string& name) {
    pugi::xml_document* doc = loader->fSubscribeXmlDocument(name);
    if (doc) loader->fUnscribeXmlDocument(doc);
    return doc && doc->first_child() ? doc : nullptr;
  }

  static KC_RESOURCE_LOADER* loader;
  static std::vector<int> opened;
};

KC_RESOURCE_LOADER* GamePacks::loader = nullptr;
std::vector<int> GamePacks::opened;

}  // namespace

TEST_F(GamePacks, EveryPackOpensAndItsDocumentsParse) {
  for (size_t i = 0; i < std::size(kPacks); ++i) {
    SCOPED_TRACE(kPacks[i]);
    EXPECT_EQ(opened[i], KC_RESOURCE_LOADER::kDone);
    const KOR::KC_PACK_HANDLER* pack = loader->fCheckPack(kPacks[i]);
    ASSERT_NE(pack, nullptr);
    EXPECT_FALSE(pack->resources.empty());
    // A wrong password gives garbage, which parses as an empty document.
    for (const auto& [name, resource] : pack->resources) {
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0) {
        EXPECT_NE(Document(name), nullptr) << name;
      }
    }
  }
  // The game opens the settings pack twice; the second is refused.
  EXPECT_EQ(loader->fOpenRepository("XML/config", fPackPassword("XML/config")), KC_RESOURCE_LOADER::kPackExists);
}

TEST_F(GamePacks, TileSetsNameTheirSheetsAndPreviews) {
  pugi::xml_document* doc = Document("XML/config/tiles.xml");
  ASSERT_NE(doc, nullptr);
  const pugi::xml_node tiles = doc->child("tiles");
  const int cellW = tiles.attribute("sizeX").as_int() + 2 * tiles.attribute("layer_offsetX").as_int();
  const int cellH = tiles.attribute("sizeY").as_int() + 2 * tiles.attribute("layer_offsetY").as_int();
  std::set<std::string> names;
  for (pugi::xml_node set = tiles.child("set"); set; set = set.next_sibling("set")) {
    SCOPED_TRACE(set.attribute("name").value());
    names.insert(set.attribute("name").value());
    int w = 0, h = 0;
    ASSERT_TRUE(IsImage(set.attribute("pic").value(), &w, &h));
    EXPECT_EQ(w, 9 * cellW);
    EXPECT_EQ(h, 6 * cellH);
    EXPECT_TRUE(IsImage(set.attribute("options_btn").value()));
  }
  EXPECT_GE(names.size(), 2u);
  EXPECT_EQ(names.count("2"), 1u) << "the default set";
  EXPECT_TRUE(IsImage("data/tiles/Board.png"));
}

TEST_F(GamePacks, MusicTracksAreOggByteBuffers) {
  pugi::xml_document* doc = Document("music.xml");
  ASSERT_NE(doc, nullptr);
  int tracks = 0;
  for (pugi::xml_node track = doc->child("MUSIC").child("first_track"); track; track = track.next_sibling()) {
    const std::string name = track.attribute("file").value();
    SCOPED_TRACE(name);
    EXPECT_EQ(loader->fLoadByteBuffer(name), 1);
    const char* bytes = loader->fFindByteBuffer(name);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::memcmp(bytes, "OggS", 4), 0);
    ++tracks;
  }
  EXPECT_GE(tracks, 4);
}

TEST_F(GamePacks, FontsNamedByEveryLanguageResolve) {
  pugi::xml_document* doc = Document("XML/config/strings.xml");
  ASSERT_NE(doc, nullptr);
  const pugi::xml_node header = doc->child("Workbook").child("Worksheet").child("Table").child("Row");
  int columns = 0;
  for (pugi::xml_node cell = header.child("Cell"); cell; cell = cell.next_sibling("Cell")) ++columns;
  ASSERT_GE(columns, 2);
  for (int column = 2; column <= columns; ++column) {
    SCOPED_TRACE("language column " + std::to_string(column));
    KOR::KC_LOCALIZATION_MANAGER texts;
    ASSERT_GT(texts.fInit(doc, 1, column), 0);
    for (const char* key : {"regular_font_fnt", "bold_font_fnt", "big_font_fnt"}) {
      pugi::xml_document* font = Document(texts.fGetValue(key));
      ASSERT_NE(font, nullptr) << key << " = " << texts.fGetValue(key);
      EXPECT_TRUE(font->child("font").child("chars").first_child()) << key;
    }
    for (const char* key : {"regular_font_png", "bold_font_png", "bold_font_stroke_png", "big_font_png"}) {
      EXPECT_TRUE(IsImage(texts.fGetValue(key))) << key;
    }
  }
}

TEST_F(GamePacks, ParticleSystemsAndTheirTexturesResolve) {
  pugi::xml_document* doc = Document("XML/config/particles.xml");
  ASSERT_NE(doc, nullptr);
  int systems = 0;
  for (const char* list : {"TITLE_PARTICLES", "END_COMICS_PARTICLES"}) {
    const pugi::xml_node node = doc->first_child().child(list);
    EXPECT_TRUE(node.first_child()) << list;
    for (pugi::xml_node system : node.children()) {
      const std::string file = system.attribute("file").value();
      SCOPED_TRACE(file);
      pugi::xml_document* description = Document(file);
      ASSERT_NE(description, nullptr);
      EXPECT_TRUE(IsImage(description->child("particles").attribute("texture").value()));
      ++systems;
    }
  }
  EXPECT_GE(systems, 2);
}

TEST_F(GamePacks, TrophyPicturesResolve) {
  pugi::xml_document* doc = Document("XML/config/trophies.xml");
  ASSERT_NE(doc, nullptr);
  std::vector<std::string> pictures;
  for (pugi::xml_node trophy = doc->child("trophy"); trophy; trophy = trophy.next_sibling("trophy")) {
    pictures.push_back(trophy.attribute("pic").value());
    EXPECT_EQ(pictures.back().rfind("data/trophies/", 0), 0u) << "only that pack is opened for them";
  }
  EXPECT_EQ(pictures.size(), 26u);
  // The trophy pictures belong to the screen art, which is drawn later; until
  // the first of them exists only the names are checked. From then on every
  // one must be there.
  const KOR::KC_PACK_HANDLER* pack = loader->fCheckPack("data/trophies");
  ASSERT_NE(pack, nullptr);
  bool anyDrawn = false;
  for (const std::string& name : pictures) anyDrawn = anyDrawn || pack->fFind(name) != nullptr;
  if (!anyDrawn) GTEST_SKIP() << "no trophy pictures in data/trophies yet";
  for (const std::string& name : pictures) EXPECT_TRUE(IsImage(name));
}
