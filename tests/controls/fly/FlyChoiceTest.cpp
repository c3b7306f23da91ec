// Entries, choices by keyboard and mouse, and closing without a choice.
#include "FlyFixture.h"

using namespace nv;
using namespace nvtest;

TEST_F(FlyTest, EntriesAreShownWithKeysBoldDefaultsAndSeparators) {
  auto entries = Five();
  entries[1].fDefault = true;
  entries[3].fDefault = true;
  entries[4].sIconKey = L"::folder";
  Show(entries);
  ASSERT_TRUE(fly.Visible());
  EXPECT_TRUE(::IsWindowVisible(ListBox()));
  EXPECT_EQ(::GetParent(ListBox()), fly.hWnd());
  wchar_t name[64]{};
  ::GetWindowTextW(ListBox(), name, 64);
  EXPECT_STREQ(name, L"picFly_List");
  CListEx& list = *fly.List();
  ASSERT_EQ(list.ListCount(), 5);
  const bool bold[] = {false, true, false, true, false};
  for (long i = 0; i < 5; ++i) {
    EXPECT_EQ(list.ItemText(i), entries[i].sCaption);
    EXPECT_EQ(list.ItemKey(i), std::to_wstring(entries[i].lID));
    EXPECT_EQ(list.ItemBold(i), bold[i]) << i;
    EXPECT_EQ(list.ItemSeparator(i), i == 2) << i;
  }
  EXPECT_EQ(list.Item(4).ImageKey, L"folder");
  // The list fills the frame less three pixels on every side.
  RECT r{};
  ::GetWindowRect(ListBox(), &r);
  ::MapWindowPoints(nullptr, fly.hWnd(), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 3);
  EXPECT_EQ(r.top, 3);
  EXPECT_EQ(r.right, 157);
  EXPECT_EQ(r.bottom, 123);
  SaveScreenshot(form_.get(), L"fly_entries");

  // A second set replaces the first in the same list.
  CListEx* first = fly.List();
  Show({Entry(L"One", 1)});
  EXPECT_EQ(fly.List(), first);
  EXPECT_EQ(fly.List()->ListCount(), 1);
}

TEST_F(FlyTest, KeyboardChoicesRaiseTheRightEventAndClose) {
  struct Case {
    const wchar_t* name;
    std::vector<UINT> keys;
    long options;
    bool locked;
    std::vector<std::wstring> expected;
  };
  const Case cases[] = {
      {L"down down enter", {VK_DOWN, VK_DOWN, VK_RETURN}, 0, false, {L"item 1 key 12 button 1"}},
      {L"down skips the separator", {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, 0, false, {L"item 3 key 13 button 1"}},
      {L"enter without a current entry", {VK_RETURN}, 0, false, {L"item -1 key 0 button 1"}},
      {L"by text", {VK_DOWN, VK_RETURN}, kFlyChoiceByText, false, {L"text Alpha button 1"}},
      {L"locked input only closes", {VK_DOWN, VK_RETURN}, 0, true, {}},
      {L"escape closes", {VK_DOWN, VK_ESCAPE}, 0, false, {}},
  };
  for (const Case& c : cases) {
    log.clear();
    fly.SetOptions(c.options);
    fly.SetInputLocked(c.locked);
    Show(Five());
    ASSERT_TRUE(fly.Visible()) << c.name;
    for (UINT vk : c.keys) SendKey(ListBox(), vk);
    EXPECT_EQ(log, c.expected) << c.name;
    EXPECT_FALSE(fly.Visible()) << c.name;
  }
}

TEST_F(FlyTest, MouseChoicesRaiseTheRightEvent) {
  struct Case {
    const wchar_t* name;
    long row;
    Button button;
    std::vector<std::wstring> expected;
    bool staysOpen;
  };
  const Case cases[] = {
      {L"left on Gamma", 3, Button::Left, {L"item 3 key 13 button 1"}, false},
      {L"middle on Beta", 1, Button::Middle, {L"item 1 key 12 button 4"}, false},
      {L"right on Delta", 4, Button::Right, {L"right 4"}, true},
      {L"left on the separator", 2, Button::Left, {}, true},
      {L"right on the separator", 2, Button::Right, {}, true},
      {L"left below the entries closes without a choice", 5, Button::Left, {}, false},
  };
  for (const Case& c : cases) {
    log.clear();
    fly.SetOptions(0);
    Show(Five());
    ClickRow(c.row, c.button);
    EXPECT_EQ(log, c.expected) << c.name;
    EXPECT_EQ(fly.Visible(), c.staysOpen) << c.name;
  }

  // A release at a point left of and above the list raises nothing.
  log.clear();
  Show(Five());
  ClickRow(1);
  Show(Five());
  ::SendMessageW(ListBox(), WM_LBUTTONUP, 0, MAKELPARAM(-5, -5));
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(fly.Visible());
}

TEST_F(FlyTest, FocusLossClosesOnlyWhenAsked) {
  for (long options : {0L, static_cast<long>(kFlyCloseOnFocusLoss)}) {
    log.clear();
    fly.SetOptions(options);
    Show(Five());
    ::SetFocus(form_.get());
    ::SendMessageW(ListBox(), WM_KILLFOCUS, reinterpret_cast<WPARAM>(form_.get()), 0);
    EXPECT_TRUE(fly.Visible()) << "the message that moved the focus is handled first";
    PumpUntilIdle();
    EXPECT_EQ(fly.Visible(), options == 0) << options;
    EXPECT_TRUE(log.empty());
    fly.SetVisible(false);
  }
}

TEST_F(FlyTest, BeforeHideMayKeepThePopupOpenButMarkingEnds) {
  bool keep = true;
  int asked = 0;
  fly.events.BeforeHide = [&](HWND&, bool& cancel) {
    ++asked;
    cancel = keep;
  };
  fly.SetMarkedItems(true, {L"Beta"}, 1, static_cast<Color>(RGB(200, 0, 0)), false);
  Show(Five());
  EXPECT_EQ(fly.List()->ItemForeColor(1), static_cast<Color>(RGB(200, 0, 0)));
  SendKey(ListBox(), VK_ESCAPE);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(fly.Visible());
  // Marking applied to that showing only.
  Show(Five());
  EXPECT_EQ(fly.List()->ItemForeColor(1), -1);
  keep = false;
  fly.Hide();
  EXPECT_FALSE(fly.Visible());
}

TEST_F(FlyTest, MarkedEntriesFollowTextsInvertAndTheNeverMarkedIcon) {
  const Color red = static_cast<Color>(RGB(220, 0, 0));
  struct Case {
    const wchar_t* name;
    std::vector<std::wstring> texts;
    long count;
    bool invert;
    std::vector<bool> marked;  // Alpha, Beta, separator, Gamma (icon -5), Delta
  };
  const Case cases[] = {
      {L"matches", {L"Beta", L"Gamma", L"Delta"}, 3, false, {false, true, false, false, true}},
      {L"case counts", {L"beta"}, 1, false, {false, false, false, false, false}},
      {L"count limits the texts", {L"Alpha", L"Beta"}, 1, false, {true, false, false, false, false}},
      {L"invert", {L"Beta", L"Gamma"}, 2, true, {true, false, true, true, true}},
      {L"nothing to match, inverted", {}, 0, true, {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    auto entries = Five();
    entries[3].lIconIndex = -5;
    fly.SetMarkedItems(true, c.texts, c.count, red, c.invert);
    Show(entries);
    for (long i = 0; i < 5; ++i) EXPECT_EQ(fly.List()->ItemForeColor(i) == red, c.marked[i]) << c.name << " " << i;
    fly.Hide();
  }
}

TEST_F(FlyTest, HoveringAnEntryIsReportedWithThePreviousOne) {
  std::vector<std::pair<long, long>> hovers;
  fly.events.ItemHover = [&](long& index, long& previous, bool&, int&, int&) { hovers.emplace_back(index, previous); };
  Show(Five());
  // The real pointer may have been over the list meanwhile: start afresh.
  ::SendMessageW(ListBox(), WM_MOUSELEAVE, 0, 0);
  hovers.clear();
  for (long row : {1L, 1L, 3L}) {
    const POINT p = Row(row);
    ::SendMessageW(ListBox(), WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  }
  const std::vector<std::pair<long, long>> expected{{1, -1}, {3, 1}};
  EXPECT_EQ(hovers, expected);
  EXPECT_EQ(fly.List()->ListIndex(), 3) << "the entry under the pointer is the current one";
  EXPECT_TRUE(log.empty());
}
