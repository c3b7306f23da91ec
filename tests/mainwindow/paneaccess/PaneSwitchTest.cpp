// Switching the active pane: the refusals, the forced pair that returns to
// the first pane with nothing updated, and re-entry.
#include "mainwindow/paneaccess/PaneSwitch.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nv {
namespace {

struct FakeHost : PaneSwitchHost {
  HWND Window() override { return nullptr; }
  void SetActivePane(int pane) override {
    cur = lists.Cur(pane);
    log.push_back("set" + std::to_string(pane));
  }
  void LeavePane(int p) override { log.push_back("leave" + std::to_string(p)); }
  void EnterPane(int p, bool) override {
    log.push_back("enter" + std::to_string(p));
    if (reenter) entered = dp_Pane(*this, *flags, -1, false);
  }
  void Escape() override { log.push_back("escape"); }
  int list1 = 1, list2 = 2;
  PanePair<int> lists{&list1, &list2};
  int* cur = &list1;
  PaneFlags* flags = nullptr;
  bool reenter = false, entered = true;
  std::vector<std::string> log;
};

TEST(PaneSwitch, RefusalsLeaveThePaneAlone) {
  struct Case {
    const char* name;
    bool startup, browseBusy, thumbsBusy;
    int target;
    const char* log;  // what the host saw, joined
  };
  const Case cases[] = {
      {"same pane", true, false, false, 0, ""},
      {"before start-up", false, false, false, 1, ""},
      {"while a list fills", true, true, false, 1, ""},
      {"while thumbnails are made", true, false, true, 1, "escape"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeHost host;
    PaneFlags f;
    f.StartupComplete = c.startup;
    f.BrowseBusy = c.browseBusy;
    f.ThumbsBusy = c.thumbsBusy;
    EXPECT_FALSE(dp_Pane(host, f, c.target, true));
    EXPECT_EQ(f.Pane, 0);
    std::string seen;
    for (const auto& l : host.log) seen += l;
    EXPECT_EQ(seen, c.log);
  }
}

TEST(PaneSwitch, SwitchAndTheForcedPair) {
  FakeHost host;
  PaneFlags f;
  f.StartupComplete = true;
  ASSERT_TRUE(dp_Pane(host, f, -1, true));
  EXPECT_EQ(f.Pane, 1);
  EXPECT_EQ(*host.cur, 2);
  EXPECT_EQ(*host.lists.Other(f.Pane), 1);
  EXPECT_EQ(host.log, (std::vector<std::string>{"leave0", "set1", "enter1"}));

  // Work on the other pane: nothing pane-dependent is updated, and the
  // first pane is current again afterwards.
  host.log.clear();
  {
    ForcedPaneSwitch other(host, f);
    EXPECT_TRUE(other.switched());
    EXPECT_EQ(*host.cur, 1);
  }
  EXPECT_EQ(f.Pane, 1);
  EXPECT_EQ(*host.cur, 2);
  EXPECT_FALSE(f.ForcedPaneSwitch);
  EXPECT_EQ(host.log, (std::vector<std::string>{"leave1", "set0", "leave0", "set1"}));

  // Before start-up only the forced switch works, and it stores nothing.
  FakeHost early;
  PaneFlags g;
  {
    ForcedPaneSwitch other(early, g);
    EXPECT_EQ(g.Pane, 1);
  }
  EXPECT_EQ(g.Pane, 0);
  EXPECT_EQ(early.log, (std::vector<std::string>{"set1", "set0"}));
}

TEST(PaneSwitch, ReentryIsRefusedAndTheGuardClears) {
  FakeHost host;
  PaneFlags f;
  f.StartupComplete = true;
  host.flags = &f;
  host.reenter = true;
  EXPECT_TRUE(dp_Pane(host, f, 1, false));
  EXPECT_FALSE(host.entered);
  EXPECT_EQ(f.Pane, 1);
  EXPECT_FALSE(f.PaneSwitching);
}

TEST(PaneSwitch, InactivePaneShades) {
  // A light colour is shaded to 99 %, a very dark one lightened to 130 %.
  const InactivePaneShades light = CalcInactivePaneColors(0xF0F0F0);
  EXPECT_EQ(light.back, ShadeColor(0xF0F0F0, 99.0));
  EXPECT_EQ(light.contrast, ShadeColor(light.back, 60.0));
  const InactivePaneShades dark = CalcInactivePaneColors(0x101010);
  EXPECT_EQ(dark.back, ShadeColor(0x101010, 130.0));
  EXPECT_EQ(dark.contrast, ShadeColor(dark.back, 150.0));
  EXPECT_EQ(dark.back2, ShadeColor(dark.back, 96.0));
}

}  // namespace
}  // namespace nv
