// The tab bar's icon menu and the mouse leaving a bar.
#include "mainwindow/events/MainHosts.h"
#include "mainwindow/events/PaneBarEvents.h"
#include "mainwindow/navigate/NavTabs.h"
#include "panes/tree/LocationMenu.h"
#include "util/locations/ResolveLocation.h"
#include <cwchar>

namespace nv {

namespace {
// Open flags of the location menu.
constexpr std::int32_t kOpenGo = 1, kOpenOpen = 2, kOpenNewTab = 4, kOpenOtherPane = 8;
// The delayed action that shows a tab's hover box.
constexpr std::int32_t kTabHoverBoxAction = 7;
}  // namespace

bool frmMain::TabIconMenu(int pane, int tab) {
  CTabLite& bar = bars_.Tabs(pane);
  if (tab < 0 || tab >= bar.TabCount()) return false;
  const std::wstring location = bar.GetTabLocation(tab);
  const int mode = static_cast<int>(std::wcstol(bar.GetTabValue(kTabListType, tab).c_str(), nullptr, 10));
  // A search over several locations has no one location to offer.
  if ((mode == 1 || mode == 7) && location.find(L'\n') != std::wstring::npos) return false;
  const std::wstring resolved = ResolveLocation(location);
  std::int32_t flags = 0;
  if (!ShowLocationMenu(resolved, true, flags, hwnd_.get())) return true;  // closed, or a copy command done
  if (flags & kOpenOtherPane) {
    CrumbNavigate(pane == 0 ? 1 : 0, resolved, 0);
  } else if (flags & kOpenNewTab) {
    CrumbNavigate(pane, resolved, 4);
  } else if (flags & (kOpenGo | kOpenOpen)) {
    if (tab == bar.ActiveTabIndex()) {
      CrumbNavigate(pane, resolved, 0);
    } else {
      bar.SetTabLocation(tab, resolved);  // the tab keeps the location, shown when it is selected
      bar.RefreshTabBar(true);
    }
  }
  return true;
}

void frmMain::TabBarMouseLeave(int pane, bool hoverEnd) {
  // Only a pending tab hover box goes: the same timer also carries the
  // delayed refresh of a watched folder, which must not be lost.
  if (hoverEnd && delayHost_ && delayHost_->timer.PendingCode() == kTabHoverBoxAction)
    delayHost_->timer.StopDelayTimer();
  bars_.Tabs(pane).ShowBarTooltip(L"");
}

}  // namespace nv
