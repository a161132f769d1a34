#pragma once
// Which language column of the text table to show. The table's first row
// names its columns ("key", "en", "de", ...); the player's desktop names the
// wanted languages in its locale settings.
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace KOR {

// The languages a desktop asks for, most wanted first: each entry of
// LANGUAGE (a colon-separated list), then the locale that decides messages,
// the first set of LC_ALL, LC_MESSAGES and LANG. Each locale name gives its
// language with region ("pt_BR") and then the bare language ("pt"); the
// codeset and modifier (".UTF-8", "@euro") are dropped and the language is
// lower-cased. "C" and "POSIX" ask for no language. Null or empty values
// are unset.
std::vector<std::string> fLocaleLanguages(const char* language, const char* lcAll, const char* lcMessages,
                                          const char* lang);
// The same read from this process's environment.
std::vector<std::string> fDesktopLanguages();

// The column (counted from 1) whose header cell in the table's first row is
// tag (compared without regard to case, "-" and "_" alike); 0 when no
// column past the keys' has it, or there is no table.
int fLanguageColumn(const pugi::xml_document* table, const std::string& tag);

// The first of the wanted languages the table has, as its column; 0 when
// none is there.
int fPickLanguageColumn(const pugi::xml_document* table, const std::vector<std::string>& wanted);

}  // namespace KOR
