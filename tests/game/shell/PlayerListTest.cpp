// The player list without a window: how many rows fit, and what the list
// writes to the save file when players are chosen and deleted.
#include <fstream>
#include <pugixml.hpp>

#include "ShellFixture.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "render/KC_SPRITE.h"
#include "shell/PlayerListGeometry.h"
#include "shell/SELECT_PLAYER_MSG_BOX.h"

namespace {

TEST(PlayerListGeometry, SevenPlayersFillTheListWithFortyPixelButtons) {
  const float b = 40.0f;
  const float y0 = fPlayerRowY0(768.0f);
  // The first row's top for a window 768 high; each later row's top comes from fPlayerNextRowY
  // applied to the row above it.
  EXPECT_FLOAT_EQ(y0, 245.0f);
  // rows -> whether a plus button still fits below them
  const struct { int rows; bool room; } cases[] = {{1, true}, {5, true}, {6, true}, {7, false}};
  for (const auto& c : cases) {
    // last holds the top of the bottom row: y0 advanced rows - 1 times, so two rows end at 286 and
    // seven rows end low enough that no plus button fits.
    float last = y0;
    for (int i = 1; i < c.rows; ++i) last = fPlayerNextRowY(last, b);
    EXPECT_EQ(fPlayerListHasRoom(y0, last, b), c.room) << c.rows << " rows";
  }
  EXPECT_FLOAT_EQ(fPlayerNextRowY(y0, b), 286.0f);  // trunc(245 + 46 - 5)
}

// Writes a save file into the fixture's folder before the manager loads it, and reads back what
// the manager wrote.
class PlayerList : public ShellFixture {
 protected:
  // A file with a last player, a single rank and one player element per name, in the given order;
  // names go in as they are, so each must already be valid inside an XML attribute.
  void WriteSave(std::initializer_list<const char*> names, const char* last) {
    std::ofstream out(folder / "player.xml");
    out << "<?xml version=\"1.0\"?>\n<lastplayer lpname=\"" << last << "\"/>\n<ranks><rank xp=\"0\" title=\"Candidate\"/></ranks>\n";
    for (const char* name : names) out << "<player name=\"" << name << "\"/>\n";
  }
  // Player names in file order, and the last player's name when asked for; a file that fails to
  // parse fails the test and yields an empty list.
  std::vector<std::string> SavedNames(std::string* last = nullptr) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((folder / "player.xml").c_str()));
    std::vector<std::string> names;
    for (pugi::xml_node node : doc.children("player")) names.push_back(node.attribute("name").as_string());
    if (last != nullptr) *last = doc.child("lastplayer").attribute("lpname").as_string();
    return names;
  }
  // Moves the selection bar onto the row's height, taken from that row's delete button; the tests
  // rely on the manager reading the chosen row from the bar's position.
  void SelectRow(size_t index) {
    const float y = manager->players.rows[index].deleteButton->fGetPos().y;
    manager->players.selectionBar->fSetPos(512.0f, y, 0.0f);
  }
};

TEST_F(PlayerList, RowsFollowTheFileAndTheBarMarksTheLastPlayer) {
  // A name holding printf format characters must come through the load as plain text.
  WriteSave({"Anna", "%s%n", "Bo"}, "Bo");
  LoadManager();
  ASSERT_EQ(manager->players.rows.size(), 3u);
  EXPECT_EQ(manager->players.rows[1].name, u"%s%n");
  ASSERT_NE(manager->SelectedPlayerRow(), nullptr);
  EXPECT_EQ(manager->SelectedPlayerRow()->name, u"Bo");
  EXPECT_EQ(manager->player->name, u"Bo");
}

TEST_F(PlayerList, OkWritesTheChoiceAndAnEmptyListWritesNothing) {
  WriteSave({"Anna", "Bo"}, "Bo");
  LoadManager();
  manager->currentScreen = SELECT_PLAYER_SCREEN;
  // Anna's row chosen, then Enter (13) and one update: the choice is written at once and the list
  // starts sliding away.
  SelectRow(0);
  Release(13);
  manager->fUpdate();
  std::string last;
  SavedNames(&last);
  EXPECT_EQ(last, "Anna");
  EXPECT_TRUE(manager->players.listSlide.active);

  // Deleting the only player leaves an empty list; OK must not pick a row
  // that is not there, nor close the list.
  WriteSave({"Solo"}, "Solo");
  LoadManager();
  manager->currentScreen = SELECT_PLAYER_SCREEN;
  SelectRow(0);
  // Deleting the last remaining row opens the box for a new name with its No button inactive, so
  // the box cannot be dismissed without a name.
  manager->DeleteSelectedPlayer();
  EXPECT_TRUE(manager->players.rows.empty());
  EXPECT_TRUE(manager->players.box->nameEntry);
  EXPECT_EQ(manager->players.box->noButton->fGetState(), KETEC::BTN_NOT_ACTIVE);
  // The box is hidden and name entry cleared by hand so that Enter reaches the empty list itself;
  // 60 steps let the box slide out.
  manager->players.box->Hide();
  manager->players.box->nameEntry = false;
  Steps(*manager, 60);
  // The file's bytes before and after Enter must match: nothing is saved for a row that is not
  // there.
  const std::string before = [&] { std::ifstream in(folder / "player.xml"); return std::string(std::istreambuf_iterator<char>(in), {}); }();
  Release(13);
  manager->fUpdate();
  const std::string after = [&] { std::ifstream in(folder / "player.xml"); return std::string(std::istreambuf_iterator<char>(in), {}); }();
  EXPECT_EQ(before, after);
  EXPECT_FALSE(manager->players.listSlide.active);
  EXPECT_EQ(manager->currentScreen, SELECT_PLAYER_SCREEN);
}

TEST_F(PlayerList, DeletingKeepsTheFileWholeAndTheBarOnARow) {
  WriteSave({"Anna", "Bo", "Cy"}, "Cy");
  LoadManager();
  // Cy is both the last row and the last player, so deleting it must move the bar up onto Bo.
  SelectRow(2);
  manager->DeleteSelectedPlayer();
  EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Anna", "Bo"}));
  ASSERT_NE(manager->SelectedPlayerRow(), nullptr);  // moved up to the new last row
  EXPECT_EQ(manager->SelectedPlayerRow()->name, u"Bo");
  // Deleting the first row as well leaves Bo as the only player element.
  SelectRow(0);
  manager->DeleteSelectedPlayer();
  EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Bo"}));
  // The rest of the file (ranks, last player) is kept.
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((folder / "player.xml").c_str()));
  EXPECT_TRUE(doc.child("ranks").child("rank"));
  EXPECT_TRUE(doc.child("lastplayer"));
}

}  // namespace
