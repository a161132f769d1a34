#pragma once
// One run of the data generator: reads data/, fills the nine packs, writes
// them with the plain files into the game directory, and optionally writes
// review sheets (contact sheets of the art) into a review folder.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datagen/BoardPicture.h"
#include "datagen/Diagnostics.h"
#include "datagen/PackPasswords.h"
#include "datagen/PackWriter.h"
#include "datagen/StringTable.h"

namespace datagen {

struct GeneratorOptions {
  std::filesystem::path data;    // the sources (data/); default empty
  std::filesystem::path out;     // the game directory: gets play.url and Resources/; default empty
  std::filesystem::path review;  // contact sheets; empty = none; default empty
  std::filesystem::path icons;   // the desktop icon as SIZE.png at the icon theme's sizes; empty = none; default empty
  double musicSeconds = 0;       // > 0 cuts every music track to this length (quick test runs); default 0
  bool quiet = false;            // no progress notes; default false
  bool artOnly = false;          // draw only the screen art and its review sheets, write no packs; default false
  std::filesystem::path levelsTool;  // ivory-levels, which draws the level thumbnails; empty = none; default empty
  std::string exitUrl;           // the link play.url carries: http or https, or empty for none; default empty
};

// A dealt level kept for the review sheets.
struct LevelPreview {
  std::string name;              // "pk1lv1"; default empty
  std::vector<BoardTile> tiles;  // with faces from a deal; default empty
};

class Generator {
 public:
  explicit Generator(GeneratorOptions options);

  // Runs every step; answers the number of errors (0 = everything written).
  int Run();

  const GeneratorOptions& Options() const { return options; }
  Diagnostics& Diag() { return diag; }
  PackWriter& Pack(const std::string& name);
  const StringTable& Strings() const { return strings; }
  std::filesystem::path Resources() const { return options.out / "Resources"; }
  std::vector<LevelPreview>& Previews() { return previews; }
  // Writes a plain file below the game directory.
  void WritePlain(const std::filesystem::path& relative, const std::string& bytes);
  // Writes one pack into Resources again (after a late addition).
  bool WritePack(const std::string& name);
  // Writes a review sheet (ignored without a review folder).
  void WriteReview(const std::string& name, const std::string& bytes);
  // Writes one size of the desktop icon (ignored without an icons folder).
  void WriteIcon(const std::string& name, const std::string& bytes);

 private:
  void WritePacks();

  GeneratorOptions options;                  // default: see GeneratorOptions
  Diagnostics diag;                          // default empty
  PackPasswords passwords;                   // default empty
  StringTable strings;                       // default empty
  std::map<std::string, PackWriter> packs;   // the nine packs by name; default all nine, empty
  std::vector<LevelPreview> previews;        // dealt levels for review; default empty
};

}  // namespace datagen
