// The placement and band options the main window gives its list panes, seen
// in what the panes do on a real, shown window.
#include "mainwindow/panes/MainPanes.h"
#include "platform/Scoped.h"
#include "platform/WindowClass.h"
#include "settings/GeneralMoreVars.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <memory>

namespace nv {
namespace {

class ListStartOptionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    cls_ = std::make_unique<WindowClass>(::GetModuleHandleW(nullptr),
                                         L"NvListStartOptions" + std::to_wstring(::GetCurrentProcessId()),
                                         &::DefWindowProcW);
    parent_.reset(::CreateWindowExW(0, cls_->name(), L"lists", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 20,
                                    20, 600, 360, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(parent_);
    ::GetClientRect(parent_.get(), &client_);
    borderStyle_ = settings::MainControlsBorderStyle;
    crumbBorder_ = settings::CrumbShowBorder;
    settings::MainControlsBorderStyle = 2;  // a two-pixel flat frame
  }
  void TearDown() override {
    panes_.ListPane1.reset();
    panes_.ListPane2.reset();
    settings::MainControlsBorderStyle = borderStyle_;
    settings::CrumbShowBorder = crumbBorder_;
  }
  std::unique_ptr<WindowClass> cls_;
  UniqueWindow parent_;
  RECT client_{};
  MainPanes panes_;
  std::int32_t borderStyle_ = 0;
  std::int16_t crumbBorder_ = 0;
};

TEST_F(ListStartOptionsTest, OnlyUnderABorderlessBreadcrumbDoesAListHideItsBorderPastTheRightEdge) {
  for (const std::int16_t crumbBorder : {0, 1}) {
    SCOPED_TRACE(crumbBorder);
    settings::CrumbShowBorder = crumbBorder;
    panes_.CreateListPanes(parent_.get());
    CTarnList& list = *panes_.ListPane2;
    const int overhang = crumbBorder == 0 ? 2 : 0;
    list.Move(300, 0, client_.right - 300, 200, false);
    EXPECT_EQ(list.Bounds().right, client_.right + overhang);
    EXPECT_EQ(list.OuterWidth(), client_.right - 300);
    // A pane further in keeps the width it was given, also through a border change.
    list.Move(0, 0, 250, 200, false);
    list.SetBorderStyle(3, RGB(0, 0, 0), false);
    EXPECT_EQ(list.Bounds().right, 250);
    // Back at the edge, the overhang is the border now drawn.
    list.Move(300, 0, client_.right - 300, 200, false);
    EXPECT_EQ(list.Bounds().right, client_.right + overhang / 2);
    // However small the layout makes it, a pane stays 16 pixels each way.
    list.Move(10, 10, 3, 0, false);
    const RECT tiny = list.Bounds();
    EXPECT_EQ(tiny.right - tiny.left, 16);
    EXPECT_EQ(tiny.bottom - tiny.top, 16);
  }
}

TEST_F(ListStartOptionsTest, TheRubberBandOfAListIsTranslucent) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\band";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  for (const wchar_t* name : {L"a.txt", L"b.txt", L"c.txt", L"d.txt"}) {
    UniqueFile f(::CreateFileW((dir + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  }
  const std::int32_t colour = general::clrSelectionBox, alpha = general::TSBTransparency;
  general::clrSelectionBox = 0x0000FF;  // red
  general::TSBTransparency = 128;
  panes_.CreateListPanes(parent_.get());
  CTarnList& list = *panes_.ListPane1;
  list.Move(0, 0, client_.right, client_.bottom, true);
  std::wstring none;
  bool ok = false;
  list.bBM(kListBrowse, dir, dir, 1, none, false, ok);
  ASSERT_TRUE(ok);
  nvtest::PumpUntilIdle();
  const ListLayout& l = list.Painter.Layout;
  auto rowY = [&](int pos) { return l.RowsTop() + (pos - l.topPos) * l.rowHeight + l.rowHeight / 2; };
  const int x = list.Model.Cols.Columns[list.Model.Cols.ColIndexById(kColName)].Width + 20;  // past the names
  const HWND w = list.hWnd();
  auto pixel = [&](int px, int py) {
    WindowDC dc(w);
    return ::GetPixel(dc, px, py);
  };
  const COLORREF before = pixel(x + 15, rowY(2));
  ::SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, rowY(0)));
  ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 30, rowY(3)));
  const COLORREF tinted = pixel(x + 15, rowY(2));  // on the screen while the drag goes on
  ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(x + 30, rowY(3)));
  nvtest::PumpUntilIdle();
  general::clrSelectionBox = colour;
  general::TSBTransparency = alpha;
  // Filled, half red over the background, not a dotted frame.
  EXPECT_NE(tinted, before);
  EXPECT_GT(GetRValue(tinted), GetBValue(tinted) + 60) << std::hex << tinted;
}

TEST_F(ListStartOptionsTest, EveryFillOfAListSortsItByItsSortKeys) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\sorted";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  for (const wchar_t* name : {L"b.txt", L"c.txt", L"a.txt"}) {
    UniqueFile f(::CreateFileW((dir + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  }
  panes_.CreateListPanes(parent_.get());
  CTarnList& list = *panes_.ListPane1;
  list.SortAfterFill = false;  // as a fill outside a refresh would leave it
  panes_.InitListPane(list, 0);
  list.Model.Sort.SortColumn = MakeSortCode(list.Model.Cols.ColIndexById(kColName), 2);  // descending
  for (int round = 0; round < 2; ++round) {  // the second fill empties the first
    std::wstring none;
    bool ok = false;
    list.bBM(kListBrowse, dir, dir, 1, none, false, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(list.GetItemsAsText(false, -1, L"|"), L"c.txt|b.txt|a.txt") << round;
  }
}

}  // namespace
}  // namespace nv
