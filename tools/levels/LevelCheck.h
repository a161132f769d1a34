#pragma once
// `ivory-levels check`: loads each level with the game's loader, deals it
// from several generator states and plays every deal back. A path is a level
// file, a folder of them, a zip pack ("…/Resources/XML/levels") or the
// game's Resources folder; packs are read through the game's resource
// loader with the game's pack passwords.
#include <cstdio>
#include <string>
#include <vector>

struct LEVEL_CHECK_OPTIONS {
  int seeds = 20;                    // generator states 0 .. seeds-1; default 20
  std::string tilesFile;             // tiles.xml for the geometry; default: the packs' own, else 48 x 64 tiles
  std::vector<std::string> paths;    // level files, folders, packs, Resources folders; default empty
  std::string curveFile;             // target difficulty curve the levels must meet; default none
  bool fingerprints = false;         // also print one hash per level over all its deals; default off
};

// Writes one line per level and a summary to `out`; answers the exit status:
// 0 when every level deals cleanly (and, with a curve, every level and pack
// lies within its bounds), 1 otherwise (also when a pack does not open), 2
// when nothing was checked or the curve cannot be read.
int fCheckLevels(const LEVEL_CHECK_OPTIONS& options, FILE* out);

// The level files named by the paths: files as given, folders searched for
// "pk<P>lv<L>.xml", in name order.
std::vector<std::string> fLevelFiles(const std::vector<std::string>& paths, FILE* out);

// The tile-set geometry from a tiles.xml file, or the shipped default
// (48 x 64 tiles, layer shift 5, 10 x 18 board) when the name is empty.
bool fSetCheckGeometry(const std::string& tilesFile, FILE* out);
