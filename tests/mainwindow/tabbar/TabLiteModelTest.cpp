// The tab list: IDs, inserting, activating, the order of last use,
// removing and reopening, finding and hit-testing tabs.
#include "mainwindow/tabbar/CTabLite.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {

struct Recorder : nv::TabLiteEvents {
  std::vector<std::string> log;
  bool cancelNext = false;
  void BeforeTabChange(std::int32_t& i, bool& cancel) override {
    log.push_back("before " + std::to_string(i));
    cancel = cancelNext;
  }
  void TabChanged(std::int32_t& now, std::int32_t& old, bool&, bool&) override {
    log.push_back("changed " + std::to_string(now) + " from " + std::to_string(old));
  }
  void TabRemoved(std::int32_t& id, std::int32_t& mode) override {
    log.push_back("removed " + std::to_string(id) + " mode " + std::to_string(mode));
  }
};

class TabModel : public ::testing::Test {
protected:
  void SetUp() override { bar.SetEvents(&events); }
  void TearDown() override { nv::settings::ActivateTabOnClosingCurrent = 0; }
  void Add(int n) {
    for (int i = 0; i < n; ++i) bar.InsertTab(L"C:\\T" + std::to_wstring(i), 0, false, false, -1, -1, false, 0);
  }
  nv::CTabLite bar;
  Recorder events;
};

TEST_F(TabModel, NewBarIsEmptyAndIdsFillTheFirstGap) {
  EXPECT_EQ(bar.LastTabIndex, -1);
  EXPECT_EQ(bar.ActiveTab, 0);
  EXPECT_EQ(bar.TabCount(), 0);
  bar.InsertTab(L"a", 1, false, false, -1, -1, false, 0);
  bar.InsertTab(L"b", 2, false, false, -1, -1, false, 0);
  bar.InsertTab(L"c", 4, false, false, -1, -1, false, 0);
  EXPECT_EQ(bar.Tab(bar.InsertTab(L"d", 0, false, false, -1, -1, false, 0)).ID, 3);
  EXPECT_EQ(bar.TabMRU.size(), 4u);
}

TEST_F(TabModel, InsertActivatesSilentlyAndAtAPosition) {
  bar.InsertTab(L"first", 0, true, false, -1, -1, false, 0);
  EXPECT_EQ(bar.GetPreviousTabID(), bar.GetTabID(0));  // its own previous tab
  bar.ActivatePreviousTab();
  EXPECT_TRUE(events.log.empty());
  int i = bar.InsertTab(L"second", 0, true, false, -1, 0, false, 0);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(bar.GetTabLocation(0), L"second");
  EXPECT_EQ(bar.ActiveTab, 0);
  EXPECT_EQ(bar.GetPreviousTabID(), bar.GetTabID(1));
  EXPECT_TRUE(events.log.empty()) << "inserting raises no change events";
}

TEST_F(TabModel, DuplicateDropsLookButKeepsSettingsUnlessKeepingState) {
  Add(1);
  bar.SetTabIconOnly(0, false, true);
  bar.SetTabUnderline(0, false, true);
  bar.SetTabColorHex(0, true, L"FF0000");
  bar.SetTabCaptionTemplate(0, L"Mine");
  bar.SetTabValue(3, 0, L"three");
  bar.SetTabValue(10, 0, L"search");
  nv::TabSettingsBlock block;
  block.Numbers[2] = 7;
  block.Texts[1] = L"x";
  bar.SetTabSettings(0, block);

  const nv::TabEntry& copy = bar.Tab(bar.InsertTab(L"D:\\Other", 0, false, false, 0, -1, false, 0));
  EXPECT_FALSE(copy.IconOnly);
  EXPECT_FALSE(copy.CaptionUnderline);
  EXPECT_TRUE(copy.TabBackColorHex.empty());
  EXPECT_EQ(copy.Location, L"D:\\Other");
  EXPECT_EQ(copy.CaptionTemplate, L"");
  EXPECT_EQ(copy.Values[3], L"three");
  EXPECT_EQ(copy.Values[10], L"");
  EXPECT_EQ(copy.Settings, block);
  EXPECT_NE(copy.ID, bar.Tab(0).ID);

  const nv::TabEntry& exact = bar.Tab(bar.InsertTab(L"D:\\Ignored", 0, false, false, 0, -1, true, 0));
  EXPECT_TRUE(exact.IconOnly);
  EXPECT_EQ(exact.Location, L"C:\\T0");
  EXPECT_EQ(exact.CaptionTemplate, L"Mine");
  EXPECT_EQ(exact.Values[10], L"search");
}

TEST_F(TabModel, ActivationWrapsCancelsAndReports) {
  Add(3);
  bar.ActivateTab(5, true, true, true, false);
  EXPECT_EQ(bar.ActiveTab, 0);
  EXPECT_TRUE(events.log.empty());
  bar.ActivateTab(2);
  bar.ActivateTab(5);  // wraps to 0
  EXPECT_EQ(bar.ActiveTab, 0);
  EXPECT_EQ(events.log, (std::vector<std::string>{"before 2", "changed 2 from 0", "before 0", "changed 0 from 2"}));

  events.log.clear();
  auto mru = bar.TabMRU;
  events.cancelNext = true;
  bar.ActivateTab(1);
  EXPECT_EQ(bar.ActiveTab, 0);
  EXPECT_EQ(bar.TabMRU, mru);
  EXPECT_EQ(events.log, std::vector<std::string>{"before 1"});
}

TEST_F(TabModel, OrderOfUseRoundTripsAndTakesOnlyPermutations) {
  Add(3);
  bar.ActivateTab(0);
  bar.ActivateTab(2);
  bar.ActivateTab(1);
  EXPECT_EQ(bar.GetMRUOrder(), L"BCA");

  auto before = bar.TabMRU;
  for (const wchar_t* bad : {L"", L"AB", L"ABCD", L"AAB", L"ABZ"}) {
    bar.SetMRUOrder(bad);
    EXPECT_EQ(bar.TabMRU, before) << "took " << testing::PrintToString(std::wstring(bad));
  }
  bar.SetMRUOrder(L"CAB");
  EXPECT_EQ(bar.GetMRUOrder(), L"CAB");
  EXPECT_EQ(bar.TabMRU.back(), bar.GetTabID(2));
  EXPECT_EQ(bar.MRUCursor, 0) << "the active tab B is now the least recent";
}

TEST_F(TabModel, CyclingByLastUseWrapsAndKeepsTheOrder) {
  Add(3);
  bar.ActivateTab(1);
  auto mru = bar.TabMRU;
  ASSERT_EQ(bar.MRUCursor, 2);
  bar.SelectNextTab(false, true, true, true);
  EXPECT_EQ(bar.MRUCursor, 0);
  EXPECT_EQ(bar.ActiveTab, bar.GetTabDisplayPos(mru[0]));
  EXPECT_EQ(bar.TabMRU, mru);
  bar.ActivateTab(0);
  bar.SelectNextTab(true, true, true, false);
  EXPECT_EQ(bar.ActiveTab, 2) << "backward from the first tab wraps";
}

TEST_F(TabModel, RemovingAndReopeningKeepsTheActiveTab) {
  Add(5);
  bar.ActivateTab(3);
  std::int32_t activeId = bar.GetTabID(3), removedId = bar.GetTabID(2);
  bar.RemoveTab(2, 0, true);
  EXPECT_EQ(bar.ActiveTab, 2);
  EXPECT_EQ(bar.GetTabID(-1), activeId);
  EXPECT_EQ(bar.TabMRU.size(), 4u);
  EXPECT_EQ(events.log.back(), "removed " + std::to_string(removedId) + " mode 0");
  ASSERT_TRUE(bar.CanReopenClosedTab());
  bar.ReopenClosedTab(false);
  EXPECT_EQ(bar.GetTabLocation(2), L"C:\\T2");
  EXPECT_EQ(bar.ActiveTab, 3);
  EXPECT_FALSE(bar.CanReopenClosedTab());

  bar.RemoveTab(2, 0, true);
  bar.ReopenClosedTab(true);
  EXPECT_EQ(bar.ActiveTab, 2);

  bar.RemoveAllTabs();
  EXPECT_FALSE(bar.CanReopenClosedTab());
  EXPECT_EQ(bar.TabCount(), 0);
}

TEST_F(TabModel, SuccessorOfTheActiveTabFollowsTheSetting) {
  struct Case { int setting; int expected; };
  for (Case c : {Case{0, 1}, Case{1, 0}, Case{2, 2}}) {
    bar.RemoveAllTabs();
    Add(4);
    bar.ActivateTab(3);
    bar.ActivateTab(1);
    nv::settings::ActivateTabOnClosingCurrent = static_cast<std::int16_t>(c.setting);
    bar.RemoveTab(1, 0, true);
    EXPECT_EQ(bar.ActiveTab, c.expected) << "setting " << c.setting;
  }
}

TEST_F(TabModel, OnlyTabAndOutOfRangeAreNotRemoved) {
  Add(1);
  for (int mode : {0, 1, 2}) bar.RemoveTab(0, mode, true);
  bar.RemoveTab(4, 0, true);
  EXPECT_EQ(bar.TabCount(), 1);
  EXPECT_TRUE(events.log.empty());
}

TEST_F(TabModel, CloseOthersAndToTheRight) {
  Add(4);
  std::int32_t keep = bar.GetTabID(1);
  bar.RemoveTab(1, 2, true);
  EXPECT_EQ(bar.TabCount(), 2);
  EXPECT_EQ(bar.TabMRU.size(), 2u);
  bar.RemoveTab(1, 1, true);
  EXPECT_EQ(bar.TabCount(), 1);
  EXPECT_EQ(bar.GetTabID(0), keep);
  EXPECT_NE(std::find(events.log.begin(), events.log.end(), "removed " + std::to_string(keep) + " mode 1"),
            events.log.end());
}

TEST_F(TabModel, MovingKeepsTheActiveTabByIdAndShiftsWithTargets) {
  Add(4);
  bar.ActivateTab(1);
  std::int32_t active = bar.GetTabID(-1);
  EXPECT_EQ(bar.MoveTab(0, -1, true, false, false, true), 3);
  EXPECT_EQ(bar.GetTabLocation(3), L"C:\\T0");
  EXPECT_EQ(bar.GetTabID(-1), active);
  EXPECT_EQ(bar.ShiftTab(3, false, false, true, -4), 0);  // -4 counts from the end
  EXPECT_EQ(bar.GetTabLocation(0), L"C:\\T0");
  EXPECT_EQ(bar.MoveTab(2, 2, false, false, true, true), 2);
}

TEST_F(TabModel, FindsByNamePathOrWildcard) {
  Add(3);
  bar.SetTabCaptionTemplate(1, L"Work|notes");
  EXPECT_EQ(bar.FindTab(L"work"), 1);
  EXPECT_EQ(bar.FindTab(L"c:\\t2\\"), 2);
  EXPECT_EQ(bar.FindTab(L"*T0"), 0);
  EXPECT_EQ(bar.FindTab(L"W?rk"), 1);
  EXPECT_EQ(bar.FindTab(L"nothing"), -1);
}

TEST_F(TabModel, HitTestRangesAreRightOpen) {
  Add(3);
  auto& tabs = const_cast<std::vector<nv::TabEntry>&>(bar.TabList());
  for (int i = 0; i < 3; ++i) tabs[static_cast<size_t>(i)].TabRect = tabs[static_cast<size_t>(i)].HitRect =
                                   RECT{10 + i * 50, 0, 60 + i * 50, 20};
  EXPECT_EQ(bar.TabFromX(59, false, 0, 0), 0);
  EXPECT_EQ(bar.TabFromX(60, false, 0, 0), 1);
  EXPECT_EQ(bar.TabFromX(58, false, 2, 0), -1) << "the margin narrows both tabs";
  EXPECT_EQ(bar.TabFromX(5, true, 0, 0), -1);
  EXPECT_EQ(bar.TabFromX(500, true, 0, 0), 2);
  EXPECT_EQ(bar.TabFromX(500, false, 0, 0), -1);
  EXPECT_EQ(bar.TabFromX(105, false, 0, 10), 2) << "right half: insertion point after tab 1";
  EXPECT_EQ(bar.TabFromX(62, false, 0, 10), 1);
}

TEST_F(TabModel, PendingIdIsTakenOnce) {
  Add(2);
  bar.SetPendingTabID(bar.GetTabID(1));
  EXPECT_EQ(bar.TakePendingTabID(), bar.GetTabID(1));
  EXPECT_EQ(bar.TakePendingTabID(), 0);
  bar.SetPendingTabID(99);
  EXPECT_EQ(bar.TakePendingTabID(), 0);
}

}  // namespace
