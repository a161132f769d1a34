#include "progress/PlayerSaveFile.h"

#include <cstdio>
#include <ctime>
#include <new>
#include <sstream>

#include "core/KorLog.h"
#include "files/KC_FILESYS.h"
#include "platform/Platform.h"

using KOR::fLog;

namespace {

// "<path>.broken-YYYYMMDD-HHMMSS", with "-2", "-3" ... when that name is taken.
std::string asideName(const std::string& path) {
  char stamp[32] = "unknown-time";
  const std::time_t now = std::time(nullptr);
  if (const std::tm* local = std::localtime(&now)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", local);
  const std::string base = path + ".broken-" + stamp;
  std::string candidate = base;
  for (int n = 2; KOR::PLATFORM::fItemKind(candidate) != KOR::PLATFORM::ItemKind::None && n < 1000; ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

// The whole file, or false when reading it failed part-way (an I/O error)
// or its bytes did not fit in memory.
bool readWhole(const std::string& path, std::string& bytes, pugi::xml_parse_status& failure) {
  bytes.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    failure = pugi::status_io_error;
    return false;
  }
  bool ok = true;
  try {
    char block[16384];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
    if (std::ferror(file)) {
      failure = pugi::status_io_error;
      ok = false;
    }
  } catch (const std::bad_alloc&) {
    failure = pugi::status_out_of_memory;
    ok = false;
  }
  std::fclose(file);
  return ok;
}

pugi::xml_document& defaultTables() {
  static pugi::xml_document tables;
  return tables;
}

}  // namespace

void SetDefaultPlayerTables(const pugi::xml_document* defaults) {
  pugi::xml_document& tables = defaultTables();
  tables.reset();
  if (defaults == nullptr) return;
  for (pugi::xml_node node : defaults->children()) {
    if (node.type() == pugi::node_element && std::string(node.name()) != "player") tables.append_copy(node);
  }
}

void AddDefaultPlayerTables(pugi::xml_document& doc) {
  for (pugi::xml_node node : defaultTables().children()) {
    if (!doc.child(node.name())) doc.append_copy(node);
  }
}

std::string PlayerSavePath() {
  const char* documents = KOR::KC_FILESYS::fGetSafeDirectory();
  if (documents == nullptr) return {};
  return std::string(documents) + "/Quillbeam/Frostpeak Tiles/player.xml";
}

PLAYER_FILE_LOAD LoadPlayerDocument(const std::string& path, pugi::xml_document& doc) {
  PLAYER_FILE_LOAD load;
  doc.reset();
  const KOR::PLATFORM::ItemKind kind = KOR::PLATFORM::fItemKind(path);
  if (kind == KOR::PLATFORM::ItemKind::None) {
    load.result = doc.load_file(path.c_str());  // keeps the parser's own "not found" text
    doc.reset();
    return load;
  }
  // Only a file read whole whose text does not parse is broken; one that
  // could not be read (an I/O error, no memory) may be fine, and stays.
  bool readAll = false;
  if (kind == KOR::PLATFORM::ItemKind::File) {
    std::string bytes;
    pugi::xml_parse_status failure = pugi::status_io_error;
    readAll = readWhole(path, bytes, failure);
    if (readAll) {
      load.result = doc.load_buffer(bytes.data(), bytes.size());
    } else {
      load.result.status = failure;
    }
    if (load.result.status == pugi::status_ok) {
      load.state = PLAYER_FILE_STATE::loaded;
      return load;
    }
    if (load.result.status == pugi::status_no_document_element) {
      load.state = PLAYER_FILE_STATE::empty;
      doc.reset();
      return load;
    }
    // The parser's own failures that are not about the text.
    if (load.result.status == pugi::status_out_of_memory || load.result.status == pugi::status_internal_error)
      readAll = false;
  } else {
    load.result.status = pugi::status_io_error;
  }
  // A partly parsed tree would lose the rest of the file on the next save.
  doc.reset();
  if (kind == KOR::PLATFORM::ItemKind::File && !readAll) {
    fLog("PLAYER XML COULD NOT BE READ (" + std::string(load.result.description()) + "): " + path +
         " is left alone");
    load.state = PLAYER_FILE_STATE::unusable;
    return load;
  }
  if (kind == KOR::PLATFORM::ItemKind::File) {
    const std::string aside = asideName(path);
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
      fLog("PLAYER XML UNREADABLE (" + std::string(load.result.description()) + "), moved aside to " + aside);
      load.state = PLAYER_FILE_STATE::set_aside;
      load.setAsidePath = aside;
      return load;
    }
  }
  fLog("PLAYER XML UNREADABLE (" + std::string(load.result.description()) + ") and cannot be moved aside: " +
       path + " is left alone");
  load.state = PLAYER_FILE_STATE::unusable;
  return load;
}

bool SavePlayerDocument(const pugi::xml_document& doc, const std::string& path) {
  if (path.empty()) return false;
  std::ostringstream text;
  doc.save(text, "\t", pugi::format_indent, pugi::encoding_auto);
  const std::string bytes = text.str();
  return KOR::PLATFORM::fWriteFileAtomic(path, bytes.data(), bytes.size());
}
