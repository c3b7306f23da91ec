// Tab backgrounds: the visual style's tab parts and their fallback, and the
// paler own colours of the pane that is not active.
#include "controls/forms/HostWindow.h"
#include "controls/forms/Scale.h"
#include "mainwindow/tabbar/BarColors.h"
#include "mainwindow/tabbar/CTabLite.h"
#include "settings/keys/SettingVars.h"
#include "testing/Fixtures.h"
#include "testing/Harness.h"
#include "util/look/ModifyHsl.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kThemed = RGB(255, 0, 255);

class TabPaint : public ::testing::Test {
protected:
  void SetUp() override {
    nv::SetScreenScaleForTesting(1.0);
    parent = ::CreateWindowExW(0, L"STATIC", L"tabs", WS_POPUP | WS_VISIBLE, 0, 0, 640, 80, nullptr, nullptr,
                               nullptr, nullptr);
    host = std::make_unique<nv::HostWindow>();
    host->Create(parent, 0, 0, 601, 30);
    bar = std::make_unique<nv::CTabLite>();
    bar->AttachTabBar(host.get(), 16, nullptr, L"");
    for (const wchar_t* l : {L"C:\\Windows", L"D:\\Data", L"E:\\Music"})
      bar->InsertTab(l, 0, false, false, -1, -1, false, 0);
    bar->ActivateTab(1);
    nv::BarPanes() = {};
  }
  void TearDown() override {
    bar.reset();
    host.reset();
    ::DestroyWindow(parent);
    nv::BarPanes() = {};
    nv::SetScreenScaleForTesting(0);
  }
  void Paint(int style) {
    bar->CalcTabBarColors(style);
    bar->PaintTabBar(true, false);
  }
  // A point low in the tab, clear of caption, icon and outline.
  COLORREF LowIn(int i) {
    const RECT& r = bar->Tab(i).TabRect;
    return ::GetPixel(host->bufferDC(), r.left + 4, r.bottom - 3);
  }
  HWND parent = nullptr;
  std::unique_ptr<nv::HostWindow> host;
  std::unique_ptr<nv::CTabLite> bar;
};

TEST_F(TabPaint, ThemedStyleAsksForTabPartsAndFallsBackToOwnColours) {
  struct Call { int part, state; };
  std::vector<Call> calls;
  bool themed = true;
  bar->ThemedTabBackground = [&](HDC dc, const RECT& rc, const RECT&, int part, int state) {
    calls.push_back({part, state});
    if (!themed) return false;
    nv::UniqueBrush b(::CreateSolidBrush(kThemed));
    ::FillRect(dc, &rc, b.get());
    return true;
  };
  Paint(0);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls.back().state, 3) << "the active tab is painted last, selected";
  EXPECT_EQ(calls.back().part, 1);
  EXPECT_EQ(calls[0].state, 1);
  EXPECT_EQ(LowIn(0), kThemed);
  EXPECT_EQ(LowIn(2), kThemed);

  themed = false;  // no visual styles, as under Wine or the classic look
  Paint(0);
  EXPECT_EQ(LowIn(0), nv::ToRgb(bar->InactiveTabColor));
  EXPECT_EQ(LowIn(1), nv::ToRgb(bar->ActiveTabColor));
  const RECT& r = bar->Tab(2).HitRect;
  EXPECT_EQ(::GetPixel(host->bufferDC(), r.left + 4, r.top), nv::ToRgb(bar->LineColor)) << "outline";
}

TEST_F(TabPaint, OwnColoursArePalerOnThePaneThatIsNotActive) {
  bar->ThemedTabBackground = [](HDC, const RECT&, const RECT&, int, int) { return false; };
  bar->SetTabColorHex(2, true, L"FF0000");
  const COLORREF red = RGB(255, 0, 0);
  const COLORREF pale = nv::ModifyHSL(red, nv::kKeepHsl, nv::kKeepHsl, nv::kKeepHsl, 0, 0, 0, -1, 42, 92, -1, -1, -1);
  struct Case { int barPane, activePane; COLORREF want; };
  for (const Case& c : {Case{1, 1, red}, Case{2, 1, pale}, Case{2, 2, red}}) {
    bar->SetPane(c.barPane);
    nv::BarPanes().activePane = c.activePane;
    for (int style : {0, 2}) {
      Paint(style);
      EXPECT_EQ(LowIn(2), c.want) << "pane " << c.barPane << " active " << c.activePane << " style " << style;
    }
  }
  EXPECT_NE(pale, red);
}

// Pictures of both panes' bars, active pane and inactive pane, in every style.
TEST_F(TabPaint, PicturesOfBothPanes) {
  nv::settings::TabXClose = 2;
  bar->SetTabColorHex(2, true, L"A0D0FF");
  nv::BarPanes().activePane = 1;
  for (int pane : {1, 2}) {
    bar->SetPane(pane);
    for (int style : {0, 1, 2, 3}) {
      Paint(style);
      EXPECT_GT(bar->PaintCount, 0);
      nvtest::PumpUntilIdle();
      nvtest::SaveScreenshot(host->hwnd(), L"tabbar-pane" + std::to_wstring(pane) + (pane == 1 ? L"-active" : L"-inactive") +
                                               L"-style" + std::to_wstring(style));
    }
  }
  nv::settings::TabXClose = 0;
}

}  // namespace

namespace {

using nvtest::Pixels;

// Hovering a tab repaints that tab alone (and the one that lost the hover);
// once the mouse has left, every style shows what the whole paint drew.
TEST_F(TabPaint, HoverRepaintsSingleTabsAndLeavesTheBarAsAWholePaintDrawsIt) {
  bar->SetHotTrackingEnabled(true);
  bar->IsCursorOverHost = [] { return true; };
  bar->IsAppForeground = [] { return true; };
  nv::settings::TabXClose = 0;
  nv::settings::TabBarOptions[12] = 60;  // rounded corners in style 3
  for (int style : {0, 2, 3}) {
    bar->ApplyTabBarMetrics(style);
    Paint(style);
    nvtest::PumpUntilIdle();
    RECT all{};
    ::GetClientRect(host->hwnd(), &all);
    const std::vector<COLORREF> plain = Pixels(host->bufferDC(), all);
    const int paints = bar->PaintCount, singles = bar->SingleTabPaintCount;
    const RECT t2 = bar->Tab(2).TabRect, t0 = bar->Tab(0).TabRect;
    const COLORREF before = ::GetPixel(host->bufferDC(), t2.left + 6, t2.bottom - 4);
    bar->OnHostMouseMove(0, 0, (t2.left + t2.right) / 2, 10);
    EXPECT_EQ(bar->SingleTabPaintCount, singles + 1) << "style " << style;
    EXPECT_NE(::GetPixel(host->bufferDC(), t2.left + 6, t2.bottom - 4), before) << "style " << style << ": hovered";
    bar->OnHostMouseMove(0, 0, (t0.left + t0.right) / 2, 10);
    EXPECT_EQ(bar->SingleTabPaintCount, singles + 3) << "style " << style << ": the old and the new hovered tab";
    if (style == 3) nvtest::SaveScreenshot(host->hwnd(), L"tabbar-hover-style3");
    bar->OnHostMouseMove(0, 0, 10, 200);  // off the bar
    EXPECT_EQ(bar->HighlightedTab, -1);
    EXPECT_EQ(bar->PaintCount, paints) << "style " << style << ": no whole-bar paint for hovering";
    EXPECT_TRUE(Pixels(host->bufferDC(), all) == plain) << "style " << style;
  }
  nv::settings::TabBarOptions[12] = 0;
}

}  // namespace

namespace {

// The close button under the mouse is drawn hot (red back, white cross) and
// pressed (purple back) by repainting its tab alone.
TEST_F(TabPaint, CloseButtonShowsHotAndPressedStates) {
  bar->SetHotTrackingEnabled(true);
  bar->IsCursorOverHost = [] { return true; };
  bar->IsAppForeground = [] { return true; };
  bar->IsLButtonDown = [] { return true; };
  nv::settings::TabXClose = 2;
  Paint(2);
  nvtest::PumpUntilIdle();
  const RECT h = bar->Tab(0).HitRect;
  const int x = h.right - bar->CloseButtonSize / 2 - 4, y = 6 + bar->CloseButtonSize / 2;
  ASSERT_TRUE(bar->IsOverCloseButton(0, x, y));
  // A point of the button's back away from the cross.
  const int bx = h.right - bar->CloseButtonSize - 3 + 1, by = h.top + 3 + 1;
  bar->OnHostMouseMove(0, 0, x, y);
  EXPECT_EQ(::GetPixel(host->bufferDC(), bx, by), RGB(0xE0, 0x43, 0x43)) << "hot";
  bar->OnHostMouseDown(1, 0, x, y);
  EXPECT_EQ(::GetPixel(host->bufferDC(), bx, by), RGB(0xC0, 0x00, 0x80)) << "pressed";
  nv::settings::TabXClose = 0;
}

}  // namespace
