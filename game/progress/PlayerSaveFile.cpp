#include "progress/PlayerSaveFile.h"

#include <cstdio>
#include <ctime>
#include <new>
#include <sstream>

#include "core/KorLog.h"
#include "files/KC_FILESYS.h"
#include "platform/Platform.h"
#include "text/KorUtf.h"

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

// The last document read from or written to the save file, with the stamp
// the file had then: while the file keeps that stamp, a load copies it
// instead of reading and parsing the file again (start-up asks several
// times, and so does every save).
struct READ_CACHE {
  std::string path;
  KOR::PLATFORM::FileStamp stamp;
  pugi::xml_document doc;
  bool valid = false;
};

READ_CACHE& readCache() {
  static READ_CACHE cache;
  return cache;
}

void remember(const std::string& path, const pugi::xml_document& doc) {
  READ_CACHE& cache = readCache();
  cache.valid = false;
  cache.doc.reset();
  // A file changed just now might change again without a new stamp.
  if (!KOR::PLATFORM::fFileStamp(path, cache.stamp) || !KOR::PLATFORM::fFileStampSettled(cache.stamp)) return;
  cache.path = path;
  cache.doc.reset(doc);
  cache.valid = true;
}

bool recall(const std::string& path, pugi::xml_document& doc) {
  const READ_CACHE& cache = readCache();
  KOR::PLATFORM::FileStamp now;
  if (!cache.valid || cache.path != path || !KOR::PLATFORM::fFileStamp(path, now) || !(now == cache.stamp))
    return false;
  doc.reset(cache.doc);
  return true;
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

void ForgetPlayerDocument() {
  readCache().valid = false;
  readCache().doc.reset();
}

PLAYER_FILE_LOAD LoadPlayerDocument(const std::string& path, pugi::xml_document& doc) {
  PLAYER_FILE_LOAD load;
  doc.reset();
  if (recall(path, doc)) {
    // A parse result made by hand says "internal error" until told otherwise.
    load.result.status = pugi::status_ok;
    load.state = PLAYER_FILE_STATE::loaded;
    return load;
  }
  // Only a regular file is read: a named pipe would block the start, a
  // device might never end.
  std::string bytes;
  const KOR::PLATFORM::ReadFile read = KOR::PLATFORM::fReadFile(path, kMaxPlayerFileBytes, true, bytes);
  switch (read) {
    case KOR::PLATFORM::ReadFile::Missing:
      load.result.status = pugi::status_file_not_found;
      return load;
    case KOR::PLATFORM::ReadFile::Done:
      break;
    default:
      // Not read, so not known to be broken: it stays as it is, and nothing
      // is written over it.
      load.tooLarge = read == KOR::PLATFORM::ReadFile::TooLarge;
      load.result.status = pugi::status_io_error;
      load.state = PLAYER_FILE_STATE::unusable;
      fLog("PLAYER XML COULD NOT BE READ (" + std::string(KOR::PLATFORM::fReadFileProblem(read)) + "): " + path +
           " is left alone");
      return load;
  }
  load.result = doc.load_buffer(bytes.data(), bytes.size());
  if (load.result.status == pugi::status_ok) {
    load.state = PLAYER_FILE_STATE::loaded;
    remember(path, doc);
    return load;
  }
  // A partly parsed tree would lose the rest of the file on the next save.
  doc.reset();
  if (load.result.status == pugi::status_no_document_element) {
    load.state = PLAYER_FILE_STATE::empty;
    return load;
  }
  // The parser's own failures that are not about the text.
  if (load.result.status == pugi::status_out_of_memory || load.result.status == pugi::status_internal_error) {
    fLog("PLAYER XML COULD NOT BE READ (" + std::string(load.result.description()) + "): " + path +
         " is left alone");
    load.state = PLAYER_FILE_STATE::unusable;
    return load;
  }
  const std::string aside = asideName(path);
  if (std::rename(path.c_str(), aside.c_str()) == 0) {
    fLog("PLAYER XML UNREADABLE (" + std::string(load.result.description()) + "), moved aside to " + aside);
    load.state = PLAYER_FILE_STATE::set_aside;
    load.setAsidePath = aside;
    return load;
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
  if (!KOR::PLATFORM::fWriteFileAtomic(path, bytes.data(), bytes.size())) return false;
  remember(path, doc);
  return true;
}

std::u16string ShownPlayerName(const std::string& stored) {
  std::u16string shown = KOR::TOOLS::STRINGS::fUtf8ToUtf16(stored);
  if (shown.size() > kPlayerNameCap) {
    size_t cut = kPlayerNameCap;
    // Never half a character: a lead surrogate goes with its partner.
    if (shown[cut - 1] >= 0xD800 && shown[cut - 1] <= 0xDBFF) --cut;
    shown.resize(cut);
  }
  return shown;
}
