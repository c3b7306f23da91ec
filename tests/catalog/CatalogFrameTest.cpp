#include "CatalogSample.h"
#include "catalog/main/CatalogWiring.h"
#include "controls/forms/Scale.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

static bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

using namespace nv;

RECT ChildRect(HWND h) {
  RECT r{};
  ::GetWindowRect(h, &r);
  ::MapWindowPoints(nullptr, ::GetParent(h), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

class CatalogFrame : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(parent.Create(nullptr, 20, 20, 400, 420, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    slots = nvtest::MakeSampleCatalog(cat);
    ASSERT_TRUE(cat.AttachHost(parent.hwnd(), 10, 20, 200, 300));
    cat.SetRedraw(true);
  }
  HostWindow parent;
  CListCatalog cat;
  nvtest::SampleSlots slots;
};

TEST_F(CatalogFrame, BorderStylesPlaceHostFrameAndListArea) {
  cat.SetBorderStyle(2, 0x404040, true);
  ASSERT_NE(cat.FrameWindow(), nullptr);
  EXPECT_TRUE(cat.FrameShown());
  EXPECT_EQ(ChildRect(cat.FrameWindow()), (RECT{10, 20, 210, 320}));
  EXPECT_EQ(ChildRect(cat.HostWindow()), (RECT{12, 22, 208, 318}));
  EXPECT_EQ(cat.ListRect, (RECT{0, 0, 196, 296}));
  HWND frame = cat.FrameWindow();
  cat.SetBorderStyle(5, 0x404040, true);  // no border: the frame hides, the host gets its rectangle back
  EXPECT_FALSE(cat.FrameShown());
  EXPECT_EQ(ChildRect(cat.HostWindow()), (RECT{10, 20, 210, 320}));
  EXPECT_EQ(cat.ListRect, (RECT{0, 0, 200, 300}));
  cat.SetBorderStyle(3, 0x404040, true);  // the same frame surface comes back
  EXPECT_EQ(cat.FrameWindow(), frame);
  EXPECT_TRUE(cat.FrameShown());
  EXPECT_EQ(cat.ListRect, (RECT{0, 0, 198, 298}));
  cat.SetBorderStyle(1, 0, true);  // the host's own sunken border
  EXPECT_EQ(cat.ListRect, (RECT{0, 0, 196, 296}));
  EXPECT_EQ(cat.BorderWidth, 0);
}

TEST_F(CatalogFrame, BoundsKeepMarkerMinimumWidthAndNoOpRepeat) {
  cat.SetBorderStyle(5, 0, true);
  cat.SetBounds(kKeepBound, kKeepBound, 10, kKeepBound, true);
  EXPECT_EQ(cat.HostWidth, 32);
  EXPECT_EQ(cat.HostLeft, 10);
  EXPECT_EQ(cat.HostHeight, 300);
  RECT same{10, 20, 42, 320};
  EXPECT_FALSE(cat.MoveToRect(same, true, false));
  EXPECT_TRUE(cat.MoveToRect(RECT{0, 0, 150, 100}, true, false));
  EXPECT_EQ(ChildRect(cat.HostWindow()), (RECT{0, 0, 150, 100}));
}

TEST_F(CatalogFrame, GlyphSizeFollowsTheIconScale) {
  struct Case {
    int32_t iconSize;
    double screen;
    int32_t glyph;
  };
  for (const Case k : {Case{0, 1.5, 15}, Case{32, 1.0, 18}, Case{16, 2.0, 9}, Case{20, 1.0, 11}, Case{96, 1.0, 27}}) {
    SetScreenScaleForTesting(k.screen);
    cat.SetIconMetrics(true, k.iconSize, nullptr);
    EXPECT_EQ(cat.GlyphSize, k.glyph) << k.iconSize << " at " << k.screen;
  }
  SetScreenScaleForTesting(0);
}

TEST_F(CatalogFrame, ExpandingTheLastCategoryScrollsItsItemsIntoView) {
  for (int i = 0; i < 6; ++i) cat.AddNode(slots.tools, L"C:\\x" + std::to_wstring(i), kCatItem, L"x" + std::to_wstring(i));
  cat.SetBorderStyle(5, 0, true);
  cat.SetBounds(10, 20, 200, cat.RowHeight * 6, true);
  ASSERT_FALSE(cat.VBarShown);  // five rows fit
  cat.ToggleExpanded(slots.tools);
  ASSERT_TRUE(cat.VBarShown);
  EXPECT_EQ(cat.TotalRows, 12);
  // Tools sits on row 4; its seven items follow. The category row stays at the top.
  EXPECT_EQ(cat.ScrollTop, 4);
  EXPECT_EQ(cat.RowTop(slots.tools), 0);
}

TEST_F(CatalogFrame, TabOrderGoesFromTheCatalogToTheActiveListInDualPaneMode) {
  HostWindow other, active;
  ASSERT_TRUE(other.Create(parent.hwnd(), 220, 0, 50, 50));
  ASSERT_TRUE(active.Create(parent.hwnd(), 280, 0, 50, 50));
  auto next = [](HWND h) { return ::GetWindow(h, GW_HWNDNEXT); };
  settings::TabKeyPanes = 2;
  OnCatalogGotFocus(cat.HostWindow(), active.hwnd(), other.hwnd(), false);  // single pane: unchanged
  EXPECT_NE(next(cat.HostWindow()), active.hwnd());
  OnCatalogGotFocus(cat.HostWindow(), active.hwnd(), other.hwnd(), true);
  EXPECT_EQ(next(cat.HostWindow()), active.hwnd());
  EXPECT_EQ(next(active.hwnd()), other.hwnd());
  settings::TabKeyPanes = 0;
}

}  // namespace
