// Keys, clicks, find, the live filter and the in-place edit, on a real window.
#include "ListExFixture.h"
#include "controls/dialogs/AnswerHook.h"
#include "controls/dialogs/Translate.h"
#include "controls/forms/HostWindow.h"
#include "controls/listex/ShellAutoComplete.h"
#include "controls/textmenu/PopupMenuFromText.h"

using namespace nv;
using namespace nvtest;

TEST_F(ListExTest, ArrowKeysWrapOnlyWhenAsked) {
  Init();
  Fill(5);
  struct Case { bool wrap; long from; UINT key; long expected; };
  const Case cases[] = {
      {false, 0, VK_UP, 0}, {true, 0, VK_UP, 4}, {false, 4, VK_DOWN, 4}, {true, 4, VK_DOWN, 0},
      {false, 2, VK_DOWN, 3}, {false, 2, VK_HOME, 0}, {false, 2, VK_END, 4},
  };
  for (const Case& c : cases) {
    list.SetWrapKeys(c.wrap);
    list.SetListIndex(c.from);
    Key(c.key);
    EXPECT_EQ(list.ListIndex(), c.expected) << "wrap=" << c.wrap << " from=" << c.from << " key=" << c.key;
  }
}

TEST_F(ListExTest, UpAndDownStepOverSeparatorRows) {
  Init();
  Fill(5);
  list.SetItemSeparator(2, true);
  list.SetListIndex(1);
  Key(VK_DOWN);
  EXPECT_EQ(list.ListIndex(), 3);
  Key(VK_UP);
  EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ListExTest, TypeAheadFindsTheNextItemByItsLetterAndWraps) {
  Init();
  Fill({L"apple", L"banana", L"cherry", L"blueberry"});
  list.SetListIndex(1);
  Key('B');
  EXPECT_EQ(list.ListIndex(), 3);
  Key('B');
  EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ListExTest, SpaceTogglesTheCheckBoxAndReportsIt) {
  Init();
  Fill(3);
  list.SetCheckBoxes(L"on", L"off", L"", 2, -1, 0, L"", false);
  int checks = 0;
  list.events.ItemCheck = [&] { ++checks; };
  list.SetListIndex(1);
  Key(VK_SPACE);
  EXPECT_TRUE(list.Checked(1));
  EXPECT_EQ(checks, 1);
  Key(VK_SPACE, kCtrl);  // without AllowUnselect Ctrl+Space toggles too
  EXPECT_FALSE(list.Checked(1));
  EXPECT_EQ(checks, 2);
}

TEST_F(ListExTest, ClicksSelectRowsAndToggleCheckBoxes) {
  Init();
  Fill(5);
  list.SetCheckBoxes(L"on", L"off", L"", 2, -1, 0, L"", false);
  int checks = 0, itemClicks = 0;
  list.events.ItemCheck = [&] { ++checks; };
  list.events.ItemClick = [&](int&, int&, float&, float&, long& i, long&, bool&) { itemClicks += i == 3; };
  POINT p = RowPoint(3);
  Click(host_, p.x, p.y);
  EXPECT_EQ(list.ListIndex(), 3);
  EXPECT_EQ(itemClicks, 1);
  EXPECT_EQ(checks, 0);
  Click(host_, 6, RowPoint(2).y);
  EXPECT_TRUE(list.Checked(2));
  EXPECT_EQ(checks, 1);
  Click(host_, p.x, 199);  // below the last row
  EXPECT_EQ(list.ListIndex(), 2);
}

TEST_F(ListExTest, FindWrapsAndSaysWhenThereIsNoOtherMatch) {
  Init();
  Fill({L"xabcx", L"ABC", L"def"});
  std::vector<std::wstring> notices;
  list.ShowNotice = [&](const std::wstring& t, const std::wstring& v) {
    std::wstring m = t;
    m.replace(m.find(L"<$e>"), 4, v);
    notices.push_back(m);
  };
  list.AskFindText = [](std::wstring& t) { t = L"abc"; return true; };
  list.SetCaretQuiet(0);
  Key(VK_F4);
  EXPECT_EQ(list.ListIndex(), 1);
  Key(VK_F4, kShift);
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_TRUE(notices.empty());
  list.FindText(L"a[1]", false);
  EXPECT_EQ(list.ListIndex(), -1) << "no item matches";
  list.SetItemText(2, L"a[1]");
  list.FindText(L"a[1]", false);
  EXPECT_EQ(list.ListIndex(), 2) << "brackets are literal";
  list.FindText(L"a[1]", true);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], L"No other matches found for \"*a[[]1]*\".");
}

TEST_F(ListExTest, LiveFilterMatchesTermsAndLiterals) {
  Init();
  Fill({L"Red car", L"red bike", L"blue car", L"star*", L"#1 hit", L"car"});
  struct Case { const wchar_t* filter; bool quotedExact; std::vector<long> shown; };
  const Case cases[] = {
      {L"red", false, {0, 1}},
      {L"red car", false, {0}},
      {L"CAR", false, {0, 2, 5}},
      {L"**", false, {3}},
      {L"#1", false, {4}},
      {L"\"car\"", true, {5}},
      {L"b?ke", false, {}},
      {L"*b?ke", false, {1}},
  };
  for (const Case& c : cases) {
    list.SetFilterQuotedExact(c.quotedExact);
    list.SetFilter(c.filter);
    std::vector<long> shown;
    for (long r = 0; r < list.ListCount(true); ++r) shown.push_back(list.ItemAtRow(r));
    EXPECT_EQ(shown, c.shown) << "filter " << std::string(c.filter, c.filter + wcslen(c.filter));
  }
  list.SetFilter(L"");
  EXPECT_EQ(list.ListCount(true), 6);
  for (long i = 0; i < 6; ++i) EXPECT_FALSE(list.Item(i).FilteredOut);
}

TEST_F(ListExTest, CheckFilterShowsUncheckedOnlyAndF8CyclesIt) {
  Init();
  Fill(4);
  list.SetCheckBoxes(L"on", L"off", L"", 2, -1, 0, L"", false);
  list.SetChecked(1, true);
  list.SetListIndex(1);
  Key(VK_F8);
  EXPECT_EQ(list.CheckFilter(), 1);
  EXPECT_EQ(list.ListCount(true), 1);
  Key(VK_F8);
  EXPECT_EQ(list.ListCount(true), 3);
  EXPECT_EQ(list.VisibleListIndex(), -1 == list.ListIndex() ? -1 : list.ListIndex());
  EXPECT_NE(list.ListIndex(), 1) << "the hidden selection moves to a shown row";
  Key(VK_F8);
  EXPECT_EQ(list.ListCount(true), 4);
}

TEST_F(ListExTest, InPlaceEditCommitsWithEnterAndCancelsWithEsc) {
  Init(true);
  Fill(3);
  list.SetAllowEdit(true);
  std::vector<std::tuple<long, bool, bool>> states;
  list.events.EditState = [&](long& i, bool editing, bool committed) { states.emplace_back(i, editing, committed); };
  list.SetListIndex(1);
  Key(VK_F2);
  ASSERT_TRUE(list.EditBoxShown());
  HWND edit = list.EditHwnd();
  ::SetWindowTextW(edit, L"renamed");
  SendKey(edit, VK_RETURN);
  EXPECT_FALSE(list.EditBoxShown());
  EXPECT_EQ(list.ItemText(1), L"renamed");
  Key(VK_F2);
  ::SetWindowTextW(edit, L"dropped");
  SendKey(edit, VK_ESCAPE);
  EXPECT_EQ(list.ItemText(1), L"renamed");
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[1], std::make_tuple(1L, false, true));
  EXPECT_EQ(states[3], std::make_tuple(1L, false, false));
}

TEST_F(ListExTest, EditingOneOfSeveralCellsWritesOnlyThatCell) {
  Init(true);
  Fill({L"name\tvalue\tnote"});
  list.SetColumns(L"\t", true, false, 60, 0, 2, false, false, false, 0);
  list.SetAllowEdit(true);
  list.SetListIndex(0);
  list.EditItem(false, kKeepValue, 2);
  ASSERT_TRUE(list.EditBoxShown());
  wchar_t buf[64]{};
  ::GetWindowTextW(list.EditHwnd(), buf, 64);
  EXPECT_STREQ(buf, L"value");
  ::SetWindowTextW(list.EditHwnd(), L"changed");
  SendKey(list.EditHwnd(), VK_RETURN);
  EXPECT_EQ(list.ItemText(0), L"name\tchanged\tnote");
}

TEST_F(ListExTest, ValidateEditCanKeepTheBoxOpen) {
  Init(true);
  Fill(2);
  list.SetAllowEdit(true);
  list.events.ValidateEdit = [](const std::wstring& t, bool& cancel) { cancel = t.empty(); };
  list.SetListIndex(0);
  Key(VK_F2);
  ::SetWindowTextW(list.EditHwnd(), L"");
  SendKey(list.EditHwnd(), VK_RETURN);
  EXPECT_TRUE(list.EditBoxShown());
  EXPECT_EQ(list.ItemText(0), L"Item 0");
  ::SetWindowTextW(list.EditHwnd(), L"ok");
  SendKey(list.EditHwnd(), VK_RETURN);
  EXPECT_EQ(list.ItemText(0), L"ok");
}

TEST(ListExOnForms, AFormsHostWindowCanCarryTheList) {
  UniqueWindow form(::CreateWindowExW(0, FormClass(), L"forms host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300,
                                      220, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  HostWindow host;
  ASSERT_TRUE(host.Create(form.get(), 10, 10, 250, 150));
  CListEx list;
  ASSERT_TRUE(list.InitControl(host.hwnd()));
  for (int i = 0; i < 4; ++i) list.AddItem(L"Row " + std::to_wstring(i));
  Click(host.hwnd(), 40, 1 + 2 * list.ItemHeight() + list.ItemHeight() / 2);
  EXPECT_EQ(list.ListIndex(), 2);
  SendKey(host.hwnd(), VK_DOWN);
  EXPECT_EQ(list.ListIndex(), 3);
}

TEST_F(ListExTest, F4AsksThroughTheInputBoxAndTellsThroughAMessageBox) {
  Init();
  Fill({L"alpha", L"beta"});
  std::vector<std::wstring> kinds;
  SetAnswerHook([&](const ModalQuestion& q) -> std::optional<int> {
    kinds.emplace_back(q.kind);
    if (q.kind == L"InputBox") {
      EXPECT_EQ(q.title, L"Find List Item");
      *q.reply = L"ph";
    } else {
      EXPECT_EQ(q.text, L"No other matches found for \"*ph*\".");
    }
    return 1;
  });
  Key(VK_F4);
  EXPECT_EQ(list.ListIndex(), 0);
  Key(VK_F4, kShift);
  SetAnswerHook(nullptr);
  EXPECT_EQ(kinds, (std::vector<std::wstring>{L"InputBox", L"MessageBox"}));
}

TEST_F(ListExTest, DraggingAnItemMovesItUnlessItIsPinned) {
  Init(false, true);
  Fill(5);
  int moved = 0;
  list.events.ItemMoved = [&] { ++moved; };
  auto drag = [&](long fromRow, int toY) {
    POINT p = RowPoint(fromRow);
    ::SendMessageW(host_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    ::SendMessageW(host_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, (p.y + toY) / 2));
    ::SendMessageW(host_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, toY));
    ::SendMessageW(host_, WM_LBUTTONUP, 0, MAKELPARAM(p.x, toY));
  };
  const int top = 1;
  drag(0, top + 3 * list.ItemHeight());  // between rows 2 and 3
  std::vector<std::wstring> texts;
  list.GetItemTexts(texts);
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"Item 1", L"Item 2", L"Item 0", L"Item 3", L"Item 4"}));
  EXPECT_EQ(list.ListIndex(), 2) << "the selection moves with the item";
  EXPECT_EQ(moved, 1);
  EXPECT_FALSE(list.IsDragging());
  list.SetItemKey(4, L"~");
  drag(4, top);
  list.GetItemTexts(texts);
  EXPECT_EQ(texts[4], L"Item 4") << "a pinned item stays";
  POINT p = RowPoint(1);
  ::SendMessageW(host_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  ::SendMessageW(host_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y + 3 * list.ItemHeight()));
  EXPECT_TRUE(list.IsDragging());
  Key(VK_ESCAPE);
  EXPECT_FALSE(list.IsDragging());
  ::SendMessageW(host_, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y + 3 * list.ItemHeight()));
  list.GetItemTexts(texts);
  EXPECT_EQ(texts[1], L"Item 2") << "Esc cancelled the drag";
}

TEST_F(ListExTest, DraggingPastTheBottomScrolls) {
  Init(false, true);
  Fill(50);
  POINT p = RowPoint(0);
  const int below = 200 + 2;  // just under the host: still close enough to drop
  ::SendMessageW(host_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  for (int i = 0; i < 5; ++i) ::SendMessageW(host_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, below));
  EXPECT_EQ(list.FirstVisibleRow(), 5);
  const long target = list.DragTarget();
  EXPECT_GE(target, list.FirstVisibleRow() + list.RowsPerPage()) << "after the last row shown";
  ::SendMessageW(host_, WM_LBUTTONUP, 0, MAKELPARAM(p.x, below));
  EXPECT_EQ(list.ItemText(target - 1), L"Item 0");
  // Far away from the list there is no drop place.
  ::SendMessageW(host_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  ::SendMessageW(host_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, 600));
  EXPECT_TRUE(list.IsDragging());
  EXPECT_EQ(list.DragTarget(), -1);
  ::SendMessageW(host_, WM_LBUTTONUP, 0, MAKELPARAM(p.x, 600));
  EXPECT_FALSE(list.IsDragging());
}

TEST_F(ListExTest, ASlowSecondClickOnTheSelectionEdits) {
  Init(true);
  Fill(3);
  list.SetBehaviour(true, false, false, true, false, false, false, false, false, false, true, false, true, true,
                    false);
  ::SendMessageW(host_, WM_SETFOCUS, 0, 0);  // whatever the desktop's activation, the list counts as focused
  POINT p = RowPoint(1);
  Click(host_, p.x, p.y);
  EXPECT_FALSE(list.Editing()) << "the first click only selects";
  ::SendMessageW(host_, WM_SETFOCUS, 0, 0);
  Click(host_, p.x, p.y);
  EXPECT_TRUE(PumpUntil([&] { return list.Editing(); }, std::chrono::milliseconds(3000)));
  list.CancelEdit();
  ::SendMessageW(host_, WM_SETFOCUS, 0, 0);
  DoubleClick(host_, p.x, p.y);
  // Wait as long as a slow click would take, handling the timer if one came.
  EXPECT_FALSE(PumpUntil([&] { return list.Editing(); },
                         std::chrono::milliseconds(::GetDoubleClickTime() + 200)))
      << "a double click is not a slow click";
}

TEST_F(ListExTest, ShellAutoCompleteFollowsTheSetting) {
  Init(true);
  AllowShellAutoComplete() = 0;
  list.SetAutoCompletePath(true);
  EXPECT_FALSE(list.AutoCompleteMode()) << "not allowed: stays off, and a later call tries again";
  AllowShellAutoComplete() = 1;
  list.SetAutoCompletePath(true);
  EXPECT_TRUE(list.AutoCompleteMode());
  list.SetAutoCompletePath(false);
  EXPECT_FALSE(list.AutoCompleteMode());
}

TEST_F(ListExTest, TheEditBoxGrowsWithItsTextUpToTheListsEdge) {
  Init(true);
  Fill({L"a|b|c"});
  list.SetColumns(L"|", true, false, 30, 0, 3, false, false, false, 0);
  list.SetAllowEdit(true);
  list.SetListIndex(0);
  list.EditItem(false, kKeepValue, 1);  // the first cell: a narrow box
  ASSERT_TRUE(list.EditBoxShown());
  RECT before{}, after{}, client{};
  ::GetWindowRect(list.EditHwnd(), &before);
  ::SetWindowTextW(list.EditHwnd(), std::wstring(60, L'W').c_str());
  ::GetWindowRect(list.EditHwnd(), &after);
  ::GetClientRect(host_, &client);
  EXPECT_GT(after.right - after.left, before.right - before.left + 50);
  ::MapWindowPoints(nullptr, host_, reinterpret_cast<POINT*>(&after), 2);
  EXPECT_LE(after.right, client.right) << "never past the list's edge";
  ::SetWindowTextW(list.EditHwnd(), L"b");
  RECT shrunk{};
  ::GetWindowRect(list.EditHwnd(), &shrunk);
  EXPECT_EQ(shrunk.right - shrunk.left, after.right - after.left) << "never narrowed";
  list.CancelEdit();
}

TEST_F(ListExTest, ClicksAndDoubleClicksToggleCheckBoxesAsOwnersExpect) {
  Init();
  Fill(3);
  list.SetCheckBoxes(L"on", L"off", L"", 2, -1, 0, L"", false);
  ::SendMessageW(host_, WM_SETFOCUS, 0, 0);
  POINT text = RowPoint(1);
  Click(host_, text.x, text.y);
  EXPECT_FALSE(list.Checked(1)) << "the click that selects does not toggle";
  ::SendMessageW(host_, WM_SETFOCUS, 0, 0);
  Click(host_, text.x, text.y);
  EXPECT_TRUE(list.Checked(1)) << "a click on the selected item toggles";
  list.SetListIndex(2);
  DoubleClick(host_, text.x, RowPoint(0).y);
  EXPECT_TRUE(list.Checked(0)) << "a double click toggles the item it selected";
  DoubleClick(host_, 6, RowPoint(2).y);
  EXPECT_TRUE(list.Checked(2)) << "a double click on the box toggles it once";
}

TEST_F(ListExTest, DragSelectionScrollsWhileHeldAtTheEdgeAndStopsOnRelease) {
  Init();
  Fill(50);
  POINT p = RowPoint(1);
  ::SendMessageW(host_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  ASSERT_EQ(list.ListIndex(), 1);
  RECT rc{};
  ::GetClientRect(host_, &rc);
  ::SendMessageW(host_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, rc.bottom - 2));
  EXPECT_EQ(list.FirstVisibleRow(), 1) << "a row at once";
  // Held there, the list goes on scrolling without further moves.
  EXPECT_TRUE(PumpUntil([&] { return list.FirstVisibleRow() >= 4; }, std::chrono::milliseconds(3000)));
  ::SendMessageW(host_, WM_LBUTTONUP, 0, MAKELPARAM(p.x, rc.bottom - 2));
  const long row = list.FirstVisibleRow();
  PumpUntil([] { return false; }, std::chrono::milliseconds(200));
  EXPECT_EQ(list.FirstVisibleRow(), row) << "the release stops it";
  EXPECT_EQ(list.ListIndex(), 1) << "a plain list keeps its selection";

  // A hover-selecting list (a menu) selects the row under the pointer.
  list.SetSelectionLook(true, true, false, true, false, false, true, false, false, false);
  list.SetFirstVisibleRow(0);
  p = RowPoint(0);
  ::SendMessageW(host_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  POINT q = RowPoint(3);
  ::SendMessageW(host_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(q.x, q.y));
  EXPECT_EQ(list.ListIndex(), 3);
  ::SendMessageW(host_, WM_LBUTTONUP, 0, MAKELPARAM(q.x, q.y));
}

namespace {
std::wstring gMenuText;
int RememberMenu(HMENU menu, UINT, int, int, HWND) {
  wchar_t buf[128]{};
  ::GetMenuStringW(menu, 0, buf, 128, MF_BYPOSITION);
  gMenuText = buf;
  return 0;
}
}  // namespace

TEST_F(ListExTest, CellClicksNameTheColumnEditEditableCellsAndOfferACopy) {
  Init(true);
  Fill({L"a0\ta1\ta2", L"b0\tb1\tb2", L"c0\tc1\tc2"});
  list.SetColumns(L"\t", true, false, 60, 0, 0, false, false, true, 0);
  std::vector<std::pair<long, long>> clicks;
  list.events.ItemClick = [&](int&, int&, float&, float&, long& item, long& column, bool&) {
    clicks.emplace_back(item, column);
  };
  auto press = [&](UINT down, UINT up, WPARAM keys, long row, long column) {
    POINT p = RowPoint(row, column == 0 ? 20 : list.ColumnEdge(column - 1) + 10);
    ::SendMessageW(host_, down, keys, MAKELPARAM(p.x, p.y));
    ::SendMessageW(host_, up, 0, MAKELPARAM(p.x, p.y));
  };
  press(WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 1, 2);
  press(WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 1, 2);  // within 250 ms: the same click
  ::Sleep(300);
  press(WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 1, 0);
  EXPECT_EQ(clicks, (std::vector<std::pair<long, long>>{{1, 2}, {1, 0}}));

  // A right click on another item offers its copy text instead.
  SetTrackPopupForTests(RememberMenu);
  gMenuText.clear();
  press(WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, 2, 1);
  SetTrackPopupForTests(nullptr);
  EXPECT_EQ(gMenuText, Translate(L"Copy: ") + list.GetItemsText(2, false, false, -1));
  EXPECT_EQ(clicks.size(), 2u);

  // With an editable column a click on the selected item edits that cell.
  list.SetColumns(L"\t", true, false, 60, 0, 2, false, false, true, 0);
  list.SetAllowEdit(true);
  press(WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 1, 1);
  ASSERT_TRUE(list.EditBoxShown());
  wchar_t buf[32]{};
  ::GetWindowTextW(list.EditHwnd(), buf, 32);
  EXPECT_STREQ(buf, L"b1");
  list.CancelEdit();
}
