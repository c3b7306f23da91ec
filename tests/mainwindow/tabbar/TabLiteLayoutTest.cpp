// Tab widths and places on a real host window, and pictures of the styles.
#include "controls/forms/HostWindow.h"
#include "controls/forms/Scale.h"
#include "mainwindow/tabbar/CTabLite.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class TabLayout : public ::testing::Test {
protected:
  void SetUp() override {
    nv::SetScreenScaleForTesting(1.0);
    parent = ::CreateWindowExW(0, L"STATIC", L"tabs", WS_POPUP | WS_VISIBLE, 0, 0, 700, 200, nullptr, nullptr,
                               nullptr, nullptr);
    host = std::make_unique<nv::HostWindow>();
    host->Create(parent, 0, 0, 601, 30);
    bar = std::make_unique<nv::CTabLite>();
    bar->AttachTabBar(host.get(), 16, nullptr, L"");
    bar->ApplyTabBarMetrics(1);
    bar->SetTabWidthMin(0);
  }
  void TearDown() override {
    bar.reset();
    host.reset();
    ::DestroyWindow(parent);
    nv::settings::TabBarOptions[3] = 0;
    nv::settings::TabBarOptions[8] = 0;
    nv::settings::TabXClose = 0;
    nv::SetScreenScaleForTesting(0);
  }
  void Add(std::initializer_list<const wchar_t*> locations) {
    for (const wchar_t* l : locations) bar->InsertTab(l, 0, false, false, -1, -1, false, 0);
    bar->PaintTabBar(true, false);
  }
  const RECT& R(int i) { return bar->Tab(i).TabRect; }
  HWND parent = nullptr;
  std::unique_ptr<nv::HostWindow> host;
  std::unique_ptr<nv::CTabLite> bar;
};

TEST_F(TabLayout, EqualShareAndMaximumWidth) {
  Add({L"C:\\a", L"C:\\b", L"C:\\c", L"C:\\d"});
  ASSERT_EQ(bar->LayoutWidth, 600);
  EXPECT_EQ(R(0).left, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(R(i).right - R(i).left, 149) << i;
  EXPECT_EQ(R(3).right, 600) << "the last tab stretches to the end";

  bar->SetTabWidthMax(100);
  bar->PaintTabBar(true, false);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(R(i).right - R(i).left, 99) << i;
  EXPECT_EQ(R(3).right - R(3).left, 100);

  RECT before = R(2);
  bar->PaintTabBar(false, false);
  EXPECT_EQ(R(2).right, before.right) << "same width and count: no new layout";
}

TEST_F(TabLayout, CaptionsShrinkInProportion) {
  bar->SetFitToCaptions(true);
  bar->SetCaptionMode(0);
  Add({L"C:\\a rather long folder name number one", L"C:\\a rather long folder name number two",
       L"C:\\a rather long folder name number three", L"C:\\short"});
  int total = 0;
  for (int i = 0; i < 4; ++i) {
    EXPECT_GE(R(i).right - R(i).left, bar->TabWidthMedium) << i;
    total += R(i).right - R(i).left;
  }
  EXPECT_LE(total, 600 + 4) << "the shrunk tabs fit the bar";
  EXPECT_GT(R(2).right - R(2).left, R(3).right - R(3).left) << "longer captions keep more";
  nvtest::PumpUntilIdle();
  nvtest::SaveScreenshot(host->hwnd(), L"tabbar-shrunk-classic");
}

TEST_F(TabLayout, TooManyTabsShrinkToTheMediumWidthAndButtonsMoveFirst) {
  bar->SetFitToCaptions(true);
  bar->SetCaptionMode(1);
  bar->SetNewTabButtonVisible(true);
  for (int i = 0; i < 20; ++i) bar->InsertTab(L"C:\\folder" + std::to_wstring(i), 0, false, false, -1, -1, false, 0);
  bar->PaintTabBar(true, false);
  for (int i = 0; i < 19; ++i) EXPECT_EQ(R(i).right - R(i).left, bar->TabWidthMedium) << i;
  EXPECT_TRUE(bar->ButtonsAtStart);
  EXPECT_LT(bar->NewTabButton.TabRect.left, R(0).left);
}

TEST_F(TabLayout, ActiveTabBeyondTheEndScrollsWholeTabsOut) {
  bar->SetTabWidthMin(150);
  Add({L"C:\\1", L"C:\\2", L"C:\\3", L"C:\\4", L"C:\\5", L"C:\\6"});
  bar->ActivateTab(5);
  bar->PaintTabBar(true, false);
  EXPECT_LE(R(5).right, bar->LayoutWidth) << "the active tab is in view";
  EXPECT_LT(R(0).right, 0) << "scrolled out";
  EXPECT_EQ(R(2).left, -1) << "cut by the left edge: hidden";
  EXPECT_EQ(R(2).right, -1);
  EXPECT_EQ(bar->TabFromX(R(5).left + 5, false, 0, 0), 5);
}

TEST_F(TabLayout, FlatStylesOverlapNeighboursAndPaint) {
  nv::settings::TabXClose = 2;
  bar->SetCaptionMode(1);
  bar->SetNewTabButtonVisible(true);
  bar->SetTabListButtonVisible(true);
  Add({L"C:\\Windows", L"D:\\Data\\Photos", L"\\\\server\\share\\docs"});
  bar->SetTabColorHex(2, true, L"FFE0A0");
  bar->SetTabFilter(1, L"*.jpg", false);
  bar->ActivateTab(1);
  for (int style : {1, 2, 3, 0}) {
    bar->CalcTabBarColors(style);
    bar->PaintTabBar(true, false);
    EXPECT_GT(bar->PaintCount, 0);
    if (bar->GetTabStyle() != 1) {
      EXPECT_EQ(bar->NeighbourOverlap, -1);
      EXPECT_EQ(R(1).left, R(0).right - 1);
    } else {
      EXPECT_EQ(bar->CloseButtonSize, 12);
    }
    nvtest::PumpUntilIdle();
    nvtest::SaveScreenshot(host->hwnd(), L"tabbar-style-" + std::to_wstring(style));
  }
  // The bar's background is painted with its own colour.
  RECT rc{};
  ::GetClientRect(host->hwnd(), &rc);
  EXPECT_EQ(bar->BarRect.right, rc.right);
}

}  // namespace

namespace {

struct Gestures : nv::TabLiteEvents {
  std::vector<std::string> log;
  bool cancelClose = false;
  void TabCloseClick(std::int32_t& t, bool& cancel) override {
    log.push_back("close " + std::to_string(t));
    cancel = cancelClose;
  }
  void TabClick(std::int16_t& b, std::int16_t& s, std::int32_t& t, bool&, bool& isNew, bool&) override {
    log.push_back("click " + std::to_string(b) + "/" + std::to_string(s) + " tab " + std::to_string(t) +
                  (isNew ? " new" : ""));
  }
  void TabBarClick(std::int16_t& b, std::int16_t&) override { log.push_back("bar " + std::to_string(b)); }
  void TabBarDblClick(std::int32_t& t, bool& empty, bool& onButton) override {
    log.push_back("double " + std::to_string(t) + (empty ? " empty" : "") + (onButton ? " button" : ""));
  }
  void TabHover(std::int32_t& t, bool&, bool&, bool&) override { log.push_back("hover " + std::to_string(t)); }
};

class TabMouse : public TabLayout {
protected:
  void SetUp() override {
    TabLayout::SetUp();
    bar->SetEvents(&gestures);
    bar->IsCursorOverHost = [] { return true; };
    bar->IsAppForeground = [] { return true; };
    bar->IsLButtonDown = [this] { return leftDown; };
    bar->SetHotTrackingEnabled(true);
    nv::settings::TabXClose = 2;
    bar->SetNewTabButtonVisible(true);
    Add({L"C:\\a", L"C:\\b", L"C:\\c"});
  }
  int Mid(int i) { return (R(i).left + R(i).right) / 2; }
  Gestures gestures;
  bool leftDown = false;
};

TEST_F(TabMouse, PressActivatesAndCloseButtonCloses) {
  bar->OnHostMouseDown(1, 0, Mid(2), 10);
  EXPECT_EQ(bar->ActiveTab, 2);
  bar->OnHostMouseUp(1, 0, Mid(2), 10);
  EXPECT_TRUE(gestures.log.empty());

  // The close button of an inactive tab sits near its right edge.
  int x = bar->Tab(0).HitRect.right - bar->CloseButtonSize / 2 - 4, y = 6 + bar->CloseButtonSize / 2;
  ASSERT_TRUE(bar->IsOverCloseButton(0, x, y));
  bar->HotTab = -1;
  bar->OnHostMouseDown(1, 0, x, y);
  EXPECT_EQ(bar->ActiveTab, 2) << "pressing a close button does not activate";
  bar->OnHostMouseUp(1, 0, x, y);
  EXPECT_EQ(gestures.log, std::vector<std::string>{"close 0"});
  EXPECT_EQ(bar->TabCount(), 2);

  leftDown = true;
  bar->OnHostDblClick();
  EXPECT_EQ(gestures.log.size(), 1u) << "no double click after closing";
}

TEST_F(TabMouse, OtherButtonsAndShiftReportClicks) {
  bar->OnHostMouseDown(1, 2, Mid(1), 10);
  EXPECT_EQ(bar->ActiveTab, 0) << "ctrl-press activates nothing";
  bar->OnHostMouseUp(1, 1, Mid(1), 10);
  bar->OnHostMouseUp(2, 0, Mid(0), 10);
  bar->OnHostMouseUp(2, 0, 595, 10);
  EXPECT_EQ(gestures.log, (std::vector<std::string>{"click 1/1 tab 1", "click 2/0 tab 0", "bar 2"}));
}

TEST_F(TabMouse, NewTabButtonAndHovering) {
  const RECT& nb = bar->NewTabButton.TabRect;
  int x = (nb.left + nb.right) / 2, y = (nb.top + nb.bottom) / 2;
  bar->OnHostMouseDown(1, 0, x, y);
  bar->OnHostMouseUp(1, 0, x, y);
  EXPECT_EQ(gestures.log.back(), "click 1/0 tab -1 new");
  bar->OnHostMouseMove(0, 0, Mid(1), 10);
  EXPECT_EQ(gestures.log.back(), "hover 1");
  EXPECT_EQ(bar->HighlightedTab, 1);
  bar->OnHostMouseMove(0, 0, Mid(1) + 1, 10);
  EXPECT_EQ(gestures.log.back(), "hover 1") << "no second report for the same tab";
  leftDown = true;
  bar->OnHostDblClick();
  EXPECT_EQ(gestures.log.back(), "hover 1") << "the new-tab click took the double click";
  bar->OnHostMouseDown(1, 0, Mid(2), 10);
  bar->OnHostMouseUp(1, 0, Mid(2), 10);
  bar->OnHostDblClick();
  EXPECT_EQ(gestures.log.back(), "double 2");
}

}  // namespace
