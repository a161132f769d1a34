// Writes the seed corpora of the fuzz targets:
//   fuzz_seeds <seeds folder> <source folder>
// into one folder per target below the seeds folder. Where the game has
// real files they are the seeds: the configuration files, playlists and
// particle descriptions of data/, level files written from data/levels by
// the data generator's own level writer (and the board tests' level
// fixtures), sounds from the generator's own Ogg Vorbis writer, the input
// logs of the replay tests. The rest is made here the way the game makes it.
// Each target's first byte (where it has one) is described in its source.
//
// Pack seeds start with the mode byte of PackReaderFuzz.cpp (0 right
// password, 1 wrong password, 2 a file in a folder pack), then archive or
// file bytes: password zips, stored and deflated, a plain entry among
// encrypted ones, cut and size-lying archives. Spreadsheet seeds start with
// the column byte of SpreadsheetFuzz.cpp, then a workbook. GUI seeds start
// with the screen byte of GuiXmlFuzz.cpp, then a screen file; video seeds
// with the looping byte of VideoFuzz.cpp, then an Ogg file.
#include <zip.h>

#include <SDL.h>
#include <SDL_image.h>

#include "VideoFixture.h"
#include "datagen/Diagnostics.h"
#include "datagen/LevelParser.h"
#include "datagen/LevelXml.h"
#include "datagen/VorbisWriter.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Each target gets a folder of seed files, built by two writers: fSeed puts the target's first
// byte before the bytes, and fRaw writes the bytes as they are. Archives go through libzip, and
// pictures through SDL_image, into a scratch file that is read back and removed. Sounds come from
// the generator's Vorbis writer. main fills the folders in a fixed order and stops with 1 at the
// first group that yields nothing where something is needed. The password is the one the pack
// fuzzer opens archives with, so the encrypted seeds only decrypt when the mode byte says right
// password.
constexpr const char* kPassword = "fuzz-password";  // as in PackReaderFuzz.cpp

// One archive member. encrypt and compress default to true, so {"name", "data"} gives an
// encrypted, deflated entry; a third value of false gives a plain entry and a fourth of false a
// stored one.
struct Entry {
  std::string name;
  std::string data;
  bool encrypt = true;
  bool compress = true;
};

// Builds the archive in scratch, replacing any earlier file, and returns its bytes, or an empty
// string on any libzip failure, which every caller checks. A buffer source made with freep 0 does
// not take the data, so the entries must outlive zip_close, as they do here.
std::string fZip(const std::filesystem::path& scratch, const std::vector<Entry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(scratch.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return {};
  for (const Entry& e : entries) {
    zip_source_t* source = zip_source_buffer(archive, e.data.data(), e.data.size(), 0);
    const zip_int64_t index = zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_RAW);
    // A source that was not added still belongs to the caller, so it is freed here, and the
    // half-built archive is thrown away unwritten.
    if (index < 0) {
      zip_source_free(source);
      zip_discard(archive);
      return {};
    }
    // Compression and encryption are only recorded here and applied when zip_close writes the
    // file; their results are not checked.
    if (!e.compress) zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    if (e.encrypt) zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE, kPassword);
  }
  // The scratch file is only complete once zip_close succeeds, so it is read after this and not
  // before.
  if (zip_close(archive) != 0) return {};
  std::ifstream in(scratch, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes size into the uncompressed-size field of every local header (offset 22 after PK\3\4) and
// every central directory entry (offset 24 after PK\1\2). The value is little-endian: 0x7FFFFFF0
// becomes F0 FF FF 7F.
std::string fLyingSizes(std::string bytes, uint32_t size) {
  const char le[4] = {char(size), char(size >> 8), char(size >> 16), char(size >> 24)};
  for (size_t at = 0; (at = bytes.find("PK", at)) != std::string::npos; at += 2) {
    // 30 bytes is a local header's fixed part, so both writes (up to offset 27) stay inside the
    // string. A signature that happens to appear inside compressed data is patched too.
    if (at + 30 > bytes.size()) break;
    if (bytes.compare(at, 4, "PK\x03\x04", 4) == 0) std::memcpy(&bytes[at + 22], le, 4);
    if (bytes.compare(at, 4, "PK\x01\x02", 4) == 0) std::memcpy(&bytes[at + 24], le, 4);
  }
  return bytes;
}

// Truncates, so a second run replaces each seed instead of adding to it.
void fSeed(const std::filesystem::path& folder, const std::string& name, char mode, const std::string& bytes) {
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.put(mode);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

void fRaw(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string fReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A SpreadsheetML workbook with one worksheet, one table and one column; rows is inserted as it
// is.
std::string fWorkbook(const std::string& rows) {
  return "<?xml version=\"1.0\"?><Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
         "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"s\"><Table>"
         "<Column ss:Width=\"80\"/>" +
         rows + "</Table></Worksheet></Workbook>";
}

// The pack reader, the text table, the GUI loader and the video decoder.
int fEngineSeeds(const std::filesystem::path& seeds) {
  const std::filesystem::path packs = seeds / "fuzz_pack_reader", sheets = seeds / "fuzz_spreadsheet";
  std::filesystem::create_directories(packs);
  std::filesystem::create_directories(sheets);
  const std::filesystem::path scratch = packs / "scratch.zip";

  const std::string xml = "<mahjong_consts window_header=\"t\" FPS_LIMIT=\"60\"/>";
  // two holds two encrypted entries, the second stored; mixed has one unencrypted entry beside an
  // encrypted one; twins has a name with a space, a name that is its prefix, and an empty
  // directory entry.
  const std::string two = fZip(scratch, {{"XML/config/consts.xml", xml}, {"XML/config/b.xml", "<b><c/></b>", true, false}});
  const std::string mixed = fZip(scratch, {{"plain.xml", "<p/>", false}, {"shut.xml", "<s/>"}});
  const std::string twins = fZip(scratch, {{"a b.xml", "<x/>"}, {"a", "<y/>"}, {"dir/", ""}});
  // The scratch archive sits in the pack seeds' own folder, so it is removed before it could be
  // taken as a seed.
  std::filesystem::remove(scratch);
  if (two.empty() || mixed.empty() || twins.empty()) {
    std::fprintf(stderr, "fuzz_seeds: the zip library refused\n");
    return 1;
  }
  fSeed(packs, "zip_right_password", 0, two);
  fSeed(packs, "zip_wrong_password", 1, two);
  fSeed(packs, "zip_plain_entry", 0, mixed);
  fSeed(packs, "zip_odd_names", 0, twins);
  // Keeping the first two thirds drops the central directory, which libzip writes at the end.
  fSeed(packs, "zip_cut", 0, two.substr(0, two.size() * 2 / 3));
  fSeed(packs, "zip_lying_size", 0, fLyingSizes(two, 0x7FFFFFF0u));
  // A bare 22-byte end-of-directory record that claims no entries.
  fSeed(packs, "zip_empty", 0, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
  // Mode 2 hands the plain XML over as a file in a folder pack.
  fSeed(packs, "folder_xml", 2, xml);

  const std::string header = "<Row><Cell><Data>key</Data></Cell><Cell><Data>English</Data></Cell></Row>";
  // The second data row repeats the key a with another value.
  fSeed(sheets, "two_columns", 1 | (2 << 2),
        fWorkbook(header + "<Row><Cell><Data>a</Data></Cell><Cell><Data>A</Data></Cell></Row>"
                           "<Row><Cell><Data>a</Data></Cell><Cell><Data>again</Data></Cell></Row>"));
  // ss:Index jumps to the third column, leaving the second empty; then come a row of empty cells
  // and an empty row.
  fSeed(sheets, "index_and_gaps", 1 | (3 << 2),
        fWorkbook("<Row><Cell><Data>k</Data></Cell><Cell ss:Index=\"3\"><Data>v</Data></Cell></Row>"
                  "<Row><Cell/><Cell/></Row><Row/>"));
  fSeed(sheets, "default_columns", 0, fWorkbook(header));
  fSeed(sheets, "no_table", 0, "<Workbook><Worksheet/></Workbook>");

  const std::filesystem::path screens = seeds / "fuzz_gui_xml", videos = seeds / "fuzz_video";
  std::filesystem::create_directories(screens);
  std::filesystem::create_directories(videos);
  // Shared by every text widget below, so they all name the same font and texture files.
  const std::string font = "FONT=\"font.xml\" FONT_TEXTURE=\"back.png\" TEXTURE=\"back.png\"";
  fSeed(screens, "screen_tree", 2,
        "<s><x NAME=\"main\"><PANEL ID=\"1\" TEXTURE=\"back.png\" MOVABLE=\"true\"><POSITION>10 20</POSITION>"
        "<CONTEXT><BUTTON5 ID=\"2\" TEXTURE=\"back.png\" ENABLE=\"false\"><SCRIPTS><a EVENT=\"DOWN\">d</a>"
        "<a EVENT=\"UP\">u</a></SCRIPTS></BUTTON5><WLABEL ID=\"3\" " + font + " TEXT=\"%n%s\" FONT_COLOR=\"255 1 2 3\"/>"
        "</CONTEXT></PANEL><IMAGE ID=\"4\" TEXTURE=\"back.png\"><TRANSFORM>1 2 3 4 5 6 7 8 9 1 1 1</TRANSFORM>"
        "<SIZE>30 40</SIZE></IMAGE></x></s>");
  fSeed(screens, "text_widgets", 0,
        "<x><LINEBOX ID=\"1\" " + font + " MAXLEN=\"3\" TEXT=\"AA\" ALIGNMENT=\"RIGHT\" INPUT_AREA=\"1 2 3 4\" "
        "CARRY_BLINK_TIME=\"0\"/><LABEL ID=\"2\" " + font + " TEXT=\"%n\" FONT_COLOR=\"1 2\">"
        "<TRANSFORM>1 2</TRANSFORM></LABEL><LISTBOX ID=\"3\" PANEL_TEXTURE=\"back.png\" " + font +
        " ITEMS=\"a|b||c\" VISIBLE_COUNT=\"0\"/></x>");
  fSeed(screens, "value_widgets", 1,
        "<x><y><PROGRESS_BAR ID=\"1\" TEXTURE=\"back.png\"/><ANIMATION_BAR ID=\"2\" TEXTURE=\"back.png\" "
        "COLUMNS=\"0\" ROWS=\"-1\" FRAMES=\"0\"/><SLIDER12 ID=\"3\" TEXTURE=\"back.png\" START=\"0 0 100 0\" "
        "VALUE=\"50\"/><SLIDER13 ID=\"4\" TEXTURE=\"back.png\"/><CHECKBOX ID=\"5\" TEXTURE=\"back.png\"/>"
        "<BUTTON2 ID=\"6\" TEXTURE=\"back.png\"/></y></x>");
  const std::string clip = VIDEO_TEST::fTheora(16, 16, {{100, 90, 200}, {180, 160, 60}});
  const std::string odd = VIDEO_TEST::fTheora(20, 12, {{30, 128, 128}});
  // Either clip being empty stops the run before any video seed is written.
  if (clip.empty() || odd.empty()) {
    std::fprintf(stderr, "fuzz_seeds: the Theora encoder refused\n");
    return 1;
  }
  fSeed(videos, "two_frames", 0, clip);
  fSeed(videos, "two_frames_looping", 1, clip);
  fSeed(videos, "cropped_picture", 0, odd);
  // Half of the clip, so the stream ends in the middle of a page or packet.
  fSeed(videos, "cut", 1, clip.substr(0, clip.size() / 2));
  fSeed(videos, "audio_only", 0, VIDEO_TEST::fVorbisOnly());
  return 0;
}

// --- the save file --------------------------------------------------------------

// A player element as the profile writes it.
std::string fPlayer(const std::string& name, const std::string& numbers, const std::string& levels) {
  // name, numbers and levels go in unescaped, so a caller that wants markup characters in a name
  // must pass them already as entities, as two_players does.
  return "<player name=\"" + name + "\" totalscore=\"1520\" tileset=\"1\" money=\"340\" XP=\"37.5\" rank=\"2\" " +
         numbers +
         " custom_cursor=\"true\" full_screen=\"false\" sound_volume=\"0.7\" music_volume=\"0.25\" "
         "seen_start_comics=\"true\" DoTilesShadowing=\"false\" seen_end_comics=\"false\" tutorial_show=\"false\" "
         "lastlevel=\"4\" lastpack=\"2\" sessionscount=\"9\">\n"
         "\t<bonuses slot1=\"2\" slot2=\"1\" slot3=\"0\">\n"
         "\t\t<bonus name=\"allclickable\" id=\"1\" recover=\"12\" impr=\"1\" set=\"1\" />\n"
         "\t\t<bonus name=\"tosschips\" id=\"2\" recover=\"8\" impr=\"2\" set=\"1\" />\n"
         "\t\t<bonus name=\"deleteany\" id=\"3\" recover=\"0\" impr=\"0\" set=\"0\" />\n"
         "\t\t<bonus name=\"showspec\" id=\"4\" recover=\"0\" impr=\"0\" set=\"0\" />\n"
         "\t</bonuses>\n"
         "\t<abilities slot1=\"3\" slot2=\"0\" slot3=\"0\">\n"
         "\t\t<ability name=\"startmult\" id=\"1\" impr=\"0\" set=\"0\" />\n"
         "\t\t<ability name=\"xpmult\" id=\"2\" impr=\"2\" set=\"1\" />\n"
         "\t\t<ability name=\"fadeunable\" id=\"3\" impr=\"1\" set=\"1\" />\n"
         "\t\t<ability name=\"tip\" id=\"4\" impr=\"0\" set=\"0\" />\n"
         "\t</abilities>\n"
         "\t<trophies id3=\"\" id7=\"\" id26=\"\" />\n"
         "\t<packs id1=\"\" id2=\"\" />\n"
         "\t<levels " + levels + " />\n"
         "</player>\n";
}

// Each player element is appended after the whole default_player.xml text, so the seeds hold the
// defaults followed by one or more players.
void fSaveSeeds(const std::filesystem::path& folder, const std::filesystem::path& data) {
  const std::string defaults = fReadFile(data / "config/default_player.xml");
  const std::string numbers = "ability_slots=\"2\" bonus_slots=\"2\" totaltilesremoved=\"310\" totalbonusused=\"4\"";
  fSeed(folder, "default_player", 0, defaults);
  fSeed(folder, "one_player", 0, defaults + fPlayer("Ann", numbers, "lvl11=\"3\" lvl12=\"2\" lvl13=\"0\" lvl21=\"1\""));
  fSeed(folder, "two_players", 1,
        defaults + fPlayer("Ann", numbers, "lvl11=\"3\"") +
            fPlayer("Jos\xc3\xa9 &amp; &lt;Bo&gt;", numbers, "lvl11=\"1\" lvl120=\"3\" lvl620=\"2\""));
  // A lastplayer element comes first, then numbers outside what the profile writes: -1, INT_MAX,
  // an exponent, a hex form, a negative level score and a level 99.
  std::string odd = "<?xml version=\"1.0\"?>\n<lastplayer lpname=\"Z\" />\n" +
                    fPlayer("Z", "ability_slots=\"-1\" bonus_slots=\"2147483647\" totaltilesremoved=\"1e3\" totalbonusused=\"0x10\"",
                            "lvl11=\"-1\" lvl99=\"3\"");
  // XP="37.5" is 9 characters and fPlayer always writes it, so find cannot miss here; it becomes
  // 1e99, which overflows a float.
  odd.replace(odd.find("XP=\"37.5\""), 9, "XP=\"1e99\"");
  fSeed(folder, "odd_numbers", 0, odd);
}

// --- the input log ------------------------------------------------------------------

// Every log written out in the replay tests: a block from "ivory-input 1" on,
// as long as its lines look like log lines.
void fInputLogSeeds(const std::filesystem::path& folder, const std::filesystem::path& tests) {
  // Numbers the blocks across all scripts, so two blocks never get the same file name.
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tests)) {
    if (entry.path().extension() != ".sh") continue;
    std::istringstream in(fReadFile(entry.path()));
    std::string line, log;
    bool inside = false;
    while (std::getline(in, line)) {
      // A log line starts with "seed ", "rates ", "#" or a digit. The first other line after the
      // header ends the block, and that line is not part of it.
      const bool logLine = line.rfind("seed ", 0) == 0 || line.rfind("rates ", 0) == 0 || line.rfind("#", 0) == 0 ||
                           (!line.empty() && line[0] >= '0' && line[0] <= '9');
      if (line == "ivory-input 1") {
        inside = true;
        log = line + "\n";
      } else if (inside && logLine) {
        log += line + "\n";
      } else if (inside) {
        fRaw(folder, "replay_test_" + std::to_string(++count), log);
        inside = false;
      }
    }
    // A block still open at the end of a script is written as well.
    if (inside) fRaw(folder, "replay_test_" + std::to_string(++count), log);
  }
  // A hand-written log with every event kind, a seed at the top of the unsigned 32-bit range, a
  // negative and a large coordinate, and UTF-8 text.
  fRaw(folder, "every_event",
       "ivory-input 1\n# made by hand\nseed 4294967295\nrates 60 0\n0 move 512 384\n1 down left\n1 up left\n"
       "2 down right\n3 up middle\n5 key-down Escape\n6 key-up Return\n7 text Ann\n20 text \xc3\xa9\xe2\x82\xac\n"
       "30 focus-lost\n31 focus-gained\n40 move -5 100000\n50 close\n");
  // CRLF line ends, an empty line, and leading spaces and a tab before the frame number.
  fRaw(folder, "crlf", "ivory-input 1\r\nseed 1\r\nrates 1 1000\r\n\r\n  9\tmove 1 2 \r\n");
}

// --- the command line --------------------------------------------------------------------

void fCommandLineSeeds(const std::filesystem::path& folder) {
  // Valid runs, help, version and bad values, such as a negative seed and a shot without its
  // frame.
  const std::vector<std::vector<std::string>> lines = {
      {"--seed", "12345", "--fixed-step", "--shot", "120:a.png", "--shot=5:b.PNG", "--exit-after", "600"},
      {"--replay", "x.log", "--record=y.log", "--frame-times", "t.txt"},
      {"--level", "pk2lv7", "--autoplay", "level", "--fixed-step", "--autoplay-rate=30", "--autoplay-draw-every", "4"},
      {"--autoplay", "pack3", "--fixed-step", "--autoplay-name", "Robin", "--autoplay-shots", "/tmp/shots"},
      {"--help"},
      {"--version", "--seed"},
      {"--seed", "-1", "--shot", "x.png"},
  };
  int count = 0;
  for (const auto& words : lines) {
    std::string bytes;
    // Every word ends in a zero byte, the separator CommandLineFuzz splits at. Its word is then
    // empty at the end, so no empty last word is added.
    for (const std::string& word : words) bytes += word + std::string(1, '\0');
    fRaw(folder, "options_" + std::to_string(++count), bytes);
  }
}

// --- levels ----------------------------------------------------------------------------------

// The level file the generator writes for data/levels/pkP/lvNN.txt, after
// tiles.xml and a zero byte; the first level of each pack and a few more.
int fLevelSeeds(const std::filesystem::path& folder, const std::filesystem::path& data,
                const std::filesystem::path& tests) {
  const std::string tiles = fReadFile(data / "config/tiles.xml");
  int written = 0;
  for (int pack = 1; pack <= 6; ++pack) {
    for (int number : {1, 7, 20}) {
      char name[32];
      // For pack 3, level 7 this gives pk3/lv07.txt.
      std::snprintf(name, sizeof name, "pk%d/lv%02d.txt", pack, number);
      const std::string text = fReadFile(data / "levels" / name);
      datagen::LevelDesign level;
      datagen::Diagnostics diagnostics;
      diagnostics.SetQuiet(true);
      level.pack = pack;
      level.number = number;
      // A missing or unparsable level is skipped quietly (the diagnostics are silenced), so only
      // the count below shows that none could be read.
      if (text.empty() || !datagen::LevelParser::Parse(text, level, diagnostics)) continue;
      // The first byte is pack * 2 + number; for pack 3, level 7 that is 13. tiles.xml and the
      // level are split by one zero byte.
      fSeed(folder, "pk" + std::to_string(pack) + "lv" + std::to_string(number), char(pack * 2 + number),
            tiles + std::string(1, '\0') + datagen::LevelXml(level));
      ++written;
    }
  }
  for (const char* kind : {"clean", "faulty"}) {
    const std::filesystem::path fixtures = tests / "game/board/levels" / kind;
    // A missing fixture folder is no error; those seeds are simply left out.
    if (!std::filesystem::is_directory(fixtures)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(fixtures)) {
      if (entry.path().extension() != ".xml") continue;
      fSeed(folder, std::string(kind) + "_" + entry.path().stem().string(), 1,
            tiles + std::string(1, '\0') + fReadFile(entry.path()));
    }
  }
  // Counts generated levels only, not fixtures, so main's check fails when data/levels gave none,
  // even if fixtures were written.
  return written;
}

// --- pictures ---------------------------------------------------------------------------------

std::string fPicture(SDL_Surface* surface, bool jpeg) {
  // Takes ownership of surface and always frees it; null gives an empty string, which fImageSeeds
  // treats as failure.
  std::string out;
  if (surface == nullptr) return out;
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "kor_fuzz_seed_picture";
  // SDL_image reports success with 0; the JPEG is saved at quality 80.
  const int status = jpeg ? IMG_SaveJPG(surface, scratch.c_str(), 80) : IMG_SavePNG(surface, scratch.c_str());
  if (status == 0) out = fReadFile(scratch);
  std::filesystem::remove(scratch);
  SDL_FreeSurface(surface);
  return out;
}

// A gradient with a see-through corner in the given pixel format.
SDL_Surface* fGradient(int width, int height, Uint32 format) {
  // Red rises with x, green with y, blue stays 0x40, and the 2x2 top-left corner has alpha 0. For
  // width 24 and x = 12, red is 12 * 255 / 24 = 127.
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (argb == nullptr) return nullptr;
  for (int y = 0; y < height; ++y) {
    // Rows are reached through pitch, the row length in bytes SDL chose, not through width * 4.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < width; ++x) {
      const Uint32 alpha = (x < 2 && y < 2) ? 0 : 255;
      row[x] = (alpha << 24) | (Uint32(x * 255 / width) << 16) | (Uint32(y * 255 / height) << 8) | 0x40;
    }
  }
  if (format == SDL_PIXELFORMAT_ARGB8888) return argb;
  // The ARGB surface is freed whether or not conversion works; a failed conversion returns null.
  // RGB24 has no alpha, so the clear corner does not reach rgb.png or photo.jpg.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(argb, format, 0);
  SDL_FreeSurface(argb);
  return converted;
}

bool fImageSeeds(const std::filesystem::path& folder) {
  const std::string rgba = fPicture(fGradient(24, 16, SDL_PIXELFORMAT_ARGB8888), false);
  const std::string rgb = fPicture(fGradient(9, 5, SDL_PIXELFORMAT_RGB24), false);
  const std::string photo = fPicture(fGradient(32, 24, SDL_PIXELFORMAT_RGB24), true);
  // A 6x6 eight-bit paletted picture whose three colours are opaque, half see-through and fully
  // see-through.
  SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 6, 6, 8, SDL_PIXELFORMAT_INDEX8);
  if (indexed != nullptr) {
    const SDL_Color colours[3] = {{200, 10, 10, 255}, {10, 200, 10, 128}, {10, 10, 200, 0}};
    SDL_SetPaletteColors(indexed->format->palette, colours, 0, 3);
    // Every byte up to pitch * h, row padding included, gets index 0, 1 or 2 in turn.
    for (int i = 0; i < indexed->pitch * indexed->h; ++i) static_cast<Uint8*>(indexed->pixels)[i] = Uint8(i % 3);
  }
  const std::string palette = fPicture(indexed, false);
  // Any empty picture fails the group before a file is written, and main reports SDL's last error.
  if (rgba.empty() || rgb.empty() || photo.empty() || palette.empty()) return false;
  fRaw(folder, "rgba.png", rgba);
  fRaw(folder, "rgb.png", rgb);
  fRaw(folder, "palette.png", palette);
  fRaw(folder, "photo.jpg", photo);
  // Half of the PNG, cut inside its image data.
  fRaw(folder, "cut.png", rgba.substr(0, rgba.size() / 2));
  return true;
}

// --- sounds --------------------------------------------------------------------------------------

// A short tone as the generator encodes its effects and music.
std::string fTone(int channels, int rate, float seconds, int serial) {
  // rate * seconds frames of channels samples each; 22050 * 0.4 gives 8820 mono samples.
  std::vector<float> samples(size_t(float(rate) * seconds) * size_t(channels));
  for (size_t i = 0; i < samples.size(); ++i) {
    // The samples are interleaved, so every channel of a frame shares one time.
    const double t = double(i / size_t(channels)) / rate;
    // A 440 Hz sine at amplitude 0.3 that fades linearly to silence at the end.
    samples[i] = float(0.3 * std::sin(2.0 * 3.14159265 * 440.0 * t) * (1.0 - t / seconds));
  }
  return datagen::VorbisWriter::Encode(samples, channels, rate, 0.1f, serial);
}

bool fSoundSeeds(const std::filesystem::path& folder) {
  const std::string mono = fTone(1, 22050, 0.4f, 11);
  const std::string stereo = fTone(2, 44100, 0.6f, 12);
  if (mono.empty() || stereo.empty()) return false;
  // First byte as in SoundFuzz.cpp: bit 0 streamed, bits 1-2 buffers - 1, bit 3 looping.
  fSeed(folder, "effect_mono", 0, mono);
  fSeed(folder, "effect_stereo", 0, stereo);
  // 1 | (3 << 1) is 7: streamed, with four buffers.
  fSeed(folder, "stream_stereo", 1 | (3 << 1), stereo);
  // 9: streamed, looping, one buffer.
  fSeed(folder, "stream_looping", 1 | 8, mono);
  // 3: streamed, with two buffers, over half the stereo file.
  fSeed(folder, "stream_cut", 1 | (1 << 1), stereo.substr(0, stereo.size() / 2));
  return true;
}

// --- fonts ----------------------------------------------------------------------------------------

void fFontSeeds(const std::filesystem::path& folder) {
  // The layout the generator's font baker writes.
  std::string font =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n\t<info face=\"Serif.ttf\" size=\"24\"/>\n"
      "\t<common lineHeight=\"28\" base=\"22\" scaleW=\"512\" scaleH=\"512\" pages=\"1\"/>\n"
      "\t<pages><page id=\"0\" file=\"font.png\"/></pages>\n\t<chars count=\"8\">\n";
  // Glyphs for the characters BmFontFuzz lays out, among them '%', '9', 'A', 'g', '|' and 233 (é),
  // plus code 1. '!', '~', the line break and 0xFFFF have none.
  const int codes[8] = {1, 32, 37, 57, 65, 103, 124, 233};
  for (int i = 0; i < 8; ++i) {
    // Glyphs sit 20 pixels apart in one row, with yoffset cycling 0, 1, 2.
    font += "\t\t<char id=\"" + std::to_string(codes[i]) + "\" x=\"" + std::to_string(i * 20) +
            "\" y=\"0\" width=\"18\" height=\"26\" xoffset=\"0\" yoffset=\"" + std::to_string(i % 3) +
            "\" xadvance=\"16\" page=\"0\" chnl=\"15\"/>\n";
  }
  font += "\t</chars>\n</font>\n";
  // First byte as in BmFontFuzz.cpp: texture width (bits 0-1) and height (bits 2-3).
  fSeed(folder, "baked", 2 | (2 << 2), font);
  // 0 gives a texture of size 0 by 0.
  fSeed(folder, "no_texture", 0, font);
  // 5 gives 16x16, far smaller than the glyph rectangles reach.
  fSeed(folder, "small_texture", 1 | (1 << 2), font);
}

// --- configuration files ---------------------------------------------------------------------------

// First byte as in ConfigFuzz.cpp.
bool fConfigSeeds(const std::filesystem::path& folder, const std::filesystem::path& data) {
  // Each entry is the reader byte and the file's path below data/.
  const struct {
    char reader;
    const char* file;
  } files[] = {
      {0, "config/consts.xml"},          {1, "config/fx_params.xml"},       {2, "config/balance.xml"},
      {3, "config/trophies.xml"},        {4, "particles/end_fireworks.xml"}, {4, "particles/end_petals.xml"},
      {4, "particles/title_petals.xml"}, {4, "particles/title_sparkles.xml"}, {5, "config/default_player.xml"},
      {6, "music/music.xml"},            {7, "config/particles.xml"},
  };
  for (const auto& f : files) {
    const std::string bytes = fReadFile(data / f.file);
    // A missing or empty file fails the whole group; seeds written before it stay.
    if (bytes.empty()) {
      std::fprintf(stderr, "fuzz_seeds: %s is missing\n", (data / f.file).c_str());
      return false;
    }
    std::string name = f.file;
    // Slashes become underscores, so config/consts.xml is saved as config_consts.xml.
    for (char& c : name) c = c == '/' ? '_' : c;
    fSeed(folder, name, f.reader, bytes);
  }
  // Values at the ends of the int range, as a damaged file may hold them.
  fSeed(folder, "balance_extremes", 2,
        "<multiplier multi_bonus=\"2147483647\" multi_pair=\"-2147483648\" multi_incr_ap=\"99999999999\" "
        "multi_time_decr=\"-1\"/><packs><pack id=\"1\" score_pair=\"2147483647\" xp1=\"-2147483648\"/></packs>");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds <seeds folder> <source folder>\n");
    return 2;
  }
  const std::filesystem::path seeds = argv[1], source = argv[2];
  const std::filesystem::path data = source / "data", tests = source / "tests";
  // The engine seeds come first, and their status (1 on failure) is main's result.
  if (const int status = fEngineSeeds(seeds); status != 0) return status;
  // fSeed and fRaw do not create folders, and a stream that cannot open fails silently, so every
  // folder is made before its writer runs.
  for (const char* target : {"fuzz_player_save", "fuzz_input_log", "fuzz_command_line", "fuzz_level", "fuzz_image",
                             "fuzz_sound", "fuzz_bmfont", "fuzz_config"})
    std::filesystem::create_directories(seeds / target);
  fSaveSeeds(seeds / "fuzz_player_save", data);
  fInputLogSeeds(seeds / "fuzz_input_log", tests);
  fCommandLineSeeds(seeds / "fuzz_command_line");
  // Levels, pictures, sounds and configuration files stop the run when they yield nothing; the
  // save, log, command line and font seeds cannot fail here.
  if (fLevelSeeds(seeds / "fuzz_level", data, tests) == 0) {
    std::fprintf(stderr, "fuzz_seeds: no level of %s could be read\n", (data / "levels").c_str());
    return 1;
  }
  if (!fImageSeeds(seeds / "fuzz_image")) {
    std::fprintf(stderr, "fuzz_seeds: the image library refused: %s\n", SDL_GetError());
    return 1;
  }
  if (!fSoundSeeds(seeds / "fuzz_sound")) {
    std::fprintf(stderr, "fuzz_seeds: the Vorbis encoder refused\n");
    return 1;
  }
  fFontSeeds(seeds / "fuzz_bmfont");
  return fConfigSeeds(seeds / "fuzz_config", data) ? 0 : 1;
}
