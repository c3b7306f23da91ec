#pragma once
// The toolbar buttons that mirror the active list's state, brought into line
// after a pane switch.
#include <string_view>
#include <vector>

namespace nv {

struct ListButtonFacts {
  int viewMode = 0;            // 0 details, 2 list, 4 thumbnails
  bool flatView = false;
  bool autoRefreshSuspended = false;   // AutoRefresh is 1 and not active for the pane
  unsigned options = 0;        // the list's option bits
  bool tabLocked = false;
};

struct PaneButton {
  std::wstring_view key;
  bool pressed;
};

std::vector<PaneButton> PaneButtonStates(const ListButtonFacts& f);

// The image of the "dp12" button for the active pane (0 or 1): "dp1" or "dp2".
std::wstring_view PaneButtonImage(int pane);

}  // namespace nv
