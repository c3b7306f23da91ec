// The address bar and toolbar in their four arrangements, and where the
// panes begin below them.
#include "mainwindow/layout/BarsLayout.h"
#include <gtest/gtest.h>

namespace nv::layout {
namespace {

struct Case {
  const char* name;
  bool stacked, toolbarFirst, address, toolbar, filter;
  int mode, paneTop;
  Rect addressRect, toolbarRect;
};

TEST(BarsLayout, FourArrangements) {
  BarsInput in;
  in.clientWidth = 1000;
  in.infoBarHeight = 0;
  in.addressInnerHeight = 22;   // 26 with margins 2/2
  in.filterOuterWidth = 148;
  in.toolbarHeight = 30;
  in.toolbarRow0Height = 30;
  in.toolbarNaturalWidth = 400;
  const Case cases[] = {
      {"stacked, address first", true, false, true, true, false, 2, 25 + 30, {0, 0, 1000, 25}, {0, 25, 1000, 55}},
      {"stacked, toolbar first", true, true, true, true, false, 3, 30 + 25, {0, 30, 1000, 55}, {0, 0, 1000, 30}},
      {"stacked, filter beside", true, false, true, false, true, 2, 26, {0, 0, 850, 26}, {}},
      // Side by side, address first: address takes W - natural toolbar width, centred on row 0.
      {"side, address first", false, false, true, true, false, 0, 30, {0, 2, 600, 28}, {600, 0, 1000, 30}},
      {"side, toolbar first", false, true, true, true, false, 1, 30, {400, 2, 1000, 28}, {0, 0, 400, 30}},
      {"toolbar alone is never narrower than its buttons", false, false, false, true, false, 0, 30, {}, {0, 0, 1000, 30}},
      {"neither", true, false, false, false, false, 2, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutSettings s;
    s.ABTBStacked = c.stacked;
    s.ToolbarFirst = c.toolbarFirst;
    s.ShowAddressBar = c.address;
    s.ShowToolbar = c.toolbar;
    s.ShowFilter = c.filter;
    const BarsResult r = ArrangeBarsLayout(s, in);
    EXPECT_EQ(r.barsMode, c.mode);
    EXPECT_EQ(r.paneAreaTop, c.paneTop);
    if (c.address) {
      EXPECT_EQ(r.address, c.addressRect);
    }
    if (c.toolbar) {
      EXPECT_EQ(r.toolbar, c.toolbarRect);
    }
  }
}

TEST(BarsLayout, InfoBarAndFixedWidths) {
  LayoutSettings s;
  s.ABTBStacked = false;
  BarsInput in;
  in.clientWidth = 800;
  in.infoBarHeight = 16;   // a read-only instance's bar pushes everything down
  in.addressInnerHeight = 22;
  in.toolbarHeight = 40;
  in.toolbarRow0Height = 40;
  in.toolbarNaturalWidth = 2000;
  in.AddressBarWidth = 10;  // a fixed width is never under 64
  BarsResult r = ArrangeBarsLayout(s, in);
  EXPECT_EQ(r.address, (Rect{0, 16 + 7, 64, 16 + 7 + 26}));
  EXPECT_EQ(r.toolbar.left, 64);
  EXPECT_EQ(r.paneAreaTop, 56);
  // A toolbar of several rows shares its first row with the address bar.
  s.ToolbarFirst = true;
  in.AddressBarWidth = 0;
  in.toolbarRows = 2;
  in.toolbarHeight = 60;
  in.toolbarRow0Height = 30;
  in.toolbarRow0Width = 500;
  r = ArrangeBarsLayout(s, in);
  EXPECT_TRUE(r.toolbarSharesFirstRow);
  EXPECT_EQ(r.address.left, 500);
  EXPECT_EQ(r.address.right, 800);
  EXPECT_EQ(r.toolbar.right, 800);
}

}  // namespace
}  // namespace nv::layout
