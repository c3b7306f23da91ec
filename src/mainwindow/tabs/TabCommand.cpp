#include "mainwindow/tabs/TabCommand.h"
#include <algorithm>

namespace nv {

namespace {
// Opening a tab: a busy pane is stopped instead, and the limit is kept.
void OpenTab(TabCommandHost& host, bool clone, int target) {
  if (host.PanesBusy()) {
    host.RunStop();
    return;
  }
  const int max = host.MaxNumTabs();
  if (max > 0 && host.TabCount() >= max) {
    host.Inform(L"The maximum number of tabs (" + std::to_wstring(max) + L") is reached.\n\n" +
                L"To increase that value go to Configuration | Tabs and Panes | Tabs.");
    return;
  }
  host.OpenNewTab(clone, target);
}

bool Rename(TabCommandHost& host, int target) {
  const std::wstring old = host.TabName(target);
  auto name = host.PromptTabName(old);
  if (!name) return false;
  // Search tabs named with the search-result term carry a new name into the term.
  if (host.IsSearchTab(target) && old == host.TermSearchResults() && !name->empty())
    host.SetTermSearchResults(*name);
  host.SetTabName(target, *name);
  host.RefreshTabIcon(target);
  host.PaintTabBar();
  return true;
}

void Restore(TabCommandHost& host) {
  if (!host.HasClosedTab()) {
    host.Inform(L"Cannot restore any tab because no tab has been closed in this session.");
    return;
  }
  host.RestoreClosedTab();
  host.SetDefaultTabID(host.ValidatedDefaultTabID());
}

// Closes every other tab that is neither locked, homed nor the default one.
void CloseUnprotected(TabCommandHost& host, int target) {
  const int activeBefore = host.ActiveTab();
  const int activeId = host.TabID(activeBefore);
  const int defaultId = host.DefaultTabID();
  bool removed = false;
  for (int pos = host.TabCount() - 1; pos >= 0; --pos) {
    if (pos == target || !host.TabItem(pos, 21).empty() || (host.TabFlags(pos) & 3) != 0 ||
        host.TabID(pos) == defaultId)
      continue;
    host.RemoveTab(pos);
    removed = true;
  }
  if (!removed) return;
  const int active = host.ActiveTab();
  const bool sameActive = active >= 0 && active < host.TabCount() && host.TabID(active) == activeId;
  if (sameActive || target == activeBefore) host.PaintTabBar();
  else host.ActivateTab(std::min(active, host.TabCount() - 1));
}
}  // namespace

void TabCommand(TabCommandHost& host, int code) {
  if (host.BrowseBusy()) return;
  const int target = host.TargetTab();
  const std::wstring closeValue = host.PromptOnCloseLocked() ? L"1" : L"";
  bool report = true;
  switch (code) {
    case 0: OpenTab(host, false, target); break;
    case 1: OpenTab(host, true, target); break;
    case 3: host.TabAccess(L"default", L"", target + 1); break;
    case 4: host.TabAccess(L"iconize", L"", target + 1); break;
    case 5: report = Rename(host, target); break;
    case 6:
    case 7:
      report = host.PromptTabColor(target, code == 7).has_value();
      break;
    case 11: host.CopyTabLocation(target); break;
    case 12: report = host.PromptRelocate(target).has_value(); break;
    case 13: host.ShowTabHistory(host.TabID(target)); break;
    case 15: host.TabAccess(L"sethome", host.TabData(target), target + 1); break;
    case 16: host.GoHome(); break;
    case 17: host.TabAccess(L"lockhomezone", L"", target + 1); break;
    case 18: host.TabAccess(L"lock", L"", target + 1); break;
    case 21:
    case 22:
    case 23:
    case 26:
      if (host.VisualFilterCommand(code)) host.SetSettingsDirty(1);
      break;
    case 28: host.ToggleLiveFilter(); break;
    case 31: Restore(host); break;
    case 41: CloseUnprotected(host, target); break;
    case 42: host.TabAccess(L"closeothers", closeValue, target + 1); break;
    case 43: host.TabAccess(L"closeothersright", closeValue, target + 1); break;
    case 44: host.TabAccess(L"close", closeValue, target + 1); break;
    default: return;
  }
  switch (code) {
    case 0: case 1: case 11: case 13: case 16: case 21: case 22: case 23: return;
    default: break;
  }
  if (report) host.NoteSettingsChange(kTabsChanged);
}

}  // namespace nv
