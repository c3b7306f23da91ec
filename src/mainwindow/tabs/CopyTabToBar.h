#pragma once
// A tab taken to the other pane's tab bar: copied with everything it carries
// (location, name, colours, filter, home, lock flags, icon) and, when moved,
// closed on its own bar through the usual close rules.
#include <cstdint>

namespace nv {

class CTabLite;

struct CopyTabRequest {
  int index = -1;       // the tab on the source bar
  int position = -1;    // insertion index on the target bar; -1 = at the end
  bool move = true;     // close the source tab afterwards
  int maxTabs = 0;      // the tab limit of a bar, 0 = none
  std::int32_t sourceDefaultTabId = 0;
  bool promptOnCloseLocked = false;
};

// Returns the new tab's index on target, or -1 when nothing was copied (the
// limit is reported to the user).
int CopyTabToBar(CTabLite& source, CTabLite& target, const CopyTabRequest& request);

}  // namespace nv
