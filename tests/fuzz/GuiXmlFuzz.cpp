// The XML widget loader on arbitrary documents. The first byte picks the
// screen (none, the first, or the one named "main"); the rest is parsed as
// the resource loader parses any XML file. The tree is built, driven through
// its passes, drawn (without a renderer) and built again over itself, so
// anything a reload fails to give back shows as a leak.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzWorkspace.h"
#include "core/KorGlobals.h"
#include "gui/KC_GUI.h"
#include "gui/KC_GUI_XML_LOADER.h"
#include "input/KC_INPUT.h"
#include "resources/KC_RESOURCE_LOADER.h"

namespace {

void fWrite(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A folder pack "data/ui" with a font description and a picture the seeds name.
void fStart() {
  static bool started = false;
  if (started) return;
  started = true;
  FUZZ::fStartWorkspace();
  const std::string pack = FUZZ::fResourceDirectory() + "data/ui";
  std::filesystem::create_directories(pack);
  fWrite(pack + "/font.xml",
         "<font><common lineHeight=\"20\"/><chars count=\"3\">"
         "<char id=\"65\" x=\"0\" y=\"0\" width=\"10\" height=\"16\" yoffset=\"2\"/>"
         "<char id=\"37\" x=\"10\" y=\"0\" width=\"9\" height=\"16\"/>"
         "<char id=\"124\" x=\"20\" y=\"0\" width=\"2\" height=\"16\"/></chars></font>");
  fWrite(pack + "/back.png", "no renderer: never decoded");
  KOR::kcRESOUCES = new KOR::KC_RESOURCE_LOADER();
  KOR::kcRESOUCES->fOpenRepository("data/ui", "");
  static KOR::KC_INPUT input;
  (void)input;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fStart();
  const char* screens[] = {nullptr, "", "main", "main"};
  const char* screen = screens[data[0] & 3];
  pugi::xml_document document;
  document.load_buffer(data + 1, size - 1, pugi::parse_default, pugi::encoding_auto);
  const pugi::xml_node root = document.first_child();

  KOR::KC_GUI gui;
  KOR::KC_GUI_XML_LOADER::fInitGUI(&gui, root, screen);
  KOR::KC_INPUT::_context->keys[1] = 1;
  KOR::KC_INPUT::_context->lastKey = 65;
  KOR::KC_INPUT::_context->typedChar[0] = u'A';
  gui.fMouseMove();
  gui.fKeyDown();
  gui.fUpdate();
  gui.fKeyUp();
  gui.fRender();
  KOR::KC_INPUT::_context->fUpdate();
  KOR::KC_GUI_XML_LOADER::fInitGUI(&gui, root, screen);
  gui.fRender();
  gui.fRemoveControls();
  KOR::kcRESOUCES->fClear();
  return 0;
}
