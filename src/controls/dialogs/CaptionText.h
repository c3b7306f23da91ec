#pragma once
// Captions, paths and menu texts.
#include <string>
#include <string_view>

namespace nv {

// Fits a path into maxLength characters, keeping its start and its last
// part with "..." between; CR LF pairs become "¶" with showLineBreaks.
std::wstring ShortenPath(std::wstring text, int maxLength, bool showLineBreaks = false);
// The caption without accelerator ampersands ("&&" stands for "&").
std::wstring StripAccel(std::wstring_view caption);
// Whether a filter pattern is a regular expression (">..." or "!>...",
// after one optional "\|", "!\|", "*|" or "!*|" prefix).
bool IsRegExpPattern(std::wstring_view pattern, bool skip = false);
// The first n characters and "..." when the text is longer (n >= 1).
std::wstring TruncateWithSuffix(std::wstring_view text, int n, std::wstring_view suffix = L"...");

}  // namespace nv
