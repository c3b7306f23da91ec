#pragma once
// Small text primitives the path layer leans on: dot names, counting,
// delimited tokens with edit modes, wrapping, clamping, strict-or-text
// equality and the number parser for typed settings.
// AddBackslash, StripTrailing, TrimAtNull, TailAfterLast and HeadThruLast
// live in util/paths/PathText.h; the plain TokenAt(text, n, sep) in
// util/text/Tokens.h.
#include <cstdint>
#include <string>
#include <string_view>

#include "util/paths/PathText.h"
#include "util/text/Tokens.h"

namespace nv {

// True for "", "." and "..".
bool IsDotName(std::wstring_view name);

// Non-overlapping occurrences of find, searched from the 1-based start
// (below 2: from the first character).
int32_t CountOccurrences(std::wstring_view text, std::wstring_view find, int32_t start = 1, bool ignoreCase = false);

// What TokenAt does besides returning the index-th token.
struct TokenOptions {
  bool head = false;        // everything up to and including the token
  bool rest = false;        // the token and everything after it
  bool replace = false;     // the text with the token replaced by newValue
  bool insert = false;      // the text with newValue inserted as the index-th token
  bool skipQuoted = false;  // separators inside '...' or "..." do not count
  bool trim = false;        // trim blanks off the result
  int32_t length = 0;       // > 0: at most this many characters of an open-ended token
  std::wstring_view newValue;
};
// index 1 is the first token, -1 the last. Empty for index 0, an empty
// separator or an empty text.
std::wstring TokenAt(std::wstring_view text, int32_t index, std::wstring_view separator, const TokenOptions& options);

// Wraps at blanks and hyphens so that no line exceeds width characters;
// lineCount receives the number of lines.
std::wstring WrapText(std::wstring_view text, int32_t width, int32_t& lineCount);

// value limited to lo..hi; lo wins when hi < lo.
int32_t ClampLongRef(int32_t lo, int32_t value, int32_t hi);

enum class StrCompare : int32_t { Exact = 0, Text = 1 };
// Equal lengths and equal under the mode (Text: the user's locale, ignoring case).
bool IsSameStr(std::wstring_view a, std::wstring_view b, StrCompare mode);

// A leading whole number as users type it into settings ("  -12 %", "2.5"):
// valid is false when anything else follows or nothing is there. Out of the
// 32-bit range gives 0.
int32_t ExtractNumber(std::wstring_view text, bool& valid);
// The decimal separator ExtractNumber accepts (the user's locale by default).
std::wstring& DecimalSeparator();

// First character's code (signed 16-bit) in 0..code-1. Throws AppError 5
// for an empty text.
bool FirstCharBelow(std::wstring_view text, int16_t code);

inline int16_t BoolTo01(bool flag) { return flag ? 1 : 0; }

}  // namespace nv
