#include "controls/forms/Timer.h"
#include "controls/menus/PopupMenu.h"
#include "controls/textmenu/PopupMenuFromText.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace {

std::wstring MenuText(HMENU m, UINT pos) {
  wchar_t buf[128]{};
  ::GetMenuStringW(m, pos, buf, 128, MF_BYPOSITION);
  return buf;
}
UINT MenuState(HMENU m, UINT pos) { return ::GetMenuState(m, pos, MF_BYPOSITION); }

class PopupMenuTest : public testing::Test {
protected:
  void SetUp() override {
    owner_ = ::CreateWindowExW(0, L"STATIC", L"menu owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               100, 100, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ::SetForegroundWindow(owner_);
  }
  void TearDown() override {
    nv::PopupHooks() = nv::PopupMenuHooks{};
    ::DestroyWindow(owner_);
  }
  // Shows the menu and presses `keys` in it; `look` sees the built menu.
  int Show(std::vector<nv::PopupItem>& items, std::vector<UINT> keys, std::wstring* data = nullptr,
           bool nested = false, bool indent = false, std::function<void(HMENU)> look = {}) {
    nv::PopupHooks().beforeTrack = [&, keys, look](HMENU m) {
      if (look) look(m);
      for (UINT k : keys) ::PostMessageW(owner_, WM_KEYDOWN, k, 0);
    };
    return nv::ShowPopupMenu(owner_, items, -1, 0, 120, 120, nullptr, false, data, nested, indent);
  }
  HWND owner_ = nullptr;
};

TEST_F(PopupMenuTest, KeysChooseAnEntryAndReturnItsNumberAndData) {
  std::vector<nv::PopupItem> items(4);
  nv::AddMenuItem(items[0], L"Alpha\tCtrl+A", 10, false, false, true, false, false, false, L"a");
  nv::AddMenuItem(items[1], L"Beta", 20, false, true, false, false, false, false, L"b");
  nv::AddMenuItem(items[2], L"-", 0);
  nv::AddMenuItem(items[3], L"Gamma", 30, true);
  std::wstring data = L"x";
  bool tracking = false;
  int r = Show(items, {VK_DOWN, VK_DOWN, VK_RETURN}, &data, false, false, [&](HMENU m) {
    EXPECT_EQ(::GetMenuItemCount(m), 4);
    EXPECT_EQ(MenuText(m, 0), L"Alpha\tCtrl+A");
    EXPECT_TRUE(MenuState(m, 0) & MFS_DEFAULT);
    EXPECT_TRUE(MenuState(m, 1) & MF_CHECKED);
    EXPECT_TRUE(MenuState(m, 2) & MF_SEPARATOR);
    EXPECT_TRUE(MenuState(m, 3) & MF_GRAYED);
    tracking = true;
  });
  EXPECT_TRUE(tracking);
  EXPECT_EQ(r, 20);
  EXPECT_EQ(data, L"b");
  EXPECT_FALSE(nv::fTrackPopUp);

  r = Show(items, {VK_ESCAPE}, &data);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(data, L"");
}

TEST_F(PopupMenuTest, FlatNumberingContinuesFromExplicitIds) {
  std::vector<nv::PopupItem> items(3);
  nv::SetMenuItem(items[0], L"A", 100);
  nv::SetMenuItem(items[1], L"B", 0, false, false, false, false, false, false, L"data-b");
  nv::SetMenuItem(items[2], L"C", 0);
  std::vector<UINT> ids;
  std::wstring data = L"x";
  int r = Show(items, {VK_DOWN, VK_DOWN, VK_RETURN}, &data, false, false, [&](HMENU m) {
    for (int i = 0; i < 3; ++i) ids.push_back(::GetMenuItemID(m, i));
  });
  EXPECT_EQ(ids, (std::vector<UINT>{100, 101, 102}));
  EXPECT_EQ(r, 101);
  EXPECT_EQ(data, L"") << "automatically numbered records hand back no data";
}

TEST_F(PopupMenuTest, FlatSubmenuRangeAndEscapedAmpersands) {
  std::vector<nv::PopupItem> items(4);
  nv::SetMenuItem(items[0], L"Save & Close", 1);
  nv::SetMenuItem(items[1], L"More", 0);
  items[1].fHasChildren = true;
  items[1].lFirstChild = 2;
  items[1].lChildCount = 2;
  nv::SetMenuItem(items[2], L"Sub1", 0);
  nv::SetMenuItem(items[3], L"R&aw", 0, false, false, false, false, false, true);
  nv::PopupHooks().beforeTrack = [&](HMENU m) {
    EXPECT_EQ(::GetMenuItemCount(m), 2);
    HMENU sub = ::GetSubMenu(m, 1);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(::GetMenuItemCount(sub), 2);
    EXPECT_EQ(::GetMenuItemID(sub, 0), 2u);
    EXPECT_EQ(::GetMenuItemID(sub, 1), 3u);
    ::PostMessageW(owner_, WM_KEYDOWN, VK_ESCAPE, 0);
  };
  nv::ShowPopupMenu(owner_, items, 1, 0, 120, 120);
  // escapeAmpersands doubles every "&" except in raw captions.
  nv::PopupHooks().beforeTrack = [&](HMENU m) {
    EXPECT_EQ(MenuText(m, 0), L"Save && Close");
    EXPECT_EQ(MenuText(::GetSubMenu(m, 1), 1), L"R&aw");
    ::PostMessageW(owner_, WM_KEYDOWN, VK_ESCAPE, 0);
  };
  nv::ShowPopupMenu(owner_, items, 1, 0, 120, 120, nullptr, true);
}

TEST_F(PopupMenuTest, IndentedCaptionsGiveLevelsAndHideLeadingSeparators) {
  std::vector<nv::PopupItem> items(4);
  nv::SetMenuItem(items[0], L"A", 0);
  nv::SetMenuItem(items[1], L"  B", 0);
  nv::SetMenuItem(items[2], L"  C", 0);
  nv::SetMenuItem(items[3], L"D", 0);
  int r = Show(items, {VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}, nullptr, false, true, [&](HMENU m) {
    EXPECT_EQ(::GetMenuItemCount(m), 2);
    EXPECT_EQ(::GetMenuItemCount(::GetSubMenu(m, 0)), 2);
  });
  EXPECT_EQ(items[1].lLevel, 1);
  EXPECT_EQ(items[3].lLevel, 0);
  EXPECT_EQ(items[3].lID, 4) << "nested mode writes automatic numbers into the records";
  EXPECT_EQ(r, 3) << "C, the second entry of A's submenu";

  std::vector<nv::PopupItem> hidden(3);
  nv::SetMenuItem(hidden[0], L"A", 0);
  nv::SetMenuItem(hidden[1], L"  -", 0);
  nv::SetMenuItem(hidden[2], L"B", 0);
  Show(hidden, {VK_ESCAPE}, nullptr, false, true, [&](HMENU m) {
    EXPECT_EQ(::GetMenuItemCount(m), 1) << "A with only a separator is hidden with it";
    EXPECT_EQ(MenuText(m, 0), L"B");
  });
}

TEST_F(PopupMenuTest, TextMenuNumbersEntriesFromOne) {
  std::wstring text = L"One|Two|Three";
  nv::SetTrackPopupForTests([](HMENU menu, UINT, int, int, HWND) {
    return static_cast<int>(::GetMenuItemID(menu, 2));
  });
  EXPECT_EQ(nv::ShowTextMenu(owner_, text, L"|", 0, 120, 120), 3);
  nv::SetTrackPopupForTests(nullptr);
  EXPECT_EQ(text, L"One|Two|Three");
}

}  // namespace
