// Placement, showing, the shadow, the wheel and the tooltip text.
#include "FlyFixture.h"

using namespace nv;
using namespace nvtest;

TEST_F(FlyTest, MoveKeepsAMinimumSizeAndFillsMissingValues) {
  fly.Move(30, 40, 200, 120);
  EXPECT_EQ(fly.Left(), 30);
  EXPECT_EQ(fly.Top(), 40);
  EXPECT_EQ(fly.Width(), 200);
  EXPECT_EQ(fly.Height(), 120);

  fly.Move(5, 6, 3, 15);
  EXPECT_EQ(fly.Width(), 16);
  EXPECT_EQ(fly.Height(), 16);

  fly.Move(30, 40, 200, 120);
  FlyPlace place;
  place.top = 70;
  fly.Move(place);
  EXPECT_EQ(place.left, 30L);
  EXPECT_EQ(place.width, 200L);
  EXPECT_EQ(place.height, 120L);
  EXPECT_EQ(fly.Top(), 70);
  EXPECT_EQ(fly.Left(), 30);
}

TEST_F(FlyTest, ShowingTwiceKeepsTheFirstPreviousControlAndHidingGivesTheFocusBack) {
  HWND other = ::CreateWindowExW(0, L"BUTTON", L"x", WS_CHILD | WS_VISIBLE, 300, 300, 40, 20, form_.get(), nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
  ::SetForegroundWindow(form_.get());
  ::SetFocus(other);
  if (::GetFocus() != other) GTEST_SKIP() << "another test program holds the activation";
  Show(Five());
  EXPECT_EQ(fly.PreviousControl(), other);
  EXPECT_EQ(::GetFocus(), ListBox());
  fly.SetVisible(true);  // already shown: nothing changes
  EXPECT_EQ(fly.PreviousControl(), other);
  SendKey(ListBox(), VK_ESCAPE);
  EXPECT_FALSE(fly.Visible());
  EXPECT_EQ(::GetFocus(), other);
}

TEST_F(FlyTest, EveryShowingWithShadowGrowsTheHostByThreePixels) {
  fly.SetShadow(true);
  Show(Five(), 20, 30, 160, 126);
  EXPECT_EQ(fly.Width(), 163);
  EXPECT_EQ(fly.Height(), 129);
  const RECT list = fly.ListRect();
  EXPECT_EQ(list.left, 3);
  EXPECT_EQ(list.right, 157);
  EXPECT_EQ(list.bottom, 123);
  SaveScreenshot(form_.get(), L"fly_shadow");
  // The strips show what was under them, darkened: never the popup's back.
  HDC dc = ::GetDC(fly.hWnd());
  const COLORREF strip = ::GetPixel(dc, 161, 60), back = ::GetPixel(dc, 1, 60);
  ::ReleaseDC(fly.hWnd(), dc);
  EXPECT_NE(strip, back);

  // Without a new Move the next showing grows again.
  fly.SetVisible(false);
  fly.SetVisible(true);
  PumpUntilIdle();
  EXPECT_EQ(fly.Width(), 166);
}

TEST_F(FlyTest, TheWheelScrollsTheListAndTheTooltipKeepsItsText) {
  std::vector<PopupItem> many;
  for (int i = 0; i < 40; ++i) many.push_back(Entry(L"Entry " + std::to_wstring(i), i + 1));
  Show(many);
  EXPECT_EQ(fly.List()->FirstVisibleRow(), 0);
  double delta = -3, remainder = 0;
  bool handled = false;
  fly.ForwardWheel(delta, remainder, handled);
  EXPECT_TRUE(handled);
  EXPECT_GT(fly.List()->FirstVisibleRow(), 0);

  fly.SetToolTipText(L"C:\\Some\\Folder");
  EXPECT_EQ(fly.ToolTipText(), L"C:\\Some\\Folder");
  ASSERT_NE(fly.ToolTipHwnd(), nullptr);
  EXPECT_EQ(::GetWindow(fly.ToolTipHwnd(), GW_OWNER), form_.get());
}

TEST_F(FlyTest, TheLastDefaultEntryIsScrolledIntoView) {
  std::vector<PopupItem> many;
  for (int i = 0; i < 40; ++i) many.push_back(Entry(L"Entry " + std::to_wstring(i), i + 1, i == 5 || i == 30));
  Show(many);
  const long first = fly.List()->FirstVisibleRow();
  EXPECT_LE(first, 30);
  EXPECT_GT(first + fly.List()->RowsPerPage(), 30);
  EXPECT_GT(first, 5);
}
