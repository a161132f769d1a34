#pragma once
// The save file player.xml: where it lives, and reading and writing it so
// that no player's progress is ever lost.
//  - A save replaces the file whole: the document goes to a temporary file
//    beside it, is flushed and renamed over the old one.
//  - A file that exists but cannot be parsed is renamed aside with a time
//    stamp before anything is written at its path; if it cannot be moved,
//    nothing is written there at all.
// The player list and deletion screens edit the file through these too.
#include <cstddef>
#include <cstdint>
#include <string>

#include <pugixml.hpp>

// Where the file is found after a load.
enum class PLAYER_FILE_STATE {
  missing,    // nothing at the path
  loaded,     // parsed; the document holds it
  empty,      // a file without any element (cut short before it was written)
  set_aside,  // could not be parsed and was renamed aside; the path is free now
  unusable,   // could not be read (kept as it is), or could not be parsed and could not
              // be moved: never write there
};

struct PLAYER_FILE_LOAD {
  PLAYER_FILE_STATE state = PLAYER_FILE_STATE::missing;  // default missing
  pugi::xml_parse_result result;                         // the parser's answer; default "no error"
  std::string setAsidePath;                              // where a broken file went; default empty
  bool tooLarge = false;  // unusable because larger than kMaxPlayerFileBytes (kept, not read); default false
};

// A save file of many players is a few hundred KiB; one past this is not
// read (it is kept as it is, and nothing is written over it).
constexpr uint64_t kMaxPlayerFileBytes = 8u * 1024u * 1024u;
// Longest name shown or compared, in UTF-16 units, as typed names are capped.
constexpr size_t kPlayerNameCap = 24;

// A name as the file stores it (any bytes) as the game shows and compares
// it: bytes that are not UTF-8 become U+FFFD, and the name is cut to
// kPlayerNameCap units. The stored bytes stay what identifies the player.
std::u16string ShownPlayerName(const std::string& stored);

// The documents folder + "/Quillbeam/Frostpeak Tiles/player.xml"; empty
// when the system names no documents folder.
std::string PlayerSavePath();

// Loads the file at path into doc (default parse options). Anything but a
// fully parsed document leaves doc empty. Only a regular file of at most
// kMaxPlayerFileBytes is read; anything else at the path is unusable and
// left alone. Only a file that was read whole and does not parse is moved
// aside. While the file is unchanged since the last load or save, the
// document of then is copied instead of reading the file again.
PLAYER_FILE_LOAD LoadPlayerDocument(const std::string& path, pugi::xml_document& doc);

// The next load reads the file again.
void ForgetPlayerDocument();

// Writes doc with tab indentation, an XML declaration and no byte-order
// mark, replacing the file at path atomically (a symbolic link at path is
// kept: its target is replaced). The folder must exist.
bool SavePlayerDocument(const pugi::xml_document& doc, const std::string& path);

// The tables of the default player file (every top-level element but the
// players: lastplayer, ranks, packs), kept from the document start-up made
// the save file from; null forgets them.
void SetDefaultPlayerTables(const pugi::xml_document* defaults);
// Appends to doc each of those tables it lacks, so that a save with no file
// to start from (missing, or just moved aside), or over a file an earlier
// such save left without them, still writes the whole structure.
void AddDefaultPlayerTables(pugi::xml_document& doc);
