// The toolbar buttons that follow the active list after a pane switch.
#include "mainwindow/paneaccess/PaneButtons.h"
#include <gtest/gtest.h>
#include <string>

namespace nv {
namespace {

std::wstring Pressed(const ListButtonFacts& f) {
  std::wstring keys;
  for (const PaneButton& b : PaneButtonStates(f))
    if (b.pressed) keys += std::wstring(b.key) + L" ";
  return keys;
}

TEST(PaneButtons, PressedFollowTheList) {
  ListButtonFacts f;
  EXPECT_EQ(Pressed(f), L"viewdetails ");
  f.viewMode = 4;
  f.options = 0x80 | 0x2000 | 0x10000;
  f.tabLocked = true;
  EXPECT_EQ(Pressed(f), L"viewthumbs grid mansort sfs locktab ");
  f.viewMode = 3;   // no button for other views
  f.options = 0x4000 | 0x1000;
  f.tabLocked = false;
  f.flatView = f.autoRefreshSuspended = true;
  EXPECT_EQ(Pressed(f), L"flatview refreshsus sticky cbx ");
  EXPECT_EQ(PaneButtonImage(0), L"dp1");
  EXPECT_EQ(PaneButtonImage(1), L"dp2");
}

}  // namespace
}  // namespace nv
