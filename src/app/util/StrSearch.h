#pragma once
// Search and replace with the program's own rules: 1-based positions (0 =
// not found), compare mode 0 binary or 1 text (case, kana and width
// ignored in the user's locale), and searches that skip quoted parts.
#include <string>
#include <string_view>

namespace nv {

inline constexpr int kCompareBinary = 0;
inline constexpr int kCompareText = 1;

// The smallest 1-based position >= start where `pattern` occurs; 0 if none.
// A start below 1 raises AppError 5 (invalid argument).
long FindPos(long start, std::wstring_view text, std::wstring_view pattern, int compare);
// The largest such position; 0 if none.
long FindLastPos(std::wstring_view text, std::wstring_view pattern, int compare);
// Whether two texts are equal under the compare mode.
bool TextEquals(std::wstring_view a, std::wstring_view b, int compare);

std::wstring StrReplace(std::wstring_view expression, std::wstring_view find,
                        std::wstring_view replacement, long start = 1, long count = -1,
                        int compare = kCompareBinary);
// mode 2: outside double-quoted parts; mode 3: outside double- and single-quoted parts.
std::wstring ReplaceNotQuoted(std::wstring_view expression, std::wstring_view find,
                              std::wstring_view replacement, long start, long count,
                              int compare, int mode);
long InStrNotDoubleQuoted(std::wstring_view text, std::wstring_view find, long start, int compare);
long InStrNotQuoted(std::wstring_view text, std::wstring_view find, long start, int compare,
                    bool fromStart);
std::wstring GetTextBefore(std::wstring_view text, std::wstring_view delimiter,
                           bool wholeIfMissing = true, int compare = kCompareBinary,
                           bool fromEnd = false);
std::wstring GetTextAfter(std::wstring_view text, std::wstring_view delimiter,
                          int compare = kCompareBinary, bool fromEnd = false,
                          bool wholeIfMissing = false);
std::wstring StripBreaksAndTabs(std::wstring_view text);

}  // namespace nv
