// The six small toolbars beside the main window's fields, the status bar's
// among them, on a real window.
#include "mainwindow/toolbar/SmallToolbars.h"
#include "platform/WindowClass.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

LRESULT CALLBACK SmallProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }

bool Visible(HWND h) { return (::GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0; }

TEST(SmallToolbars, StatusButtonsFollowAccessControlBackgroundJobsAndTheBars) {
  WindowClass cls(::GetModuleHandleW(nullptr), L"SmallToolbarsTest" + std::to_wstring(::GetCurrentProcessId()),
                  SmallProc);
  UniqueWindow window(::CreateWindowExW(0, cls.name(), L"small", WS_OVERLAPPEDWINDOW, 0, 0, 600, 200, nullptr,
                                        nullptr, ::GetModuleHandleW(nullptr), nullptr));
  const struct {
    bool accessControl, backgroundJobs, statusbar, buttons;
    const wchar_t* layout;
  } cases[] = {
      {false, true, true, true, L"bj,ip"},
      {true, false, true, false, L"bj,ac,ip"},
      {false, false, false, true, L"bj,ip"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "access " << c.accessControl << " jobs " << c.backgroundJobs);
    SmallToolbarState s;
    s.accessControl = c.accessControl;
    s.backgroundJobs = c.backgroundJobs;
    s.showStatusbar = c.statusbar;
    s.showStatusbarButtons = c.buttons;
    s.autoPlay = true;
    SmallToolbars t;
    CreateSmallToolbars(window.get(), s, t);
    ASSERT_TRUE(t.tbStatus && t.tbMedia && t.tbDateRange && t.tbDatePick && t.tbPreviewMenu && t.tbRawViewMenu);
    CToolbar2& status = *t.tbStatus;
    EXPECT_EQ(status.LayoutText(0), c.layout);
    EXPECT_EQ(status.FindButton(L"ac") >= 0, c.accessControl);
    EXPECT_EQ(status.IsButtonShown(L"bj", true) && status.IsButtonShown(L"ip", true), true);
    EXPECT_EQ(status.EnabledByKey(L"bj"), c.backgroundJobs);
    EXPECT_EQ(Visible(status.hWnd()), c.statusbar && c.buttons);
    // The media buttons: play and pause share their caption; autoplay starts checked.
    EXPECT_EQ(t.tbMedia->GetCaption(L"mplay"), L"Play/Pause (Space)");
    EXPECT_EQ(t.tbMedia->GetCaption(L"mpause"), t.tbMedia->GetCaption(L"mplay"));
    EXPECT_EQ(t.tbMedia->GetCaption(L"mstop"), L"Stop (Shift+Space)");
    EXPECT_NE(t.tbMedia->GetState(L"mauto"), 0);
    EXPECT_EQ(t.tbDateRange->LayoutText(0), L"datepick,popup");
    EXPECT_EQ(::GetParent(t.tbDatePick->hWnd()), window.get());
  }
}

TEST(SmallToolbars, StatusMetricsSwitchAtStretchOneAndAHalf) {
  const struct {
    double stretch;
    int air, height, offset;
    bool large;
  } cases[] = {
      {1.5, 0, 24, 0, true}, {1.49, 0, 13, 0, false}, {1.0, 1, 14, 0, false}, {1.0, 3, 16, 2, false},
      {2.0, 3, 27, 2, true},
  };
  for (const auto& c : cases) {
    SmallToolbarState s;
    s.stretch = c.stretch;
    s.airPixels = c.air;
    s.controlSmallIconSize = 32;
    const ToolbarMetrics m = StatusToolbarMetrics(s);
    EXPECT_EQ(m.heightBase, c.height) << c.stretch << " " << c.air;
    EXPECT_EQ(m.iconOffsetX, c.offset) << c.air;   // half the air, halves to even
    EXPECT_EQ(m.imageStyle == 1, c.large);
    EXPECT_DOUBLE_EQ(m.zoom, c.large ? 32 / 24.0 : c.stretch);
  }
  SmallToolbarState s;
  s.stretch = 1.25;
  EXPECT_DOUBLE_EQ(SmallToolbarMetrics(s).zoom, 1.25);
  EXPECT_EQ(SmallToolbarMetrics(s).heightBase, 15);
}

}  // namespace
}  // namespace nv
