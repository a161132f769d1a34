/*
 * Drives one generation run. The constructor creates a writer for each expected pack. Run loads
 * the pack passwords and the string table, then calls the steps in a fixed order while the audio
 * step fills its own pack on a second thread. It writes the packs only when no error was recorded.
 * Steps share state through this object: Pack hands out writers, the Write helpers place plain
 * files, review sheets and icons, and write failures go to the diagnostics whose error count Run
 * returns.
 */
#include "datagen/Generator.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "datagen/ArtStep.h"
#include "datagen/AudioStep.h"
#include "datagen/ConfigStep.h"
#include "datagen/FileIO.h"
#include "datagen/FontStep.h"
#include "datagen/LevelStep.h"
#include "datagen/ScreenArtStep.h"
#include "datagen/TileStep.h"

namespace datagen {

Generator::Generator(GeneratorOptions opts) : options(std::move(opts)) {
  diag.SetQuiet(options.quiet);
  // Every expected pack exists from the start, so WritePacks also writes packs that no step
  // filled.
  for (const PackPasswords::Expected& e : PackPasswords::ExpectedPacks()) packs.emplace(e.name, PackWriter(e.name));
}

PackWriter& Generator::Pack(const std::string& name) {
  auto it = packs.find(name);
  // An unknown name is reported as an error but still gets a fresh writer, so the caller can carry
  // on; the recorded error then keeps Run from writing any pack.
  if (it == packs.end()) {
    diag.Error("generator", "no pack named " + name);
    it = packs.emplace(name, PackWriter(name)).first;
  }
  return it->second;
}

void Generator::WritePlain(const std::filesystem::path& relative, const std::string& bytes) {
  if (!WriteFile(options.out / relative, bytes)) diag.Error((options.out / relative).string(), "cannot write");
}

void Generator::WriteReview(const std::string& name, const std::string& bytes) {
  // Without a review folder the sheet is silently dropped, which is not an error.
  if (options.review.empty()) return;
  if (!WriteFile(options.review / name, bytes)) diag.Error((options.review / name).string(), "cannot write");
}

void Generator::WriteIcon(const std::string& name, const std::string& bytes) {
  if (options.icons.empty()) return;
  if (!WriteFile(options.icons / name, bytes)) diag.Error((options.icons / name).string(), "cannot write");
}

int Generator::Run() {
  // Zip entries carry DOS times in local time: pin the zone so every machine
  // writes the same bytes.
  setenv("TZ", "UTC", 1);
  // tzset makes the C library read the new TZ now, before any step formats times.
  tzset();
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&]() {
    return std::to_string(
               std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()) +
           " ms";
  };

  // Loaded before any step, since WritePack looks up each pack's password here.
  passwords.Load(options.data / "packs.xml", diag);
  ScreenArtStep screenArt(*this);
  if (options.artOnly) {
    screenArt.Build();
    screenArt.Reviews();
    diag.Note("screen art done at " + elapsed());
    return diag.Errors();
  }
  if (strings.Load(options.data / "text" / "strings.txt", diag))
    Pack("XML/config").Add("XML/config/strings.xml", strings.ToSpreadsheet());

  // Audio is the longest step and touches only its own pack: it runs beside
  // the drawing steps on the second core.
  PackWriter& audio = Pack("data/audio");
  // The audio writer is fetched on this thread before the thread starts, so the audio thread never
  // looks anything up in the pack map itself.
  std::thread audioThread([this, &audio]() { AudioStep(*this, audio).Build(); });

  ConfigStep(*this).Build();
  diag.Note("configuration done at " + elapsed());
  LevelStep(*this).Build();
  diag.Note("levels done at " + elapsed());
  TileStep(*this).Build();
  diag.Note("tile sets done at " + elapsed());
  FontStep(*this).Build();
  diag.Note("fonts done at " + elapsed());
  ArtStep(*this).Build();
  screenArt.Build();
  diag.Note("pictures done at " + elapsed());

  // Joined before CheckReferences and WritePacks, which both need the audio pack complete.
  audioThread.join();
  diag.Note("audio done at " + elapsed());

  ConfigStep(*this).CheckReferences();
  // Writing is all or nothing: a single error from any step means no pack is written.
  if (diag.Errors() == 0) WritePacks();
  // Thumbnails run only after the packs were written without error and a levels tool is set; the
  // note appears only when Thumbnails reports success.
  if (diag.Errors() == 0 && !options.levelsTool.empty() && screenArt.Thumbnails(options.levelsTool))
    diag.Note("level thumbnails done at " + elapsed());
  // Review sheets are written even when errors stopped the packs.
  screenArt.Reviews();
  diag.Note("finished at " + elapsed());
  return diag.Errors();
}

void Generator::WritePacks() {
  for (auto& [name, pack] : packs) WritePack(name);
}

bool Generator::WritePack(const std::string& name) {
  // Each pack is a file named after the last part of its name, in the
  // folder named by the rest ("data/tiles" -> Resources/data/tiles).
  const PackWriter& pack = Pack(name);
  if (!pack.Write(Resources() / name, passwords.Get(name), diag)) return false;
  std::size_t bytes = 0;
  // The sum counts entry sizes before packing; the division truncates, so a pack under 1024 bytes
  // reports 0 KiB.
  for (const auto& [entry, data] : pack.Entries()) bytes += data.size();
  diag.Note("pack " + name + ": " + std::to_string(pack.Entries().size()) + " entries, " + std::to_string(bytes / 1024) +
            " KiB before packing");
  return true;
}

}  // namespace datagen
