#pragma once
// Colours given as "RRGGBB" tokens of a separated list, as the settings and
// scripts store groups of colours.
#include <cstdint>
#include <string_view>

namespace nv {

// Token n (1-based) of `text` read as "RRGGBB" into `colour`; an empty or
// missing token leaves the colour as it was.
void SetColorFromToken(std::int32_t& colour, std::wstring_view text, int n, std::wstring_view separator);

// Eight comma-separated colours: tokens 1-4 go to element 0 of a, b, c, d,
// tokens 5-8 to element 1 (the breadcrumb bars' active text, active back,
// inactive text and inactive back for pane 1 and pane 2).
void ParseColorList8(std::wstring_view text, std::int32_t a[2], std::int32_t b[2], std::int32_t c[2],
                     std::int32_t d[2]);

}  // namespace nv
