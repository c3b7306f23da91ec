#pragma once
// The Status column shows where an item's content lives (cloud storage
// providers: online only, on this device, always kept, syncing, errors,
// excluded) as a small image of the image pool. The cell holds the
// provider's state number; where no provider runs (Wine has none) the
// cells stay empty and nothing is drawn.
#include <string>
#include <string_view>

namespace nv {

struct AvailabilityMark {
  std::wstring key;  // image pool key; empty: no mark
  int size = 16;     // 16 or 24 pixels
  int y = 0;
};

// The mark for a Status cell in a Details row: the key by state number,
// its small variant ("...12") in small rows with small shell icons.
AvailabilityMark PlanAvailabilityMark(std::wstring_view cell, int smallShellIcon, int rowHeight, int rowTop);

}  // namespace nv
