#pragma once
// Small path and text routines the property code needs.
#include <string>

namespace nv::props {

// text without its last character when that is c.
std::wstring StripTrailingChar(const std::wstring& text, wchar_t c);
// Same length and equal ignoring case (user locale, as the shell's titles).
bool SameTextIgnoreCase(const std::wstring& a, const std::wstring& b);
// The folder of the running program, with a trailing "\".
std::wstring ProgramFolder();
// "C:" or "C:\" (any letter).
bool IsDriveRootPath(const std::wstring& path);
// The name's extension is in a ".a.b." list (case ignored; "" never).
bool ExtensionInList(const std::wstring& list, const std::wstring& name);
// Simple wildcard match: "?" one character, "*" any run, others exact.
bool WildcardMatch(const std::wstring& text, const std::wstring& pattern);
// path with exactly one trailing "\".
std::wstring WithBackslash(const std::wstring& path);

}  // namespace nv::props
