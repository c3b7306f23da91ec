#pragma once
// Sync browse: the other pane follows the active one. It is bound to the two
// tabs that were current when it was switched on; while either pane shows
// another tab it does not apply (and applies again on their return).
#include <array>
#include <cstdint>
#include <string>

namespace nv {

struct SyncBrowseState {
  bool browseOn = false, scrollOn = false;
  std::array<int32_t, 2> tabIds{-1, -1};  // current tab of pane 1 and pane 2 when switched on
  std::array<std::wstring, 2> base;       // each pane's location when switched on
};

// The test itself: on, both panes on their bound tabs, dual pane allowed.
bool IsSyncBrowseActive(const SyncBrowseState& s, int32_t tabId1, int32_t tabId2, bool dualPaneDisabled);

// Where the other pane goes when this pane goes to `real`: the same place
// when both bases are equal, else the same relative folder below the other
// base. Empty when `real` lies outside this pane's base.
std::wstring SyncBrowseTargetPath(const std::wstring& base, const std::wstring& otherBase, const std::wstring& real);

}  // namespace nv
