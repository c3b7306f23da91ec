// Dragging a tab along its bar with real mouse messages: the threshold, the
// insertion marker and the order after the release.
#include "controls/forms/HostWindow.h"
#include "controls/forms/Scale.h"
#include "mainwindow/tabbar/CTabLite.h"
#include "mainwindow/tabbar/TabDropMarker.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

struct DragLog : nv::TabLiteEvents {
  int moves = 0, ends = 0, endTab = -2;
  void TabDragMove(std::int32_t&, std::int16_t&) override { ++moves; }
  void TabDragEnd(std::int32_t& tab, std::int16_t&) override {
    ++ends;
    endTab = tab;
  }
};

class TabDrag : public ::testing::Test {
protected:
  void SetUp() override {
    nv::SetScreenScaleForTesting(1.0);
    parent = ::CreateWindowExW(0, L"STATIC", L"drag", WS_POPUP | WS_VISIBLE, 0, 0, 640, 80, nullptr, nullptr,
                               nullptr, nullptr);
    host = std::make_unique<nv::HostWindow>();
    host->Create(parent, 0, 0, 600, 30);
    marker = nv::CreateTabDropMarker(host->hwnd());
    bar = std::make_unique<nv::CTabLite>();
    bar->AttachTabBar(host.get(), 16, marker.get(), L"");
    bar->IsCursorOverHost = [] { return true; };
    bar->IsLButtonDown = [] { return true; };
    bar->SetEvents(&log);
    for (const wchar_t* l : {L"C:\\A", L"C:\\B", L"C:\\C", L"C:\\D"}) bar->InsertTab(l, 0, false, false, -1, -1, false, 0);
    bar->ActivateTab(0);
    bar->PaintTabBar(true, false);
  }
  void TearDown() override {
    bar.reset();
    marker.reset();
    host.reset();
    ::DestroyWindow(parent);
    nv::SetScreenScaleForTesting(0);
  }
  int Mid(int i) const { return (bar->Tab(i).TabRect.left + bar->Tab(i).TabRect.right) / 2; }
  void Send(UINT msg, WPARAM keys, int x, int y) { ::SendMessageW(host->hwnd(), msg, keys, MAKELPARAM(x, y)); }
  // Press on tab `from`, move to (x, y) in steps, release there.
  void Drag(int from, int x, int y = 10) {
    const int x0 = Mid(from);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, x0, 10);
    Send(WM_MOUSEMOVE, MK_LBUTTON, x0 + (x > x0 ? 12 : -12), 10);  // the drag starts
    Send(WM_MOUSEMOVE, MK_LBUTTON, x, y);
    markerDuringDrag = ::IsWindowVisible(marker.get()) != FALSE;
    Send(WM_LBUTTONUP, 0, x, y);
  }
  std::wstring Order() const {
    std::wstring s;
    for (int i = 0; i < bar->TabCount(); ++i) s += bar->GetTabLocation(i).back();
    return s;
  }
  HWND parent = nullptr;
  std::unique_ptr<nv::HostWindow> host;
  nv::UniqueWindow marker;
  std::unique_ptr<nv::CTabLite> bar;
  DragLog log;
  bool markerDuringDrag = false;
};

TEST_F(TabDrag, ReleasePointDecidesTheNewPlace) {
  struct Case {
    const char* where;
    int from;
    int tab;        // the tab the release is over
    int offset;     // from that tab's middle
    const wchar_t* order;
    bool marker;
  };
  const Case cases[] = {
      {"behind the last tab", 1, 3, +5, L"ACDB", true},
      {"before the first tab", 1, 0, -5, L"BACD", true},
      {"right half of the next tab", 1, 2, +5, L"ACBD", true},
      {"left half of the next tab", 1, 2, -5, L"ABCD", false},
      {"its own right half", 2, 2, +5, L"ABCD", false},
      {"last tab to the front", 3, 0, -5, L"DABC", true},
  };
  for (const Case& c : cases) {
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    const std::int32_t id = bar->GetTabID(c.from);
    const int ends = log.ends;
    Drag(c.from, Mid(c.tab) + c.offset);
    EXPECT_EQ(Order(), c.order) << c.where;
    EXPECT_EQ(markerDuringDrag, c.marker) << c.where;
    EXPECT_FALSE(::IsWindowVisible(marker.get())) << c.where << ": the marker goes with the release";
    EXPECT_FALSE(bar->IsDragging()) << c.where;
    EXPECT_EQ(log.ends, ends + 1) << c.where;
    EXPECT_EQ(bar->GetTabID(-1), id) << c.where << ": the dragged tab stays active";
    EXPECT_EQ(log.endTab, bar->ActiveTabIndex()) << c.where;
    EXPECT_EQ(bar->DragMovedTab, std::wstring(c.order) != L"ABCD") << c.where;
  }
}

TEST_F(TabDrag, ADragStartsBeyondEightPixelsOrOutOfTheBar) {
  struct Case {
    int dx, y;
    bool drags;
  };
  const Case cases[] = {{8, 10, false}, {-8, 10, false}, {9, 10, true}, {-9, 10, true}, {1, -1, true}, {0, 40, true}};
  for (const Case& c : cases) {
    bar->ActivateTab(1);
    const int x0 = Mid(1);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, x0, 10);
    Send(WM_MOUSEMOVE, MK_LBUTTON, x0 + c.dx, c.y);
    EXPECT_EQ(bar->IsDragging(), c.drags) << "dx " << c.dx << " y " << c.y;
    Send(WM_LBUTTONUP, 0, x0 + c.dx, c.y);
    EXPECT_EQ(Order(), L"ABCD") << "dx " << c.dx << " y " << c.y;
  }
  // A drag whose release went elsewhere ends at the next move without the button.
  const int x0 = Mid(0);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, x0, 10);
  Send(WM_MOUSEMOVE, MK_LBUTTON, x0 + 20, 10);
  Send(WM_MOUSEMOVE, MK_LBUTTON, Mid(3) + 5, 10);
  ASSERT_TRUE(bar->IsDragging());
  Send(WM_MOUSEMOVE, 0, Mid(3) + 5, 10);
  EXPECT_FALSE(bar->IsDragging());
  EXPECT_FALSE(::IsWindowVisible(marker.get()));
  Send(WM_LBUTTONUP, 0, Mid(3) + 5, 10);
  EXPECT_EQ(Order(), L"ABCD");
  // The middle button never drags.
  Send(WM_MBUTTONDOWN, MK_MBUTTON, Mid(1), 10);
  Send(WM_MOUSEMOVE, MK_MBUTTON, Mid(3), 10);
  EXPECT_FALSE(bar->IsDragging());
  Send(WM_MBUTTONUP, 0, Mid(3), 10);
}

TEST_F(TabDrag, MarkerStandsAtTheInsertionPointAndAScreenshotShowsIt) {
  bar->ActivateTab(0);
  const int x0 = Mid(0);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, x0, 10);
  Send(WM_MOUSEMOVE, MK_LBUTTON, x0 + 20, 10);
  Send(WM_MOUSEMOVE, MK_LBUTTON, bar->Tab(3).TabRect.right - 2, 10);
  ASSERT_TRUE(::IsWindowVisible(marker.get()));
  RECT m{};
  ::GetWindowRect(marker.get(), &m);
  ::MapWindowPoints(HWND_DESKTOP, host->hwnd(), reinterpret_cast<POINT*>(&m), 2);
  EXPECT_EQ(m.left + nv::kDropMarkerWidth / 2, bar->Tab(3).TabRect.right - 1 - 2) << "behind the last tab";
  EXPECT_EQ(m.top, 1);
  EXPECT_EQ(bar->DropPos, 4);
  EXPECT_GT(log.moves, 0);
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(nvtest::SaveScreenshot(parent, L"tabbar-drag-marker").empty());
  bar->CancelDrag();
  EXPECT_FALSE(::IsWindowVisible(marker.get()));
  EXPECT_EQ(bar->DropPos, -1);
  Send(WM_LBUTTONUP, 0, bar->Tab(3).TabRect.right - 2, 10);
  EXPECT_EQ(Order(), L"ABCD") << "a cancelled drag moves nothing";
}

TEST_F(TabDrag, DataDraggedOverTheBarProposesAnEffectByTheKeys) {
  struct Case {
    unsigned shift;
    std::int32_t effect;
  };
  const Case cases[] = {{0, 3}, {2, 1}, {1, 2}, {4, 4}, {3, 4}, {6, 7}};
  for (const Case& c : cases) {
    std::int32_t effect = 7;
    bar->OnHostOLEDragOver(nullptr, effect, 1, c.shift, Mid(2), 10, 2);
    EXPECT_EQ(effect, c.effect) << "keys " << c.shift;
    EXPECT_EQ(bar->DragOverTab, 2);
  }
  std::int32_t effect = 7;
  bar->OnHostOLEDragOver(nullptr, effect, 1, 0, Mid(2), 10, 1);
  EXPECT_EQ(bar->DragOverTab, -1) << "the drag left the bar";
}

}  // namespace
