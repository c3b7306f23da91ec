// Presses, clicks and the faces a button shows, on a real window.
#include "ToolbarTestSupport.h"

#include "testing/Harness.h"
#include "toolbar/ctl/ToolbarTime.h"

namespace nv {
namespace {
using nvtest::Button;
using nvtest::Click;
using testing_toolbar::Form;

uint32_t gNow = 1000;
uint32_t FakeClock() { return gNow; }

uint32_t Rgb(int32_t colour) {  // a colour value as the canvas stores it (0x00RRGGBB)
  uint32_t c = static_cast<uint32_t>(colour);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

void Send(HWND h, UINT msg, int x, int y, WPARAM keys = 0) { ::SendMessageW(h, msg, keys, MAKELPARAM(x, y)); }

TEST(ToolbarMouse, ClicksReachTheListenerWithKeyButtonAndSplitPart) {
  Form f;
  f.Add(L"back");
  f.Add(L"fore", {.enabled = false});
  f.Add(L"copy", {.isSplit = true});
  f.bar.ArrangeButtons(L"back,fore,copy", true, true, false, false);  // back 2-24, fore 24-46, copy 46-78
  f.bar.SetVisible(true);
  struct Case {
    int x;
    Button button;
    const wchar_t* key;  // nullptr: no click event
    int16_t reported;
    bool split;
  } cases[] = {
      {10, Button::Left, L"back", 1, false},  {30, Button::Left, nullptr, 0, false},  // disabled
      {30, Button::Right, L"fore", 2, false},                                         // right click still counts
      {50, Button::Left, L"copy", 1, false},  {75, Button::Left, L"copy", 1, true},   // the drop part
      {200, Button::Left, L"", 1, false},                                             // the empty bar
  };
  for (const Case& c : cases) {
    f.events = {};
    Click(f.host(), c.x, 10, c.button);
    if (!c.key) {
      EXPECT_TRUE(f.events.clicks.empty()) << c.x;
      continue;
    }
    ASSERT_EQ(f.events.clicks.size(), 1u) << c.x;
    EXPECT_EQ(f.events.clicks[0], c.key) << c.x;
    EXPECT_EQ(f.events.clickButtons[0], c.reported) << c.x;
    EXPECT_EQ(f.events.splitFlags.back(), c.split) << c.x;
  }
}

TEST(ToolbarMouse, MovingMoreThanEightPixelsIsADragNotAClick) {
  Form f;
  f.Add(L"back", {.imageKey = L"copy"});
  f.Add(L"wide", {.caption = L"A wide text button", .textOnly = true});
  f.bar.ArrangeButtons(L"back,wide", true, true, false, false);
  for (auto [dx, clicks] : {std::pair{8, 1u}, {9, 0u}}) {
    f.events = {};
    Send(f.host(), WM_LBUTTONDOWN, 30, 10, MK_LBUTTON);
    Send(f.host(), WM_LBUTTONUP, 30 + dx, 10);
    EXPECT_EQ(f.events.clicks.size(), clicks) << dx;
  }
}

TEST(ToolbarMouse, CancelledPressIsHeldBackFor250Milliseconds) {
  ToolbarClock() = FakeClock;
  Form f;
  f.Add(L"back");
  f.Add(L"fore");
  f.bar.ArrangeButtons(L"back,fore", true, true, false, false);
  f.events.cancelDown = true;
  Send(f.host(), WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
  EXPECT_EQ(f.events.outs, std::vector<std::wstring>{L"back"});  // back to rest at once
  struct Step {
    uint32_t advance;
    int x;
    size_t downs;
  } steps[] = {{100, 10, 1}, {10, 30, 2}, {300, 10, 3}, {0, 10, 3}, {250, 10, 4}};
  for (const Step& s : steps) {
    gNow += s.advance;
    Send(f.host(), WM_LBUTTONDOWN, s.x, 10, MK_LBUTTON);
    EXPECT_EQ(f.events.downs.size(), s.downs) << gNow;
  }
  ToolbarClock() = [] { return static_cast<uint32_t>(::timeGetTime()); };
}

TEST(ToolbarPaint, FacesShowTheirColoursAndTheScreenShowsTheBar) {
  Form f;
  f.Add(L"back");
  f.Add(L"fore", {.state = -1});  // checked
  f.Add(L"copy", {.hasMenu = true});
  f.Add(L"men_view", {.caption = L"View", .textOnly = true});
  f.bar.ArrangeButtons(L"back,-,fore,copy,men_view", true, true, false, false);
  // back 2-24, separator 24-30, fore 30-52, copy 52-74
  EXPECT_EQ(f.bar.CanvasPixel(3, 10), Rgb(f.bar.BackColorOf()));
  EXPECT_EQ(f.bar.CanvasPixel(31, 1), Rgb(f.bar.CheckedColorOf()));  // the checked face
  EXPECT_NE(f.bar.CanvasPixel(30, 10), Rgb(f.bar.BackColorOf()));  // its frame
  Send(f.host(), WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
  EXPECT_EQ(f.bar.CanvasPixel(3, 1), Rgb(f.bar.PushedColorOf()));    // pressed
  f.bar.RedrawButtonByKey(L"back", L"over", -1);
  EXPECT_EQ(f.bar.CanvasPixel(3, 1), Rgb(f.bar.HotColorOf()));       // hot
  f.bar.RedrawButtonByKey(L"back", L"out", -1);
  EXPECT_EQ(f.bar.CanvasPixel(3, 1), Rgb(f.bar.BackColorOf()));
  // The menu arrow: a grey triangle near the bottom right of copy's icon area.
  bool arrow = false;
  for (int y = 10; y < 22; ++y)
    for (int x = 60; x < 74; ++x) arrow |= f.bar.CanvasPixel(x, y) == 0x6C7D8E;
  EXPECT_TRUE(arrow);

  f.bar.MoveTo(0, 0);
  f.bar.SetVisible(true);
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(nvtest::SaveScreenshot(f.host(), L"toolbar_faces").empty());
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// The pointer over client point (x, y) of the host, and a move reported there.
void MoveTo(HWND host, int x, int y) {
  POINT p{x, y};
  ::ClientToScreen(host, &p);
  ::SetCursorPos(p.x, p.y);
  ::SendMessageW(host, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

TEST(ToolbarMouse, HotButtonFollowsThePointerAndGoesWhenItLeaves) {
  testing_toolbar::Form f;
  f.Add(L"back");
  f.Add(L"fore");
  f.bar.ArrangeButtons(L"back,fore", true, true, false, false);
  f.bar.SetHotTracking(true);
  f.bar.MoveTo(10, 10);
  f.bar.SetVisible(true);
  ::SetForegroundWindow(f.window.get());
  nvtest::PumpUntilIdle();
  if (::GetForegroundWindow() != f.window.get()) GTEST_SKIP() << "the test window cannot become active";

  MoveTo(f.host(), 10, 10);  // takes the capture, back is hot
  EXPECT_TRUE(f.bar.IsCapturedOf());
  EXPECT_EQ(f.bar.HotKey(), L"back");
  EXPECT_EQ(f.bar.CanvasPixel(3, 1), Rgb(f.bar.HotColorOf()));
  MoveTo(f.host(), 30, 10);
  EXPECT_EQ(f.bar.HotKey(), L"fore");
  EXPECT_EQ(f.events.outs, std::vector<std::wstring>{L"back"});  // exactly one out
  EXPECT_EQ(f.bar.CanvasPixel(3, 1), Rgb(f.bar.BackColorOf()));
  EXPECT_EQ(f.bar.CanvasPixel(25, 1), Rgb(f.bar.HotColorOf()));
  MoveTo(f.host(), 30, 60);  // below the bar
  EXPECT_FALSE(f.bar.IsCapturedOf());
  EXPECT_EQ(f.bar.HotKey(), L"");
  EXPECT_NE(::GetCapture(), f.host());
  EXPECT_EQ(f.bar.CanvasPixel(25, 1), Rgb(f.bar.BackColorOf()));
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

int gCancelModes = 0;
WNDPROC gFormProc = nullptr;
LRESULT CALLBACK CountingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_CANCELMODE) ++gCancelModes;
  return ::CallWindowProcW(gFormProc, h, m, w, l);
}

TEST(ToolbarMouse, ReachingAnotherMenuButtonClosesTheOpenMenu) {
  testing_toolbar::Form f;
  f.Add(L"men_file", {.caption = L"File", .textOnly = true});
  f.Add(L"men_edit", {.caption = L"Edit", .textOnly = true});
  f.Add(L"back");
  f.bar.ArrangeButtons(L"men_file,men_edit,back", true, true, false, false);
  f.bar.MoveTo(0, 0);
  f.bar.SetVisible(true);
  nvtest::PumpUntilIdle();
  gFormProc = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(f.window.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc)));
  ::SendMessageW(f.host(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 10));  // men_file opens its menu
  ASSERT_EQ(f.bar.HotKey(), L"men_file");
  auto screen = [&](const wchar_t* key) {
    const ButtonRecord& b = f.bar.Button(f.bar.FindButton(key));
    POINT p{(b.Left + b.Right) / 2, 10};
    ::ClientToScreen(f.host(), &p);
    return p;
  };
  struct Case {
    const wchar_t* key;
    bool switches;
  } cases[] = {{L"men_file", false}, {L"back", false}, {L"men_edit", true}};
  for (const Case& c : cases) {
    gCancelModes = 0;
    POINT p = screen(c.key);
    EXPECT_EQ(f.bar.SwitchMenuAt(p.x, p.y), c.switches) << c.key;
    EXPECT_EQ(gCancelModes, c.switches ? 1 : 0) << c.key;
  }
  ::SetWindowLongPtrW(f.window.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gFormProc));
}

}  // namespace
}  // namespace nv
