#pragma once
// The information lines a tile shows under an item's name.
#include "panes/list/columns/ValueFormat.h"
#include <string>

namespace nv {

// Lines (CR LF between them) for the item: free and total space of drives,
// the comment of network servers, size and modified date of files; empty for
// folders and for an item index out of range. moreLines adds the third
// drive line ("Full %" or "Vol Serial").
std::wstring BuildTileInfo(const FormatContext& ctx, int item, bool moreLines);

}  // namespace nv
