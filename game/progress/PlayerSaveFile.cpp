#include "progress/PlayerSaveFile.h"

#include <cstdio>
#include <ctime>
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

}  // namespace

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
  if (kind == KOR::PLATFORM::ItemKind::File) {
    load.result = doc.load_file(path.c_str());
    if (load.result.status == pugi::status_ok) {
      load.state = PLAYER_FILE_STATE::loaded;
      return load;
    }
    if (load.result.status == pugi::status_no_document_element) {
      load.state = PLAYER_FILE_STATE::empty;
      doc.reset();
      return load;
    }
  } else {
    load.result.status = pugi::status_io_error;
  }
  // A partly parsed tree would lose the rest of the file on the next save.
  doc.reset();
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
