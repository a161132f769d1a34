// Saves killed with SIGKILL at random moments. A child process saves one
// player over and over, each save with one more coin and one more star
// record, and reports each finished save through a pipe; the parent kills
// it after a delay drawn from a seeded generator and then starts as the
// game starts: the file must load and hold either the last finished save
// or the one under way, never anything older, newer, empty or broken.
// (The real game killed the same way: tests/game/shell/game_save_kill.sh.)
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <random>

#include <pugixml.hpp>

#include "ProgressFixture.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/PlayerSaveFile.h"
#include "progress/PlayerSetup.h"

namespace progress_test {
namespace {

constexpr int kKills = 200;
constexpr uint32_t kKillSeed = 20;
// A kill comes a random number of finished saves into the child's run (0:
// possibly before its first), then a random delay later; the delay spans a
// few saves on a disk that really flushes, many on a memory file system.
constexpr int kMostSavesBeforeKill = 3;
constexpr long kLongestDelayNs = 12'000'000;

// The child: saves Ann with money n (and n stars spread over the levels)
// for n = from, from + 1, ... until it is killed; after each save it writes
// n to the pipe. Never returns.
[[noreturn]] void saveForever(const std::string& path, int from, int pipeOut) {
  const int quiet = open("/dev/null", O_WRONLY);
  if (quiet >= 0) dup2(quiet, STDOUT_FILENO);  // the profile logs every save
  PLAYER_PROFILE player(path, u"");
  for (int n = from;; ++n) {
    player.money = n;
    player.SetLevel(1 + (n / PLAYER_PROFILE::kLevels) % PLAYER_PROFILE::kPacks, 1 + n % PLAYER_PROFILE::kLevels,
                    1 + n % 3);
    if (!player.SaveToXML(nullptr)) _exit(3);
    if (write(pipeOut, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
  }
}

class SaveKill : public SaveFolder {};

TEST_F(SaveKill, EveryKilledSaveLeavesTheOldOrTheNewProgress) {
  fs::create_directories(folder);
  {
    PLAYER_PROFILE ann;
    ann.InitNewPlayer(u"Ann");
    ASSERT_TRUE(ann.SaveToXML(path.c_str()));
  }
  std::mt19937 random(kKillSeed);
  std::uniform_int_distribution<int> savesFirst(0, kMostSavesBeforeKill);
  std::uniform_int_distribution<long> delay(0, kLongestDelayNs);
  int money = 0;        // what the file held before the round
  int inSave = 0;       // rounds killed after at least one finished save
  int unchanged = 0;    // rounds whose file kept the last finished save
  for (int round = 0; round < kKills; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      saveForever(path, money + 1, pipeFds[1]);
    }
    close(pipeFds[1]);
    int finished = money;  // the last save the child reported whole
    int n = 0;
    for (int wanted = savesFirst(random); wanted > 0; --wanted) {
      ASSERT_EQ(read(pipeFds[0], &n, sizeof n), static_cast<ssize_t>(sizeof n)) << "round " << round << ": the child died";
      finished = n;
    }
    const timespec wait{0, delay(random)};
    nanosleep(&wait, nullptr);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child stopped by itself, status " << status;
    while (read(pipeFds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) finished = n;
    close(pipeFds[0]);
    if (finished > money) ++inSave;

    // The next start, as the game makes it: the file must parse and hold Ann.
    pugi::xml_document doc;
    const PLAYER_FILE_LOAD load = LoadPlayerDocument(path, doc);
    ASSERT_EQ(load.state, PLAYER_FILE_STATE::loaded)
        << "round " << round << ": " << load.result.description() << " after a kill";
    const PLAYER_PROFILE next(path, u"");
    ASSERT_EQ(next.name, u"Ann") << "round " << round;
    ASSERT_TRUE(next.money == finished || next.money == finished + 1)
        << "round " << round << ": the file holds save " << next.money << ", the last finished was " << finished;
    // The stars of the save it holds came with it.
    const int stars = 1 + next.money % 3;
    EXPECT_EQ(next.GetLevel(1 + (next.money / PLAYER_PROFILE::kLevels) % PLAYER_PROFILE::kPacks,
                            1 + next.money % PLAYER_PROFILE::kLevels),
              next.money == 0 ? -1 : stars)
        << "round " << round;
    if (next.money == finished) ++unchanged;
    money = next.money;
  }
  // Not a condition (the moments depend on the machine), but a run whose
  // kills all missed the saves would prove little: the tally shows it.
  std::cout << kKills << " kills: " << inSave << " after a finished save, " << unchanged
            << " left the last finished save, " << (kKills - unchanged) << " the save under way\n";
  RecordProperty("kills_after_a_save", inSave);

  // The next start clears the unfinished copies the kills left, and nothing else.
  writeFile(folder + "/player.xml.broken-20260101-120000", "<player");
  writeFile(folder + "/player.xml.backup", "mine");  // six letters, like a leftover
  writeFile(folder + "/player.xml.unfinished-mine", "mine");
  pugi::xml_document defaults;
  int pack = 0;
  delete CheckPlayer(path, &defaults, pack);
  EXPECT_EQ(folderItems(), (std::vector<std::string>{"player.xml", "player.xml.backup",
                                                     "player.xml.broken-20260101-120000", "player.xml.unfinished-mine"}));
}

}  // namespace
}  // namespace progress_test
