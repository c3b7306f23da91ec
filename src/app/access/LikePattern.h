#pragma once
// Wildcard patterns of the access-control exceptions: "?" one character,
// "*" any run, "#" one digit, "[abc]", "[!abc]" and "[a-z]" one character of
// (or not of) the list. The whole text must match; comparison is exact.
#include <optional>
#include <string_view>

namespace nv {

// nullopt when the pattern is malformed (an unclosed "[" or a reversed range).
std::optional<bool> MatchLikePattern(std::wstring_view text, std::wstring_view pattern);
bool IsValidLikePattern(std::wstring_view pattern);

}  // namespace nv
