#pragma once
// The interface language: texts are passed by their English wording and
// shown through Translate, which looks them up in the language table read
// from a language file, turns the escapes "\n" and "\t" into line breaks and
// tabs, and fills up to three placeholders "<$name>".
#include <string>
#include <string_view>
#include <vector>

namespace nv {

struct LanguageEntry {
  std::wstring English;      // key form: line breaks as "\n", tabs as "\t"
  std::wstring Translation;
};

// The language table: entries in file order, and LanguageIndex the entry
// numbers in binary order of their English keys. Only the language-file
// reader and the switch back to English change them.
extern std::vector<LanguageEntry> LanguageEntries;
extern std::vector<int> LanguageIndex;
extern int LanguageEntryCount;
extern bool TranslationActive;

// The context markers of TranslateInContext's keys: "{" and "}".
extern std::wstring ContextOpen;
extern std::wstring ContextClose;

enum TranslateFlags : int {
  kLangLineFeedOnly = 1,    // "\n" becomes LF alone, not CR LF
  kLangKeepQuotedEscapes = 4,  // escapes inside double-quoted parts stay
};

// The text in the interface language (or as given), escapes turned into
// line breaks and tabs, placeholders filled from value1..3 (each "name:value"
// or a plain value for placeholder 1, 2 or 3). `done` becomes true when the
// text was found or a value filled; it is never set to false.
std::wstring Translate(const std::wstring& text, int flags, bool& done,
                       std::wstring_view value1 = {}, std::wstring_view value2 = {},
                       std::wstring_view value3 = {});
// The everyday form: a text with no values.
inline std::wstring Translate(std::wstring_view english) {
  bool done = false;
  return Translate(std::wstring(english), 0, done);
}

// The entry number whose English key equals `key` (key form), or -1.
int FindLangIndex(std::wstring_view key);
std::wstring UnescapeLangText(std::wstring text, int flags);
std::wstring FillPlaceholders(std::wstring text, std::wstring_view value1,
                              std::wstring_view value2, std::wstring_view value3);

// Replaces the table (the language-file reader's last step): sorts the index
// and makes the table active when it holds entries.
void SetLanguageTable(std::vector<LanguageEntry> entries);

}  // namespace nv
