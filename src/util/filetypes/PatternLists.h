#pragma once
// Small operations the pattern lists of filters, custom file associations,
// custom file icons and searches rely on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// The text after a leading caption in double quotes, without the blanks
// before it; a boolean operator (" | ", " & ", " OR ", " AND ") that follows
// keeps one leading blank. Texts without a complete caption come back as
// they are.
std::wstring SkipQuotedCaption(const std::wstring& text);

// 1-based position of the first occurrence of find, from the 1-based start,
// that is not enclosed between the first characters of open and close; 0
// when none. ignoreCase finds find without regard to case. Backwards
// searches occurrences that begin before start (0: from the end).
int32_t FindOutsideBrackets(std::wstring_view text, std::wstring_view find, std::wstring_view open,
                            std::wstring_view close, int32_t start, bool ignoreCase, bool backwards);

// "*", "?" or "#" anywhere.
bool HasPatternChars(std::wstring_view text);

// Removes the empty strings from index first on; returns the number left.
int32_t RemoveEmptyItems(std::vector<std::wstring>& items, int32_t first);

// The command line with its program part expanded (variables) and resolved
// to a full path; a quoted program stays quoted.
std::wstring NormalizeCommandLine(const std::wstring& commandLine);

// The left, right or middle mouse button is down.
bool AnyMouseButtonDown();

}  // namespace nv
