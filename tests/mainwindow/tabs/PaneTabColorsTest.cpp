// Tab names and colours from the pane file onto the bar and back.
#include "mainwindow/panes/PaneTabStore.h"
#include "mainwindow/tabbar/CTabLite.h"
#include "settings/PaneFiles.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(PaneTabColors, LoadedColoursReachTheBarAndTheNextSave) {
  const int pane = 1;
  PaneTabs[pane] = {PaneTabRecord{}, PaneTabRecord{3, L"Work", L"C:\\a", L"", L"", L"", L"", L"C00000,FFE080"},
                    PaneTabRecord{4, L"", L"C:\\b", L"", L"", L"", L"", L","}};
  PaneTabCount[pane] = 2;
  PaneLastTab[pane] = 0;
  PaneTabMRU[pane].clear();
  CTabLite bar;
  LoadTabsIntoBar(pane, bar);
  ASSERT_EQ(bar.TabCount(), 2);
  EXPECT_EQ(bar.GetTabCaptionTemplate(0), L"Work");
  EXPECT_EQ(bar.GetTabColorHex(0, false), L"C00000");
  EXPECT_EQ(bar.GetTabColorHex(0, true), L"FFE080");
  EXPECT_EQ(bar.GetTabColorHex(1, true), L"");
  bar.SetTabColorHex(1, true, L"102030");
  const PaneSnapshot snap = SnapshotOfBar(pane, bar);
  ASSERT_EQ(snap.tabs.size(), 2u);
  EXPECT_EQ(snap.tabs[0].colorText[0], L"C00000");
  EXPECT_EQ(snap.tabs[0].colorText[1], L"FFE080");
  EXPECT_EQ(snap.tabs[1].colorText[0], L"");
  EXPECT_EQ(snap.tabs[1].colorText[1], L"102030");
  PaneTabs[pane].clear();
  PaneTabCount[pane] = 0;
}

}  // namespace
}  // namespace nv
