/*
 * Resolves board resource names against one shared root folder and loads XML documents from the
 * resolved paths.
 */
#include "board/BoardResources.h"

#include <pugixml.hpp>

#include "core/KorLog.h"

namespace {
std::string resourceRoot;  // default empty: the current directory
}

void SetBoardResourceRoot(const std::string& folder) { resourceRoot = folder; }

std::string GetBoardResourcePath(const std::string& name) {
  // Names starting with '/' pass through unchanged; root "res" with "XML/a.xml" gives
  // "res/XML/a.xml".
  if (resourceRoot.empty() || name.empty() || name.front() == '/') return name;
  return resourceRoot + "/" + name;
}

bool GetBoardXml(const std::string& name, pugi::xml_document& doc) {
  doc.reset();
  const pugi::xml_parse_result result = doc.load_file(GetBoardResourcePath(name).c_str());
  // Only a missing file, an I/O error or running out of memory answer false; any other parse
  // status still answers true.
  if (result.status == pugi::status_file_not_found || result.status == pugi::status_io_error ||
      result.status == pugi::status_out_of_memory) {
    doc.reset();
    KOR::fLog("Resource not found " + name);
    return false;
  }
  return true;
}
