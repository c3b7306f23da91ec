#include "mainwindow/tabs/ApplyActiveTab.h"
#include "mainwindow/paneaccess/PaneSwitch.h"
#include <cmath>
#include <cwchar>

namespace nv {

namespace {
bool IsSearchMode(int mode) { return mode == 1 || mode == 7; }

// "RRGGBB" as a COLORREF (0x00BBGGRR); -1 when empty or not hexadecimal.
long HexColor(const std::wstring& text) {
  if (text.empty() || text.size() > 6) return -1;
  wchar_t* end = nullptr;
  unsigned long rgb = std::wcstoul(text.c_str(), &end, 16);
  if (!end || *end) return -1;
  return static_cast<long>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}
}  // namespace

std::wstring WithRootBackslash(const std::wstring& loc) {
  const bool drive = loc.size() == 2 && loc[1] == L':';
  const bool unc = loc.size() > 2 && loc.compare(0, 2, L"\\\\") == 0 && loc.back() != L'\\' &&
                   loc.find(L'\\', loc.find(L'\\', 2) + 1) == std::wstring::npos &&
                   loc.find(L'\\', 2) != std::wstring::npos;
  return drive || unc ? loc + L"\\" : loc;
}

void ApplyActiveTab(TabSwitchHost& host, const PaneFlags& flags, bool browse, bool verifyExists) {
  const int idx = host.ActiveTab();
  const bool search = IsSearchMode(host.TabListMode(idx));
  const std::wstring leaving = host.ListPath();
  std::wstring location = host.TabLocation(idx);
  if (!search) host.FireLocationChangeEvents(leaving, host.FileSystemForm(location), location);
  host.ApplyTabListSettings(idx);
  if (host.TabSwitchInProgress() && !flags.ForcedPaneSwitch) host.MatchCrumbColors(false);

  if (browse || host.BrowseOnTabActivate()) {
    if (flags.ForcedPaneSwitch) verifyExists = true;
    const std::wstring oldPath = host.ListPath();
    if (search) {
      if (!flags.ForcedPaneSwitch) host.LoadFindSettings(idx);
      host.RerunTabSearch();
      host.SetNavigationLocation(host.TabItem(idx, 11));
    } else {
      location = WithRootBackslash(host.AdjustForTree(location));
      host.NotifyLocationStarting();
      if (host.IsViPath(location) && !host.IsSpecialFolder(location)) {
        host.BrowseLocation(location, false);
      } else if (verifyExists) {
        host.BrowseLocation(location, !host.LocationExists(location));
      } else {
        const double scroll = std::wcstod(host.TabItem(idx, 17).c_str(), nullptr);
        host.GoPath(location, static_cast<int>(std::nearbyint(scroll)));
      }
      host.AfterBrowse(idx);
    }
    // A browse that made another tab active leaves that tab's state alone.
    if (host.ActiveTab() != idx) return;
    if (flags.ForcedPaneSwitch && !flags.StartupComplete) {
      host.NotifyLocationDone(false, oldPath);
    } else {
      host.RestoreViewState(idx, oldPath);
      host.NotifyLocationDone(true, oldPath);
    }
  } else if (host.TabActivatedByNavigation()) {
    host.SyncHistoryToTab(idx);
  }
  if (!flags.ForcedPaneSwitch) host.UpdateHomeButton(idx);
}

CrumbColors CrumbColorsForTab(const std::wstring& tabBack, const std::wstring& tabText,
                              const PaneCrumbColors& pane) {
  const long back = HexColor(tabBack), text = HexColor(tabText);
  CrumbColors c{};
  c.activeBack = back >= 0 ? back : pane.activeBack;
  c.inactiveBack = back >= 0 ? back : pane.inactiveBack;
  c.activeText = text >= 0 ? text : pane.activeText;
  c.inactiveText = text >= 0 ? text : pane.inactiveText;
  return c;
}

bool SyncScrollStillValid(bool syncScroll, int activeId1, int activeId2, int recordedId1,
                          int recordedId2, bool dualPaneDisabled) {
  return syncScroll && activeId1 == recordedId1 && activeId2 == recordedId2 && !dualPaneDisabled;
}

}  // namespace nv
