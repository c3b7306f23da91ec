#pragma once
// The information lines a tile shows under an item's name.
#include "panes/list/columns/ValueFormat.h"
#include <functional>
#include <string>

namespace nv {

// Lines (CR LF between them) for the item: free and total space of drives,
// the comment of network servers, size and modified date of files; empty for
// folders and for an item index out of range. moreLines adds the third
// drive line ("Full %" or "Vol Serial").
// cellText(column index, item): the painter's cached display texts; by
// default the values are formatted on the spot.
using CellTextSource = std::function<std::wstring(int column, int item)>;
std::wstring BuildTileInfo(const FormatContext& ctx, int item, bool moreLines, const CellTextSource& cellText = {});

}  // namespace nv
