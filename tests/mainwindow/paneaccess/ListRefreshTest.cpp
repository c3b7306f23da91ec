// Re-reading a pane's list: which pane a selector names, the kept
// hand-arranged order and its limit, search re-runs and the follow-up only.
#include "app/ErrorReport.h"
#include "mainwindow/paneaccess/ListRefresh.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace nv {
namespace {

struct FakeList : RefreshableList {
  explicit FakeList(int pane) : pane(pane) {}
  int PaneIndex() override { return pane; }
  int ListType() override { return type; }
  bool IsBlocked() override { return blocked; }
  bool IsManualOrder() override { return manual; }
  bool IsPaperFolder() override { return false; }
  bool IsVirtualFolder() override { return false; }
  int ItemCount() override { return static_cast<int>(names.size()); }
  void ResetRefreshState() override {}
  std::wstring OrderText(bool, int) override {
    std::wstring t;
    for (const auto& n : names) t += (t.empty() ? L"" : L"|") + n;
    return t;
  }
  void ApplyOrder(const std::wstring& t) override { applied = t; }
  void ReloadLocationList() override {}
  void Refresh(int flags) override {
    ++refreshes;
    lastFlags = flags;
    std::sort(names.begin(), names.end());  // a re-read comes back in name order
  }
  int pane, type = 0, refreshes = 0, lastFlags = 0;
  bool blocked = false, manual = false;
  std::vector<std::wstring> names;
  std::wstring applied;
};

struct FakeHost : ListRefreshHost {
  HWND Window() override { return nullptr; }
  void SetActivePane(int p) override { current = p; }
  RefreshableList& List(int p) override { return p == 0 ? list1 : list2; }
  void SetKeptOrder(int p, const std::wstring& n) override { kept[p] = n; }
  std::wstring KeptOrder(int p) override { return kept[p]; }
  void RerunTabSearch() override { searchedIn.push_back(current); }
  void HoldCrumbBar(bool h) override { held = h; }
  void ShowCrumbLocation(int) override {}
  void CheckPaneLocation() override { checkedIn.push_back(current); }
  int SortPCSOmax() override { return 100; }
  FakeList list1{0}, list2{1};
  std::wstring kept[2];
  int current = 0;
  bool held = false;
  std::vector<int> searchedIn, checkedIn;
};

TEST(ListRefresh, SelectorNamesThePaneAndTheActivePaneStays) {
  struct Case { int sel, active, refreshedPane; };
  const Case cases[] = {{1, 0, 0}, {1, 1, 0}, {2, 0, 1}, {2, 1, 1}, {0, 0, 0}, {0, 1, 1}, {-1, 0, 1}, {-1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sel " << c.sel << " active " << c.active);
    FakeHost host;
    host.current = c.active;
    PaneFlags f;
    f.StartupComplete = true;
    f.Pane = c.active;
    ListRefresh(host, f, c.sel, false, false, true, false, 0);
    EXPECT_EQ(host.list1.refreshes, c.refreshedPane == 0 ? 1 : 0);
    EXPECT_EQ(host.list2.refreshes, c.refreshedPane == 1 ? 1 : 0);
    // The location check runs with the refreshed pane current, then the active one is back.
    EXPECT_EQ(host.checkedIn, std::vector<int>{c.refreshedPane});
    EXPECT_EQ(f.Pane, c.active);
    EXPECT_EQ(host.current, c.active);
    EXPECT_FALSE(f.ForcedPaneSwitch);
    EXPECT_FALSE(host.held);
  }
  FakeHost host;
  PaneFlags f;
  EXPECT_THROW(ListRefresh(host, f, 3, false, false, true, false, 0), AppError);
}

TEST(ListRefresh, HandArrangedOrderIsKeptUpToTheLimit) {
  for (int count : {10, 101}) {
    SCOPED_TRACE(count);
    FakeHost host;
    PaneFlags f;
    f.StartupComplete = true;
    host.list1.manual = true;
    for (int i = count; i > 0; --i) host.list1.names.push_back(std::to_wstring(i));
    const std::wstring before = host.list1.OrderText(false, 0);
    ListRefresh(host, f, 1, false, false, true, false, 0);
    if (count <= 100) {
      EXPECT_EQ(host.list1.applied, before);
      EXPECT_EQ(host.list1.lastFlags & 0x80, 0);
    } else {
      EXPECT_EQ(host.kept[0], L"");
      EXPECT_EQ(host.list1.applied, L"");
      EXPECT_EQ(host.list1.lastFlags & 0x80, 0x80);
    }
    EXPECT_EQ(host.list1.lastFlags & 0x64, 0x64);
  }
}

TEST(ListRefresh, SearchRerunSkipRereadAndBlockedLists) {
  FakeHost host;
  PaneFlags f;
  f.StartupComplete = true;
  ListRefresh(host, f, 2, false, false, true, false, kRefreshRerunSearch);
  EXPECT_EQ(host.searchedIn, std::vector<int>{1});   // in the other pane, made current for it
  EXPECT_EQ(host.list2.refreshes, 0);
  EXPECT_EQ(f.Pane, 0);

  ListRefresh(host, f, 0, true, false, true, false, 0);
  EXPECT_EQ(host.list1.refreshes, 0);
  EXPECT_EQ(host.checkedIn.size(), 1u);

  host.list1.blocked = true;
  ListRefresh(host, f, 0, false, false, true, false, 0);
  EXPECT_EQ(host.list1.refreshes, 0);
  ListRefresh(host, f, 0, false, false, true, true, 0);
  EXPECT_EQ(host.list1.refreshes, 1);
}

}  // namespace
}  // namespace nv
