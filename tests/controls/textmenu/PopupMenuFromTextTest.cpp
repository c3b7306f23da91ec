#include "controls/textmenu/PopupMenuFromText.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <thread>

namespace nv {
namespace {

// "caption=id" per item, "<caption>" for a submenu entry, "-=id" for a
// separator, "  " before an item inside a submenu, and the states as +~!.
std::wstring Describe(const std::vector<TextMenuItem>& items) {
  std::wstring s;
  for (const TextMenuItem& i : items) {
    if (!s.empty()) s += L"|";
    if (i.kind == TextMenuItem::Kind::SubmenuEntry) {
      s += L"<" + i.caption + L">";
      continue;
    }
    if (i.inSubmenu) s += L"  ";
    if (i.checked) s += L"+";
    if (i.disabled) s += L"~";
    if (i.isDefault) s += L"!";
    s += (i.caption.empty() ? L"-" : i.caption) + L"=" + std::to_wstring(i.id);
    if (i.icon) s += L"{" + std::to_wstring(i.icon) + L"}";
  }
  return s;
}

TEST(ParseMenuText, ReadsEveryMarker) {
  struct Case { const wchar_t* text; bool icons; bool amp; const wchar_t* items; };
  const Case cases[] = {
      {L"A,B,,C", false, false, L"A=1|B=2|-=3|C=4"},
      {L"&Today\u00B01,This &Week,,Previous &5 Minutes\u00B020,Previous &15 Minutes", false, false,
       L"&Today=1|This &Week=2|-=3|Previous &5 Minutes=20|Previous &15 Minutes=21"},
      {L"X\u00B0,Y", false, false, L"X=0|Y=1"},
      {L"X\u00B02.5,Y\u00B03.5,Z\u00B0&H10", false, false, L"X=2|Y=4|Z=16"},
      {L"<<More,One,Two>>,Z", false, false, L"<More>|  One=1|  Two=2|Z=3"},
      {L"<<More,Only>>", false, false, L"<More>|  Only=1"},
      {L"<<Tools\u00B010,A,B>>", false, false, L"<Tools>|  A=10|  B=11"},
      {L"<<S,Last\u00B07>>,Next", false, false, L"<S>|  Last=7|  Next=8"},
      {L"<<S,<<Inner>>,End>>", false, false, L"<S>|  <<Inner=1|End>>=2"},
      {L"+~!Name,~+Name", false, false, L"+~!Name=1|~+Name=2"},
      {L"Save & Close", false, true, L"Save && Close=1"},
      {L"Open{3},Open{0},Shut{2}x", true, false, L"Open=1{3}|Open=2|Shut=3{2}"},
      {L"Open{3}", false, false, L"Open{3}=1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Describe(ParseMenuText(c.text, L",", c.icons, c.amp)), c.items) << c.text;
  EXPECT_EQ(Describe(ParseMenuText(L"a;b,c", L";", false, false)), L"a=1|b,c=2");
}

struct Item {
  std::wstring caption;
  UINT id, type, state;
  bool submenu;
};
Item ItemAt(HMENU menu, UINT pos) {
  wchar_t buf[64] = {};
  MENUITEMINFOW mi{};
  mi.cbSize = sizeof mi;
  mi.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
  mi.dwTypeData = buf;
  mi.cch = 64;
  EXPECT_TRUE(::GetMenuItemInfoW(menu, pos, TRUE, &mi));
  return {buf, mi.wID, mi.fType, mi.fState, mi.hSubMenu != nullptr};
}

TEST(BuildMenuFromText, InsertsItemsSeparatorsStatesAndSubmenus) {
  UniqueMenu m = BuildMenuFromText(L"+One,,<<More,~A,!B>>,Z", L",", 0, false);
  ASSERT_TRUE(m);
  ASSERT_EQ(::GetMenuItemCount(m.get()), 4);
  EXPECT_EQ(ItemAt(m.get(), 0).caption, L"One");
  EXPECT_TRUE(ItemAt(m.get(), 0).state & MFS_CHECKED);
  EXPECT_TRUE(ItemAt(m.get(), 1).type & MFT_SEPARATOR);
  EXPECT_TRUE(ItemAt(m.get(), 2).submenu);
  EXPECT_EQ(ItemAt(m.get(), 2).caption, L"More");
  EXPECT_EQ(ItemAt(m.get(), 3).id, 5u);
  HMENU sub = ::GetSubMenu(m.get(), 2);
  ASSERT_EQ(::GetMenuItemCount(sub), 2);
  EXPECT_EQ(ItemAt(sub, 0).id, 3u);
  EXPECT_TRUE(ItemAt(sub, 0).state & MFS_GRAYED);
  EXPECT_TRUE(ItemAt(sub, 1).state & MFS_DEFAULT);
}

TEST(BuildMenuFromText, AsksTheIconServiceForNumberedIcons) {
  std::vector<std::wstring> added, attached;
  TextMenuIcons& icons = MenuIconService();
  icons.MenuIconKey = [](const std::wstring& c, int n, bool) { return c + L"#" + std::to_wstring(n); };
  icons.HasMenuIcon = [](const std::wstring& key) { return key == L"B#2"; };
  icons.AddMenuIconFromSource = [&](const std::wstring& key, int source, int) {
    added.push_back(key + L"@" + std::to_wstring(source));
  };
  icons.SetMenuItemIcon = [&](const std::wstring& key, HMENU, UINT pos) {
    attached.push_back(key + L":" + std::to_wstring(pos));
  };
  BuildMenuFromText(L"A{1},B{2},C", L",", 7, false);
  BuildMenuFromText(L"D{1}", L",", 0, false);  // no source: no icons
  icons = {};
  EXPECT_EQ(added, std::vector<std::wstring>{L"A#1@7"});
  EXPECT_EQ(attached, (std::vector<std::wstring>{L"A#1:0", L"B#2:1"}));
}

struct TrackCall { UINT flags; int x, y; int count; };
TrackCall g_call;
int FakeTrack(HMENU menu, UINT flags, int x, int y, HWND) {
  g_call = {flags, x, y, ::GetMenuItemCount(menu)};
  return 42;
}

TEST(PopupMenuFromText, OpensAtThePointOrBesideTheCursor) {
  SetTrackPopupForTests(FakeTrack);
  EXPECT_EQ(PopupMenuFromText(nullptr, L"a,b", L",", TPM_RIGHTBUTTON, 100, 200), 42);
  EXPECT_EQ(g_call.flags, UINT(TPM_RIGHTBUTTON | TPM_RETURNCMD));
  EXPECT_EQ(g_call.x, 100);
  EXPECT_EQ(g_call.count, 2);
  ::SetCursorPos(300, 310);
  POINT pt{};
  ::GetCursorPos(&pt);
  PopupMenuFromText(nullptr, L"a", L",");
  EXPECT_EQ(g_call.x, pt.x + 2);
  EXPECT_EQ(g_call.y, pt.y + 2);
  SetTrackPopupForTests([](HMENU, UINT, int, int, HWND) { return 0; });  // dismissed
  MenuShiftState = -1;
  EXPECT_EQ(PopupMenuFromText(nullptr, L"a", L","), 0);
  EXPECT_EQ(MenuShiftState, 0);  // still updated
  SetTrackPopupForTests(nullptr);
}

// The real menu: a timer inside the menu's loop picks the third item by keys.
// Other test programs may have menus open on the same desktop: look only at
// this thread's own menu window.
BOOL CALLBACK FindOwnMenu(HWND hwnd, LPARAM lp) {
  wchar_t cls[16];
  if (::GetClassNameW(hwnd, cls, 16) && wcscmp(cls, L"#32768") == 0 && ::IsWindowVisible(hwnd)) {
    *reinterpret_cast<HWND*>(lp) = hwnd;
    return FALSE;
  }
  return TRUE;
}

int g_menuTicks = 0;

void CALLBACK ChooseByKeys(HWND, UINT, UINT_PTR id, DWORD) {
  HWND menu = nullptr;
  ::EnumThreadWindows(::GetCurrentThreadId(), &FindOwnMenu, reinterpret_cast<LPARAM>(&menu));
  if (!menu) {
    if (++g_menuTicks > 50) {  // never hang the test: give up after about 5 s
      ::KillTimer(nullptr, id);
      ::EndMenu();
    }
    return;
  }
  ::KillTimer(nullptr, id);
  nvtest::SaveScreenshot(nullptr, L"textmenu_popup");
  for (UINT vk : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}) ::PostMessageW(menu, WM_KEYDOWN, vk, 0);
}

TEST(PopupMenuFromText, RealMenuReturnsTheChosenIdAndShiftState) {
  HWND owner = ::CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 50, 50, 200, 100,
                                 nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  ::SetForegroundWindow(owner);
  MenuShiftState = -1;
  ::SetTimer(nullptr, 0, 100, ChooseByKeys);
  const int chosen = PopupMenuFromText(owner, L"First\u00B010,+Second,,Third,~Greyed,!Bold", L",",
                                       0, 60, 60);
  EXPECT_EQ(chosen, 13);  // the keys skip the separator
  EXPECT_EQ(MenuShiftState, 0);
  ::DestroyWindow(owner);
}

}  // namespace
}  // namespace nv
