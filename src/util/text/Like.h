#pragma once
// The Like pattern engine: "?" one character, "*" any run, "#" one digit,
// "[abc]" / "[a-z]" one of a list, "[!abc]" one not in it; the full-width
// forms of the special characters act the same. Matching is case-sensitive.
#include <optional>
#include <string_view>

namespace nv {

// nullopt when the pattern is invalid (a "[" without its "]", a descending range).
std::optional<bool> TryLike(std::wstring_view text, std::wstring_view pattern);
// True when the pattern is well formed: every "[" has its "]" and no range
// descends. Lets a caller reject a pattern once, when it is read.
bool IsValidLikePattern(std::wstring_view pattern);
// As TryLike; an invalid pattern matches nothing.
bool Like(std::wstring_view text, std::wstring_view pattern);
// Case-insensitive: both sides lower-cased first.
bool LikeI(std::wstring_view text, std::wstring_view pattern);

// Makes "[" stand for itself ("[[]"): every one with allBrackets, else only
// those that no "]" follows (from two characters on).
void EscapeLikeBrackets(std::wstring& text, bool allBrackets = false);

// The text holds "*" or "?".
bool HasWildcards(std::wstring_view text);

}  // namespace nv
