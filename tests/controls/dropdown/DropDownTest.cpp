// The drop-down field on a real form: open, choose, close, placement and
// the stored entries.
#include "controls/dropdown/CDropDown.h"
#include "controls/forms/Theme.h"
#include "settings/keys/SettingVars.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace nv;
using namespace nvtest;

namespace {
LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }
const wchar_t* FormClass() {
  static WindowClass cls(::GetModuleHandleW(nullptr), L"nvDDForm" + std::to_wstring(::GetCurrentProcessId()),
                         PlainProc, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return cls.name();
}

class DropDownTest : public ::testing::Test {
protected:
  void Make(int formY = 40) {
    form_.reset(::CreateWindowExW(0, FormClass(), L"DropDown test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, formY, 320,
                                  200, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(form_);
    field_ = ::CreateWindowExW(0, FormClass(), L"", WS_CHILD | WS_VISIBLE, 10, 10, 200, 24, form_.get(), nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(dd.InitDropDown(field_, L"beta"));
    dd.SetItems({L"alpha", L"beta", L"gamma", L"delta"});
    dd.events.OpenChanged = [this](bool& open) { openEvents.push_back(open); };
    ::SetFocus(dd.EditHwnd());
    PumpUntilIdle();
  }
  // Keys go straight to the edit box without pumping: other test programs
  // on the same desktop may take the activation away at any time, and a
  // form that loses it closes its list, as it should.
  void Key(UINT vk, unsigned mods = kNone) { SendKey(dd.EditHwnd(), vk, mods); }
  UniqueWindow form_;
  HWND field_ = nullptr;
  CDropDown dd;
  std::vector<bool> openEvents;
};
}  // namespace

TEST_F(DropDownTest, OpensAsAnOwnedPopupUnderTheField) {
  Make();
  Key(VK_F4);
  ASSERT_TRUE(dd.IsOpen());
  HWND popup = dd.PopupHwnd();
  EXPECT_TRUE(::IsWindowVisible(popup));
  EXPECT_EQ(::GetWindow(popup, GW_OWNER), form_.get());
  EXPECT_FALSE(::GetWindowLongW(popup, GWL_STYLE) & WS_CHILD);
  RECT field{}, list{};
  ::GetWindowRect(field_, &field);
  ::GetWindowRect(popup, &list);
  EXPECT_EQ(list.top, field.bottom);
  EXPECT_EQ(list.left, field.left);
  EXPECT_EQ(list.right - list.left, 200) << "as wide as the field (over the 150 minimum)";
  ASSERT_NE(dd.List(), nullptr);
  EXPECT_EQ(dd.List()->ListIndex(), 1) << "the current text is selected";
  EXPECT_EQ(dd.List()->RowsPerPage(), 4);
  EXPECT_FALSE(dd.FlippedUp());
  EXPECT_NE(::GetFocus(), popup) << "the list never takes the focus from the field";
  EXPECT_TRUE(::GetWindowLongW(popup, GWL_EXSTYLE) & WS_EX_NOACTIVATE);
  EXPECT_FALSE(SaveScreenshot(form_.get(), L"dropdown-open").empty());
}

TEST_F(DropDownTest, ArrowsMoveInTheOpenListAndEnterChooses) {
  Make();
  int clicks = 0;
  dd.events.Click = [&] { ++clicks; };
  Key(VK_DOWN, kAlt);
  ASSERT_TRUE(dd.IsOpen());
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_RETURN);
  EXPECT_FALSE(dd.IsOpen());
  EXPECT_EQ(dd.Text(), L"delta");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(openEvents, (std::vector<bool>{true, false}));
}

TEST_F(DropDownTest, ClickingAnEntryChoosesItAndClosesTheList) {
  Make();
  RECT button{};
  ::GetClientRect(field_, &button);
  Click(field_, button.right - 5, 12);  // the drop button
  ASSERT_TRUE(dd.IsOpen());
  CListEx* list = dd.List();
  Click(dd.PopupHwnd(), 40, 1 + 2 * list->ItemHeight() + list->ItemHeight() / 2);
  EXPECT_FALSE(dd.IsOpen());
  EXPECT_EQ(dd.Text(), L"gamma");
  EXPECT_EQ(dd.ItemIndex(), 2);
}

TEST_F(DropDownTest, OutsideActivityClosesTheList) {
  Make();
  const UINT closers[] = {WM_LBUTTONDOWN, WM_NCLBUTTONDOWN, WM_SIZE, WM_MOVE};
  for (UINT msg : closers) {
    dd.ShowList(dd.Items());
    ASSERT_TRUE(dd.IsOpen());
    ::SendMessageW(form_.get(), msg, 0, 0);
    EXPECT_FALSE(dd.IsOpen()) << std::hex << msg;
  }
  dd.ShowList(dd.Items());
  Key(VK_ESCAPE);
  EXPECT_FALSE(dd.IsOpen());
  EXPECT_FALSE(dd.CloseList(false)) << "closing a closed list does nothing";
}

TEST_F(DropDownTest, NearTheBottomOfItsMonitorTheListOpensAbove) {
  MONITORINFO mi{sizeof mi};
  ::GetMonitorInfoW(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &mi);
  Make(mi.rcWork.bottom - 90);
  dd.ShowList(dd.Items());
  ASSERT_TRUE(dd.IsOpen());
  RECT field{}, list{};
  ::GetWindowRect(field_, &field);
  ::GetWindowRect(dd.PopupHwnd(), &list);
  EXPECT_TRUE(dd.FlippedUp());
  EXPECT_EQ(list.bottom, field.top);
  EXPECT_LE(list.bottom, mi.rcWork.bottom);
}

TEST_F(DropDownTest, HistoryKeepsNewestFirstBelowTheFixedEntries) {
  Make();
  dd.SetSeparator(L"-----");
  dd.SetItems({L"Fixed", L"-----", L"one", L"two"});
  EXPECT_EQ(dd.SeparatorIndex(), 1);
  dd.SetNewestFirst(true);
  dd.SetMaxItems(3);
  dd.AddToHistory(L"  three ", true);
  EXPECT_EQ(dd.Items(), (std::vector<std::wstring>{L"Fixed", L"-----", L"three", L"one", L"two"}));
  dd.AddToHistory(L"TWO", false);  // found ignoring case: moved up, takes the new case
  EXPECT_EQ(dd.Items(), (std::vector<std::wstring>{L"Fixed", L"-----", L"TWO", L"three", L"one"}));
  dd.AddToHistory(L"four", false);  // the oldest history entry goes
  EXPECT_EQ(dd.Items(), (std::vector<std::wstring>{L"Fixed", L"-----", L"four", L"TWO", L"three"}));
  EXPECT_EQ(dd.FindItem(L"nothing", false), -1);
  dd.ShowList(dd.Items());
  ASSERT_TRUE(dd.IsOpen());
  EXPECT_TRUE(dd.List()->ItemSeparator(1));
  EXPECT_EQ(dd.List()->RowsPerPage(), 4) << "the separator row is not counted";
}

TEST_F(DropDownTest, ConfirmRaisesConfirmingAndRemembersTheText) {
  Make();
  std::wstring seen;
  dd.events.Confirming = [&](bool&, std::wstring& text, int&) { seen = text; };
  ::SetWindowTextW(dd.EditHwnd(), L"epsilon");
  Key(VK_RETURN);
  EXPECT_EQ(seen, L"epsilon");
  EXPECT_EQ(dd.Items().back(), L"epsilon");
  dd.events.Confirming = [&](bool& cancel, std::wstring&, int&) { cancel = true; };
  ::SetWindowTextW(dd.EditHwnd(), L"zeta");
  Key(VK_RETURN);
  EXPECT_EQ(dd.FindItem(L"zeta", false), -1);
}

TEST_F(DropDownTest, SelectorShowsItsTextAndStepsWithTheArrows) {
  form_.reset(::CreateWindowExW(0, FormClass(), L"Selector", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 40, 320, 200,
                                nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  field_ = ::CreateWindowExW(0, FormClass(), L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 200, 24, form_.get(),
                             nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(dd.InitDropDown(field_, L"None", true));
  dd.SetItems({L"None", L"Small", L"Large"});
  EXPECT_FALSE(::IsWindowVisible(dd.EditHwnd()));
  ::SetFocus(field_);
  int clicks = 0;
  dd.events.Click = [&] { ++clicks; };
  SendKey(field_, VK_DOWN);
  EXPECT_EQ(dd.Text(), L"Small");
  SendKey(field_, VK_DOWN);
  SendKey(field_, VK_DOWN);
  EXPECT_EQ(dd.Text(), L"Large") << "stepping stops at the last entry";
  EXPECT_EQ(clicks, 2);
  SendKey(field_, VK_F4);
  ASSERT_TRUE(dd.IsOpen());
  SendKey(field_, VK_UP);
  SendKey(field_, VK_RETURN);
  EXPECT_FALSE(dd.IsOpen());
  EXPECT_EQ(dd.Text(), L"Small");
  EXPECT_FALSE(SaveScreenshot(form_.get(), L"dropdown-selector").empty());
}

TEST_F(DropDownTest, LocationIconFollowsTheText) {
  Make();
  dd.SetShowIcon(true);
  RECT er{};
  ::GetWindowRect(dd.EditHwnd(), &er);
  ::MapWindowPoints(nullptr, field_, reinterpret_cast<POINT*>(&er), 2);
  EXPECT_GE(er.left, ::GetSystemMetrics(SM_CXSMICON)) << "the text moves right of the icon";
  dd.SetText(L"C:\\windows");
  long folder = dd.IconIndex();
  EXPECT_GE(folder, 0);
  dd.SetText(L"");
  EXPECT_EQ(dd.IconIndex(), -5) << "no text, no icon";
  dd.SetText(L"<get clipboard>");
  EXPECT_EQ(dd.IconIndex(), -5) << "a run-time variable is not resolved";
}

TEST_F(DropDownTest, GeometryKeepsItsMarginsAndTheCueText) {
  Make();
  dd.SetMargins(2, 0, 3, 4);
  EXPECT_TRUE(dd.MoveTo(20, 30));
  EXPECT_FALSE(dd.MoveTo(20, 30)) << "already there";
  EXPECT_EQ(dd.Left(), 20);
  EXPECT_EQ(dd.Top(), 30);
  EXPECT_EQ(dd.Height(), 24 + 2 + 3);
  dd.SetWidth(120);
  RECT edit{};
  ::GetWindowRect(dd.EditHwnd(), &edit);
  EXPECT_LT(edit.right - edit.left, 120 - ::GetSystemMetrics(SM_CXVSCROLL)) << "the text box leaves room for the button";
  dd.SetCueText(L"Type a path");
  wchar_t cue[32]{};
  ::SendMessageW(dd.EditHwnd(), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(cue), 32);
  EXPECT_STREQ(cue, L"Type a path");
}

TEST_F(DropDownTest, ListRowsAndWidthFollowTheEntries) {
  Make();
  ::SetWindowPos(field_, nullptr, 0, 0, 90, 24, SWP_NOMOVE | SWP_NOZORDER);
  std::vector<std::wstring> many;
  for (int i = 0; i < 20; ++i) many.push_back(L"entry " + std::to_wstring(i));
  dd.SetItems(many);
  dd.ShowList(dd.Items());
  ASSERT_TRUE(dd.IsOpen());
  RECT list{};
  ::GetWindowRect(dd.PopupHwnd(), &list);
  EXPECT_EQ(list.right - list.left, 150) << "at least the minimum width";
  EXPECT_EQ(dd.List()->RowsPerPage(), 8);
  dd.CloseList(false);
  dd.SetItems({L"only"});
  dd.ShowList(dd.Items());
  EXPECT_EQ(dd.List()->RowsPerPage(), 1);
}

TEST_F(DropDownTest, HoverPartsOfTheField) {
  Make();
  dd.SetShowIcon(true);
  std::vector<long> parts;
  dd.events.HoverChanged = [&](long& part, float&, float&) { parts.push_back(part); };
  RECT rc{};
  ::GetClientRect(field_, &rc);
  const POINT points[] = {{0, 10}, {4, 12}, {60, 12}, {rc.right - 5, 12}, {rc.right - 6, 12}};
  for (POINT p : points) ::SendMessageW(field_, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  EXPECT_EQ(parts, (std::vector<long>{1, 2, 3, 4})) << "the same part again raises nothing";
  EXPECT_EQ(dd.HoverPart(), 4);
  ::SendMessageW(field_, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(dd.HoverPart(), 0);
}

TEST_F(DropDownTest, ButtonOnLeftMovesTheTextRightAndOpensFromTheLeftEdge) {
  Make();
  RECT before{};
  ::GetWindowRect(dd.EditHwnd(), &before);
  dd.SetButtonOnLeft(true);
  EXPECT_TRUE(dd.ButtonOnLeft());
  RECT after{}, field{};
  ::GetWindowRect(dd.EditHwnd(), &after);
  ::GetWindowRect(field_, &field);
  const long button = ::GetSystemMetrics(SM_CXVSCROLL);
  EXPECT_EQ(after.left - before.left, button);
  EXPECT_EQ(after.right, before.right + button) << "the text reaches the right edge instead";
  Click(field_, field.right - field.left - 5, 12);
  EXPECT_FALSE(dd.IsOpen()) << "the right edge is text now";
  Click(field_, 5, 12);
  EXPECT_TRUE(dd.IsOpen());
  EXPECT_FALSE(SaveScreenshot(form_.get(), L"dropdown-button-left").empty());
  dd.CloseList(true);
  dd.SetButtonOnLeft(false);
  ::GetWindowRect(dd.EditHwnd(), &after);
  EXPECT_EQ(after.left, before.left);
}

TEST_F(DropDownTest, FontsSetTheHeightFromTheText) {
  Make();
  auto height = [&] {
    RECT r{};
    ::GetWindowRect(field_, &r);
    return r.bottom - r.top;
  };
  auto textHeight = [&](HWND w) {
    HDC dc = ::GetDC(w);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(w, WM_GETFONT, 0, 0)));
    TEXTMETRICW tm{};
    ::GetTextMetricsW(dc, &tm);
    ::SelectObject(dc, old);
    ::ReleaseDC(w, dc);
    return tm.tmHeight;
  };
  dd.SetFontByName(L"Tahoma", 20);
  HFONT font = reinterpret_cast<HFONT>(::SendMessageW(dd.EditHwnd(), WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font, dd.Font()) << "the edit box takes the field's font";
  LOGFONTW lf{};
  ::GetObjectW(font, sizeof lf, &lf);
  EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
  const long big = textHeight(dd.EditHwnd());
  EXPECT_GT(big, 20);
  EXPECT_EQ(height(), big + 8);
  dd.FitHeight(6);
  EXPECT_EQ(height(), big + 8 + 6);
  RECT edit{}, field{};
  ::GetWindowRect(dd.EditHwnd(), &edit);
  ::GetWindowRect(field_, &field);
  EXPECT_GE(edit.top, field.top);
  EXPECT_LE(edit.bottom, field.bottom) << "the text stays inside the field";

  // Another window's font: the extra height set before is kept.
  UniqueWindow label(::CreateWindowExW(0, L"STATIC", L"x", WS_CHILD, 0, 0, 10, 10, form_.get(), nullptr,
                                       ::GetModuleHandleW(nullptr), nullptr));
  ::SendMessageW(label.get(), WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  dd.SetFontFrom(label.get());
  EXPECT_EQ(dd.Font(), static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
  const long small = textHeight(dd.EditHwnd());
  EXPECT_LT(small, big);
  EXPECT_EQ(height(), std::max<long>(small + 8, ::GetSystemMetrics(SM_CXSMICON) + 4) + 6);
}

TEST_F(DropDownTest, BorderAndFrameStyles) {
  Make();
  auto pixel = [&](int x, int y) {
    ::RedrawWindow(field_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = ::GetDC(field_);
    COLORREF c = ::GetPixel(dc, x, y);
    ::ReleaseDC(field_, dc);
    return c;
  };
  // The classic border: the owner's own single border, no drawn frame.
  dd.SetBorder(false, false);
  EXPECT_FALSE(dd.ThemedFrame());
  EXPECT_EQ(dd.FrameWidth(), 2);
  EXPECT_TRUE(::GetWindowLongW(field_, GWL_STYLE) & WS_BORDER);
  dd.SetBorder(false, false);  // unchanged: nothing happens
  EXPECT_TRUE(::GetWindowLongW(field_, GWL_STYLE) & WS_BORDER);
  // The drawn frame again; a flat frame in a colour of our own.
  dd.SetBorder(true, true);
  EXPECT_FALSE(::GetWindowLongW(field_, GWL_STYLE) & WS_BORDER);
  const bool themed = dd.ThemedFrame();
  dd.SetFrameStyle(1, static_cast<Color>(RGB(255, 0, 0)), true);
  EXPECT_EQ(dd.FrameStyle(), 1);
  if (themed) {
    EXPECT_EQ(pixel(0, 10), RGB(255, 0, 0));
  }
  EXPECT_FALSE(SaveScreenshot(form_.get(), L"dropdown-flat-frame").empty());
  // The theme refreshes colours and frame in one go.
  dd.RefreshTheme(true, 0, static_cast<Color>(RGB(0, 0, 255)));
  EXPECT_EQ(dd.FrameStyle(), 0);
  EXPECT_EQ(dd.FrameColor(), static_cast<Color>(RGB(0, 0, 255)));
  EXPECT_EQ(dd.BackColor(), ::GetSysColor(COLOR_WINDOW));
  EXPECT_NE(pixel(0, 10), RGB(0, 0, 255)) << "style 0 is the visual-style frame in light mode";
}

TEST_F(DropDownTest, FixedIconKeysFollowTextAndModeAndFallBackToADrawnFrame) {
  Make();
  std::vector<std::wstring> drawn;
  CDropDown::DrawPoolImage = [&](HDC, const std::wstring& key, int, int, int, double) {
    drawn.push_back(key);
    return true;
  };
  dd.SetIconSpec(L"empty|emptyDark|full|fullDark");
  EXPECT_EQ(dd.CurrentIconKey(), L"full") << "the field holds a text";
  dd.SetText(L"");
  EXPECT_EQ(dd.CurrentIconKey(), L"empty");
  SetDarkModeSetting(1);
  EXPECT_EQ(dd.CurrentIconKey(), L"emptyDark");
  SetDarkModeSetting(-1);
  ::UpdateWindow(field_);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back(), L"empty");
  RECT edit{};
  ::GetWindowRect(dd.EditHwnd(), &edit);
  ::MapWindowPoints(nullptr, field_, reinterpret_cast<POINT*>(&edit), 2);
  EXPECT_GE(edit.left, ::GetSystemMetrics(SM_CXSMICON) + 7) << "the text starts right of the icon";

  // Without the image pool a plain frame stands in for the picture.
  CDropDown::DrawPoolImage = nullptr;
  dd.SetText(L"x");
  ::RedrawWindow(field_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_FALSE(SaveScreenshot(form_.get(), L"dropdown-icon-key").empty());

  // Custom icons: the form draws them.
  int asked = 0;
  dd.SetCustomIcons(true);
  dd.events.DrawIcon = [&](long&, std::wstring&, HDC dc, long&, long&) { asked += dc != nullptr; };
  ::RedrawWindow(field_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_GE(asked, 1);
}

TEST_F(DropDownTest, TheTipFollowsTheSettingAndReplacesSingleLines) {
  Make();
  const auto saved = settings::ShowToolTips;
  settings::ShowToolTips = 1;
  dd.SetToolTipText(0, L"Folder\r\nC:\\Temp");
  ASSERT_NE(dd.ToolTipHwnd(), nullptr);
  EXPECT_EQ(dd.ToolTipText(), L"Folder\r\nC:\\Temp");
  dd.SetToolTipText(2, L"D:\\Data\r\nnot this");
  EXPECT_EQ(dd.ToolTipText(), L"Folder\r\nD:\\Data") << "only the first line of the text replaces line 2";
  dd.SetToolTipText(3, L"third");
  EXPECT_EQ(dd.ToolTipText(), L"Folder\r\nD:\\Data\r\nthird");
  wchar_t buf[80]{};
  TOOLINFOW ti{sizeof ti, TTF_IDISHWND, dd.EditHwnd(), reinterpret_cast<UINT_PTR>(dd.EditHwnd())};
  ti.lpszText = buf;
  ::SendMessageW(dd.ToolTipHwnd(), TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&ti));
  EXPECT_STREQ(buf, L"Folder\r\nD:\\Data\r\nthird") << "the edit box shows the same tip";
  settings::ShowToolTips = 0;
  dd.SetToolTipText(0, L"hidden");
  settings::ShowToolTips = saved;
  EXPECT_EQ(dd.ToolTipText(), L"");
}
