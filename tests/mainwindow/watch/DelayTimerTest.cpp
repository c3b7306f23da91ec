#include "mainwindow/watch/DelayTimer.h"

#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <vector>

using namespace std::chrono_literals;
using namespace nv;

namespace {
struct RecordingHost : DelayTimerHost {
  std::vector<int> refreshed;
  bool thumbnails = false, popup = false, keyDown = false;
  int browsed = 0;
  bool CreatingThumbnails() override { return thumbnails; }
  bool PopupMenuOpen() override { return popup; }
  bool IsAnyKeyDown() override { return keyDown; }
  void ListRefresh(int pane) override { refreshed.push_back(pane); }
  void BrowseToTreeSelection() override { ++browsed; }
};
}  // namespace

TEST(DelayTimer, RepeatedRequestRestartsTheIntervalAndRunsOnce) {
  RecordingHost host;
  DelayTimer t(host);
  auto start = ::GetTickCount();
  ASSERT_TRUE(t.StartDelayTimer(kDelayRefreshPane1, 300, true, false));
  nvtest::PumpUntilIdle(150ms, 200ms);
  auto second = ::GetTickCount();
  ASSERT_TRUE(t.StartDelayTimer(kDelayRefreshPane1, 300, true, false));
  ASSERT_TRUE(nvtest::PumpUntil([&] { return !host.refreshed.empty(); }, 2000ms));
  EXPECT_GE(::GetTickCount() - second, 250u) << "ran " << ::GetTickCount() - start << " ms after the first request";
  nvtest::PumpUntilIdle(400ms, 600ms);
  EXPECT_EQ(host.refreshed, std::vector<int>{1});
  EXPECT_EQ(t.PendingCode(), 0);
}

TEST(DelayTimer, SchedulingRules) {
  RecordingHost host;
  DelayTimer t(host);
  // Another pane's refresh runs the pending one first.
  t.StartDelayTimer(kDelayRefreshPane1, 300, false, false);
  EXPECT_TRUE(t.StartDelayTimer(kDelayRefreshPane2, 300, true, false));
  EXPECT_EQ(host.refreshed, std::vector<int>{1});
  EXPECT_EQ(t.PendingCode(), kDelayRefreshPane2);
  // Keep other refuses and leaves the pending action.
  EXPECT_FALSE(t.StartDelayTimer(kDelayPreview, 100, false, true));
  EXPECT_EQ(t.PendingCode(), kDelayRefreshPane2);
  // Exit and the start-up update check cannot be displaced.
  for (int sticky : {kDelayExit, kDelayUpdateCheckAtStart}) {
    t.StopDelayTimer();
    ASSERT_TRUE(t.StartDelayTimer(sticky, 5000, false, false));
    EXPECT_FALSE(t.StartDelayTimer(kDelayRefreshPane1, 300, false, false));
    EXPECT_FALSE(t.StartDelayTimer(kDelayRefreshPane1, 300, true, false));
    EXPECT_EQ(t.PendingCode(), sticky);
  }
}

TEST(DelayTimer, TickDropsWaitsOrSkips) {
  RecordingHost host;
  DelayTimer t(host);
  host.popup = true;  // a popup menu drops the action
  t.StartDelayTimer(kDelayRefreshPane1, 300, false, false);
  t.tmrDelay_Timer();
  EXPECT_EQ(t.PendingCode(), 0);
  EXPECT_TRUE(host.refreshed.empty());
  host.popup = false;

  host.thumbnails = true;  // refresh while thumbnails are made: dropped
  t.StartDelayTimer(kDelayRefreshBoth, 300, false, false);
  t.tmrDelay_Timer();
  EXPECT_TRUE(host.refreshed.empty());
  EXPECT_EQ(t.PendingCode(), 0);
  host.thumbnails = false;

  host.keyDown = true;  // the list follows the tree once the key is up
  t.StartDelayTimer(kDelayListFollowsTree, 50, false, false);
  t.tmrDelay_Timer();
  EXPECT_EQ(host.browsed, 0);
  EXPECT_EQ(t.PendingCode(), kDelayListFollowsTree);
  host.keyDown = false;
  EXPECT_TRUE(nvtest::PumpUntil([&] { return host.browsed == 1; }, 1000ms));
  EXPECT_EQ(t.PendingCode(), 0);
}
