/*
 * Draws every screen picture into the art book from the style file, then, once packs exist,
 * fetches level thumbnails from an external level tool and composes review sheets. Build must run
 * first: it loads the style, makes the shared kit and sets ready, which gates the other two calls.
 * Thumbnails spawns the tool into a temporary folder, reads 6 × 20 PNGs back into data/surfaces
 * and rewrites that pack. Reviews runs only when a review destination is set.
 */
#include "datagen/ScreenArtStep.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "datagen/ButtonArt.h"
#include "datagen/FileIO.h"
#include "datagen/ComicArt.h"
#include "datagen/HudArt.h"
#include "datagen/MenuArt.h"
#include "datagen/RoomArt.h"
#include "datagen/ScreenReview.h"
#include "datagen/TrophyArt.h"

namespace datagen {

void ScreenArtStep::Build() {
  // On a style failure ready stays false, so Thumbnails and Reviews do nothing.
  if (!style.Load(gen.Options().data / "art" / "style.txt", gen.Diag())) return;
  kit = std::make_unique<ArtKit>(style);
  ready = true;
  // Each drawer shares the one kit and adds its pictures to the same book.
  ButtonArt(book, *kit).Build();
  MenuArt(book, *kit).Build();
  RoomArt(book, *kit).Build();
  HudArt(book, *kit).Build();
  TrophyArt(book, *kit).Build();
  ComicArt(book, *kit).Build();
}

bool ScreenArtStep::Thumbnails(const std::filesystem::path& levelsTool) {
  if (!ready) return false;
  Diagnostics& diag = gen.Diag();
  // The level tool reads the packs just written and draws every level with
  // the game's own board drawing into a folder of our own.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ivory-thumbs-" + std::to_string(::getpid()));
  std::error_code error;
  // Clears leftovers from an earlier run; errors are ignored through the error_code.
  std::filesystem::remove_all(folder, error);
  char felt[8];
  // Each lacquer channel from 0-1 scaled to a byte in hex: r 1.0 gives FF. Six digits plus the
  // terminator need 7 of the 8 bytes.
  std::snprintf(felt, sizeof felt, "%02X%02X%02X", static_cast<unsigned>(std::lround(style.lacquer.r * 255)),
                static_cast<unsigned>(std::lround(style.lacquer.g * 255)),
                static_cast<unsigned>(std::lround(style.lacquer.b * 255)));
  const std::vector<std::string> args = {levelsTool.string(), "thumbs",      "--seed", "1",           "--size",
                                         "128x96",            "--felt",      felt,     "--resources", gen.Resources().string(),
                                         "--out",             folder.string()};
  std::vector<char*> argv;
  // The pointers stay valid because args outlives the spawn and the wait.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  int status = -1;
  // A spawn failure, a wait on the wrong child, an abnormal end or a non-zero exit all count as
  // failure, and the folder is removed on that path too.
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 || waitpid(child, &status, 0) != child ||
      !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    diag.Error(levelsTool.string(), "could not draw the level thumbnails");
    std::filesystem::remove_all(folder, error);
    return false;
  }
  int missing = 0;
  for (int pack = 1; pack <= 6; ++pack)
    for (int level = 1; level <= 20; ++level) {
      const std::string tail = std::to_string(pack) + "/" + std::to_string(level) + ".png";
      std::string png;
      // Unreadable files and pictures AddPng rejects both count as missing.
      if (!ReadFile(folder / tail, png) || !book.AddPng("data/surfaces/bgnd/Levels/" + tail, png)) ++missing;
    }
  std::filesystem::remove_all(folder, error);
  if (missing) {
    diag.Error(levelsTool.string(), std::to_string(missing) + " level thumbnails missing");
    return false;
  }
  // The result is whether the pack write succeeded.
  return gen.WritePack("data/surfaces");
}

void ScreenArtStep::Reviews() {
  if (!ready || gen.Options().review.empty()) return;
  ScreenReview(book, style).Build();
}

}  // namespace datagen
