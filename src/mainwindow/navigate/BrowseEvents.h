#pragma once
// The custom event actions of browsing: before a browse (19), after it (20)
// and after the new list was painted (21).
#include <array>
#include <string>

namespace nv {

inline constexpr int kEventBeforeBrowse = 19, kEventAfterBrowse = 20, kEventAfterPaint = 21;

// What the action of a browse event can read: the new location, its
// displayed form and the location the caller compared with, each without
// its trailing backslash.
std::array<std::wstring, 3>& BrowseEventParameters();

}  // namespace nv
