/*
 * Reads one tile set's look from a key-value file into the TileStyle fields. Every field is
 * assigned even when some keys report errors. The result is true only if the file loaded and no
 * new error was recorded while reading.
 */
#include "datagen/TileStyle.h"

#include "datagen/KeyValues.h"

namespace datagen {

bool TileStyle::Load(const std::filesystem::path& file, Diagnostics& diag) {
  KeyValues kv;
  if (!kv.Load(file, diag)) return false;
  // Only errors added during this load count, so errors from earlier files do not fail this style.
  const int before = diag.Errors();
  // Without a title key, the file's stem is used, for example "tileset1" for tileset1.txt.
  title = kv.Text("title", file.stem().string());
  finish = kv.Text("finish", "flat");
  // An unknown finish is reported but still kept in the field.
  if (finish != "flat" && finish != "carved" && finish != "raised")
    diag.Error(file.string(), "finish must be flat, carved or raised");
  cjkFont = kv.Text("cjk_font", "WenQuanYi Zen Hei");
  latinFont = kv.Text("latin_font", "DejaVu Sans Bold");
  bodyTop = kv.Colour("body_top", diag);
  bodyTopShade = kv.Colour("body_top_shade", diag);
  bodySide = kv.Colour("body_side", diag);
  bodySideShade = kv.Colour("body_side_shade", diag);
  outline = kv.Colour("outline", diag);
  ink = kv.Colour("ink", diag);
  red = kv.Colour("red", diag);
  green = kv.Colour("green", diag);
  blue = kv.Colour("blue", diag);
  accent = kv.Colour("accent", diag);
  pink = kv.Colour("pink", diag);
  gold = kv.Colour("gold", diag);
  bonusTop = kv.Colour("bonus_top", diag);
  bonusTopShade = kv.Colour("bonus_top_shade", diag);
  bonusSide = kv.Colour("bonus_side", diag);
  bonusMark = kv.Colour("bonus_mark", diag);
  specialTop = kv.Colour("special_top", diag);
  specialTopShade = kv.Colour("special_top_shade", diag);
  specialSide = kv.Colour("special_side", diag);
  specialMark = kv.Colour("special_mark", diag);
  shadow = kv.Colour("shadow", diag);
  // finish_colour is only read when the key is present. Otherwise it falls back to
  // half-transparent black, unlike the other colours, which are always read through kv.Colour.
  finishColour = kv.Has("finish_colour") ? kv.Colour("finish_colour", diag) : Rgba{0, 0, 0, 0.5};
  radius = kv.Number("radius", 5);
  // Only the exact text "yes" turns the frame on. Any other value, or none, leaves it off.
  faceFrame = kv.Text("face_frame", "no") == "yes";
  return diag.Errors() == before;
}

}  // namespace datagen
