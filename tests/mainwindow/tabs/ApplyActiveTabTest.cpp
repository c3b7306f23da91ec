// Showing a pane's newly active tab: ordinary and search tabs, the forced
// (other pane) road, no-browse activation, a browse that moves to another
// tab, and the breadcrumb colours.
#include "mainwindow/paneaccess/PaneSwitch.h"
#include "mainwindow/tabs/ApplyActiveTab.h"
#include <gtest/gtest.h>
#include <vector>

namespace nv {
namespace {

struct FakeHost : TabSwitchHost {
  int ActiveTab() override { return active; }
  int TabBarPane() override { return 0; }
  int TabListMode(int) override { return mode; }
  std::wstring TabLocation(int) override { return location; }
  std::wstring TabItem(int, int item) override { return item == 11 ? L"C:\\found" : item == 17 ? L"12.6" : L""; }
  std::wstring ListPath() override { return L"D:\\old"; }
  std::wstring FileSystemForm(const std::wstring& l) override { return l; }
  void FireLocationChangeEvents(const std::wstring&, const std::wstring&, const std::wstring&) override { log.push_back(L"events"); }
  void ApplyTabListSettings(int) override {}
  void MatchCrumbColors(bool) override {}
  bool BrowseOnTabActivate() override { return false; }
  bool TabActivatedByNavigation() override { return byNavigation; }
  bool TabSwitchInProgress() override { return true; }
  void LoadFindSettings(int) override { log.push_back(L"find settings"); }
  void RerunTabSearch() override { log.push_back(L"rerun"); }
  void SetNavigationLocation(const std::wstring& d) override { log.push_back(L"nav " + d); }
  bool IsViPath(const std::wstring& l) override { return l.rfind(L"vi:", 0) == 0; }
  bool IsSpecialFolder(const std::wstring&) override { return false; }
  bool LocationExists(const std::wstring&) override { return false; }
  void BrowseLocation(const std::wstring& l, bool notFound) override {
    log.push_back(L"browse " + l + (notFound ? L" missing" : L""));
  }
  void GoPath(const std::wstring& l, int scroll) override {
    log.push_back(L"go " + l + L" " + std::to_wstring(scroll));
    if (moveToOtherTab) active = 3;
  }
  void RestoreViewState(int, const std::wstring&) override { log.push_back(L"view"); }
  void NotifyLocationDone(bool forced, const std::wstring&) override { log.push_back(forced ? L"done forced" : L"done"); }
  void SyncHistoryToTab(int) override { log.push_back(L"history"); }
  void UpdateHomeButton(int) override { log.push_back(L"home"); }

  int active = 0, mode = 0;
  bool byNavigation = false, moveToOtherTab = false;
  std::wstring location = L"C:";
  std::vector<std::wstring> log;
};

using Log = std::vector<std::wstring>;

TEST(ApplyActiveTab, OrdinaryAndSearchTabs) {
  PaneFlags f;
  f.StartupComplete = true;
  FakeHost host;
  ApplyActiveTab(host, f, true, false);
  EXPECT_EQ(host.log, (Log{L"events", L"go C:\\ 13", L"view", L"done forced", L"home"}));

  // A "vi:" location that is no special folder is browsed without an existence test.
  host = FakeHost();
  host.location = L"vi:list";
  ApplyActiveTab(host, f, true, true);
  EXPECT_EQ(host.log[1], L"browse vi:list");

  // A search tab fires no location events; on the forced road its find
  // settings stay unloaded but the search still runs again.
  host = FakeHost();
  host.mode = 7;
  PaneFlags forced = f;
  forced.ForcedPaneSwitch = true;
  ApplyActiveTab(host, forced, true, false);
  EXPECT_EQ(host.log, (Log{L"rerun", L"nav C:\\found", L"view", L"done forced"}));
  host = FakeHost();
  host.mode = 1;
  ApplyActiveTab(host, f, true, false);
  EXPECT_EQ(host.log.front(), L"find settings");
}

TEST(ApplyActiveTab, ForcedBrowseVerifiesAndEarlyStops) {
  PaneFlags f;
  f.ForcedPaneSwitch = true;   // start-up restoring the other pane
  FakeHost host;
  host.location = L"E:\\gone";
  ApplyActiveTab(host, f, true, false);
  EXPECT_EQ(host.log, (Log{L"events", L"browse E:\\gone missing", L"done"}));

  // Browsing made another tab active: the first tab's view state is not restored.
  PaneFlags g;
  g.StartupComplete = true;
  host = FakeHost();
  host.moveToOtherTab = true;
  ApplyActiveTab(host, g, true, false);
  EXPECT_EQ(host.log, (Log{L"events", L"go C:\\ 13"}));

  // No browse: the list stays; history follows only when activated by navigation.
  host = FakeHost();
  ApplyActiveTab(host, g, false, false);
  EXPECT_EQ(host.log, (Log{L"events", L"home"}));
  host = FakeHost();
  host.byNavigation = true;
  ApplyActiveTab(host, g, false, false);
  EXPECT_EQ(host.log, (Log{L"events", L"history", L"home"}));
}

TEST(ApplyActiveTab, RootsCrumbColoursAndSyncScroll) {
  EXPECT_EQ(WithRootBackslash(L"C:"), L"C:\\");
  EXPECT_EQ(WithRootBackslash(L"\\\\srv\\share"), L"\\\\srv\\share\\");
  EXPECT_EQ(WithRootBackslash(L"C:\\dir"), L"C:\\dir");
  EXPECT_EQ(WithRootBackslash(L"\\\\srv\\share\\dir"), L"\\\\srv\\share\\dir");

  const PaneCrumbColors pane{1, 2, 3, 4};
  const CrumbColors own = CrumbColorsForTab(L"FF0000", L"", pane);
  EXPECT_EQ(own.activeBack, 0x0000FF);
  EXPECT_EQ(own.inactiveBack, 0x0000FF);
  EXPECT_EQ(own.activeText, 3);
  EXPECT_EQ(own.inactiveText, 4);
  EXPECT_EQ(CrumbColorsForTab(L"", L"", pane).inactiveBack, 2);

  EXPECT_TRUE(SyncScrollStillValid(true, 5, 9, 5, 9, false));
  EXPECT_FALSE(SyncScrollStillValid(true, 6, 9, 5, 9, false));
  EXPECT_FALSE(SyncScrollStillValid(true, 5, 9, 5, 9, true));
}

}  // namespace
}  // namespace nv
