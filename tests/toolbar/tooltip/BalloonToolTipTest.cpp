// The tooltip window: what the owner's options do to it, when its text
// changes, its font and colours, and a tip shown over a real window.
#include "app/startup/SystemMetrics.h"
#include "controls/edit/EditSupport.h"
#include "controls/listex/CListEx.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "testing/Harness.h"
#include "toolbar/tooltip/CBalloonToolTip.h"
#include <gtest/gtest.h>
#include <chrono>

using namespace nv;
using namespace nvtest;

namespace {

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }

const wchar_t* FormClass() {
  static WindowClass cls(::GetModuleHandleW(nullptr), L"nvTipForm" + std::to_wstring(::GetCurrentProcessId()),
                         PlainProc, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return cls.name();
}

std::wstring ShownText(HWND tip, HWND tool) {
  wchar_t buf[128]{};
  TOOLINFOW ti{};
  ti.cbSize = sizeof ti;
  ti.uFlags = TTF_IDISHWND;
  ti.uId = reinterpret_cast<UINT_PTR>(tool);
  ti.lpszText = buf;
  ::SendMessageW(tip, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&ti));
  return buf;
}

class BalloonToolTipTest : public ::testing::Test {
protected:
  void SetUp() override {
    form_.reset(::CreateWindowExW(0, FormClass(), L"Tip test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 300, 200,
                                  nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(form_);
    tool_ = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 10, 10, 200, 100, form_.get(),
                              nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(tool_);
  }
  void TearDown() override {
    SetScreenScaleForTesting(0);
    SetDarkModeSetting(-1);
    Metrics() = saved_;
    EditOptions().obfuscationMode = 0;
  }
  UniqueWindow form_;
  HWND tool_ = nullptr;
  SystemMetrics saved_ = Metrics();
};

TEST_F(BalloonToolTipTest, StoredOptionsReachTheWindowWhenItIsCreated) {
  CBalloonToolTip tip;
  EXPECT_EQ(tip.InitialDelay(), 500);
  EXPECT_EQ(tip.AutoPopDelay(), 5000);
  tip.SetMaxWidth(50, 800);  // no window yet: nothing to do, nothing fails
  tip.Text(L"before");
  EXPECT_EQ(tip.Text(), L"");
  tip.InitialDelay(750);
  tip.AutoPopDelay(40000);  // above the 16-bit range of the message
  tip.Transparent(true);
  tip.CreateToolTip(tool_, form_.get());
  ASSERT_TRUE(::IsWindow(tip.hWnd()));
  EXPECT_EQ(::SendMessageW(tip.hWnd(), TTM_GETDELAYTIME, TTDT_INITIAL, 0), 750);
  EXPECT_EQ(::SendMessageW(tip.hWnd(), TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 32767);
  EXPECT_EQ(::GetWindowLongW(tip.hWnd(), GWL_STYLE) & (TTS_NOPREFIX | TTS_BALLOON), TTS_NOPREFIX);
  TOOLINFOW ti{};
  ti.cbSize = sizeof ti;
  ASSERT_TRUE(::SendMessageW(tip.hWnd(), TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&ti)));
  EXPECT_EQ(ti.uId, reinterpret_cast<UINT_PTR>(tool_));
  EXPECT_EQ(ti.hwnd, form_.get());
  EXPECT_EQ(ti.uFlags & (TTF_IDISHWND | TTF_SUBCLASS | TTF_TRANSPARENT), UINT(TTF_IDISHWND | TTF_SUBCLASS | TTF_TRANSPARENT));

  // Later changes: the visible time is stored, the initial delay only sent.
  tip.SetAutoPopDelay(2000);
  tip.SetInitialDelay(100);
  EXPECT_EQ(::SendMessageW(tip.hWnd(), TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 2000);
  EXPECT_EQ(::SendMessageW(tip.hWnd(), TTM_GETDELAYTIME, TTDT_INITIAL, 0), 100);
  EXPECT_EQ(tip.AutoPopDelay(), 2000);
  EXPECT_EQ(tip.InitialDelay(), 750);

  tip.Balloon(1);
  tip.CreateToolTip(tool_, form_.get());  // a second window replaces the first
  EXPECT_TRUE(::GetWindowLongW(tip.hWnd(), GWL_STYLE) & TTS_BALLOON);
  EXPECT_EQ(::SendMessageW(tip.hWnd(), TTM_GETTOOLCOUNT, 0, 0), 1);
}

TEST_F(BalloonToolTipTest, MaxWidthFollowsTheMonitorAndMarginsTheScale) {
  CBalloonToolTip tip;
  tip.CreateToolTip(tool_, form_.get());
  struct Case {
    int monitor, percent, maxPixels, expected;
  } cases[] = {
      {1920, 50, 800, 800}, {1280, 50, 800, 640}, {1280, 50, 0, -1}, {1280, 0, 700, 700}, {1280, 25, 900, 320},
  };
  for (const Case& c : cases) {
    Metrics().monitorWidth = c.monitor;
    tip.SetMaxWidth(c.percent, c.maxPixels);
    EXPECT_EQ(::SendMessageW(tip.hWnd(), TTM_GETMAXTIPWIDTH, 0, 0), c.expected)
        << c.monitor << " " << c.percent << " " << c.maxPixels;
  }
  SetScreenScaleForTesting(1.5);
  tip.SetMargins(3, 4, 3, 5);
  RECT m{};
  ::SendMessageW(tip.hWnd(), TTM_GETMARGIN, 0, reinterpret_cast<LPARAM>(&m));
  EXPECT_EQ(m.left, 4);  // 4.5 rounds to even
  EXPECT_EQ(m.top, 6);
  EXPECT_EQ(m.right, 4);
  EXPECT_EQ(m.bottom, 8);  // 7.5 rounds to even
}

TEST_F(BalloonToolTipTest, OnlyARealChangeOfTextUpdatesTheTool) {
  CBalloonToolTip tip;
  tip.CreateToolTip(tool_, form_.get());
  tip.Text(L"Free space");
  EXPECT_EQ(ShownText(tip.hWnd(), tool_), L"Free space");
  tip.Text(L"FREE SPACE");  // the same text but for letter case
  EXPECT_EQ(tip.Text(), L"Free space");
  EXPECT_EQ(ShownText(tip.hWnd(), tool_), L"Free space");
  tip.Text(L"Two\r\nlines");
  EXPECT_EQ(ShownText(tip.hWnd(), tool_), L"Two\r\nlines");

  // A second window of the tool shows the same text.
  HWND cover = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 20, 20, 50, 20, tool_, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
  tip.AddTool(cover);
  tip.Text(L"Both");
  EXPECT_EQ(ShownText(tip.hWnd(), cover), L"Both");
  tip.Text(L"");
  EXPECT_EQ(ShownText(tip.hWnd(), tool_), L"");
  EXPECT_EQ(ShownText(tip.hWnd(), cover), L"");

  // Obfuscation for tooltips (bit value 2) changes what is shown, not what was given.
  EditOptions().obfuscationMode = 2;
  tip.Text(L"Secret 42");
  EXPECT_EQ(tip.Text(), ObfuscateText(L"Secret 42"));
  EXPECT_NE(tip.Text(), L"Secret 42");
  EXPECT_EQ(ShownText(tip.hWnd(), tool_), tip.Text());
}

TEST_F(BalloonToolTipTest, FontIsBuiltAtTheScreenDpiAndReplacedWithTheWindow) {
  CBalloonToolTip tip;
  tip.CreateToolTip(tool_, form_.get());
  Metrics().screenDpi = 120;
  tip.SetFont({L"Tahoma", 12.0, true, true, false, true});
  HFONT first = tip.TipFont();
  ASSERT_NE(first, nullptr);
  // The window's font (Wine keeps a copy of the one it is given).
  LOGFONTW lf{};
  ASSERT_TRUE(::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(tip.hWnd(), WM_GETFONT, 0, 0)), sizeof lf, &lf));
  EXPECT_EQ(lf.lfHeight, -20);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_TRUE(lf.lfItalic);
  EXPECT_FALSE(lf.lfUnderline);
  EXPECT_TRUE(lf.lfStrikeOut);
  EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
  const TipFontSpec back = TipFontSpecOf(first);
  EXPECT_DOUBLE_EQ(back.points, 12.0);
  EXPECT_TRUE(back.bold);

  tip.SetFont({L"Tahoma", 8.0});
  EXPECT_EQ(::GetObjectW(first, sizeof lf, &lf), 0) << "the old font is deleted";
  HWND window = tip.hWnd();
  HFONT second = tip.TipFont();
  tip.DestroyToolTip();
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_EQ(::GetObjectW(second, sizeof lf, &lf), 0);
  EXPECT_EQ(tip.hWnd(), nullptr);
  tip.Text(L"no window");  // nothing happens
  EXPECT_EQ(tip.Text(), L"");
}

TEST_F(BalloonToolTipTest, ColoursAreTheSystemsOrTheShadedDarkOnes) {
  CBalloonToolTip tip;
  SetDarkModeSetting(0);
  tip.CreateToolTip(tool_, form_.get());
  ::SendMessageW(tip.hWnd(), TTM_SETTIPBKCOLOR, RGB(1, 2, 3), 0);
  tip.ApplyColors(false);  // light mode without system colours: nothing changes
  EXPECT_EQ(static_cast<COLORREF>(::SendMessageW(tip.hWnd(), TTM_GETTIPBKCOLOR, 0, 0)), RGB(1, 2, 3));
  tip.ApplyColors(true);
  EXPECT_EQ(static_cast<COLORREF>(::SendMessageW(tip.hWnd(), TTM_GETTIPBKCOLOR, 0, 0)), ::GetSysColor(COLOR_INFOBK));
  EXPECT_EQ(static_cast<COLORREF>(::SendMessageW(tip.hWnd(), TTM_GETTIPTEXTCOLOR, 0, 0)),
            ::GetSysColor(COLOR_INFOTEXT));

  // Dark mode colours come with the window: text 230 at 96 %, face 43 lifted 4 % toward white.
  SetDarkModeSetting(1);
  CBalloonToolTip dark;
  dark.CreateToolTip(tool_, form_.get());
  EXPECT_EQ(static_cast<COLORREF>(::SendMessageW(dark.hWnd(), TTM_GETTIPTEXTCOLOR, 0, 0)), RGB(221, 221, 221));
  EXPECT_EQ(static_cast<COLORREF>(::SendMessageW(dark.hWnd(), TTM_GETTIPBKCOLOR, 0, 0)), RGB(51, 51, 51));
  EXPECT_EQ(dark.BackColor(), RGB(51, 51, 51));
}

// Rests the pointer on `tool` while `form` is active until `tip` shows; the
// time from the first move to the tip in `waited`. Other test programs may
// take the activation, so the attempt is repeated.
bool HoverUntilShown(HWND form, HWND tool, HWND tip, long long& waited) {
  RECT rc{};
  ::GetWindowRect(tool, &rc);
  for (int attempt = 0; attempt < 3; ++attempt) {
    ::SetForegroundWindow(form);
    ::SetActiveWindow(form);
    ::SetCursorPos(rc.left + 30 + attempt, rc.top + 20);
    PumpUntilIdle();
    const auto start = std::chrono::steady_clock::now();
    ::SendMessageW(tool, WM_MOUSEMOVE, 0, MAKELPARAM(30 + attempt, 20));
    EXPECT_FALSE(::IsWindowVisible(tip)) << "not before the delay";
    const bool shown = PumpUntil([&] { return ::IsWindowVisible(tip) != FALSE; }, std::chrono::milliseconds(2500));
    waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    if (shown) return true;
  }
  return false;
}

// The whole road: the pointer rests on the tool and the tip appears with its
// text after the initial delay, not before.
TEST_F(BalloonToolTipTest, TheTipShowsItsTextAfterTheDelay) {
  CBalloonToolTip tip;
  tip.InitialDelay(400);
  tip.CreateToolTip(tool_, form_.get());
  tip.Text(L"Shown after the delay");
  long long waited = 0;
  ASSERT_TRUE(HoverUntilShown(form_.get(), tool_, tip.hWnd(), waited));
  EXPECT_GE(waited, 300);
  wchar_t buf[128]{};
  TTTOOLINFOW ti{};
  ti.cbSize = sizeof ti;
  ti.lpszText = buf;
  ASSERT_TRUE(::SendMessageW(tip.hWnd(), TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&ti)));
  EXPECT_STREQ(buf, L"Shown after the delay");
  SaveScreenshot(nullptr, L"balloon_tooltip_shown");
}

// A list in a pop-up that never takes the activation (a drop-down's list)
// still shows its owner's tip.
TEST_F(BalloonToolTipTest, AListInAnOwnedPopupShowsItsTip) {
  UniqueWindow popup(::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, FormClass(), L"", WS_POPUP | WS_VISIBLE,
                                       100, 300, 200, 120, form_.get(), nullptr, ::GetModuleHandleW(nullptr), nullptr));
  ASSERT_TRUE(popup);
  HWND host = ::CreateWindowExW(0, FormClass(), L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 120, popup.get(), nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
  CListEx list;
  ASSERT_TRUE(list.InitControl(host));
  list.AddItem(L"Item", -1, false, false, false);
  list.SetToolTipText(L"From the list's owner");
  long long waited = 0;
  ASSERT_TRUE(HoverUntilShown(form_.get(), host, list.ToolTipHwnd(), waited));
  list.TerminateList();
}

}  // namespace
