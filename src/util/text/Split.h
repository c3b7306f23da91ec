#pragma once
// Cutting list texts into items, and the quote helpers.
#include <string>
#include <string_view>
#include <vector>

namespace nv {

using ItemArray = std::vector<std::wstring>;

struct SplitOptions {
  bool trim = false;            // drop blanks (U+0020, U+3000) at both ends of each item
  bool skipEmpty = false;       // items empty after trim/unquote are not stored
  bool unquote = false;         // remove enclosing double quotes
  bool unescapeQuotes = false;  // with unquote: "" inside a quoted item becomes "
};

// Cuts at the first character of `delimiter` outside double quotes. Returns
// the number of items stored in items[0..count-1]. An empty text with
// skipEmpty leaves `items` untouched and returns 0. growthStep > 0 sizes the
// array in steps and trims it to the count when at least one item is stored.
int SplitParse(std::wstring_view text, std::wstring_view delimiter, ItemArray& items,
               const SplitOptions& opt = {}, int growthStep = 0);

enum class CompareMode { Exact = 0, Text = 1 };

// Cuts at a delimiter of any length outside double quotes (CR LF, " AND ").
int SplitParseFat(std::wstring_view text, std::wstring_view delimiter, ItemArray& items,
                  const SplitOptions& opt = {}, CompareMode mode = CompareMode::Exact);

// Plain split, no quotes, exact comparison. Returns the upper bound (count - 1).
int SplitToArray(std::wstring_view text, ItemArray& items, std::wstring_view separator,
                 bool dropTrailingEmpty = false);

// The text without every trailing repetition of `suffix`.
std::wstring TrimAllTrailing(std::wstring_view text, std::wstring_view suffix);

bool IsQuoted(std::wstring_view text);
// Starts with `opener` and its last character equals `closer` (text comparison;
// a closer of two or more characters never matches).
bool IsEnclosedBy(std::wstring_view text, std::wstring_view opener, std::wstring_view closer);
std::wstring Unquote(std::wstring_view text, bool unescapeDoubled = false, bool singleQuotesToo = false);
std::wstring UnquoteSingle(std::wstring_view text, std::wstring_view opener, std::wstring_view closer);

// Diagnostic trace hook: accepts a message and has no effect.
template <typename... Values>
inline void TraceLog(std::wstring_view, const Values&...) {}

}  // namespace nv
