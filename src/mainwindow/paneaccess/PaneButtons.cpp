#include "mainwindow/paneaccess/PaneButtons.h"

namespace nv {

std::vector<PaneButton> PaneButtonStates(const ListButtonFacts& f) {
  // Option bits of the list mirrored by a button each.
  struct OptionButton {
    std::wstring_view key;
    unsigned bit;
  };
  static constexpr OptionButton kOptionButtons[] = {
      {L"grid", 0x80}, {L"sticky", 0x1000}, {L"mansort", 0x2000}, {L"cbx", 0x4000}, {L"sfs", 0x10000}};
  std::vector<PaneButton> out = {
      {L"viewdetails", f.viewMode == 0},
      {L"viewlist", f.viewMode == 2},
      {L"viewthumbs", f.viewMode == 4},
      {L"flatview", f.flatView},
      {L"refreshsus", f.autoRefreshSuspended},
  };
  for (const OptionButton& b : kOptionButtons) out.push_back({b.key, (f.options & b.bit) != 0});
  out.push_back({L"locktab", f.tabLocked});
  return out;
}

std::wstring_view PaneButtonImage(int pane) { return pane == 1 ? L"dp2" : L"dp1"; }

}  // namespace nv
