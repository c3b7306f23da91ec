// The live filter box's pattern and the main window's side of it: typing
// waits for a pause, then the active list shows only what matches.
#include "mainwindow/statusbar/LiveFilter.h"
#include "mainwindow/events/MainHosts.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/navigate/TabState.h"
#include "settings/GeneralMoreVars.h"
#include "util/paths/IconIndexes.h"
#include "util/text/TextCore.h"
#include <algorithm>

namespace nv {

bool LiveFilterMatches(const std::wstring& name, const std::wstring& pattern) {
  std::wstring patterns;
  size_t start = 0;
  while (start <= pattern.size()) {
    const size_t end = std::min(pattern.find(L';', start), pattern.size());
    std::wstring one = pattern.substr(start, end - start);
    if (!one.empty()) {
      if (one.find_first_of(L"*?") == std::wstring::npos) one = L"*" + one + L"*";
      patterns += (patterns.empty() ? L"" : L";") + one;
    }
    start = end + 1;
  }
  return patterns.empty() || MatchesPatternList(LowerText(name), LowerText(patterns));
}

void frmMain::WireLiveFilterBox() {
  CDropDown* box = bars_.LiveFilterBox.get();
  if (!box) return;
  box->events.Change = [this] {
    const UINT delay = general::LiveFilterDelay > 0 ? static_cast<UINT>(general::LiveFilterDelay) : 1;
    // What was pending runs first; the pause starts again with each change.
    if (delayHost_) delayHost_->timer.StartDelayTimer(kDelayLiveFilter, delay, true, false);
  };
}

void frmMain::ApplyLiveFilter() {
  CTarnList* list = panes_.List(ActivePane);
  if (!list || !bars_.LiveFilterBox) return;
  const std::wstring pattern = bars_.LiveFilterBox->Text();
  if (pattern == list->LiveFilter) return;
  list->LiveFilter = pattern;
  list->LiveFilterTest = [pattern](const std::wstring&, const std::wstring& name, const ListItemRecord&, bool) {
    return LiveFilterMatches(name, pattern);
  };
  // The pane's pattern: its tab keeps it, and the box shows it when the pane is active again.
  SetPanePatternText(nav_.tabs, ActivePane, pattern);
  // Re-filtered in memory where the list kept its items; the selection stays by name.
  list->RefreshList(0x800 | 0x20 | 0x4 | 0x2);
}

}  // namespace nv
