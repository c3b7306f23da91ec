#pragma once
// Joining arrays, picking tokens, finding variable tags.
#include "platform/Win.h"
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// Joins items[0 .. min(upper, count-1)] with `separator`; count -1 = all.
std::wstring JoinStrArray(const std::vector<std::wstring>& items, std::wstring_view separator,
                          int count = -1);

// The n-th token (1-based) of `text` split at `separator`; empty when n <= 0,
// the separator or the text is empty, or n lies past the last token.
std::wstring GetTokenAt(std::wstring_view text, int n, std::wstring_view separator);
// As GetTokenAt, and a negative n counts from the end (-1 = the last token).
std::wstring TokenAt(std::wstring_view text, int n, std::wstring_view separator);

// Finds "<" + name ... ">" at or after the 1-based `position` (<= 0: from the
// start). On success: position = the tag's "<", endPosition = its ">",
// arguments = the inner text after its first blank.
bool FindVarTag(std::wstring_view text, std::wstring_view name, int& position, int& endPosition,
                std::wstring& arguments);

// Size of an open file in bytes, 0 when it cannot be read.
double GetFileSizeByHandle(HANDLE file);

}  // namespace nv
