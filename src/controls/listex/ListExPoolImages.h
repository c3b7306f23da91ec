#pragma once
// The list's pictures from the program's image pool: keyed item icons and
// the badge at an icon's lower right. False when there is no pool (the
// list then asks its owner through DrawItemIcon).
#include "platform/Win.h"
#include <string>

namespace nv {

// sizeClass 0: 16-pixel pictures (the key may also be an icon file or a
// location), 1: 24-pixel art, 2: the 3x art; iconScale used when above 0.
bool DrawListKeyedImage(HDC dc, const std::wstring& key, long sizeClass, long iconSize, double iconScale, long x,
                        long y);
bool DrawListBadge(HDC dc, const std::wstring& key, long iconSize, long x, long y);

}  // namespace nv
