// The tab context menu: which menu a right click opens, the small and large
// menus' states for the current tab, and the command a chosen entry runs.
// Menus are real popup menus chosen by keys.
#include "controls/forms/HostWindow.h"
#include "controls/menus/PopupMenu.h"
#include "mainwindow/tabbar/CTabLite.h"
#include "mainwindow/tabmenu/TabContextMenu.h"
#include "platform/Unique.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <vector>

namespace nv {
namespace {

struct FakeTabs : TabCommandHost {
  bool BrowseBusy() override { return false; }
  bool PanesBusy() override { return false; }
  int MaxNumTabs() override { return 0; }
  int TabCount() override { return count; }
  int ActiveTab() override { return 0; }
  int TargetTab() override { return 0; }
  int TabID(int pos) override { return pos + 1; }
  int DefaultTabID() override { return defaultId; }
  void SetDefaultTabID(int) override {}
  std::wstring TabName(int) override { return {}; }
  void SetTabName(int, const std::wstring&) override {}
  std::wstring TabData(int) override { return L"C:\\"; }
  std::wstring TabItem(int, int) override { return {}; }
  int TabFlags(int) override { return flags; }
  bool IsSearchTab(int) override { return false; }
  std::wstring TermSearchResults() override { return {}; }
  void SetTermSearchResults(const std::wstring&) override {}
  bool PromptOnCloseLocked() override { return false; }
  void RunStop() override {}
  void Inform(const std::wstring&) override {}
  void OpenNewTab(bool clone, int) override { log.push_back(clone ? L"clone" : L"new"); }
  void TabAccess(const std::wstring& op, const std::wstring&, int pos) override {
    log.push_back(op + L" " + std::to_wstring(pos));
  }
  std::optional<std::wstring> PromptTabName(const std::wstring&) override { return std::nullopt; }
  std::optional<std::wstring> PromptTabColor(int, bool) override { return std::nullopt; }
  std::optional<std::wstring> PromptRelocate(int) override { return std::nullopt; }
  void RefreshTabIcon(int) override {}
  void CopyTabLocation(int) override { log.push_back(L"copy"); }
  void ShowTabHistory(int) override { log.push_back(L"history"); }
  void GoHome() override {}
  bool VisualFilterCommand(int) override { return false; }
  void ToggleLiveFilter() override {}
  bool HasClosedTab() override { return closed; }
  void RestoreClosedTab() override { log.push_back(L"restore"); }
  int ValidatedDefaultTabID() override { return 0; }
  void RemoveTab(int) override {}
  void ActivateTab(int) override {}
  void PaintTabBar() override {}
  void NoteSettingsChange(int) override {}
  void SetSettingsDirty(int) override {}

  int count = 3, flags = 0, defaultId = 0;
  bool closed = false;
  std::vector<std::wstring> log;
};

struct ShownItem {
  std::wstring text;
  UINT state;
};

class TabMenuTest : public testing::Test {
protected:
  void SetUp() override {
    owner_ = ::CreateWindowExW(0, L"STATIC", L"tab menu owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300,
                               200, nullptr, nullptr, nullptr, nullptr);
    ::SetForegroundWindow(owner_);
  }
  void TearDown() override {
    PopupHooks() = PopupMenuHooks{};
    ::DestroyWindow(owner_);
  }
  // Opens the menu, records what it shows and presses `keys`.
  int Open(FakeTabs& tabs, bool small, std::vector<UINT> keys) {
    shown_.clear();
    PopupHooks().beforeTrack = [this, keys](HMENU m) {
      for (int i = 0; i < ::GetMenuItemCount(m); ++i) {
        wchar_t buf[128]{};
        ::GetMenuStringW(m, static_cast<UINT>(i), buf, 128, MF_BYPOSITION);
        shown_.push_back({buf, ::GetMenuState(m, static_cast<UINT>(i), MF_BYPOSITION)});
      }
      for (UINT k : keys) ::PostMessageW(owner_, WM_KEYDOWN, k, 0);
    };
    TabMenuServices s;
    s.owner = owner_;
    s.iconList = icons_.get();
    s.x = s.y = 120;
    return TabContextMenu(tabs, small, s);
  }
  bool Shows(const std::wstring& text) const {
    for (const auto& i : shown_)
      if (i.text == text) return true;
    return false;
  }
  UINT StateOf(const std::wstring& text) const {
    for (const auto& i : shown_)
      if (i.text == text) return i.state;
    ADD_FAILURE() << "not shown";
    return 0;
  }
  int Separators() const {
    int n = 0;
    for (const auto& i : shown_) n += (i.state & MF_SEPARATOR) ? 1 : 0;
    return n;
  }
  HWND owner_ = nullptr;
  UniqueImageList icons_{::ImageList_Create(16, 16, ILC_COLOR32, 1, 1)};
  std::vector<ShownItem> shown_;
};

HWND g_menuOwner = nullptr;
bool g_shot = false;
void CALLBACK ShootAndClose(HWND, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(nullptr, id);
  g_shot = !nvtest::SaveScreenshot(nullptr, L"tabmenu-small").empty();
  ::PostMessageW(g_menuOwner, WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST_F(TabMenuTest, SmallMenuOnScreen) {
  FakeTabs tabs;
  tabs.closed = true;
  g_menuOwner = owner_;
  PopupHooks().beforeTrack = [](HMENU) { ::SetTimer(nullptr, 0, 150, ShootAndClose); };
  TabMenuServices s;
  s.owner = owner_;
  s.x = s.y = 120;
  EXPECT_EQ(TabContextMenu(tabs, true, s), -1);
  EXPECT_TRUE(g_shot);
}

TEST(TabMenuForRightClick, ModesModifiersAndTheHeldLeftButton) {
  struct Case {
    int mode, shift;
    bool left;
    std::optional<bool> small;
  } cases[] = {
      {0, 0, false, std::nullopt}, {3, 0, false, std::nullopt}, {1, 0, false, true}, {1, 2, false, false},
      {1, 0, true, false},         {1, 2, true, true},          {1, 3, false, true}, {2, 0, false, false},
      {2, 2, false, true},         {2, 0, true, true},          {2, 2, true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TabMenuForRightClick(c.mode, c.shift, c.left), c.small) << c.mode << " " << c.shift << " " << c.left;
}

TEST_F(TabMenuTest, SmallMenuWithOneTabAndNothingToRestore) {
  FakeTabs tabs;
  tabs.count = 1;
  tabs.flags = 1;       // locked
  tabs.defaultId = 1;   // and the default tab
  EXPECT_EQ(Open(tabs, true, {VK_ESCAPE}), -1);
  EXPECT_TRUE(tabs.log.empty());
  EXPECT_FALSE(Shows(L"Restore Last Closed T&ab"));
  EXPECT_EQ(Separators(), 3) << "the separator above the restore entry goes with it";
  for (const wchar_t* close : {L"Close &Other Tabs", L"Close Tabs to the R&ight", L"&Close Tab"})
    EXPECT_TRUE(StateOf(close) & MF_GRAYED) << close;
  for (const wchar_t* always : {L"&New Tab", L"&Duplicate Tab", L"&Rename Tab...", L"Tab &Text Color..."})
    EXPECT_FALSE(StateOf(always) & MF_GRAYED) << always;
  EXPECT_TRUE(StateOf(L"D&efault Tab") & MF_CHECKED);
  EXPECT_TRUE(StateOf(L"Loc&k Tab") & MF_CHECKED);
}

TEST_F(TabMenuTest, FirstAndLastEntriesAskForTheirIcons) {
  std::vector<std::wstring> keys;
  PopupHooks().setItemIcon = [&](const PopupItem& item, const std::wstring&, HMENU, UINT, HIMAGELIST) {
    if (item.fIconFromName) keys.push_back(item.sIconKey);
  };
  for (bool small : {true, false}) {
    FakeTabs tabs;
    Open(tabs, small, {VK_ESCAPE});
  }
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"newtab", L"closetab", L"newtab", L"closetab"}));
}

TEST_F(TabMenuTest, SmallMenuChoicesRunTheirTabCommands) {
  struct Case {
    UINT key;
    int code;
    const wchar_t* ran;
  } cases[] = {{'N', 0, L"new"}, {'D', 1, L"clone"}, {'C', 44, L"close 1"}, {'K', 18, L"lock 1"},
               {'A', 31, L"restore"}, {'O', 42, L"closeothers 1"}};
  for (const auto& c : cases) {
    FakeTabs tabs;
    tabs.closed = true;
    EXPECT_EQ(Open(tabs, true, {c.key}), c.code) << c.ran;
    ASSERT_EQ(tabs.log.size(), 1u) << c.ran;
    EXPECT_EQ(tabs.log[0], c.ran);
    EXPECT_EQ(Separators(), 4);
    EXPECT_FALSE(StateOf(L"&Close Tab") & MF_GRAYED);
  }
}

TEST_F(TabMenuTest, LargeMenuShowsTheWholeTabMenu) {
  FakeTabs tabs;
  tabs.count = 1;
  EXPECT_EQ(Open(tabs, false, {'H'}), 13);
  EXPECT_EQ(tabs.log, std::vector<std::wstring>{L"history"});
  EXPECT_TRUE(Shows(L"Loc&k Tab"));
  EXPECT_TRUE(StateOf(L"&Close Tab") & MF_GRAYED);
  EXPECT_TRUE(StateOf(L"Restore Last Closed T&ab") & MF_GRAYED) << "greyed, not hidden, in the large menu";
  EXPECT_EQ(Separators(), 0) << "codes without an item leave no gap";
}

// A right click on a real tab bar: the menu acts on the clicked tab, not the active one.
struct BarTabs : FakeTabs, TabLiteEvents {
  CTabLite* bar = nullptr;
  HWND owner = nullptr;
  int TabCount() override { return bar->TabCount(); }
  int ActiveTab() override { return bar->ActiveTab; }
  int TargetTab() override { return bar->ContextOrActiveTab(); }
  void TabClick(std::int16_t& button, std::int16_t& shift, std::int32_t&, bool&, bool&, bool&) override {
    const auto small = TabMenuForRightClick(1, shift, false);
    if (button != 2 || !small) return;
    TabMenuServices s;
    s.owner = owner;
    s.x = s.y = 150;
    TabContextMenu(*this, *small, s);
  }
};

TEST_F(TabMenuTest, RightClickOnATabRunsTheCommandOnThatTab) {
  HostWindow host;
  host.Create(owner_, 0, 0, 280, 30);
  CTabLite bar;
  bar.AttachTabBar(&host, 16, nullptr, L"");
  BarTabs tabs;
  tabs.bar = &bar;
  tabs.owner = owner_;
  bar.SetEvents(&tabs);
  for (const wchar_t* l : {L"C:\\a", L"C:\\b", L"C:\\c"}) bar.InsertTab(l, 0, false, false, -1, -1, false, 0);
  bar.ActivateTab(0, false);
  bar.PaintTabBar(true, false);
  const RECT r = bar.Tab(2).TabRect;
  PopupHooks().beforeTrack = [this](HMENU) { ::PostMessageW(owner_, WM_KEYDOWN, 'C', 0); };
  bar.OnHostMouseDown(2, 0, (r.left + r.right) / 2, 10);
  bar.OnHostMouseUp(2, 0, (r.left + r.right) / 2, 10);
  EXPECT_EQ(tabs.log, std::vector<std::wstring>{L"close 3"}) << "the third tab, 1-based";
  EXPECT_EQ(bar.ContextOrActiveTab(), 0) << "the context tab ends with the click";
  bar.SetEvents(nullptr);
}

}  // namespace
}  // namespace nv
