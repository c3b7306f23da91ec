#include "mainwindow/paneaccess/PaneSides.h"
#include "mainwindow/navigate/TabState.h"
#include "mainwindow/title/LookInText.h"
#include "util/locations/TypedLocations.h"
#include "util/text/TextCore.h"
#include <cwchar>

namespace nv {

namespace {
bool IsSearchType(int32_t t) { return t == 1 || t == 7; }

// Field 6 of a search tab holds one folder or a list of them; a list is
// represented by field 11, the folder the search came from.
std::wstring SearchTabFolder(const NavTabs& tabs, int tab, bool preferList) {
  const std::wstring list = tabs.Value(kTabLocationList, tab);
  std::wstring separator;
  const bool many = SplitLocationList(list, separator, false);
  if (many || !preferList) return tabs.Value(kTabSearchFrom, tab);
  return list;
}
}  // namespace

void LeavePaneSteps(PaneSideHost& host, int pane, bool activeBar, bool forced) {
  NavTabs& tabs = host.Tabs(pane);
  const int tab = tabs.ActiveTab();
  const bool searchList = IsSearchType(host.ListType(pane));
  if (host.KeepFindCache(searchList) && searchList && !host.ListBlocked(pane) && tab >= 0)
    host.ExchangeTabFindSettings(pane, TabIniPath(tabs, pane, tab, false), false, false);
  if (activeBar && !forced && tab >= 0) tabs.SetValue(kTabTreeScroll, tab, std::to_wstring(host.TreeScroll() + 1));
  host.ConfirmApplyTags();
  host.ListLeave(pane);
}

void EnterPaneSteps(PaneSideHost& host, const PaneSideSettings& s, int pane, bool syncTree) {
  NavTabs& tabs = host.Tabs(pane);
  const int tab = tabs.ActiveTab();
  const int32_t listType = host.ListType(pane);
  const bool searchList = IsSearchType(listType);
  const std::wstring shown = host.ListDisplayPath(pane);
  if (s.switchPanesEvent && s.dualPane) host.SwitchPanesEvent();

  if (syncTree) {
    bool move = false;
    if (host.ListPaper(pane) || host.ListVirtual(pane)) {
      move = host.TreeHasNode(shown);
    } else if (!s.lockTree) {
      move = host.ListBlocked(pane) ? host.TreeHasNode(shown) : true;
    } else {
      host.TreeMark(shown, false);  // the locked tree shows its state
    }
    if (move) {
      std::wstring target = shown;
      if (searchList && tab >= 0) target = SearchTabFolder(tabs, tab, s.synchTreeToFind);
      const int32_t scroll =
          tab >= 0 ? static_cast<int32_t>(std::wcstol(tabs.Value(kTabTreeScroll, tab).c_str(), nullptr, 10)) : 0;
      host.TreeBrowseTo(target, scroll);
    }
    std::wstring mark = shown;
    if (searchList && tab >= 0) mark = SearchTabFolder(tabs, tab, true);
    else if (host.ListVirtual(pane) && tab >= 0) mark = tabs.Value(kTabSearchFrom, tab);
    host.TreeMark(mark, false);
  }

  if (tab >= 0 && TabListModeIs(tabs, tab, 1, 7)) {
    host.ExchangeTabFindSettings(pane, TabIniPath(tabs, pane, tab, true), true, host.ListBlocked(pane));
    host.ClearSearchDone();
    const std::wstring folders = tabs.Value(kTabLocationList, tab), search = tabs.Value(kTabFilterText, tab);
    host.ShowSearchLocation(folders, search);
    if (!search.empty()) host.ShowAddressText(ResolveShellLocation(folders) + L"?" + search);
    else host.RedrawCrumb(pane);
  } else {
    host.SetLookInText(host.ListPath(pane), shown);
  }

  host.InfoPanelFollow(pane, listType);
  host.UpdateStatus(pane);
  host.SetToolbarButtons(PaneButtonStates(host.ButtonFacts(pane)), PaneButtonImage(pane));

  const std::wstring pattern = host.PanePatternText(pane);
  if (!EqualsText(host.LiveFilterBoxText(), pattern)) host.ShowLiveFilterText(pattern);
  host.RepaintBars();
  // The tree also knows where the other pane is.
  host.TreeMark(host.ListDisplayPath(1 - pane), true);
}

}  // namespace nv
