/*
 * Writes a LevelDesign as the game's level XML: a tiles element with one tile child per tile, a
 * suits element with one true attribute per suit, and up to two task elements. The text is built
 * by string concatenation, and names and suits are not escaped.
 */
#include "datagen/LevelXml.h"

#include <cstdio>

namespace datagen {

namespace {

std::string TimeValue(double seconds) {
  // The game reads minutes.seconds as a float and truncates; the trailing 1
  // keeps 2.30 from reading as 2:29.
  const int total = static_cast<int>(seconds);
  // Example: 150 s gives "2.301" and 360 s gives "6". Fractions of a second are dropped.
  const int m = total / 60, s = total % 60;
  char buf[32];
  if (s == 0)
    std::snprintf(buf, sizeof buf, "%d", m);
  else
    std::snprintf(buf, sizeof buf, "%d.%02d1", m, s);
  return buf;
}

std::string TaskXml(const char* element, const LevelTask& task) {
  // An empty task writes nothing, so the element is simply absent.
  if (task.type.empty()) return {};
  const std::string val = task.type == "time" ? TimeValue(task.value) : std::to_string(static_cast<long>(task.value));
  return std::string("<") + element + " type=\"" + task.type + "\" val=\"" + val + "\"/>\n";
}

}  // namespace

std::string LevelXml(const LevelDesign& level) {
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // targetmoves is always 0, and the pack number picks the background.
  x += "<tiles specsTotal=\"" + std::to_string(level.specials) + "\" targetmoves=\"0\" background=\"" +
       std::to_string(level.pack) + "\">\n";
  for (const LevelTile& t : level.tiles) {
    x += "\t<tile posx=\"" + std::to_string(t.posx) + "\" posy=\"" + std::to_string(t.posy) + "\" level=\"" +
         std::to_string(t.level) + "\" type=\"42\"";
    if (t.bonus) x += " isbonus=\"true\"";
    if (t.special) x += " isspecial=\"true\"";
    x += "/>\n";
  }
  x += "</tiles>\n<suits";
  for (const std::string& s : level.suits) x += " " + s + "=\"true\"";
  x += "/>\n";
  x += TaskXml("extratask1", level.task1);
  x += TaskXml("extratask2", level.task2);
  return x;
}

}  // namespace datagen
