// Open's list of the levels folder: level files and the other games'
// layouts with their tile counts and thumbnails, hidden and foreign files
// left out, unreadable files listed as such; and the keys' moves of the
// selection.
#include <gtest/gtest.h>

#include <string>

#include "editor/EDITOR_FILE_LIST.h"
#include "editor/EDITOR_LEVEL.h"
#include "support/TestFiles.h"

TEST(EditorFileList, ListsTheFolder) {
  KOR_TEST::TempFolder folder("editor_files");
  EDITOR_LEVEL two;
  two.tiles.resize(2);
  two.tiles[0].x = 1;
  two.tiles[1].x = 3;
  two.tiles[0].y = two.tiles[1].y = 1;
  const std::string level = fEditorLevelXml(two);
  KOR_TEST::fWriteFile(folder / "b-level.xml", level);
  KOR_TEST::fWriteFile(folder / "b-level.png", "not looked into");
  KOR_TEST::fWriteFile(folder / "a-level.xml", level);  // no thumbnail
  KOR_TEST::fWriteFile(folder / "broken.xml", level.substr(0, level.size() / 2));
  KOR_TEST::fWriteFile(folder / ".try.xml", level);
  KOR_TEST::fWriteFile(folder / "notes.txt", "not a level");
  KOR_TEST::fWriteFile(folder / "steps.layout", KOR_TEST::fReadFile(std::string(EDITOR_FIXTURES) + "/steps.layout"));
  KOR_TEST::fMakeFolder(folder / "folder.xml");

  const std::vector<EDITOR_FILE_ENTRY> files = fListEditorFiles(folder.path(), 18, 10);
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files[0].name, "a-level.xml");
  EXPECT_EQ(files[0].tiles, 2);
  EXPECT_EQ(files[0].thumbnail, "");
  EXPECT_EQ(files[1].name, "b-level.xml");
  EXPECT_EQ(files[1].thumbnail, folder / "b-level.png");
  EXPECT_EQ(files[1].path, folder / "b-level.xml");
  EXPECT_EQ(files[1].Label(), "b-level.xml   2 tiles");
  EXPECT_EQ(files[2].name, "broken.xml");
  EXPECT_EQ(files[2].tiles, -1);
  EXPECT_EQ(files[2].Label(), "broken.xml   unreadable");
  EXPECT_EQ(files[3].name, "steps.layout");
  EXPECT_GT(files[3].tiles, 0);

  EXPECT_TRUE(fListEditorFiles(folder / "missing", 18, 10).empty());
}

TEST(EditorFileList, KeysMoveTheSelection) {
  struct CASE {
    int selected, count, key, expected;
  };
  const CASE cases[] = {
      {0, 5, 40, 1},   {4, 5, 40, 4},   // Down, stopping at the end
      {3, 5, 38, 2},   {0, 5, 38, 0},   // Up, stopping at the top
      {1, 20, 34, 10}, {15, 20, 34, 19},  // PgDn by a page of 9
      {12, 20, 33, 3}, {4, 20, 33, 0},  // PgUp
      {7, 20, 36, 0},  {7, 20, 35, 19},  // Home, End
      {2, 5, 65, 2},   {9, 5, 65, 4},   // another key; a selection past the end comes back
      {0, 0, 40, -1},                   // an empty list has none
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(fMoveSelection(c.selected, c.count, c.key, 9), c.expected)
        << "from " << c.selected << " of " << c.count << " by key " << c.key;
  }
}
