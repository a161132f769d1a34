// Writes the seed corpora of the fuzz targets:
//   fuzz_seeds <pack reader folder> <spreadsheet folder> [<gui xml folder> <video folder>]
// Pack seeds start with the mode byte of PackReaderFuzz.cpp (0 right
// password, 1 wrong password, 2 a file in a folder pack), then archive or
// file bytes: password zips, stored and deflated, a plain entry among
// encrypted ones, cut and size-lying archives. Spreadsheet seeds start with
// the column byte of SpreadsheetFuzz.cpp, then a workbook. GUI seeds start
// with the screen byte of GuiXmlFuzz.cpp, then a screen file; video seeds
// with the looping byte of VideoFuzz.cpp, then an Ogg file.
#include <zip.h>

#include "VideoFixture.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kPassword = "fuzz-password";  // as in PackReaderFuzz.cpp

struct Entry {
  std::string name;
  std::string data;
  bool encrypt = true;
  bool compress = true;
};

std::string fZip(const std::filesystem::path& scratch, const std::vector<Entry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(scratch.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return {};
  for (const Entry& e : entries) {
    zip_source_t* source = zip_source_buffer(archive, e.data.data(), e.data.size(), 0);
    const zip_int64_t index = zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_RAW);
    if (index < 0) {
      zip_source_free(source);
      zip_discard(archive);
      return {};
    }
    if (!e.compress) zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    if (e.encrypt) zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE, kPassword);
  }
  if (zip_close(archive) != 0) return {};
  std::ifstream in(scratch, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string fLyingSizes(std::string bytes, uint32_t size) {
  const char le[4] = {char(size), char(size >> 8), char(size >> 16), char(size >> 24)};
  for (size_t at = 0; (at = bytes.find("PK", at)) != std::string::npos; at += 2) {
    if (at + 30 > bytes.size()) break;
    if (bytes.compare(at, 4, "PK\x03\x04", 4) == 0) std::memcpy(&bytes[at + 22], le, 4);
    if (bytes.compare(at, 4, "PK\x01\x02", 4) == 0) std::memcpy(&bytes[at + 24], le, 4);
  }
  return bytes;
}

void fSeed(const std::filesystem::path& folder, const std::string& name, char mode, const std::string& bytes) {
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.put(mode);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string fWorkbook(const std::string& rows) {
  return "<?xml version=\"1.0\"?><Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
         "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"s\"><Table>"
         "<Column ss:Width=\"80\"/>" +
         rows + "</Table></Worksheet></Workbook>";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: fuzz_seeds <pack reader folder> <spreadsheet folder> [<gui xml folder> <video folder>]\n");
    return 2;
  }
  const std::filesystem::path packs = argv[1], sheets = argv[2];
  std::filesystem::create_directories(packs);
  std::filesystem::create_directories(sheets);
  const std::filesystem::path scratch = packs / "scratch.zip";

  const std::string xml = "<mahjong_consts window_header=\"t\" FPS_LIMIT=\"60\"/>";
  const std::string two = fZip(scratch, {{"XML/config/consts.xml", xml}, {"XML/config/b.xml", "<b><c/></b>", true, false}});
  const std::string mixed = fZip(scratch, {{"plain.xml", "<p/>", false}, {"shut.xml", "<s/>"}});
  const std::string twins = fZip(scratch, {{"a b.xml", "<x/>"}, {"a", "<y/>"}, {"dir/", ""}});
  std::filesystem::remove(scratch);
  if (two.empty() || mixed.empty() || twins.empty()) {
    std::fprintf(stderr, "fuzz_seeds: the zip library refused\n");
    return 1;
  }
  fSeed(packs, "zip_right_password", 0, two);
  fSeed(packs, "zip_wrong_password", 1, two);
  fSeed(packs, "zip_plain_entry", 0, mixed);
  fSeed(packs, "zip_odd_names", 0, twins);
  fSeed(packs, "zip_cut", 0, two.substr(0, two.size() * 2 / 3));
  fSeed(packs, "zip_lying_size", 0, fLyingSizes(two, 0x7FFFFFF0u));
  fSeed(packs, "zip_empty", 0, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
  fSeed(packs, "folder_xml", 2, xml);

  const std::string header = "<Row><Cell><Data>key</Data></Cell><Cell><Data>English</Data></Cell></Row>";
  fSeed(sheets, "two_columns", 1 | (2 << 2),
        fWorkbook(header + "<Row><Cell><Data>a</Data></Cell><Cell><Data>A</Data></Cell></Row>"
                           "<Row><Cell><Data>a</Data></Cell><Cell><Data>again</Data></Cell></Row>"));
  fSeed(sheets, "index_and_gaps", 1 | (3 << 2),
        fWorkbook("<Row><Cell><Data>k</Data></Cell><Cell ss:Index=\"3\"><Data>v</Data></Cell></Row>"
                  "<Row><Cell/><Cell/></Row><Row/>"));
  fSeed(sheets, "default_columns", 0, fWorkbook(header));
  fSeed(sheets, "no_table", 0, "<Workbook><Worksheet/></Workbook>");
  if (argc == 3) return 0;

  const std::filesystem::path screens = argv[3], videos = argv[4];
  std::filesystem::create_directories(screens);
  std::filesystem::create_directories(videos);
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
  if (clip.empty() || odd.empty()) {
    std::fprintf(stderr, "fuzz_seeds: the Theora encoder refused\n");
    return 1;
  }
  fSeed(videos, "two_frames", 0, clip);
  fSeed(videos, "two_frames_looping", 1, clip);
  fSeed(videos, "cropped_picture", 0, odd);
  fSeed(videos, "cut", 1, clip.substr(0, clip.size() / 2));
  fSeed(videos, "audio_only", 0, VIDEO_TEST::fVorbisOnly());
  return 0;
}
