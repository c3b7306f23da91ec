#pragma once
// The INI text format as the settings files use it, shared by the buffered
// profile and the key-by-key reader and writer: decoding a file, splitting it
// into lines, and telling section, comment and key lines apart.
#include "platform/Win.h"
#include <string>
#include <string_view>
#include <vector>

namespace nv {

enum class TextEncoding { Utf16Le, Utf16Be, Utf8Bom, Utf8, Ansi };

// Decodes file bytes: a byte-order mark decides; without one, UTF-16LE is
// recognised by its zero high bytes, UTF-8 only when `detectUtf8` asks and
// the bytes are valid UTF-8; anything else is the ANSI code page.
std::wstring DecodeText(std::string_view bytes, bool detectUtf8, TextEncoding* used = nullptr);
std::string EncodeText(std::wstring_view text, TextEncoding encoding);

// The line break the text uses: the first CR LF, LF or CR; CR LF when none.
std::wstring_view DetectLineBreak(std::wstring_view text);
std::vector<std::wstring> SplitLines(std::wstring_view text, std::wstring_view lineBreak);

// Trims U+0020 and U+3000 from both ends.
std::wstring_view TrimIniBlanks(std::wstring_view s);

enum class IniLineKind { Empty, Comment, Section, Key };
struct IniLine {
  IniLineKind kind = IniLineKind::Empty;
  std::wstring_view name;   // section name or key
  std::wstring_view value;  // key lines: the value, left-trimmed
  bool hasEquals = false;
};
IniLine ParseIniLine(std::wstring_view rawLine);

// Removes one pair of enclosing double quotes.
std::wstring_view UnquoteValue(std::wstring_view value);

bool IniNameEquals(std::wstring_view a, std::wstring_view b);  // ignores case

// --- key-by-key access (no buffer) -------------------------------------
// Reads one key: true when it exists; `value` loses one pair of enclosing
// quotes and is cut to `maxChars`. `error` receives the Windows error when
// the file cannot be read, ERROR_NOT_FOUND for a missing key.
bool IniReadKey(const std::wstring& file, std::wstring_view section, std::wstring_view key,
                std::wstring& value, size_t maxChars, DWORD& error);
// Replaces the key in place, or adds it to its section (the section at the
// end when missing); the file keeps its encoding (new files: UTF-16LE with
// BOM) and is replaced atomically. Returns 0 or the Windows error.
DWORD IniWriteKey(const std::wstring& file, std::wstring_view section, std::wstring_view key,
                  std::wstring_view value);
std::vector<std::wstring> IniSectionNames(const std::wstring& file);
std::vector<std::wstring> IniKeyNames(const std::wstring& file, std::wstring_view section);

}  // namespace nv
