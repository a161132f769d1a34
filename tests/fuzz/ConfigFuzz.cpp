// The game's configuration files on arbitrary documents; the first byte
// picks which reader gets the rest:
//   0 consts.xml        the game constants
//   1 fx_params.xml     effect timings, as the constants and the board read them
//   2 balance.xml       scores and the multiplier, read for every pack's board
//   3 trophies.xml      each trophy card built from it
//   4 particles         a particle description, emitted and run for a second
//   5 default_player    the save file made from it, a first player, the ranks and packs
//   6 music.xml         the playlist, read by the music player from a folder pack
//   7 particles.xml     the list of particle systems, each entry started where it says
// Everything is read through the same calls the game makes; pictures and
// sounds named in the files are not there (no renderer, no sound device),
// as on a machine without them.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzWorkspace.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "particles/KC_PARTICLE_SYSTEM_EX.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/PackProgress.h"
#include "progress/PlayerSetup.h"
#include "progress/RankLadder.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "service/KC_GAME.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/TROPHY.h"
#include "sound/MAHJONG_MUSIC.h"

namespace {

constexpr int kReaders = 8;

// A description of the shape the shipped ones have, for the list's entries.
constexpr const char* kListedDescription =
    "<particles texture=\"data/particles/petal.png\" maxCount=\"40\" frequency=\"12\" area=\"300 40\" "
    "gravity=\"0 20\" spreadAngle=\"0.6\"><lifetime>3</lifetime><velocity>0 40</velocity>"
    "<startSize>16</startSize><endSize>8</endSize><startColor>ffffffff</startColor>"
    "<endColor>00ffffff</endColor></particles>";

void fParticles(const pugi::xml_node& description, float x, float y) {
  KC_PARTICLE_SYSTEM_EX system(nullptr);
  if (!fLoadParticleSystem(&system, description)) return;
  system.fSetAreaPos(x, y);
  system.fStartEmission();
  KOR::sfDt = 1.0f / 30.0f;
  for (int i = 0; i < 30; ++i) system.fUpdate();
  system.fShoot(3);
  system.fRender();
  KOR::sfDt = 0.0f;
}

void fDefaultPlayer(const pugi::xml_document& defaults) {
  const std::string folder = FUZZ::fGameDirectory() + "save";
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/player.xml";
  int pack = 0;
  PLAYER_PROFILE* player = CheckPlayer(path, &defaults, pack);
  AddNewPlayer(*player, u"Ann", path);
  const RankLadder ladder = fLadderOfSaveFile(path);
  int required[RankLadder::kPacks] = {};
  const bool locked[RankLadder::kPacks] = {false, true, true, true, true, true};
  const bool opening[RankLadder::kPacks] = {};
  for (int p = 0; p < RankLadder::kPacks; ++p)
    required[p] = ladder.packs[p].requiredXp;
  for (int xp : {-1, 0, 40, 100000}) {
    ladder.CurrentTitle(xp);
    ladder.NextXp(xp);
    ladder.BarShare(xp);
    fPackToOpen(*player, required, locked, opening, xp);
  }
  delete player;
}

// Reached through the game service, as the music player reads its playlist.
void fMusic(const uint8_t* data, size_t size) {
  FUZZ::fWriteFile(FUZZ::fResourceDirectory() + "data/audio/music.xml", data, size);
  KOR::KC_RESOURCE_LOADER loader;
  KOR::kcRESOUCES = &loader;
  {
    MAHJONG_MUSIC music("music.xml");
    music.Start();
    music.Update();
    music.Pause();
    music.Stop();
  }
  loader.fClear();
  KOR::kcRESOUCES = nullptr;
}

// As the title and the closing comic start their systems: each entry's
// description (here always the same one) placed where the entry says.
void fParticleList(const pugi::xml_document& list) {
  pugi::xml_document description;
  description.load_string(kListedDescription);
  for (const char* group : {"TITLE_PARTICLES", "END_COMICS_PARTICLES"}) {
    int systems = 0;
    for (pugi::xml_node entry : list.first_child().child(group).children()) {
      if (++systems > 4) break;
      if (*entry.attribute("file").as_string() == '\0') continue;
      fParticles(description.child("particles"), entry.attribute("x").as_float(), entry.attribute("y").as_float());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FUZZ::fStartWorkspace();
  std::filesystem::create_directories(FUZZ::fResourceDirectory() + "data/audio");
  KOR::kcGAME = KOR::KC_GAME::fGetGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int reader = data[0] % kReaders;
  pugi::xml_document document;
  document.load_buffer(data + 1, size - 1);
  KOR::KC_RANDOM random(7);
  KOR::kcRANDOM = &random;
  switch (reader) {
    case 0: {
      MAHJONG_CONSTS consts(nullptr, FUZZ::fGameDirectory());
      consts.fReadConsts(&document);
      break;
    }
    case 1: {
      MAHJONG_CONSTS consts(nullptr, FUZZ::fGameDirectory());
      consts.fReadEffects(&document);
      MAHJONG_LAYOUT board;
      board.SetUpEffects(&document);
      break;
    }
    case 2:
      for (int pack = 1; pack <= 6; ++pack) {
        MAHJONG_LAYOUT board;
        board.packNumber = pack;
        board.ReadBalanceSetups(&document);
        board.MultiplierPercent();
      }
      break;
    case 3:
      for (int number : {1, 13, 26, -5, 0, 27}) TROPHY card(number, &document);
      break;
    case 4:
      fParticles(document.child("particles"), 512.0f, 384.0f);
      break;
    case 5:
      fDefaultPlayer(document);
      break;
    case 6:
      fMusic(data + 1, size - 1);
      break;
    default:
      fParticleList(document);
      break;
  }
  KOR::kcRANDOM = nullptr;
  return 0;
}
