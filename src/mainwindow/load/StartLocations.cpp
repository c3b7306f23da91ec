// Opening the start locations given for this run once the window has
// started: what the start-up routine needs of the tabs, the navigation and
// the tree, and the two halves of a location list "A||B".
#include "mainwindow/frmMain.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/LoadPhaseHost.h"
#include "mainwindow/navigate/NavTabs.h"
#include "mainwindow/events/MainHosts.h"
#include "util/paths/PathText.h"

namespace nv {

int frmMain::FindTabWithLocation(const std::wstring& location) {
  const NavTabs& tabs = *navTabs_[ActivePane];
  for (int i = 0; i < tabs.TabCount(); ++i) {
    // A search tab shows results, not its location.
    if (IsSearchResultsTab(tabs, i)) continue;
    const std::wstring own = nav_.tabs.resolve ? nav_.tabs.resolve(tabs.Location(i)) : tabs.Location(i);
    if (!own.empty() && IsSamePath(own, location)) return i;
  }
  return -1;
}

void frmMain::WireStartLocations() {
  LoadPhaseHost& host = PhaseHost();
  host.activeTabLocation = [this] { return bars_.Tabs(ActivePane).GetTabLocation(-1); };
  host.openLocationInTab = [this](const std::wstring& location, bool secondPaneLocation) {
    TabNavigator::OpenArgs args;
    args.location = location;
    args.deferBrowse = secondPaneLocation;  // the go that follows browses it
    Navigating([&] { return nav_.tabs.OpenLocationInTab(args); });
  };
  host.goLocation = [this](const std::wstring& location, int options) {
    std::wstring resolved;
    bool relative = false, replaced = false;
    Navigating([&] { return nav_.doGoLocation(location, options, resolved, relative, replaced); });
  };
  host.findTabWithLocation = [this](const std::wstring& location) { return FindTabWithLocation(location); };
  host.activateTab = [this](int tab) {
    CTabLite& bar = bars_.Tabs(ActivePane);
    const CTarnList* list = panes_.List(ActivePane);
    // The tab in front that the pane already shows needs no second browse.
    if (tab == bar.ActiveTabIndex() && list && !list->Path.empty() && IsSamePath(list->Path, bar.GetTabLocation(tab)))
      return;
    bar.ActivateTab(tab);
  };
  host.treeGoAndExpand = [this](const std::wstring& location) {
    if (!panes_.TreePane) return;
    treeSync_ = true;
    panes_.TreePane->BrowseTo(location, true, 2, false, true, true, false);
    treeSync_ = false;
  };
}

void frmMain::OpenStartLocationHalves() {
  // Only a start location given for this run has halves.
  if (nav_.startPathPending) {
    if (!pane1Path_.empty()) OpenStartLocation(pane1Path_, startExpand_, false);
    if (!pane2Path_.empty()) {
      const int home = ActivePane;
      PaneSetupInProgress = nav_.paneSetupBusy = true;
      if (!dp_Pane(*switchHost_, paneFlags_, 1 - home, false)) SetActivePane(1 - home);
      OpenStartLocation(pane2Path_, startExpand_, true);
      if (!dp_Pane(*switchHost_, paneFlags_, home, false)) SetActivePane(home);
      PaneSetupInProgress = nav_.paneSetupBusy = false;
      // A second location for a hidden second pane shows that pane.
      if (!layout_.settings.DP) OtherPaneAction(0);
    }
  }
  nav_.startPathPending = false;
  pane1Path_.clear();
  pane2Path_.clear();
  startIsList_ = false;
}

}  // namespace nv
