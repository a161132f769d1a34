/*
 * Fills the style from a key-value file kept in texts: every palette entry and each room's four
 * colours are read as colours, while line weights and font families keep their current values as
 * defaults when a key is absent. The room colours come from prefixed keys (room1. to room6.,
 * garden.). Load succeeds only if the reads and the check for positive line weights add no error
 * to diag.
 */
#include "datagen/ArtStyle.h"

#include <cstdio>

namespace datagen {

bool ArtStyle::Load(const std::filesystem::path& file, Diagnostics& diag) {
  if (!texts.Load(file, diag)) return false;
  // Errors added before this call are not counted: the result compares the count at the end with
  // this one.
  const int before = diag.Errors();
  const KeyValues& kv = texts;
  lacquer = kv.Colour("lacquer", diag);
  lacquerLight = kv.Colour("lacquer_light", diag);
  lacquerDark = kv.Colour("lacquer_dark", diag);
  jade = kv.Colour("jade", diag);
  gold = kv.Colour("gold", diag);
  goldLight = kv.Colour("gold_light", diag);
  goldDark = kv.Colour("gold_dark", diag);
  ivory = kv.Colour("ivory", diag);
  ivoryShade = kv.Colour("ivory_shade", diag);
  ink = kv.Colour("ink", diag);
  inkSoft = kv.Colour("ink_soft", diag);
  cinnabar = kv.Colour("cinnabar", diag);
  cinnabarDark = kv.Colour("cinnabar_dark", diag);
  wood = kv.Colour("wood", diag);
  woodDark = kv.Colour("wood_dark", diag);
  stone = kv.Colour("stone", diag);
  grey = kv.Colour("grey", diag);
  greyDark = kv.Colour("grey_dark", diag);
  night = kv.Colour("night", diag);
  glow = kv.Colour("glow", diag);
  trim = kv.Number("trim", 2);
  outline = kv.Number("outline", 1.5);
  symbol = kv.Number("symbol", 4);
  serif = kv.Text("serif", serif);
  sans = kv.Text("sans", sans);
  logoFont = kv.Text("logo_font", logoFont);
  labelFont = kv.Text("label_font", labelFont);
  // Index i holds the keys "room<i+1>." plus sky, water, accent and post, so rooms[0] reads
  // room1.sky and so on.
  for (int i = 0; i < 6; ++i) {
    const std::string p = "room" + std::to_string(i + 1) + ".";
    rooms[i] = {kv.Colour(p + "sky", diag), kv.Colour(p + "water", diag), kv.Colour(p + "accent", diag),
                kv.Colour(p + "post", diag)};
  }
  // The garden has no post key; its post colour is the lacquer just read.
  garden = {kv.Colour("garden.sky", diag), kv.Colour("garden.water", diag), kv.Colour("garden.accent", diag),
            lacquer};
  if (trim <= 0 || outline <= 0 || symbol <= 0) diag.Error(file.string(), "line weights must be positive");
  return diag.Errors() == before;
}

// %.0f rounds the size, so 44.4 px gives the family followed by " 44px".
std::string ArtStyle::Font(const std::string& family, double px) const {
  char size[32];
  std::snprintf(size, sizeof size, " %.0fpx", px);
  return family + size;
}

}  // namespace datagen
