// The start-up directory rule, the directories fixed at start-up and the
// documents folder rule.
#include <gtest/gtest.h>

#include "FilesFixtures.h"
#include "core/KS_EVENT.h"
#include "core/KorGlobals.h"
#include "files/KC_FILESYS.h"

using KOR::KC_FILESYS;
using namespace FILES_TEST;

namespace {

// Counts how often countError runs; SetUp puts it back to 0, so each test sees only the error
// events it caused itself.
int errorEvents = 0;
// Handler for the event that SetUp installs as the global error event: it ignores its argument and
// only counts the call.
KOR::KU_EVENT_ARG countError(KOR::KU_EVENT_ARG) {
  ++errorEvents;
  return 0;
}

// Puts the service back where the test program started it.
class StartUp : public testing::Test {
 protected:
  // Saves the global error event and error text, then installs an event bound to countError, so
  // tests can count the reports the filesystem service raises.
  void SetUp() override {
    errorEvents = 0;
    savedEvent = KOR::_eGlobalError;
    savedError = KOR::_sgErrorValue;
    KOR::_eGlobalError = KOR::fCreateEvent(countError, nullptr, 0);
  }
  // Deletes the test's own event before putting the saved pointer back, so the saved event is kept
  // and not freed. It then restores the directories of the shared fs from the start directory,
  // because tests move the game, resource and current directories.
  void TearDown() override {
    delete KOR::_eGlobalError;
    KOR::_eGlobalError = savedEvent;
    KOR::_sgErrorValue = savedError;
    fs->fFixDirectories(fStartGameDirectory());
  }
  // The single instance from fGet, shared by every test: changes made here outlive the test unless
  // TearDown undoes them.
  KC_FILESYS* fs = KC_FILESYS::fGet();
  KOR::KS_EVENT* savedEvent = nullptr;
  std::string savedError;
  TempFolder temp;
};

}  // namespace

// The game and resource directories keep a trailing slash, but the process's current directory and
// the stored current directory do not.
TEST_F(StartUp, FirstUseSettlesInTheStartDirectoryResources) {
  const std::string game = fStartGameDirectory();
  EXPECT_EQ(KC_FILESYS::_context, fs);
  EXPECT_EQ(fs->fGetGameDirectory(), game + "/");
  EXPECT_EQ(fs->fGetResourceDirectory(), game + "/Resources/");
  EXPECT_EQ(fCurrentDirectory(), game + "/Resources");
  EXPECT_EQ(fs->fGetCurrentDirectory(), game + "/Resources");
  EXPECT_EQ(fs->fourth, "");
  EXPECT_EQ(fs->fGetLaunchDirectory(), game);  // where the program was started, kept after moving
}

// A folder holds the game data when its Resources/XML/config exists, as a folder or as a file. The
// search tries the current folder, then the executable's folder, then each installed folder in
// order, skipping missing ones. If no folder holds the data, the executable's folder is used, or
// the current folder when no executable is given.
TEST_F(StartUp, StartDirectoryIsTheFirstThatHoldsTheGameData) {
  fMakeFolder(temp / "with/Resources/XML/config");  // the configuration pack as a folder
  fMakeFolder(temp / "without");
  fMakeFolder(temp / "fileonly");
  fWriteFile(temp / "fileonly/Resources", "x");  // a file of that name is not the folder
  fMakeFolder(temp / "empty/Resources");         // an unrelated Resources, as in a home folder
  fMakeFolder(temp / "other/Resources/XML/levels");
  fMakeFolder(temp / "bin");
  fMakeFolder(temp / "game/Resources/XML");  // a build folder: the executable beside its data
  fWriteFile(temp / "game/Resources/XML/config", "PK");  // the pack as an archive
  fMakeFolder(temp / "share/one/Resources/XML/config");
  fMakeFolder(temp / "share/two/Resources/XML/config");
  const std::string exe = temp / "bin";
  const std::vector<std::string> none;
  const std::vector<std::string> installed = {temp / "share/missing", temp / "share/one", temp / "share/two"};
  // installed is a reference so that the cases share the two vectors declared above, which outlive
  // the loop.
  struct Case {
    const char* what;
    std::string current, executable;
    const std::vector<std::string>& installed;
    std::string expected;
  } cases[] = {
      {"current holds it", temp / "with", exe, installed, temp / "with"},
      {"current before the executable's", temp / "with", temp / "game", installed, temp / "with"},
      {"executable's folder from a launcher", temp / "without", temp / "game", installed, temp / "game"},
      {"a file named Resources is skipped", temp / "fileonly", temp / "game", none, temp / "game"},
      {"an empty Resources is not the data", temp / "empty", temp / "game", none, temp / "game"},
      {"nor one without the configuration", temp / "other", exe, installed, temp / "share/one"},
      {"first installed folder that holds it", temp / "without", exe, installed, temp / "share/one"},
      {"nothing holds it: the executable's", temp / "without", exe, none, exe},
      {"nothing at all: the current one", temp / "without", "", none, temp / "without"},
      {"no current directory", "", exe, installed, temp / "share/one"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KC_FILESYS::fStartUpDirectory(c.current, c.executable, c.installed), c.expected) << c.what;
  }
}

// Every installed folder must be an absolute path with no trailing slash and no "." or ".."
// segments.
TEST_F(StartUp, InstalledDataFoldersAreCleanAbsolutePaths) {
  const std::vector<std::string> folders = KC_FILESYS::fInstalledDataFolders("/opt/garden/bin");
  ASSERT_FALSE(folders.empty());
  for (const std::string& folder : folders) {
    EXPECT_EQ(folder.front(), '/') << folder;
    EXPECT_NE(folder.back(), '/') << folder;
    EXPECT_EQ(folder.find("/../"), std::string::npos) << folder;
    EXPECT_EQ(folder.find("/./"), std::string::npos) << folder;
  }
  // The one reached from the executable comes first and follows it.
  EXPECT_EQ(folders.front().rfind("/opt/garden/", 0), 0u) << folders.front();
  // With no executable path, only the entry reached from it is dropped, so the list is exactly one
  // shorter.
  EXPECT_EQ(KC_FILESYS::fInstalledDataFolders("").size(), folders.size() - 1);
}

// A trailing slash in the argument still gives exactly one slash in the game directory. The
// missing Resources folder is made, the process moves into it, and one error event fires even
// though the error text stays unchanged.
TEST_F(StartUp, MissingResourcesFolderIsCreatedAndReported) {
  fs->fFixDirectories(temp.path() + "/");
  EXPECT_EQ(fs->fGetGameDirectory(), temp.path() + "/");
  EXPECT_EQ(fs->fGetResourceDirectory(), temp.path() + "/Resources/");
  EXPECT_EQ(fs->fIsItemExist(temp / "Resources"), KC_FILESYS::ITEM_FOLDER);
  EXPECT_EQ(fCurrentDirectory(), temp / "Resources");
  EXPECT_EQ(errorEvents, 1);
  EXPECT_EQ(KOR::_sgErrorValue, savedError);  // created: no error text

  // Present the second time: no event.
  fs->fFixDirectories(temp.path());
  EXPECT_EQ(errorEvents, 1);
}

// A file named Resources blocks the folder: the error text is set and one event fires, yet the
// resource path is still recorded.
TEST_F(StartUp, ResourcesThatCannotBeCreatedSetsTheErrorAndRunGoesOn) {
  fWriteFile(temp / "Resources", "a file where the folder should be");
  fs->fFixDirectories(temp.path());
  EXPECT_EQ(KOR::_sgErrorValue, "Cant create \"Resources\" directory");
  EXPECT_EQ(errorEvents, 1);
  EXPECT_EQ(fs->fGetResourceDirectory(), temp.path() + "/Resources/");
}

// fSetResourceDirectory only records the path; it does not change the process's directory.
TEST_F(StartUp, SetResourceDirectoryLeavesTheProcessWhereItIs) {
  const std::string before = fCurrentDirectory();
  fs->fSetResourceDirectory(temp.path() + "/other/");
  EXPECT_EQ(fs->fGetResourceDirectory(), temp.path() + "/other/");
  EXPECT_EQ(fCurrentDirectory(), before);
}

// The requested path is stored in currentDirectory even when the move fails, while
// fGetCurrentDirectory reports the directory the process is really in.
TEST_F(StartUp, SetCurrentDirectoryStoresThePathEvenWhenItFails) {
  fs->fSetCurrentDirectory(temp.path());
  EXPECT_EQ(fCurrentDirectory(), temp.path());
  fs->fSetCurrentDirectory(temp / "missing");
  EXPECT_EQ(fs->currentDirectory, temp / "missing");
  EXPECT_EQ(fCurrentDirectory(), temp.path());
  EXPECT_EQ(fs->fGetCurrentDirectory(), temp.path());
}

// --- documents folder -------------------------------------------------------

TEST(DocumentsFolder, FollowsTheDesktopRules) {
  // Separate folders let HOME and XDG_CONFIG_HOME point to different places, so the case for
  // XDG_CONFIG_HOME can tell which user-dirs file was read.
  TempFolder home;
  TempFolder config;
  fMakeFolder(home / ".config");
  struct Case {
    const char* what;
    std::optional<std::string> xdgDocuments;
    std::optional<std::string> configHome;
    std::string userDirsInHome;    // written to HOME/.config/user-dirs.dirs when not empty
    std::string userDirsInConfig;  // written to XDG_CONFIG_HOME/user-dirs.dirs when not empty
    std::string expected;
  } cases[] = {
      {"nothing configured", std::nullopt, std::nullopt, "", "", home / "Documents"},
      {"environment wins", "/srv/papers", std::nullopt, "XDG_DOCUMENTS_DIR=\"$HOME/Files\"\n", "", "/srv/papers"},
      {"relative environment is ignored", "papers", std::nullopt, "", "", home / "Documents"},
      {"user-dirs under HOME", std::nullopt, std::nullopt,
       "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\nXDG_DOCUMENTS_DIR=\"$HOME/Files\"\n", "",
       home / "Files"},
      {"user-dirs absolute", std::nullopt, std::nullopt, "XDG_DOCUMENTS_DIR=\"/data/docs\"\n", "", "/data/docs"},
      {"user-dirs under XDG_CONFIG_HOME", std::nullopt, config.path(), "XDG_DOCUMENTS_DIR=\"$HOME/Wrong\"\n",
       "XDG_DOCUMENTS_DIR=\"$HOME/Right\"\n", home / "Right"},
      {"user-dirs without the entry", std::nullopt, std::nullopt, "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "",
       home / "Documents"},
  };
  // Both user-dirs files are rewritten for every case, so one case's entries cannot carry into the
  // next. An absolute XDG_DOCUMENTS_DIR wins, and a relative one is ignored. Otherwise
  // user-dirs.dirs is read from XDG_CONFIG_HOME when it is set, else from HOME/.config, with $HOME
  // expanded. The fallback is HOME/Documents.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fWriteFile(home / ".config/user-dirs.dirs", c.userDirsInHome);
    fWriteFile(config / "user-dirs.dirs", c.userDirsInConfig);
    // The variables are set inside the loop body so each case gets its own environment; nullopt
    // means the variable is absent.
    EnvVar h("HOME", home.path());
    EnvVar x("XDG_DOCUMENTS_DIR", c.xdgDocuments);
    EnvVar k("XDG_CONFIG_HOME", c.configHome);
    const char* folder = KC_FILESYS::fGetSafeDirectory();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(std::string(folder), c.expected);
  }
  EXPECT_FALSE(fExists(home / "Documents"));  // naming a folder never creates it
}

// Without HOME there is no folder at all, even with an absolute XDG_DOCUMENTS_DIR.
TEST(DocumentsFolder, NoHomeNoFolder) {
  EnvVar h("HOME", std::nullopt);
  EnvVar x("XDG_DOCUMENTS_DIR", "/srv/papers");
  EXPECT_EQ(KC_FILESYS::fGetSafeDirectory(), nullptr);
}
