#include "controls/forms/Placement.h"
#include "app/diag/Logs.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>

namespace {

using nv::ScreenMetrics;

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// One 1920x1080 monitor with a 40-pixel taskbar at the bottom, and a second
// one to its right.
ScreenMetrics TwoMonitors() {
  ScreenMetrics m;
  m.primaryWidth = 1920;
  m.primaryHeight = 1080;
  m.primaryWork = {0, 0, 1920, 1040};
  m.virtualScreen = {0, 0, 3200, 1080};
  m.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}, {{1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}}};
  return m;
}

class Placement : public ::testing::Test {
protected:
  void SetUp() override {
    metrics_ = TwoMonitors();
    nv::SetScreenMetricsForTesting(&metrics_);
  }
  void TearDown() override {
    nv::SetScreenMetricsForTesting(nullptr);
    nv::SetCursorPosForTesting(nullptr);
    nv::settings::ShrinkToFitVirtualMonitorSpecs.clear();
  }
  // A hidden top-level window of w x h at (x, y).
  nv::UniqueWindow Window(int x, int y, int w, int h) {
    return nv::UniqueWindow(::CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, x, y, w, h, nullptr,
                                              nullptr, nullptr, nullptr));
  }
  static RECT Where(HWND h) {
    RECT r{};
    ::GetWindowRect(h, &r);
    return r;
  }
  ScreenMetrics metrics_;
};

TEST_F(Placement, MonitorAreasAndVirtualMonitors) {
  EXPECT_TRUE(Same(nv::GetMonitorArea(0, true, false), RECT{}));
  EXPECT_TRUE(Same(nv::GetMonitorArea(3, false, false), RECT{}));
  EXPECT_TRUE(Same(nv::GetMonitorArea(1, true, false), RECT{0, 0, 1920, 1040}));
  EXPECT_TRUE(Same(nv::GetMonitorArea(2, false, false), RECT{1920, 0, 3200, 1024}));

  struct Case { const wchar_t* spec; RECT expected; };
  const Case cases[] = {
      {L"900,600", {510, 240, 1410, 840}},
      {L"", {480, 270, 1440, 810}},
      {L"100,100,1000,700", {100, 100, 1000, 700}},
      {L" 901 , 600 ", {510, 240, 1410, 840}},  // 509.5 rounds to even
  };
  for (const auto& c : cases) {
    nv::settings::ShrinkToFitVirtualMonitorSpecs = c.spec;
    EXPECT_TRUE(Same(nv::GetMonitorArea(1, true, true), c.expected)) << c.spec;
  }
}

TEST_F(Placement, AMalformedVirtualMonitorIsIgnoredAndNotedOnce) {
  const wchar_t* bad[] = {L"900", L"wide,600", L"1,2,3", L"10,20,x,40"};
  for (const wchar_t* spec : bad) {
    RECT r{};
    EXPECT_FALSE(nv::VirtualMonitorArea(spec, 1920, 1080, r)) << spec;
  }
  nv::DebugLog(L"", false, true);
  nv::settings::ShrinkToFitVirtualMonitorSpecs = L"900x600";
  for (int i = 0; i < 3; ++i)  // every layout asks; none fails
    EXPECT_TRUE(Same(nv::GetMonitorArea(1, true, true), RECT{0, 0, 1920, 1080}));
  const std::wstring log = nv::DebugLog(L"", true);
  size_t count = 0;
  for (size_t at = log.find(L"900x600"); at != std::wstring::npos; at = log.find(L"900x600", at + 1)) ++count;
  EXPECT_EQ(count, 1u) << log;
}

TEST_F(Placement, FormsStayOnTheWorkArea) {
  // Wider than the monitor: the left edge sits on the area's left edge.
  auto wide = Window(0, 0, 2500, 300);
  nv::MoveFormOnScreen(wide.get(), 500, 900, 1);
  EXPECT_TRUE(Same(Where(wide.get()), RECT{0, 740, 2500, 1040}));

  auto form = Window(0, 0, 400, 300);
  struct Case { POINT cursor; POINT expected; };
  const Case cases[] = {
      {{10, 20}, {10, 20}},          // top left: the corner at the pointer
      {{1900, 1030}, {1520, 740}},   // bottom right: kept on the work area
      {{3100, 1000}, {2800, 724}},   // on the second monitor: its own work area
  };
  for (const auto& c : cases) {
    nv::SetCursorPosForTesting(&c.cursor);
    nv::PlaceFormAtCursor(form.get(), nullptr, true);
    RECT r = Where(form.get());
    EXPECT_EQ(r.left, c.expected.x) << c.cursor.x;
    EXPECT_EQ(r.top, c.expected.y) << c.cursor.x;
  }
}

TEST_F(Placement, CentredOverAVisibleOwnerElseOnTheScreen) {
  metrics_.monitors.resize(1);
  auto owner = Window(100, 100, 600, 400);
  auto form = Window(0, 0, 200, 100);
  nv::PlaceFormAtCursor(form.get(), owner.get(), false);  // owner hidden: the primary screen's centre
  EXPECT_TRUE(Same(Where(form.get()), RECT{860, 490, 1060, 590}));

  ::ShowWindow(owner.get(), SW_SHOWNOACTIVATE);
  nv::PlaceFormAtCursor(form.get(), owner.get(), false);
  EXPECT_TRUE(Same(Where(form.get()), RECT{300, 250, 500, 350}));

  // An owner near the bottom: the form is kept on the work area.
  ::SetWindowPos(owner.get(), nullptr, 1700, 1000, 100, 60, SWP_NOZORDER | SWP_NOACTIVATE);
  nv::PlaceFormAtCursor(form.get(), owner.get(), false);
  EXPECT_TRUE(Same(Where(form.get()), RECT{1650, 940, 1850, 1040}));
}

TEST_F(Placement, TextDrawingAndMeasuring) {
  nv::WindowDC dc(nullptr);
  RECT rc{0, 0, 100, 0};
  EXPECT_EQ(nv::DrawTextStr(dc, L"", rc, DT_CALCRECT), 0);
  EXPECT_EQ(rc.bottom, 0);
  SIZE plain{};
  ::GetTextExtentPoint32W(dc, L"a b", 3, &plain);
  // "&" is a character: "a &b" no longer fits the width of "a b" and wraps.
  EXPECT_EQ(nv::MeasureText(dc, L"a b", plain.cx), plain.cy);
  EXPECT_EQ(nv::MeasureText(dc, L"a &b", plain.cx), 2 * plain.cy);
}

}  // namespace
