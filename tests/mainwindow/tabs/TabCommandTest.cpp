// Tab commands by sub-code: the tab limit, what reports a settings change,
// restoring the last closed tab and closing the unprotected other tabs.
#include "mainwindow/tabs/TabCommand.h"
#include <gtest/gtest.h>
#include <vector>

namespace nv {
namespace {

struct Tab {
  int id;
  std::wstring name, home;
  int flags = 0;
};

struct FakeHost : TabCommandHost {
  bool BrowseBusy() override { return browseBusy; }
  bool PanesBusy() override { return panesBusy; }
  int MaxNumTabs() override { return maxTabs; }
  int TabCount() override { return static_cast<int>(tabs.size()); }
  int ActiveTab() override { return active; }
  int TargetTab() override { return target; }
  int TabID(int p) override { return tabs[p].id; }
  int DefaultTabID() override { return defaultId; }
  void SetDefaultTabID(int id) override { defaultId = id; }
  std::wstring TabName(int p) override { return tabs[p].name; }
  void SetTabName(int p, const std::wstring& n) override { tabs[p].name = n; }
  std::wstring TabData(int) override { return L"C:\\"; }
  std::wstring TabItem(int p, int item) override { return item == 21 ? tabs[p].home : L""; }
  int TabFlags(int p) override { return tabs[p].flags; }
  bool IsSearchTab(int) override { return searchTab; }
  std::wstring TermSearchResults() override { return term; }
  void SetTermSearchResults(const std::wstring& t) override { term = t; }
  bool PromptOnCloseLocked() override { return false; }
  void RunStop() override { log.push_back(L"stop"); }
  void Inform(const std::wstring& t) override { log.push_back(L"inform " + t); }
  void OpenNewTab(bool clone, int) override {
    tabs.push_back({100, L""});
    log.push_back(clone ? L"clone" : L"new");
  }
  void TabAccess(const std::wstring& op, const std::wstring& v, int pos) override {
    log.push_back(op + L" " + v + L" " + std::to_wstring(pos));
  }
  std::optional<std::wstring> PromptTabName(const std::wstring&) override { return answer; }
  std::optional<std::wstring> PromptTabColor(int, bool) override { return answer; }
  std::optional<std::wstring> PromptRelocate(int) override { return answer; }
  void RefreshTabIcon(int) override {}
  void CopyTabLocation(int) override {}
  void ShowTabHistory(int) override {}
  void GoHome() override {}
  bool VisualFilterCommand(int) override { return true; }
  void ToggleLiveFilter() override {}
  bool HasClosedTab() override { return closed.has_value(); }
  void RestoreClosedTab() override {
    tabs.push_back(*closed);
    closed.reset();
  }
  int ValidatedDefaultTabID() override {
    for (const Tab& t : tabs)
      if (t.id == barDefault) return barDefault;
    return 0;
  }
  void RemoveTab(int p) override {
    log.push_back(L"remove " + tabs[p].name);
    tabs.erase(tabs.begin() + p);
    if (active >= TabCount()) active = TabCount() - 1;
  }
  void ActivateTab(int p) override { log.push_back(L"activate " + std::to_wstring(p)); active = p; }
  void PaintTabBar() override { log.push_back(L"paint"); }
  void NoteSettingsChange(int bit) override { changes.push_back(bit); }
  void SetSettingsDirty(int bit) override { dirty.push_back(bit); }

  bool browseBusy = false, panesBusy = false, searchTab = false;
  int maxTabs = 0, active = 0, target = 0, defaultId = 0, barDefault = 0;
  std::vector<Tab> tabs{{1, L"a"}};
  std::optional<std::wstring> answer = L"x";
  std::optional<Tab> closed;
  std::wstring term = L"Search Results";
  std::vector<std::wstring> log;
  std::vector<int> changes, dirty;
};

TEST(TabCommand, NewTabKeepsTheLimitAndStopsABusyPane) {
  FakeHost host;
  host.maxTabs = 10;
  host.tabs.assign(9, {1, L"t"});
  TabCommand(host, 0);   // the 10th may open
  TabCommand(host, 1);   // the 11th may not
  ASSERT_EQ(host.log.size(), 2u);
  EXPECT_EQ(host.log[0], L"new");
  EXPECT_EQ(host.log[1].rfind(L"inform The maximum number of tabs (10) is reached.", 0), 0u);
  EXPECT_EQ(host.tabs.size(), 10u);
  host.panesBusy = true;
  host.maxTabs = 0;
  TabCommand(host, 0);
  EXPECT_EQ(host.log.back(), L"stop");
  EXPECT_TRUE(host.changes.empty());   // opening reports no tab change itself
}

TEST(TabCommand, WhichCommandsReportATabChange) {
  struct Case { int code; bool answered; bool reports; };
  const Case cases[] = {{3, true, true},  {5, true, true},   {5, false, false}, {6, false, false},
                        {12, true, true}, {11, true, false}, {13, true, false}, {16, true, false},
                        {22, true, false}, {26, true, true}, {44, true, true},  {99, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    FakeHost host;
    if (!c.answered) host.answer.reset();
    TabCommand(host, c.code);
    EXPECT_EQ(host.changes.size(), c.reports ? 1u : 0u);
  }
  FakeHost busy;
  busy.browseBusy = true;
  TabCommand(busy, 44);
  EXPECT_TRUE(busy.log.empty());
  EXPECT_TRUE(busy.changes.empty());
  // Delegated commands name the target tab 1-based.
  FakeHost host;
  host.tabs = {{1, L"a"}, {2, L"b"}};
  host.target = 1;
  TabCommand(host, 15);
  EXPECT_EQ(host.log.back(), L"sethome C:\\ 2");
}

TEST(TabCommand, RenameCarriesTheSearchTermAlong) {
  FakeHost host;
  host.searchTab = true;
  host.tabs[0].name = L"Search Results";
  host.answer = L"Found";
  TabCommand(host, 5);
  EXPECT_EQ(host.term, L"Found");
  EXPECT_EQ(host.tabs[0].name, L"Found");
  host.answer = L"";   // unnaming keeps the term
  TabCommand(host, 5);
  EXPECT_EQ(host.term, L"Found");
  EXPECT_EQ(host.tabs[0].name, L"");
}

TEST(TabCommand, RestoreTheLastClosedTab) {
  FakeHost host;
  TabCommand(host, 31);
  EXPECT_EQ(host.log.back(), L"inform Cannot restore any tab because no tab has been closed in this session.");
  host.closed = Tab{7, L"back"};
  host.barDefault = 7;
  TabCommand(host, 31);
  EXPECT_EQ(host.tabs.back().name, L"back");
  EXPECT_EQ(host.defaultId, 7);
}

TEST(TabCommand, CloseUnprotectedOtherTabs) {
  auto make = [] {
    FakeHost host;
    host.tabs = {{1, L"target"}, {2, L"locked", L"", 1}, {3, L"homed", L"C:\\"}, {4, L"default"},
                 {5, L"plain"}, {6, L"zone", L"", 2}, {7, L"last"}};
    host.defaultId = 4;
    return host;
  };
  FakeHost host = make();
  TabCommand(host, 41);
  EXPECT_EQ(host.log, (std::vector<std::wstring>{L"remove last", L"remove plain", L"paint"}));
  EXPECT_EQ(host.tabs.size(), 5u);

  // The active tab was one of those closed: the tab at its position, or the last, becomes active.
  host = make();
  host.active = 6;
  TabCommand(host, 41);
  EXPECT_EQ(host.log.back(), L"activate 4");
  EXPECT_EQ(host.active, 4);
}

}  // namespace
}  // namespace nv
