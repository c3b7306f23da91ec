#pragma once
// Sort keys made once per text so that sorting compares plain code units:
// no platform call and no parsing inside a comparison.
//  - FoldTextKey: the text with case, kana type and character width folded;
//    equal keys for texts that differ only in those.
//  - NaturalKey: runs of digits compare by value (any length, no overflow;
//    equal values with fewer leading zeros first), digit runs before text,
//    text runs folded as by FoldTextKey. Keys compare with
//    std::wstring::compare (ordinal) and give natural order.
#include <string>
#include <string_view>

namespace nv {

std::wstring FoldTextKey(std::wstring_view text);
std::wstring NaturalKey(std::wstring_view text);
// Appends the key of text to out (no allocation when out has room).
void AppendNaturalKey(std::wstring_view text, std::wstring& out);

// -1, 0 or 1 by the keys of a and b (builds both keys; for single compares).
int CompareNaturalKeyed(std::wstring_view a, std::wstring_view b);

}  // namespace nv
