#pragma once
// Small text primitives shared by the text services: trimming of blanks,
// text comparison as the user's locale does it, case mapping, replacing.
#include <string>
#include <string_view>

namespace nv {

// A blank is U+0020 or U+3000; tabs and line breaks are not.
inline bool IsBlank(wchar_t c) { return c == L' ' || c == 0x3000; }
std::wstring Trim(std::wstring_view s);

// Comparison ignoring case, kana type and width in the user's locale:
// <0, 0, >0 like wcscmp.
int CompareText(std::wstring_view a, std::wstring_view b);
bool EqualsText(std::wstring_view a, std::wstring_view b);
// Position (0-based) of `what` in `s` from `from` by text comparison; npos when none.
size_t FindTextIn(std::wstring_view s, std::wstring_view what, size_t from = 0);

std::wstring LowerText(std::wstring_view s);
std::wstring UpperText(std::wstring_view s);

// Every occurrence, left to right, without overlap (exact comparison).
std::wstring ReplaceAll(std::wstring_view s, std::wstring_view find, std::wstring_view with);

inline bool StartsWith(std::wstring_view s, std::wstring_view p) { return s.substr(0, p.size()) == p; }
inline bool EndsWith(std::wstring_view s, std::wstring_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

}  // namespace nv
