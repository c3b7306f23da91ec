#pragma once
// Natural ("logical") order of two texts: runs of digits compare by their
// numeric value of any length (file2 < file10), other text compares without
// regard to case. Our own, because the shell's StrCmpLogicalW is slow as a
// comparator and, under Wine, overflows on long digit runs.
#include <string_view>

namespace nv {

// Returns -1, 0 or 1.
int CompareNatural(std::wstring_view a, std::wstring_view b);

}  // namespace nv
