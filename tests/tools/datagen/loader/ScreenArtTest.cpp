// The screen art as the game reads it: every picture the catalogue names
// resolves through the game's resource loader with the game's pack
// passwords, decodes, has the catalogue's size and cell layout, and every
// button strip shows five cells that differ; the 120 level thumbnails are
// there at the level buttons' window size; no picture exceeds 2048 px.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "core/KorGlobals.h"
#include "files/KC_FILESYS.h"
#include "render/KorImage.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "shell/PackPasswords.h"

using KOR::KC_FILESYS;
using KOR::KC_RESOURCE_LOADER;
using KOR::KS_RESOURCE;
using KOR::IMAGE::KS_IMAGE;

namespace {

// The catalogue of screen pictures: name, size, and layout (cells side by
// side, or a grid of columns x rows).
struct Picture {
  const char* name;
  int width;
  int height;
  // Number of equal-width columns; with rows above 1 the picture is a grid of cells x rows. The
  // size test only checks that width and height divide evenly by these.
  int cells = 1;
  int rows = 1;
};

// Entries with three values are single pictures, four values make a strip, five a grid.
// ButtonStripsShowFiveDifferentStates takes exactly the entries with cells 5 and rows 1, so grids
// such as mult_back (5 x 7) are left out of the state check.
const Picture kCatalogue[] = {
    // Buttons and the check box: 5-cell strips.
    {"data/buttons/PlayButton.png", 750, 150, 5},
    {"data/buttons/QuitButtin.png", 1035, 71, 5},
    {"data/buttons/PlyersButton.png", 1035, 71, 5},
    {"data/buttons/nextbtn.png", 400, 80, 5},
    {"data/buttons/msgbox/Ok_middle.png", 500, 60, 5},
    {"data/buttons/msgbox/Delete_middle.png", 500, 60, 5},
    {"data/buttons/small/RightPoint_smoll.png", 240, 48, 5},
    {"data/buttons/small/LeftPoint_smoll.png", 240, 48, 5},
    {"data/buttons/small/DeleteButton_smoll.png", 200, 40, 5},
    {"data/buttons/small/PlusButton_smoll.png", 200, 40, 5},
    {"data/buttons/leftpanel/Back_button.png", 320, 64, 5},
    {"data/buttons/leftpanel/MainMenu_CareerButton.png", 950, 60, 5},
    {"data/buttons/leftpanel/MainMenu_TrophiesButton.png", 950, 60, 5},
    {"data/buttons/leftpanel/MainMenu_OptionsButton.png", 950, 60, 5},
    {"data/buttons/leftpanel/MainMenu_HelpButton.png", 950, 60, 5},
    {"data/buttons/game_gui/GUI_menu_button.png", 280, 56, 5},
    {"data/buttons/game_gui/MainMenu.png", 320, 40, 5},
    {"data/buttons/game_gui/Options.png", 320, 40, 5},
    {"data/buttons/game_gui/Replay.png", 320, 40, 5},
    {"data/buttons/game_gui/Tutorials.png", 320, 40, 5},
    {"data/buttons/game_gui/Skill_01_small.png", 420, 84, 5},
    {"data/buttons/game_gui/Bonus_01_small.png", 420, 84, 5},
    {"data/surfaces/Packbtn/Pack_button.png", 1500, 170, 5},
    {"data/surfaces/levelbtn/Levels_button.png", 850, 130, 5},
    {"data/surfaces/options/Credits_button.png", 800, 50, 5},
    {"data/surfaces/options/Options_button.png", 200, 40, 5},
    // Title, player list, boxes and masks.
    {"data/surfaces/bgnd/title_screen.jpg", 1024, 768},
    {"data/surfaces/TitleScreenButtun_back.png", 600, 170},
    {"data/surfaces/ChangePlayerScreenTitle_back.png", 560, 580},
    {"data/surfaces/ChangePlayerScreenTitle_select.png", 486, 50},
    {"data/surfaces/Packbtn/PackName_button.png", 380, 44, 2},
    {"data/buttons/msgbox/Message_back.png", 560, 380},
    {"data/surfaces/Dark_back.png", 64, 64},
    {"data/surfaces/black_mask.png", 64, 64},
    // Left panel.
    {"data/surfaces/leftpanel/MainMenu_back.png", 240, 768},
    {"data/surfaces/leftpanel/MainMenu_ButtonBack.png", 230, 300},
    {"data/surfaces/leftpanel/MainMenu_UpLayer.png", 240, 320},
    {"data/surfaces/leftpanel/Experience_back.png", 210, 70},
    {"data/surfaces/leftpanel/Experience_color.png", 180, 14},
    {"data/surfaces/leftpanel/Money_back.png", 200, 44},
    {"data/buttons/leftpanel/Glow.png", 210, 76},
    // Pack screen.
    {"data/surfaces/Packbtn/1_back.png", 300, 170},
    {"data/surfaces/Packbtn/2_back.png", 300, 170},
    {"data/surfaces/Packbtn/3_back.png", 300, 170},
    {"data/surfaces/Packbtn/4_back.png", 300, 170},
    {"data/surfaces/Packbtn/5_back.png", 300, 170},
    {"data/surfaces/Packbtn/6_back.png", 300, 170},
    {"data/surfaces/Packbtn/Pack_button_glow.png", 320, 190},
    {"data/surfaces/Packbtn/Lock.png", 90, 110},
    {"data/surfaces/Packbtn/Lock_flash.png", 90, 110},
    {"data/surfaces/Packbtn/pcbtn_flash.png", 340, 210},
    {"data/surfaces/Packbtn/Exp_back.png", 460, 40, 2},
    // Level page.
    {"data/surfaces/levelbtn/Levels_button_glow.png", 190, 150},
    {"data/surfaces/levelbtn/star_active_passive.png", 72, 36, 2},
    {"data/surfaces/levelbtn/flash.png", 200, 160},
    // Start and end panels, task icons.
    {"data/surfaces/gamescreen/FinishPanel_back.png", 480, 380},
    {"data/surfaces/gamescreen/Time_icon.png", 40, 40},
    {"data/surfaces/gamescreen/Step_icon.png", 40, 40},
    {"data/surfaces/gamescreen/Special_icon.png", 40, 40},
    {"data/surfaces/gamescreen/Money_icon.png", 40, 40},
    // Backgrounds.
    {"data/surfaces/bgnd/screen_back.jpg", 1024, 768},
    {"data/surfaces/bgnd/Lotus_room.jpg", 1024, 768},
    {"data/surfaces/bgnd/Crane_room2.jpg", 1024, 768},
    {"data/surfaces/bgnd/Bamboo_room3.jpg", 1024, 768},
    {"data/surfaces/bgnd/Phoenix_room.jpg", 1024, 768},
    {"data/surfaces/bgnd/CherryTree_room.jpg", 1024, 768},
    {"data/surfaces/bgnd/Dragon_room6.jpg", 1024, 768},
    // Level play.
    {"data/surfaces/gamescreen/Left_back.png", 380, 72},
    {"data/surfaces/gamescreen/Right_back.png", 380, 72},
    {"data/surfaces/gamescreen/Special_back.png", 130, 44},
    {"data/surfaces/gamescreen/Step_back.png", 130, 44},
    {"data/surfaces/gamescreen/Time_back.png", 130, 44},
    {"data/surfaces/gamescreen/Money.png", 130, 44},
    {"data/surfaces/gamescreen/mult_back.png", 330, 462, 5, 7},
    {"data/surfaces/gamescreen/Multiplier_numbers.png", 800, 40, 20},
    {"data/surfaces/gamescreen/Multiplier_numbers_select.png", 800, 40, 20},
    {"data/surfaces/gamescreen/Multiplier_green.png", 8, 8},
    {"data/surfaces/gamescreen/Bonus_progres.png", 350, 490, 5, 7},
    {"data/surfaces/gamescreen/full_bonus_pbar.png", 100, 100},
    {"data/surfaces/gamescreen/Slots_back.png", 220, 300},
    {"data/surfaces/gamescreen/Skill_Slot1.png", 100, 100},
    {"data/surfaces/gamescreen/Bonus_Slot1.png", 100, 100},
    {"data/buttons/game_gui/Skill3_s.png", 56, 56},
    {"data/buttons/game_gui/Bonus1_2s.png", 56, 56},
    {"data/surfaces/gamescreen/Menu_back.png", 76, 230},
    // Board frames and the tutorial arrow.
    {"data/tiles/Board.png", 58, 64},
    {"data/surfaces/gamescreen/board.png", 78, 84},
    {"data/surfaces/gamescreen/arrow_tutorial.png", 96, 96},
    // Trophies.
    {"data/trophies/shelf.png", 1100, 48},
    {"data/trophies/concealed.png", 150, 150},
    // Options, help and credits.
    {"data/surfaces/options/OptionsPanel_back.png", 620, 640},
    {"data/surfaces/options/sound_slider.png", 480, 24, 2},
    {"data/surfaces/options/Runner_button.png", 28, 40},
    {"data/surfaces/Credits_back.png", 960, 700},
    // Comics.
    {"data/surfaces/Comic1.png", 560, 412},
    {"data/surfaces/Comic2.png", 470, 420},
    {"data/surfaces/Comic3.png", 1024, 360},
    {"data/surfaces/bgnd/Comic_finish.jpg", 1024, 768},
    // Cursor and side bars.
    {"data/surfaces/Cursor.png", 32, 32},
    {"data/surfaces/pazz.png", 128, 128},
    {"data/surfaces/golden_stripe.png", 16, 16},
};

// Opened in SetUpTestSuite and walked again by the size and source-literal tests, so a pack added
// here is also scanned for oversized pictures and counted as a home for names in the game's
// sources.
const char* const kPacks[] = {"XML/config", "XML/levels", "data/btns",  "data/fonts",    "data/surfaces",
                              "data/tiles", "data/trophies", "data/audio", "data/particles"};

class ScreenArt : public ::testing::Test {
 protected:
  // The file system must first be reached while the working directory is the game directory; it is
  // only created here if no context exists yet, and the old directory is restored afterwards. The
  // open results are not checked: a pack that fails to open shows up later as a null fCheckPack or
  // an unresolved picture.
  static void SetUpTestSuite() {
    char here[PATH_MAX];
    const bool known = getcwd(here, sizeof here) != nullptr;
    if (!KC_FILESYS::_context && chdir(KOR_GAME_DIR) == 0) KC_FILESYS::fGet();
    if (known && chdir(here) != 0) ADD_FAILURE() << "cannot go back to " << here;
    KC_FILESYS::fGet()->fSetResourceDirectory(std::string(KOR_GAME_DIR) + "/Resources/");
    loader = new KC_RESOURCE_LOADER();
    KOR::kcRESOUCES = loader;
    for (const char* pack : kPacks) loader->fOpenRepository(pack, fPackPassword(pack));
  }
  static void TearDownTestSuite() {
    KOR::kcRESOUCES = nullptr;
    delete loader;
    loader = nullptr;
  }

  // The picture decoded from the bytes the loader reads; false when missing.
  static bool Image(const std::string& name, KS_IMAGE& image) {
    // Content is fetched, decoded and released in that order with no return in between, so the
    // decoder reads the bytes while they are still held and every fetched resource is released.
    KS_RESOURCE* resource = loader->fGetResource(name);
    if (!resource || KC_FILESYS::fGet()->fGetResourceContent(resource) != KC_FILESYS::RES_DONE) return false;
    const bool ok = KOR::IMAGE::fDecode(resource->value, static_cast<size_t>(resource->byteCount), image);
    KC_FILESYS::fGet()->fReleseResourceContetn(resource);
    return ok;
  }

  // Share of the pixels in which two cells of a strip differ.
  static double CellDifference(const KS_IMAGE& image, int cellW, int a, int b) {
    // Pixels are taken as four bytes each, row after row of image.width pixels; a cell's pixel
    // sits at (y * width + cell * cellW + x) * 4. For a 750-wide strip with 150-wide cells, cell 2
    // at x 0, y 1 starts at (750 + 300) * 4 = 4200.
    long differing = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < cellW; ++x) {
        const size_t pa = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(a * cellW + x)) * 4;
        const size_t pb = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(b * cellW + x)) * 4;
        int d = 0;
        for (int k = 0; k < 4; ++k) d += std::abs(image.pixels[pa + k] - image.pixels[pb + k]);
        // A pixel counts as differing only when the summed absolute difference over its four
        // channels exceeds 24, so faint noise between cells is ignored.
        if (d > 24) ++differing;
      }
    // The share is over the cell's whole area: for a 150 x 150 cell that is 22500 pixels, so the
    // 0.01 bound in the strip test needs more than 225 differing pixels.
    return static_cast<double>(differing) / (static_cast<double>(cellW) * image.height);
  }

  static KC_RESOURCE_LOADER* loader;
};

KC_RESOURCE_LOADER* ScreenArt::loader = nullptr;

}  // namespace

TEST_F(ScreenArt, EveryCataloguedPictureResolvesAtItsSizeAndLayout) {
  for (const Picture& p : kCatalogue) {
    SCOPED_TRACE(p.name);
    KS_IMAGE image;
    ASSERT_TRUE(Image(p.name, image)) << "does not resolve to a readable picture";
    EXPECT_EQ(image.width, p.width);
    EXPECT_EQ(image.height, p.height);
    EXPECT_EQ(image.width % p.cells, 0) << "cells of equal width";
    EXPECT_EQ(image.height % p.rows, 0) << "rows of equal height";
  }
}

TEST_F(ScreenArt, ButtonStripsShowFiveDifferentStates) {
  // A player must see hover, press, selection and the inactive state: every
  // pair of the five cells differs in a visible share of its pixels.
  for (const Picture& p : kCatalogue) {
    // Only single-row five-cell strips are button states; other layouts are skipped.
    if (p.cells != 5 || p.rows != 1) continue;
    SCOPED_TRACE(p.name);
    KS_IMAGE image;
    ASSERT_TRUE(Image(p.name, image));
    // Cell width comes from the decoded image, e.g. 750 / 5 = 150 for PlayButton; the catalogue
    // test has already checked that it divides evenly.
    const int cellW = image.width / 5;
    for (int a = 0; a < 5; ++a)
      for (int b = a + 1; b < 5; ++b) EXPECT_GT(CellDifference(image, cellW, a, b), 0.01) << "cells " << a << " and " << b;
  }
}

TEST_F(ScreenArt, EveryLevelHasItsThumbnailAtTheButtonsWindowSize) {
  // Six packs of twenty levels give the 120 names, e.g. data/surfaces/bgnd/Levels/3/7.png; the
  // first missing one stops the test.
  for (int pack = 1; pack <= 6; ++pack)
    for (int level = 1; level <= 20; ++level) {
      const std::string name =
          "data/surfaces/bgnd/Levels/" + std::to_string(pack) + "/" + std::to_string(level) + ".png";
      SCOPED_TRACE(name);
      KS_IMAGE image;
      ASSERT_TRUE(Image(name, image));
      EXPECT_EQ(image.width, 128);
      EXPECT_EQ(image.height, 96);
      // A drawn board, not an empty felt: the middle holds light tile faces.
      long light = 0;
      // A pixel is light when red, green and blue all exceed 200; alpha is ignored, and i + 3 <
      // size keeps a trailing partial pixel out of range.
      for (size_t i = 0; i + 3 < image.pixels.size(); i += 4)
        if (image.pixels[i] > 200 && image.pixels[i + 1] > 200 && image.pixels[i + 2] > 200) ++light;
      // 128 * 96 / 40 is 307 in integer division, so more than 307 of the 12288 pixels, about 2.5
      // %, must be light.
      EXPECT_GT(light, 128 * 96 / 40);
    }
}

TEST_F(ScreenArt, NoPictureInAnyPackIsLargerThan2048) {
  int pictures = 0;
  for (const char* pack : kPacks) {
    const KOR::KC_PACK_HANDLER* handler = loader->fCheckPack(pack);
    ASSERT_NE(handler, nullptr) << pack;
    for (const auto& [name, resource] : handler->resources) {
      // Only names ending in lower-case .png or .jpg with at least one character before the
      // extension are checked; other entries are skipped.
      const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
      const bool jpg = name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
      if (!png && !jpg) continue;
      KS_IMAGE image;
      ASSERT_TRUE(Image(name, image)) << name;
      EXPECT_LE(image.width, 2048) << name;
      EXPECT_LE(image.height, 2048) << name;
      ++pictures;
    }
  }
  // The lower bound keeps the test from passing when packs open empty and no picture is checked.
  EXPECT_GT(pictures, 250);
}

TEST_F(ScreenArt, EveryPictureTheGamesCodeNamesIsInAPack) {
  // The screens build resource names from a folder prefix and a file name
  // literal: every such literal in the game's sources must end the name of
  // a pack entry (the splash pictures and the icon are plain files).
  std::set<std::string> tails;
  // Every tail after each slash of each entry name is collected: data/surfaces/Packbtn/Lock.png
  // gives surfaces/Packbtn/Lock.png, Packbtn/Lock.png and Lock.png, so a literal may name the file
  // at any folder depth.
  for (const char* pack : kPacks) {
    const KOR::KC_PACK_HANDLER* handler = loader->fCheckPack(pack);
    ASSERT_NE(handler, nullptr) << pack;
    for (const auto& [name, resource] : handler->resources)
      for (std::size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
        tails.insert(name.substr(slash + 1));
  }
  const std::set<std::string> plain = {"spl1.jpg", "spl2.jpg", "icon.png"};
  // Captures a double-quoted literal made of letters, digits, underscore, dot, slash and dash
  // ending in .png or .jpg, without the quotes.
  static const std::regex literal("\"([A-Za-z0-9_./-]+\\.(png|jpg))\"");
  int named = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(KOR_SOURCE_DIR) + "/game")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator m(source.begin(), source.end(), literal), end; m != end; ++m) {
      std::string name = (*m)[1].str();
      while (name.rfind("data/", 0) == 0 || name.rfind("/", 0) == 0) name = name.substr(name.find('/') + 1);
      // These three are loaded as plain files, not from a pack, and are not counted.
      if (plain.count(name)) continue;
      ++named;
      // Either the stripped or the literal as written may match a tail.
      EXPECT_TRUE(tails.count(name) || tails.count((*m)[1].str()))
          << entry.path().filename().string() << " names " << (*m)[1].str() << ", which no pack holds";
    }
  }
  // Guards against a source folder that yields no literals, which would otherwise pass without
  // checking anything.
  EXPECT_GT(named, 0);
}

TEST_F(ScreenArt, SplashPicturesAreScreenSized) {
  for (const char* name : {"spl1.jpg", "spl2.jpg"}) {
    KS_IMAGE image;
    // Splash pictures are decoded straight from the Resources folder, not through the loader,
    // because they are plain files outside the packs.
    ASSERT_TRUE(KOR::IMAGE::fDecodeFile(std::string(KOR_GAME_DIR) + "/Resources/" + name, image)) << name;
    EXPECT_EQ(image.width, 1024) << name;
    EXPECT_EQ(image.height, 768) << name;
  }
}
