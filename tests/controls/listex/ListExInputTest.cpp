// Keys, clicks, find, the live filter and the in-place edit, on a real window.
#include "ListExFixture.h"
#include "controls/forms/HostWindow.h"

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
  list.ShowNotice = [&](const std::wstring& m) { notices.push_back(m); };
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
