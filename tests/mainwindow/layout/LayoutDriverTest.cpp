// The layout driver against a recording host and against real child windows:
// what it shows and hides and in what order, the per-window nesting lock and
// its release after a failure, and a real window laid out at three scales.
#include "app/ErrorReport.h"
#include "mainwindow/layout/LayoutDriver.h"
#include "mainwindow/layout/LayoutSteps.h"
#include "mainwindow/layout/ScreenUpdateLock.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace nv::layout {
namespace {

// A plain top-level window of a class unique to this process.
HWND MakeWindow(int w, int h, bool visible) {
  static std::wstring cls = L"NvLayoutTest" + std::to_wstring(::GetCurrentProcessId());
  static bool registered = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = cls.c_str();
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    return ::RegisterClassW(&wc) != 0;
  }();
  EXPECT_TRUE(registered);
  RECT r{0, 0, w, h};
  ::AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
  return ::CreateWindowW(cls.c_str(), L"Layout", WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0),
                         10, 10, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                         ::GetModuleHandleW(nullptr), nullptr);
}

// Records what the driver asks of the window.
class RecordingHost : public LayoutHost {
public:
  explicit RecordingHost(HWND hwnd) : hwnd_(hwnd) {}
  HWND Window() override { return hwnd_; }
  LayoutMetrics Measure() override {
    LayoutMetrics m;
    m.clientWidth = 800;
    m.clientHeight = 600;
    m.tabBarHeight = 26;
    m.crumbBarHeight = 24;
    m.statusBarHeight = 22;
    return m;
  }
  int ArrangeBars() override { log.push_back(L"bars"); return 40; }
  bool IsShown(Element e) override { return shown[e]; }
  void Show(Element e, bool on) override {
    shown[e] = on;
    log.push_back(std::wstring(on ? L"show " : L"hide ") + std::to_wstring(e));
  }
  bool HasFocus(Element e) override { return focus == e; }
  void Focus(Element e) override {
    focus = e;
    log.push_back(L"focus " + std::to_wstring(e));
  }
  bool Place(Element e, const Rect& r, bool) override {
    if (throwOnPlace) throw std::runtime_error("place");
    placed[e] = r;
    return true;
  }
  void SetButton(const ButtonState& b) override { buttons.push_back(std::wstring(b.key)); }
  int Count(const std::wstring& prefix) const {
    int n = 0;
    for (const auto& l : log) n += l.rfind(prefix, 0) == 0;
    return n;
  }
  std::size_t Index(const std::wstring& entry) const {
    for (std::size_t i = 0; i < log.size(); ++i)
      if (log[i] == entry) return i;
    return log.size();
  }

  HWND hwnd_;
  std::array<bool, kElementCount> shown{};
  int focus = -1;
  bool throwOnPlace = false;
  std::vector<std::wstring> log, buttons;
  std::map<int, Rect> placed;
};

TEST(LayoutDriver, ShowsOnlyWhatChangesAndTheStayingListFirst) {
  HWND hwnd = MakeWindow(800, 600, false);
  RecordingHost host(hwnd);
  LayoutState state;
  state.startupComplete = true;
  LW(host, state);
  EXPECT_EQ(state.minPaneHeight, 26 + 24 + ::GetSystemMetrics(SM_CXVSCROLL) + 34 + 6);
  EXPECT_EQ(host.placed[kList1].top, 40 + 26 + 24);  // the bars step sets the pane top

  // A second call with nothing changed touches no visibility.
  host.log.clear();
  LW(host, state);
  EXPECT_EQ(host.Count(L"show") + host.Count(L"hide"), 0);

  // To pane 2 in single pane: List2 shows before List1 hides and takes the focus.
  // (the pane switch has already made List2 the current list, which reports the focus)
  host.focus = kList2;
  state.settings.Pane = 1;
  LW(host, state);
  EXPECT_LT(host.Index(L"show 1"), host.Index(L"hide 0"));
  EXPECT_LT(host.Index(L"focus 1"), host.Index(L"hide 0"));
  EXPECT_EQ(host.Count(L"focus"), 1);

  // Skipping visibility still runs the bars step and sets the buttons.
  host.log.clear();
  host.buttons.clear();
  state.settings.ShowStatusbar = false;
  LW(host, state, {.skipVisibility = true});
  EXPECT_EQ(host.Count(L"hide"), 0);
  EXPECT_EQ(host.Count(L"bars"), 1);
  EXPECT_EQ(host.buttons.size(), 10u);
  ::DestroyWindow(hwnd);
}

std::vector<std::wstring> g_reports;
void CaptureReport(const std::wstring&, const std::wstring& report) { g_reports.push_back(report); }

TEST(LayoutDriver, LocksNestPerWindowAndAFailureReleasesOnlyItsOwn) {
  HWND a = MakeWindow(300, 200, false);
  HWND b = MakeWindow(300, 200, false);
  {
    ScreenUpdateLock bulk(a);  // a bulk operation holds the window
    ScreenUpdateLock other(b);
    RecordingHost host(a);
    LayoutState state;
    LW(host, state);
    EXPECT_EQ(ScreenUpdateLock::Depth(a), 1);  // the inner layout does not unlock it

    SetInfoBoxPresenter(&CaptureReport);
    g_reports.clear();
    host.throwOnPlace = true;
    LW(host, state);
    SetInfoBoxPresenter(nullptr);
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_NE(g_reports[0].find(L"LW@"), std::wstring::npos);
    EXPECT_EQ(ScreenUpdateLock::Depth(a), 1);
    EXPECT_EQ(ScreenUpdateLock::Depth(b), 1);
  }
  EXPECT_EQ(ScreenUpdateLock::Depth(a), 0);
  EXPECT_EQ(ScreenUpdateLock::Depth(b), 0);
  ::DestroyWindow(a);
  ::DestroyWindow(b);
}

// Real child windows, one per element, placed by the driver.
class WindowHost : public LayoutHost {
public:
  WindowHost(HWND hwnd, float scale) : hwnd_(hwnd), scale_(scale) {
    static const wchar_t* names[kElementCount] = {
        L"List 1", L"List 2", L"Tabs 1", L"Tabs 2", L"Crumbs 1", L"Crumbs 2", L"Tree", L"Catalog",
        L"Status", L"Buttons", L"Info panel", L"Address", L"Toolbar", L"Menu", L"Preview", L"Filter"};
    for (int e = 0; e < kElementCount; ++e)
      child_[e] = ::CreateWindowW(L"STATIC", names[e], WS_CHILD | WS_BORDER | SS_CENTER, 0, 0, 10, 10,
                                  hwnd, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  }
  int S(int px) const { return RoundEven(px * scale_); }
  HWND Window() override { return hwnd_; }
  LayoutMetrics Measure() override {
    RECT rc;
    ::GetClientRect(hwnd_, &rc);
    LayoutMetrics m;
    m.clientWidth = rc.right;
    m.clientHeight = rc.bottom;
    m.scale = scale_;
    m.tabBarHeight = S(26);
    m.crumbBarHeight = S(24);
    m.statusBarHeight = S(22);
    return m;
  }
  int ArrangeBars() override {
    RECT rc;
    ::GetClientRect(hwnd_, &rc);
    Place(kMainToolbar, {0, 0, rc.right, S(30)}, false);
    Place(kAddressBar, {0, S(30), rc.right, S(54)}, false);
    return S(54);
  }
  bool IsShown(Element e) override { return (::GetWindowLongW(child_[e], GWL_STYLE) & WS_VISIBLE) != 0; }
  void Show(Element e, bool on) override { ::ShowWindow(child_[e], on ? SW_SHOWNA : SW_HIDE); }
  Rect Bounds(Element e) override {
    RECT r;
    ::GetWindowRect(child_[e], &r);
    ::MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
  }
  bool Place(Element e, const Rect& r, bool forced) override {
    if (!forced && Bounds(e) == r) return false;
    ::SetWindowPos(child_[e], nullptr, r.left, r.top, r.width(), r.height(), SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
  }
  HWND hwnd_;
  float scale_;
  HWND child_[kElementCount]{};
};

TEST(LayoutDriver, RealWindowAtThreeScales) {
  for (float scale : {1.0f, 1.25f, 1.5f}) {
    SCOPED_TRACE(scale);
    HWND hwnd = MakeWindow(900, 640, true);
    WindowHost host(hwnd, scale);
    LayoutState state;
    state.settings.DP = true;
    state.settings.ShowInfoPanel = true;
    state.settings.ShowPreviewPane = true;
    state.settings.ShowCatalog = true;
    state.settings.NavWidthLeft = host.S(205);
    state.settings.PreviewPaneWidth = host.S(180);
    LW(host, state);
    nvtest::PumpUntilIdle();

    // What the windows show is what the computation says.
    LayoutSettings s = state.settings;
    SplitterPositions pos = state.splitterPos;
    LayoutMetrics m = host.Measure();
    m.paneAreaTop = host.S(54);
    m.minPaneHeight = state.minPaneHeight;
    const LayoutResult want = ComputeLayout(s, pos, m, 0, false, host.Bounds(kPreviewBox));
    for (Element e : {kList1, kList2, kTabBar1, kCrumbBar2, kFolderTree, kCatalog, kStatusBar,
                      kInfoPanel, kPreviewBox}) {
      EXPECT_TRUE(host.IsShown(e)) << e;
      EXPECT_EQ(host.Bounds(e), want.elements[e].rect) << e;
    }
    EXPECT_FALSE(host.IsShown(kFilterBox));
    EXPECT_EQ(ScreenUpdateLock::Depth(hwnd), 0);
    // The panes never overlap the navigation column or each other.
    EXPECT_GT(host.Bounds(kList1).left, host.Bounds(kFolderTree).right);
    EXPECT_GT(host.Bounds(kList2).left, host.Bounds(kList1).right);
    EXPECT_GT(host.Bounds(kPreviewBox).left, host.Bounds(kList2).right);
    nvtest::SaveScreenshot(hwnd, L"layout_" + std::to_wstring(static_cast<int>(scale * 96)));
    ::DestroyWindow(hwnd);
  }
}

}  // namespace
}  // namespace nv::layout
