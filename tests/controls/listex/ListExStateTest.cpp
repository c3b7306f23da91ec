// Items, display maps, selection state and scrolling of the list control.
#include "ListExFixture.h"

using namespace nv;
using namespace nvtest;

TEST_F(ListExTest, NewControlStartsEmptyWithNoSelection) {
  Init();
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.CaretIndex(), 0);
  EXPECT_EQ(list.ListCount(), 0);
  list.SetCaretIndex(5);
  EXPECT_EQ(list.CaretIndex(), -1) << "an empty list has no caret";
}

TEST_F(ListExTest, ExcludedItemsLeaveTheDisplayMaps) {
  Init();
  Fill(10);
  EXPECT_EQ(list.ListCount(true), list.ListCount(false));
  EXPECT_EQ(list.PosToIndex(9), 9);
  EXPECT_EQ(list.PosToIndex(10), -1);
  list.SetItemExcluded(3, true);
  list.RebuildVisibleMap(true, false);
  EXPECT_EQ(list.ListCount(true), 9);
  EXPECT_EQ(list.PosToIndex(3), 4);
  EXPECT_EQ(list.RowOfItem(3), -1);
  EXPECT_FALSE(list.IsItemShown(3));
  list.RebuildVisibleMap(true, true);
  EXPECT_EQ(list.ListCount(true), 10);
}

TEST_F(ListExTest, SelectionEventsComeInPairsAndCanBeCancelled) {
  Init();
  Fill(5);
  std::vector<std::pair<long, long>> changes;
  bool cancelNext = false;
  list.events.BeforeSelect = [&](long&, bool& cancel) { cancel = cancelNext; };
  list.events.SelectionChanged = [&](long& n, long& o) { changes.emplace_back(n, o); };
  list.SetListIndex(2);
  list.SetListIndex(2);  // same index: no events
  list.SetListIndex(5);  // = ListCount: ignored
  cancelNext = true;
  list.SetListIndex(4);
  cancelNext = false;
  list.SetListIndex(-1);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0], std::make_pair(2L, -1L));
  EXPECT_EQ(changes[1], std::make_pair(-1L, 2L));
}

TEST_F(ListExTest, CaretIsClampedAndNextShownIndexNeverLoops) {
  Init();
  Fill(10);
  list.SetCaretIndex(100);
  EXPECT_EQ(list.CaretIndex(), 9);
  list.SetCaretQuiet(-7);
  EXPECT_EQ(list.CaretIndex(), 0);
  list.SetListIndex(4);
  EXPECT_EQ(list.NextShownIndex(false, false), 5);
  EXPECT_EQ(list.NextShownIndex(true, false), 3);
  for (long i = 0; i < 10; ++i) list.SetItemExcluded(i, i != 4);
  list.RebuildVisibleMap(true, false);
  EXPECT_EQ(list.NextShownIndex(false, true), 4) << "no other item shown: the selection itself";
}

TEST_F(ListExTest, EnsureVisibleScrollsTheLeastNeeded) {
  Init();
  Fill(100);
  long page = list.RowsPerPage();
  ASSERT_GT(page, 3);
  ASSERT_LT(page, 100);
  EXPECT_TRUE(list.EnsureVisible(50, 0));
  EXPECT_EQ(list.FirstVisibleRow(), 50 - page + 1) << "an item below the page becomes the last row";
  EXPECT_FALSE(list.EnsureVisible(49, 0)) << "already on the page";
  list.SetFirstVisibleRow(0);
  EXPECT_TRUE(list.EnsureVisible(50, 3));
  EXPECT_EQ(list.FirstVisibleRow(), 48) << "Rows = 3 puts it on the third row";
  EXPECT_TRUE(list.EnsureVisible(10, 3));
  EXPECT_EQ(list.FirstVisibleRow(), 10) << "an item above the page becomes the first row";
  list.SetFirstVisibleRow(1000);
  EXPECT_EQ(list.FirstVisibleRow(), 100 - page) << "scrolling stops with a full last page";
}

TEST_F(ListExTest, RemovingItemsAtTheEndKeepsTheLastPageFull) {
  Init();
  Fill(40);
  list.SetFirstVisibleRow(1000);
  for (int i = 0; i < 5; ++i) list.RemoveItem(list.ListCount() - 1, false);
  EXPECT_EQ(list.FirstVisibleRow(), 35 - list.RowsPerPage());
}

TEST_F(ListExTest, MoveKeepsMinimumSize) {
  Init();
  list.SetItemHeight(18);
  list.Move(kKeepValue, kKeepValue, 10, 5, false);
  EXPECT_EQ(list.Width(), 32);
  EXPECT_EQ(list.Height(), 18);
}

TEST_F(ListExTest, BehaviourFlagsAreSetTogether) {
  Init();
  Fill(3);
  list.SetCheckBoxes(L"on", L"off", L"", 2, -1, 0, L"", false);
  list.SetBehaviour(false, false, false, false, false, false, false, false, false, false, false, false, false, false,
                    true);
  int checks = 0;
  list.events.ItemCheck = [&] { ++checks; };
  list.SetListIndex(0);
  POINT p = RowPoint(0);
  DoubleClick(host_, p.x, p.y);
  EXPECT_EQ(checks, 0) << "double-click toggling was switched off by SetBehaviour";
  std::wstring asked;
  list.AskFindText = [&](std::wstring& t) { asked = L"asked"; t = L"x"; return true; };
  Key(VK_F4);
  EXPECT_TRUE(asked.empty()) << "find was switched off by SetBehaviour";
}

TEST_F(ListExTest, CellTextReplacesOnlyItsCell) {
  Init();
  list.SetColumns(L"|", true, false, 0, 0, 0, false, false, false, 0);
  list.AddItem(L"a|b");
  list.SetCellText(0, 1, L"B");
  list.SetCellText(0, 3, L"d");
  EXPECT_EQ(list.ItemText(0), L"a|B||d");
  EXPECT_EQ(list.CellText(0, 2), L"");
  EXPECT_EQ(list.CellText(0, 3), L"d");
}

TEST_F(ListExTest, DestroyingTheHostReleasesTheList) {
  Init(true);
  Fill(3);
  ::DestroyWindow(host_);
  EXPECT_EQ(list.HostHwnd(), nullptr);
  list.Paint(true);  // harmless without a host
  list.SetListIndex(1);
  EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ListExTest, HoverMarksTheRowUnderThePointer) {
  Init();
  Fill(5);
  std::vector<std::pair<long, long>> hovers;
  list.events.ItemHover = [&](long& i, long& prev, bool&, long, int&, int&) { hovers.emplace_back(i, prev); };
  POINT a = RowPoint(1), b = RowPoint(3);
  ::SendMessageW(host_, WM_MOUSEMOVE, 0, MAKELPARAM(a.x, a.y));
  ::SendMessageW(host_, WM_MOUSEMOVE, 0, MAKELPARAM(a.x + 5, a.y));
  ::SendMessageW(host_, WM_MOUSEMOVE, 0, MAKELPARAM(b.x, b.y));
  EXPECT_EQ(hovers, (std::vector<std::pair<long, long>>{{1, -1}, {3, 1}}));
  EXPECT_EQ(list.ListIndex(), -1) << "hovering selects only in the hover-select look";
  list.SetSelectionLook(true, false, false, true, false, false, true, false, false, false);
  ::SendMessageW(host_, WM_MOUSEMOVE, 0, MAKELPARAM(a.x, a.y));
  EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ListExTest, WithAFrameWindowTheHostLiesInsideItsBorder) {
  Init();
  if (!list.FrameWnd()) GTEST_SKIP() << "visual styles are off: no frame window";
  list.Move(0, 0, 200, 100, false);
  auto rectIn = [&](HWND h) {
    RECT r{};
    ::GetWindowRect(h, &r);
    ::MapWindowPoints(nullptr, form_.get(), reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  RECT frame = rectIn(list.FrameWnd()), host = rectIn(host_);
  EXPECT_EQ(frame.right - frame.left, 201);
  EXPECT_EQ(frame.bottom - frame.top, 101);
  EXPECT_EQ(host.left, 1);
  EXPECT_EQ(host.top, 1);
  EXPECT_EQ(host.right - host.left, 198);
  EXPECT_EQ(host.bottom - host.top, 98);
  list.SetVisible(false);
  EXPECT_FALSE(::IsWindowVisible(list.FrameWnd()));
  EXPECT_FALSE(::IsWindowVisible(host_));
}

TEST_F(ListExTest, DeleteAsksTheOwnerFirst) {
  Init();
  Fill(3);
  list.SetAllowDelete(true);
  bool cancel = true;
  list.events.BeforeDelete = [&](long&, bool& c) { c = cancel; };
  list.SetListIndex(1);
  Key(VK_DELETE);
  EXPECT_EQ(list.ListCount(), 3);
  cancel = false;
  Key(VK_DELETE);
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.ItemText(1), L"Item 2");
}

TEST_F(ListExTest, RemovingTheSelectionSelectsItsRowAgainOrKeepsTheCaret) {
  Init();
  Fill(5);
  int changes = 0;
  list.events.SelectionChanged = [&](long&, long&) { ++changes; };
  list.SetListIndex(2);
  list.RemoveItem(2, false);
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(list.ItemText(2), L"Item 3");
  EXPECT_EQ(changes, 2) << "the same number is announced again";
  list.SetListIndex(3);
  list.RemoveItem(3, true);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.CaretIndex(), 2) << "clamped to the last item";
  list.SetListIndex(2);
  list.RemoveItem(2, false);
  EXPECT_EQ(list.ListIndex(), 1) << "the last row was removed: the new last row";
}

TEST_F(ListExTest, SelectByPatternAndCopyTexts) {
  Init();
  list.SetCheckBoxes(L"on", L"off", L"", 2, -1, 0, L"", false);
  Fill({L"Alpha|1", L"beta|2", L"Gamma|"});
  list.SetColumns(L"|", true, false, 0, 0, 0, false, false, false, 0);
  EXPECT_TRUE(list.SelectByPattern(L"G*", 1, true, true, false));
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_FALSE(list.SelectByPattern(L"G*", 0, true, true, false)) << "texts are lower-cased, the pattern only with compare 1";
  EXPECT_TRUE(list.SelectByPattern(L"BETA|2", 1, false, true, false));
  EXPECT_EQ(list.ListIndex(), 1);
  list.SetChecked(0, true);
  list.SetChecked(2, true);
  EXPECT_EQ(list.GetItemsText(1, false, false, -1), L"beta\t2");
  EXPECT_EQ(list.GetItemsText(-1, true, false, -1), L"Alpha\t1\r\nGamma");
  EXPECT_EQ(list.GetItemsText(-1, false, false, 1), L"1\r\n2\r\n");
  list.SetFilter(L"a");
  list.SetItemText(1, L"zzz");
  list.SetFilter(L"a");
  EXPECT_EQ(list.GetItemsText(-1, false, true, -1), L"Alpha\t1\r\nGamma");
}

TEST_F(ListExTest, OwnTextModeScrollsSidewaysOnlyWhileAWideItemIsThere) {
  Init();
  list.SetTextModeOwn(true);
  Fill(3);
  EXPECT_FALSE(list.HasScrollBars());
  list.AddItem(std::wstring(200, L'W'));
  EXPECT_TRUE(list.HasScrollBars());
  list.RemoveItem(3, false);
  EXPECT_FALSE(list.HasScrollBars());
  list.SetItemText(0, std::wstring(200, L'W'));
  list.Paint(true);
  EXPECT_TRUE(list.HasScrollBars());
}

TEST_F(ListExTest, ColumnsAreMeasuredFromTheirCells) {
  Init();
  Fill({L"a|bb|c", L"x|yy", L"aaaaaaaaaaaaaaaaaaaa|b|c"});
  list.SetColumnStyle(1, L"", L";", 0);
  list.SetColumns(L"", true, false, 0, 0, 0, false, false, false, 0);
  EXPECT_EQ(list.ColumnCount(), 0) << "an empty separator only stores the options";
  list.SetColumns(L"|", true, false, 0, 0, 0, false, false, false, 0);
  EXPECT_EQ(list.ColumnCount(), 3) << "counted from the first item";
  long wide = list.ColumnEdge(0);
  list.SetItemText(2, L"a|b|c");
  list.SetItemText(1, L"x|yy;zzzzzzzzzzzzzzzzzzzz|c");
  list.SetColumns(L"|", true, false, 0, 0, 0, false, false, false, 0);
  EXPECT_LT(list.ColumnEdge(0), wide) << "the wide first cell is gone";
  EXPECT_GT(list.ColumnEdge(1) - list.ColumnEdge(0), wide / 2) << "the widest alternative counts";
  EXPECT_EQ(list.CellText(1, 1), L"yy;zzzzzzzzzzzzzzzzzzzz");
  list.SetColumns(L"|", true, false, 0, 0, 0, true, false, false, 0);
  RECT rc{};
  ::GetClientRect(host_, &rc);
  EXPECT_GT(list.ColumnEdge(1), rc.right / 2) << "stretched: the first column takes the spare room";
}

TEST_F(ListExTest, SortingIgnoresCaseAndTrailingBackslashesAndKeepsTheCurrentEntry) {
  Init();
  Fill({L"b", L"A\\", L"a", L"C"});
  list.SortItems();
  EXPECT_EQ(list.ItemText(3), L"C");
  EXPECT_EQ(list.ItemText(2), L"b");
  list.Clear(false);
  list.SetCurrentEntry(L"z", 0xFF, 0xFF00);
  list.SetItemsFromArray({L"y", L"z", L"b", L"a"}, 0, false, L"", false);
  list.SortItems();
  std::vector<std::wstring> texts;
  list.GetItemTexts(texts);
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"y", L"z", L"a", L"b"}));
}

TEST_F(ListExTest, AddingAtThePositionKeepsTheSelectedItem) {
  Init();
  Fill(3);
  list.SetListIndex(0);
  list.NewItemTemplate().Bold = true;
  list.AddItem(L"top", -1, false, false, false, 0);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_TRUE(list.ItemBold(0)) << "an inserted item starts from the template";
  long appended = list.AddItem(L"end");
  EXPECT_FALSE(list.ItemBold(appended));
  EXPECT_EQ(list.UserValue(), appended);
  list.SetListIndex(2);  // the caret follows the selection
  list.DuplicateCaretItem();
  EXPECT_EQ(list.ItemText(3), list.ItemText(2));
  EXPECT_EQ(list.ListIndex(), 2);
  list.Clear(false);
  EXPECT_EQ(list.UserValue(), -1);
}

TEST_F(ListExTest, BorderAndEnabledStateReachTheHost) {
  Init();
  Fill(40);
  list.SetBorder(true);
  EXPECT_EQ(list.Border(), 1) << "themed border, or none of the host's own";
  list.SetBorder(false);
  EXPECT_EQ(list.Border(), 2);
  EXPECT_TRUE(::GetWindowLongW(host_, GWL_STYLE) & WS_BORDER);
  ASSERT_TRUE(::GetWindowLongW(host_, GWL_STYLE) & WS_VSCROLL) << "40 rows need the vertical bar";
  list.SetEnabled(false);
  EXPECT_FALSE(::IsWindowEnabled(host_));
  EXPECT_FALSE(::GetWindowLongW(host_, GWL_STYLE) & WS_VSCROLL) << "a disabled list hides its bar";
  list.SetEnabled(true);
  EXPECT_TRUE(::GetWindowLongW(host_, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(ListExTest, ATextThatFitsOnlyWithoutTheVerticalBarGetsBothBars) {
  Init();
  list.SetTextModeOwn(true);
  RECT rc{};
  ::GetClientRect(host_, &rc);
  const long bar = ::GetSystemMetrics(SM_CXVSCROLL);
  std::wstring text = L"i";
  bool tabs = false;
  list.AddItem(text, -1, false, false, false);
  while (list.MeasureMaxItemWidth(true, false, tabs) <= rc.right - bar + 2) {
    text += L'i';
    list.SetItemText(0, text);
  }
  ASSERT_LT(list.MeasureMaxItemWidth(true, false, tabs), rc.right) << "fits without the bar";
  list.Paint(true);
  EXPECT_FALSE(list.HasScrollBars()) << "one row: no bar at all";
  for (int i = 0; i < 40; ++i) list.AddItem(text, -1, false, false, false);
  list.Paint(true);
  LONG style = ::GetWindowLongW(host_, GWL_STYLE);
  EXPECT_TRUE(style & WS_VSCROLL);
  EXPECT_TRUE(style & WS_HSCROLL) << "the vertical bar takes the room the text needed";
}

TEST_F(ListExTest, UserScrollingIsReportedAndProgramScrollingIsNot) {
  Init();
  Fill(100);
  std::vector<std::pair<long, long>> scrolls;
  list.events.Scroll = [&](long h, long v) { scrolls.emplace_back(h, v); };
  ::SendMessageW(host_, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(list.FirstVisibleRow(), 1);
  list.SetFirstVisibleRow(5);
  list.CenterRow(50);
  EXPECT_EQ(list.FirstVisibleRow(), 50 - list.RowsPerPage() / 2);
  CScrollBars::SetWheelLines(3);
  long before = list.FirstVisibleRow();
  ::SendMessageW(host_, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
  EXPECT_EQ(list.FirstVisibleRow(), before + 3);
  EXPECT_EQ(scrolls, (std::vector<std::pair<long, long>>{{0, 1}, {0, before + 3}}));
}

TEST_F(ListExTest, PopupStyleHidesTheFrameWindowAndFloatStyleHasNone) {
  list.SetPopupStyle(true);
  Init();
  if (list.FrameWnd()) {
    EXPECT_FALSE(::IsWindowVisible(list.FrameWnd()));
    RECT host{};
    ::GetWindowRect(host_, &host);
    ::MapWindowPoints(nullptr, form_.get(), reinterpret_cast<POINT*>(&host), 2);
    EXPECT_EQ(host.left, 11) << "moved into the frame by one pixel";
  }
  CListEx floating;
  floating.SetFloatStyle(true);
  HWND other = ::CreateWindowExW(0, HostClass(), L"", WS_CHILD | WS_VISIBLE, 10, 220, 100, 40, form_.get(), nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(floating.InitControl(other));
  EXPECT_EQ(floating.FrameWnd(), nullptr);
  floating.AddItem(L"a");
  floating.AddItem(L"b");
  floating.SetListIndex(1);
  SendKey(other, VK_DOWN);
  EXPECT_EQ(floating.ListIndex(), 0) << "the menu look wraps";
}

TEST_F(ListExTest, CellsWithAlternativesShowAndCopyTheChosenOne) {
  Init();
  Fill({L"name|x;y;zz|note", L"other|a;b|n"});
  list.SetColumnStyle(1, L"", L";", 0);
  list.SetColumns(L"|", true, false, 0, 0, 0, false, false, false, 0);
  EXPECT_EQ(list.CellText(0, 1, false), L"x");
  list.SetCellValueIndex(1, 0, 2);
  EXPECT_EQ(list.CellText(0, 1, false), L"zz");
  EXPECT_EQ(list.CellText(0, 1), L"x;y;zz") << "raw";
  EXPECT_EQ(list.GetItemsText(0, false, false, -1), L"name\tzz\tnote");
  list.SetCellValueIndex(1, 1, 5);  // past the values: the first is shown, and the index goes back to it
  EXPECT_EQ(list.CellText(1, 1, false), L"a");
  list.Paint(true);
  EXPECT_EQ(list.CellValueIndex(1, 1), 0);
  list.SortItems();  // the choice travels with its item
  EXPECT_EQ(list.CellValueIndex(1, 0), 2);
  EXPECT_EQ(list.ItemText(0), L"name|x;y;zz|note");
}

TEST_F(ListExTest, TheOwnersTipTextReachesTheTooltipAndLeavingClearsIt) {
  Init();
  Fill(3);
  ASSERT_NE(list.ToolTipHwnd(), nullptr);
  auto shown = [&] {
    wchar_t buf[80]{};
    TOOLINFOW ti{sizeof ti, TTF_IDISHWND, host_, reinterpret_cast<UINT_PTR>(host_)};
    ti.lpszText = buf;
    ::SendMessageW(list.ToolTipHwnd(), TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&ti));
    return std::wstring(buf);
  };
  list.SetToolTipText(L"3 items");
  EXPECT_EQ(list.ToolTipText(), L"3 items");
  EXPECT_EQ(shown(), L"3 items");
  ::SendMessageW(host_, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(list.ToolTipText(), L"");
  EXPECT_EQ(shown(), L"");
}

TEST_F(ListExTest, AnOwnersWheelScrollsTheListUnderThePointerOnly) {
  Init();
  Fill(50);
  RECT r{};
  ::GetWindowRect(host_, &r);
  double delta = -1, acc = 0;
  bool handled = false;
  list.RouteWheel(delta, 0, r.right + 5, r.top + 5, false, handled, acc);
  EXPECT_FALSE(handled);
  EXPECT_EQ(list.FirstVisibleRow(), 0);
  list.RouteWheel(delta, 0, r.left + 5, r.top + 5, false, handled, acc);
  EXPECT_TRUE(handled);
  EXPECT_GT(list.FirstVisibleRow(), 0) << "a notch down scrolls down";
}
