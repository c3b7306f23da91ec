// Status sections, texts, messages with colours and icons, the overlay,
// hit testing and clicks on a real host.
#include "controls/forms/HostWindow.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "mainwindow/statusbar/CStatusBar.h"
#include "util/text/TextFilter.h"
#include "mainwindow/tabbar/BarColors.h"
#include "mainwindow/tabbar/BarImages.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct Clicks : nv::StatusBarEvents {
  std::vector<std::string> log;
  void SectionClick(std::int32_t& s, std::int16_t& b, std::int16_t&, int&, int&, std::int32_t, bool&, bool&) override {
    log.push_back("click " + std::to_string(s) + " button " + std::to_string(b));
  }
  void SectionDblClick(std::int32_t& s) override { log.push_back("double " + std::to_string(s)); }
  void SectionDrag(std::int32_t& s, int dx, int dy) override {
    log.push_back("drag " + std::to_string(s) + " " + std::to_string(dx) + "," + std::to_string(dy));
  }
};

class StatusBar : public ::testing::Test {
protected:
  void SetUp() override {
    nv::SetScreenScaleForTesting(1.0);
    parent = ::CreateWindowExW(0, L"STATIC", L"status", WS_POPUP | WS_VISIBLE, 0, 0, 700, 200, nullptr, nullptr,
                               nullptr, nullptr);
    host = std::make_unique<nv::HostWindow>();
    host->Create(parent, 0, 0, 600, 22);
    icon = std::make_unique<nv::HostWindow>();
    icon->Create(parent, 0, 0, 16, 16);
    bar.SetEvents(&clicks);
    bar.AttachStatusBar(host.get(), icon.get(), 16);
    bar.AppendStatusLog = [this](const std::wstring& line) { logLines.push_back(line); };
    bar.SetBarHeight(22);
    bar.SetStatusFont(0, L"");
    bar.DefineSection(0, 0, 150, true, false);
    bar.DefineSection(1, 150, 120, true, false);
    bar.DefineSection(2, 300, 0, false, false);
    bar.DefineSection(3, 0, 0, false, false);
    bar.ArrangeSections(0, 0, 600);
    bar.MoveIconSurface(278, 3, 16, 16);
  }
  void TearDown() override {
    ::DestroyWindow(parent);
    nv::BarPanes() = {};
    nv::BarImages() = {};
    nv::SetScreenScaleForTesting(0);
  }
  HWND parent = nullptr;
  std::unique_ptr<nv::HostWindow> host, icon;
  Clicks clicks;
  std::vector<std::wstring> logLines;
  nv::CStatusBar bar;  // ends before its host windows
};

TEST_F(StatusBar, TextsAreShownOnOneLineAndLogged) {
  bar.SetLogPrefix(L"P");
  bar.SetSectionText(0, L":info|oks", L"", 0, false, false, L"12 items");
  bar.SetSectionText(2, L"", L"", 0, false, false, L"line one\r\nline two");
  EXPECT_EQ(bar.Section(2).Text, L"line one  line two");
  EXPECT_EQ(bar.GetSectionText(2), L"line one\r\nline two");
  EXPECT_EQ(bar.Section(0).Icons, L"info|oks");
  EXPECT_EQ(logLines, std::vector<std::wstring>{L"P | 12 items |  | line one\r\nline two"});
  bar.SetSectionText(2, L"", L"", 0, false, true, L"quiet");
  EXPECT_EQ(logLines.size(), 1u);
  EXPECT_EQ(bar.GetSectionText(7), L"");
  EXPECT_THROW(bar.SetSectionText(4, L"", L"", 0, false, false, L"x"), std::out_of_range);

  std::wstring long129(129, L'a');
  bar.SetSectionText(1, L"", L"", 0, false, false, long129);
  EXPECT_EQ(bar.Section(1).ToolTip, std::wstring(128, L'a') + L"...");

  nv::BarPanes().closing = true;
  bar.SetSectionText(2, L"", L"", 0, false, false, long129);
  EXPECT_EQ(bar.Section(2).Text, long129) << "still shown while closing";
  EXPECT_EQ(bar.Section(2).ToolTip, L"quiet") << "but the tooltip stays";
  EXPECT_EQ(logLines.size(), 1u) << "and nothing is logged";
}

TEST_F(StatusBar, MessageFilterAppliesOnlyInItsModeAndToTheMessageSection) {
  std::vector<std::wstring> markers;
  nv::TextFilterRulesHook() = [&](const std::wstring& text, std::wstring& marker, std::wstring&, std::int32_t&) {
    markers.push_back(marker);
    return L"<" + text + L">";
  };
  struct Case { int mode, section; bool closing; const wchar_t* shown; };
  for (const Case& c : {Case{1, 2, false, L"<m>"}, Case{0, 2, false, L"m"}, Case{1, 1, false, L"m"},
                        Case{1, 2, true, L"m"}}) {
    nv::BarPanes().messageFilterMode = c.mode;
    nv::BarPanes().closing = c.closing;
    bar.SetSectionText(c.section, L"", L"", 0, false, false, L"m");
    EXPECT_EQ(bar.GetSectionText(c.section), c.shown) << c.mode << " " << c.section << " " << c.closing;
  }
  EXPECT_EQ(markers, std::vector<std::wstring>{L"*!*"});
  ASSERT_FALSE(logLines.empty());
  EXPECT_EQ(logLines.front(), L" |  |  | <m>") << "the log gets the filtered text";
  nv::TextFilterRulesHook() = nullptr;
}

TEST_F(StatusBar, MessagesColourTheSectionOnceAndPickTheirIcon) {
  nv::BarImages().indexOf = [](const std::wstring& key) { return key == L"info" ? 42 : -1; };
  nv::DefaultMessageIcon() = 7;
  nv::Color normal = bar.Section(2).TextColor;
  nv::SetStatusBarText(bar, L"Copied 3 items", RGB(200, 0, 0));
  EXPECT_EQ(bar.Section(2).TextColor, static_cast<nv::Color>(RGB(200, 0, 0)));
  EXPECT_TRUE(bar.GetSectionMarked(2));
  EXPECT_EQ(bar.shownIcon, 7);
  nvtest::PumpUntilIdle();
  nvtest::SaveScreenshot(parent, L"statusbar-message");

  bar.SetSectionText(2, L"", L"", 0, false, false, L"plain");
  EXPECT_EQ(bar.Section(2).TextColor, normal) << "the next text gets the normal colour back";
  EXPECT_FALSE(bar.GetSectionMarked(2));

  nv::SetStatusBarText(bar, L"", -1, -1);
  EXPECT_EQ(bar.shownIcon, -1) << "no default icon for an empty message";
  nv::SetStatusBarText(bar, L"x", -1, 5, L"info");
  EXPECT_EQ(bar.shownIcon, 42) << "a key wins over an index";
  nv::SetStatusBarText(bar, L"left", RGB(1, 2, 3), 5, L"", 0, 0);
  EXPECT_EQ(bar.GetSectionText(0), L"left");
  EXPECT_NE(bar.Section(0).TextColor, static_cast<nv::Color>(RGB(1, 2, 3)));
}

TEST_F(StatusBar, OverlayCoversTheBarUntilTheModeEnds) {
  bar.SetSectionText(0, L"", L"", 0, false, false, L"under");
  bar.SetOverlayMode(true);
  nv::SetStatusBarText(bar, L"info\r\nCopying 4 of 10");
  EXPECT_TRUE(bar.OverlayShown());
  EXPECT_EQ(bar.GetSectionText(3), L"Copying 4 of 10");
  EXPECT_EQ(bar.Section(3).Icons, L"info");
  EXPECT_EQ(bar.LastMessage(), L"Copying 4 of 10");
  nvtest::PumpUntilIdle();
  nvtest::SaveScreenshot(host->hwnd(), L"statusbar-overlay");
  bar.SetOverlayMode(false);
  EXPECT_FALSE(bar.OverlayShown());
  EXPECT_EQ(bar.GetSectionText(3), L"");
  nv::SetStatusBarText(bar, L"after");
  EXPECT_EQ(bar.GetSectionText(2), L"after");
}

TEST_F(StatusBar, SectionsAreFoundAtTheirRightEdges) {
  EXPECT_EQ(bar.SectionFromPoint(150), 0);
  EXPECT_EQ(bar.SectionFromPoint(151), 1);
  EXPECT_EQ(bar.SectionFromPoint(270), 1);
  EXPECT_EQ(bar.SectionFromPoint(271), 2);
  EXPECT_EQ(bar.SectionFromPoint(5000), 2);
}

TEST_F(StatusBar, ClicksDoubleClicksAndDrags) {
  bar.OnMouseDown(1, 0, 20, 10);
  bar.OnMouseMove(1, 0, 28, 10);
  EXPECT_TRUE(clicks.log.empty()) << "8 pixels is no drag";
  bar.OnMouseMove(1, 0, 29, 10);
  EXPECT_EQ(clicks.log, std::vector<std::string>{"drag 0 9,0"});
  bar.OnMouseUp(1, 0, 29, 10);
  EXPECT_EQ(clicks.log.back(), "click 0 button 1");

  clicks.log.clear();
  // Queued as the system queues a real double click, so that the wait after
  // the first release sees the second press.
  LPARAM pos = MAKELPARAM(200, 10);
  for (UINT m : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
    ::PostMessageW(host->hwnd(), m, m == WM_LBUTTONUP ? 0 : MK_LBUTTON, pos);
  nvtest::PumpUntilIdle(std::chrono::milliseconds(300));
  EXPECT_NE(std::find(clicks.log.begin(), clicks.log.end(), "double 1"), clicks.log.end());
  EXPECT_EQ(std::count(clicks.log.begin(), clicks.log.end(), "click 1 button 1"), 0)
      << "a double click is no click";
}

TEST_F(StatusBar, IconSurfaceShowsIconsShakesBackAndKeepsASavedMessage) {
  bar.PaintItemIcon(L"C:\\", 0, true);
  EXPECT_EQ(bar.itemPath, L"C:\\");
  bar.ShowSectionIcon(-2, 0);
  EXPECT_EQ(bar.itemPath, L"C:\\") << "-2 changes nothing";
  RECT before{};
  ::GetWindowRect(icon->hwnd(), &before);
  bar.ShowSectionIcon(9, 1);
  RECT after{};
  ::GetWindowRect(icon->hwnd(), &after);
  EXPECT_EQ(after.left, before.left) << "the shake ends where it began";
  EXPECT_EQ(bar.iconState.index, 9);
  EXPECT_EQ(bar.itemPath, L"");
  bar.ShowSectionIcon(-1, 0);
  EXPECT_EQ(bar.Section(2).IconIndex, -1);

  nv::SetStatusBarText(bar, L"keep me", RGB(0, 120, 0), 5);
  bar.SaveRestoreMessage(false, false);
  bar.SetSectionText(2, L"", L"", 0, false, false, L"progress 50%");
  bar.StepBusyIcon(true);
  EXPECT_EQ(bar.busyFrame, 1);
  bar.StepBusyIcon(false);
  EXPECT_EQ(bar.busyFrame, 0);
  bar.SaveRestoreMessage(true, false);
  EXPECT_EQ(bar.GetSectionText(2), L"keep me");
  EXPECT_EQ(bar.iconState.index, 5);
  EXPECT_FALSE(bar.savedValid);
}

TEST_F(StatusBar, WideSeparatorsAreStrokesAroundTheirLine) {
  const int x = bar.Section(1).Right, y = 11;
  for (int width : {1, 3}) {
    nv::BarPanes().separatorWidth = width;
    bar.PaintStatusBar(true);
    HDC dc = host->bufferDC();
    COLORREF back = ::GetPixel(dc, x + 6, y);
    EXPECT_NE(::GetPixel(dc, x, y), back) << width;
    EXPECT_EQ(::GetPixel(dc, x + 1, y) != back, width == 3) << width;
  }
}

TEST_F(StatusBar, PoolIconsKeepTheirOwnSizeOnlyOnAnUnscaledScreen) {
  struct Drawn { int x, y, size; };
  std::vector<Drawn> drawn;
  nv::BarImages().drawIndex = [&](int, HDC, int x, int y, int size) { drawn.push_back({x, y, size}); return true; };
  nv::BarImages().draw = [&](const std::wstring&, HDC, int x, int y, int size) {
    drawn.push_back({x, y, size});
    return true;
  };
  nv::BarPanes().poolIconSize = 12;
  struct Case { double scale; int x, y, size; };
  for (const Case& c : {Case{1.0, 2, 2, 12}, Case{1.5, 0, 0, 16}}) {
    nv::SetScreenScaleForTesting(c.scale);
    drawn.clear();
    bar.ShowSectionIcon(5, 0);
    nvtest::PumpUntilIdle();
    ASSERT_FALSE(drawn.empty()) << c.scale;
    EXPECT_EQ(drawn.back().x, c.x) << c.scale;
    EXPECT_EQ(drawn.back().y, c.y) << c.scale;
    EXPECT_EQ(drawn.back().size, c.size) << c.scale;
  }
  drawn.clear();
  bar.ShowIconKey(L"info");
  nvtest::PumpUntilIdle();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back().size, 16) << "keys at the pool's 16-pixel size below 24-pixel icons";
}

TEST_F(StatusBar, AutoSizedSectionLendsSpareWidth) {
  bar.DefineSection(0, 0, 150, true, true);
  bar.DefineSection(1, 150, 60, true, false);
  bar.SetSectionText(0, L"", L"", 0, false, false, L"ab");
  bar.SetSectionText(1, L"", L"", 0, false, false, L"a much longer text than sixty pixels");
  nvtest::PumpUntilIdle();
  EXPECT_LT(bar.Section(1).Shift, 0) << "section 1 borrowed from section 0";
  EXPECT_GE(bar.Section(1).Shift, -(150 - bar.Section(0).NeededWidth));
  nvtest::SaveScreenshot(parent, L"statusbar-borrow");
}

}  // namespace
