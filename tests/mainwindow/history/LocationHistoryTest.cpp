#include "mainwindow/history/VisitRecorder.h"

#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {
struct Host : VisitHost {
  std::int32_t tab = 0;
  bool loaded = true;
  std::wstring backTip, foreTip;
  bool backOn = false, foreOn = false;
  std::vector<std::wstring> recentDocs;
  int ActivePane() override { return 1; }
  std::int32_t ActiveTabId() override { return tab; }
  bool MainWindowLoaded() override { return loaded; }
  void SetToolbarNavButton(const std::wstring& key, bool enabled, const std::wstring& tip) override {
    (key == L"back" ? backOn : foreOn) = enabled;
    (key == L"back" ? backTip : foreTip) = tip;
  }
  void AddToRecentDocs(const std::wstring& path) override { recentDocs.push_back(path); }
};

struct SettingsGuard {
  std::int16_t perTab = settings::HistoryPerTab, noDupes = settings::HistoryNoDupes, docs = settings::AddToRecentDocs;
  SettingsGuard(std::int16_t pt, std::int16_t nd) {
    settings::HistoryPerTab = pt;
    settings::HistoryNoDupes = nd;
  }
  ~SettingsGuard() {
    settings::HistoryPerTab = perTab;
    settings::HistoryNoDupes = noDupes;
    settings::AddToRecentDocs = docs;
  }
};

std::wstring Paths(VisitRecorder& r) {
  std::wstring s;
  for (std::int32_t i = 1; i <= r.Histories.Count(1); ++i) s += r.Histories.Entry(1, i).path + L" ";
  return s + L"@" + std::to_wstring(r.Histories.PaneHistoryIndex[1]);
}

void Visit(VisitRecorder& r, std::initializer_list<const wchar_t*> locations) {
  for (auto* l : locations) r.RecordVisitedLocation(l);
}

void Step(VisitRecorder& r, int key) {
  std::int32_t target = r.StepTarget(key);
  ASSERT_GT(target, 0);
  r.InHistoryJump = true;
  r.RecordVisitedLocation(r.Histories.Entry(1, target).path);
  r.InHistoryJump = false;
  r.Histories.PaneHistoryIndex[1] = target;
  r.UpdateHistoryButtons();
}
}  // namespace

TEST(LocationHistory, BackForwardAndNewLocations) {
  SettingsGuard s(0, 0);
  Host host;
  VisitRecorder r(host);
  Visit(r, {L"C:\\a", L"C:\\b", L"C:\\c", L"C:\\d"});
  Step(r, kKeyBack);
  Step(r, kKeyBack);
  EXPECT_EQ(Paths(r), L"C:\\a C:\\b C:\\c C:\\d @2");
  EXPECT_TRUE(host.backOn);
  EXPECT_EQ(host.foreTip, L"Forward: C:\\c");
  Visit(r, {L"C:\\C\\"});  // the next entry, written differently: only moves forward
  EXPECT_EQ(Paths(r), L"C:\\a C:\\b C:\\c C:\\d @3");
  Step(r, kKeyBack);
  Visit(r, {L"C:\\x", L"C:\\x"});  // discards forward entries; a repeat adds nothing
  EXPECT_EQ(Paths(r), L"C:\\a C:\\b C:\\x @3");
  EXPECT_FALSE(host.foreOn);
  EXPECT_EQ(host.foreTip, L"");
  EXPECT_EQ(r.StepTarget(kKeyForward), 0);
  EXPECT_EQ(r.StepTarget(0), 0);
}

TEST(LocationHistory, FullHistoryDropsOldest) {
  SettingsGuard s(0, 0);
  Host host;
  VisitRecorder r(host);
  for (int i = 1; i <= kHistoryMax; ++i) r.RecordVisitedLocation(L"C:\\f" + std::to_wstring(i));
  r.RecordVisitedLocation(L"C:\\f255");
  EXPECT_EQ(r.Histories.Count(1), kHistoryMax);
  r.RecordVisitedLocation(L"C:\\new");
  EXPECT_EQ(r.Histories.Count(1), kHistoryMax);
  EXPECT_EQ(r.Histories.Entry(1, 1).path, L"C:\\f2");
  EXPECT_EQ(r.Histories.Entry(1, kHistoryMax).path, L"C:\\new");
  EXPECT_EQ(r.Histories.PaneHistoryIndex[1], kHistoryMax);
}

TEST(LocationHistory, NoDupesKeepsOneEntryAtTheEnd) {
  SettingsGuard s(0, 1);
  Host host;
  VisitRecorder r(host);
  Visit(r, {L"C:\\a", L"C:\\b", L"C:\\c", L"C:\\a"});
  EXPECT_EQ(Paths(r), L"C:\\b C:\\c C:\\a @3");
}

TEST(LocationHistory, PerTabStepsOnlyThroughItsOwnEntries) {
  SettingsGuard s(1, 0);
  Host host;
  VisitRecorder r(host);
  host.tab = 3;
  Visit(r, {L"C:\\a"});
  host.tab = 7;
  Visit(r, {L"C:\\x"});
  host.tab = 3;
  r.InTabSwitch = true;
  Visit(r, {L"C:\\a"});  // switching back finds the tab's entry, adds nothing
  r.InTabSwitch = false;
  EXPECT_EQ(Paths(r), L"C:\\a C:\\x @1");
  Visit(r, {L"C:\\b"});
  EXPECT_EQ(Paths(r), L"C:\\a C:\\x C:\\b @3");
  EXPECT_EQ(r.StepTarget(kKeyBack), 1);
  EXPECT_EQ(host.backTip, L"Back: C:\\a");
  host.tab = 7;  // the current entry is of another tab: nowhere to go
  r.UpdateHistoryButtons();
  EXPECT_FALSE(host.backOn);
  EXPECT_FALSE(host.foreOn);
}

// Entries made without a tab bar carry tab ID 0; dropping forward entries
// must not take them along.
TEST(LocationHistory, DroppingForwardEntriesKeepsEntriesWithoutTab) {
  for (std::int16_t perTab : {0, 1}) {
    SettingsGuard s(perTab, 0);
    Host host;  // tab 0
    VisitRecorder r(host);
    Visit(r, {L"C:\\a", L"C:\\b", L"C:\\c"});
    Step(r, kKeyBack);
    Visit(r, {L"C:\\d"});
    EXPECT_EQ(Paths(r), L"C:\\a C:\\b C:\\d @3") << perTab;
  }
}

TEST(LocationHistory, TabsClosed) {
  struct Case {
    const char* name;
    std::int16_t perTab;
    std::vector<std::int32_t> tabs;
    std::int32_t index, closed, kind;
    std::vector<std::int32_t> expectTabs;
    std::int32_t expectIndex;
  } cases[] = {
      {"current after closed entries", 1, {3, 7, 3, 7, 3}, 5, 7, kClosedOne, {3, 3, 3}, 3},
      {"current entry closed", 1, {3, 7, 3, 7, 3}, 2, 7, kClosedOne, {3, 3, 3}, 1},
      {"nothing kept before", 1, {7, 3, 3}, 1, 7, kClosedOne, {3, 3}, 0},
      {"whole history of the closed tab", 1, {7, 7}, 2, 7, kClosedOne, {}, 0},
      {"shared history keeps detached entries", 0, {3, 7, 3}, 2, 7, kClosedOne, {3, 0, 3}, 2},
      {"all others closed", 1, {3, 7, 5, 3}, 4, 3, kClosedAllOthers, {3, 3}, 2},
      {"some others closed, 5 still open", 1, {3, 7, 5, 3}, 4, 3, kClosedSomeOthers, {3, 5, 3}, 3},
  };
  for (const Case& c : cases) {
    SettingsGuard s(c.perTab, 0);
    PaneHistories h;
    for (std::int32_t t : c.tabs) h.Entries(0).push_back(HistoryEntry{0, 0, t});
    h.PaneHistoryIndex[0] = c.index;
    h.TabsClosed(0, c.closed, c.kind, [](std::int32_t id) { return id == 5; });
    std::vector<std::int32_t> tabs;
    for (std::int32_t i = 1; i <= h.Count(0); ++i) tabs.push_back(h.Entry(0, i).tabId);
    EXPECT_EQ(tabs, c.expectTabs) << c.name;
    EXPECT_EQ(h.PaneHistoryIndex[0], c.expectIndex) << c.name;
  }
}

TEST(RecentLocations, RingOf128NewestFirst) {
  RecentLocations r;
  for (int i = 1; i <= 130; ++i) r.AddRecentLocation(L"C:\\r" + std::to_wstring(i));
  auto list = r.NewestFirst();
  ASSERT_EQ(list.size(), 128u);
  EXPECT_EQ(list.front(), L"C:\\r130");
  EXPECT_EQ(list.back(), L"C:\\r3");
  r.AddRecentLocation(L"C:\\R10\\");  // older than Latest, behind it in the ring
  r.AddRecentLocation(L"c:\\r129");   // before Latest
  list = r.NewestFirst();
  EXPECT_EQ(list.size(), 128u);
  EXPECT_EQ(list[0], L"c:\\r129");
  EXPECT_EQ(list[1], L"C:\\R10\\");
  EXPECT_EQ(list[2], L"C:\\r130");
  EXPECT_EQ(list[3], L"C:\\r128");
  EXPECT_EQ(list.back(), L"C:\\r3");
}

TEST(LocationHistory, JumpsAndResultListsInTheRing) {
  SettingsGuard s(0, 0);
  settings::AddToRecentDocs = 2;
  Host host;
  VisitRecorder r(host);
  Visit(r, {L"C:\\a\\", L"C:\\b"});
  r.InHistoryJump = true;
  Visit(r, {L"C:\\a"});
  r.InHistoryJump = false;
  EXPECT_EQ(Paths(r), L"C:\\a\\ C:\\b @2");
  EXPECT_EQ(r.Recent.NewestFirst().front(), L"C:\\a");
  r.InResultListing = true;
  Visit(r, {L"C:\\results"});
  r.InResultListing = false;
  EXPECT_EQ(r.Histories.Count(1), 2);
  EXPECT_EQ(r.Recent.NewestFirst().size(), 2u);
  EXPECT_EQ(host.recentDocs, (std::vector<std::wstring>{L"C:\\a", L"C:\\b", L"C:\\a"}));
}
