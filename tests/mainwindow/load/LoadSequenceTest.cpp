#include "app/diag/Logs.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/util/MsgBox.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/load/Closing.h"
#include "mainwindow/title/TrayIcon.h"
#include "controls/menus/PopupMenu.h"
#include "controls/forms/Scale.h"
#include "settings/GeneralVars.h"
#include "settings/LayoutKeys.h"
#include "settings/keys/SettingVars.h"
#include "settings/PaneFiles.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <algorithm>

using namespace nv;

namespace {

// Runs the main window's load in this process and returns the names it
// recorded; the window is left for the caller to inspect.
struct LoadRun {
  std::unique_ptr<frmMain> frame;
  std::vector<std::wstring> names;
  bool created = false;

  std::vector<std::wstring> messages;

  explicit LoadRun(const std::wstring& location, bool expand = false) {
    // No modal box may wait for a click here.
    SetMessageBoxHook([this](const MessageBoxCall& c) -> std::optional<int> {
      messages.push_back(c.prompt);
      return IDOK;
    });
    StartupFinished = false;
    AppClosing = MainWindowUnloaded = NoSaveOnExit = false;
    StartupCommandLine = {};
    StartupCommandLine.Location = location;
    StartupCommandLine.ExpFlag = expand;
    StartupStepNames.clear();
    StartupTiming = std::make_unique<CTiming>();
    StartupTiming->Start();
    frame = std::make_unique<frmMain>(::GetModuleHandleW(nullptr));
    created = frame->Create();
    names = StartupStepNames;
    Closing().saveSettings = [] { return std::vector<std::wstring>{}; };
  }
  ~LoadRun() {
    if (frame && frame->hwnd()) ::DestroyWindow(frame->hwnd());
    nvtest::PumpUntilIdle();
    StartupTiming.reset();
    SetMessageBoxHook({});
  }
};

// The expected names in this order; the procedures the load calls may log
// their own steps in between.
::testing::AssertionResult InOrder(const std::vector<std::wstring>& names, const std::vector<std::wstring>& expected) {
  size_t at = 0;
  for (const std::wstring& want : expected) {
    while (at < names.size() && names[at] != want) ++at;
    if (at == names.size())
      return ::testing::AssertionFailure() << "missing or out of order: " << std::string(want.begin(), want.end());
    ++at;
  }
  return ::testing::AssertionSuccess();
}

size_t IndexOf(const std::vector<std::wstring>& names, const std::wstring& name) {
  return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

}  // namespace

TEST(MainLoad, StepsRunInOrderAndBothPanesStartWhereTheyShould) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\start";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ::CreateDirectoryW((dir + L"\\one").c_str(), nullptr);
  settings::MiniTree = 0;
  general::LockTree = 0;
  settings::CheckSubfoldersExist = 1;
  settings::TreeIconsEarlyLoad = 0;
  general::WinState = 0;
  PaneLocation[1] = L"";

  LoadRun run(dir);
  ASSERT_TRUE(run.created);
  const std::vector<std::wstring> expected = {
      L"Init Controls",          L"Set Interface Font",
      L"Init Panes",             L"Init Color Filters",
      L"Init Tree",              L"Init Start Path",
      L"Load Catalog",           L"Init Tags",
      L"Tab Icons",              L"Custom Columns",
      L"Load Maxi Tree",         L"Go Start Path: " + dir,
      L"Init Custom Toolbar Buttons", L"Init UDC and KS",
      L"Layout Window",          L"Custom Interface Color",
      L"--- Show Window ---",    L"Load This Pane",
      L"List 1 Browse: " + dir,  L"Load Other Pane",
      L"List 2 Browse: " + dir,  L"ZQ64 Init",
      L"Init Menus",             L"Fav Menus",
      L"Tabsets",                L"ZQcopy Init",
      L"Load Soft Columns 1",    L"Load Soft Columns 2",
      L"Tree Refresh Icon Overlays", L"Tree Check Subfolders Exist Late",
  };
  EXPECT_TRUE(InOrder(run.names, expected));
  // Nothing of the load runs twice.
  for (const std::wstring& name : expected)
    EXPECT_EQ(std::count(run.names.begin(), run.names.end(), name), 1) << std::string(name.begin(), name.end());
  EXPECT_TRUE(StartupFinished);
  EXPECT_TRUE(ListMouseReady);
  EXPECT_FALSE(PaneSetupInProgress);
  EXPECT_TRUE(::IsWindowVisible(run.frame->hwnd()));

  // Both lists show the start folder; the active tab holds it.
  EXPECT_EQ(run.frame->Panes().ListPane1->Path, dir);
  EXPECT_EQ(run.frame->Panes().ListPane1->Count(), 1);
  EXPECT_EQ(run.frame->TabBar(0).GetTabLocation(-1), dir);
  EXPECT_EQ(PaneLocation[0], dir);
}

TEST(MainLoad, MinimizedStartShowsNothingEarlyAndAMissingStartIsShownAsMissing) {
  settings::MiniTree = 1;
  general::WinState = 1;
  const std::wstring missing = nvtest::ScratchDir() + L"\\not-there";
  LoadRun run(missing);
  ASSERT_TRUE(run.created);
  EXPECT_EQ(IndexOf(run.names, L"Load Mini Tree") < run.names.size(), true);
  EXPECT_EQ(IndexOf(run.names, L"Go Start Path: " + missing), run.names.size());
  // The window shows at the latest in "ZQ64 Init".
  EXPECT_GT(IndexOf(run.names, L"--- Show Window ---"), IndexOf(run.names, L"ZQ64 Init"));
  // Nothing was read for the missing start location.
  EXPECT_EQ(IndexOf(run.names, L"List 1 Browse: " + missing), run.names.size());
  EXPECT_EQ(run.frame->TabBar(0).GetTabLocation(-1), missing);
  general::WinState = 0;
}

// Tabs restored from the pane file keep what they hold at start-up: a missing
// start location is shown as missing without taking over the tab, and every
// restored tab has its icon.
TEST(MainLoad, RestoredTabsKeepTheirLocationsAndGetTheirIcons) {
  const std::wstring home = nvtest::ScratchDir() + L"\\kept", other = nvtest::ScratchDir() + L"\\kept2";
  for (const std::wstring& d : {home, other}) ::CreateDirectoryW(d.c_str(), nullptr);
  const std::wstring missing = nvtest::ScratchDir() + L"\\gone";
  settings::MiniTree = 1;
  general::WinState = 0;
  ActivePane = 0;
  PaneTabs[0] = {PaneTabRecord{}, PaneTabRecord{1, L"", home}, PaneTabRecord{2, L"", other}};
  PaneTabCount[0] = 2;
  PaneLastTab[0] = 0;
  PaneTabMRU[0].clear();
  LoadRun run(missing);
  PaneTabs[0].clear();
  PaneTabCount[0] = 0;
  ASSERT_TRUE(run.created);
  frmMain& f = *run.frame;
  ASSERT_EQ(f.TabBar(0).TabCount(), 2);
  EXPECT_EQ(f.TabBar(0).GetTabLocation(0), home);
  EXPECT_EQ(f.Panes().List(0)->Path, L"") << "nothing read for the missing location";
  EXPECT_EQ(PaneLocation[0], missing);
  EXPECT_EQ(f.TabBar(0).GetTabIconIndex(0), -1) << "the tab in front shows that its location is missing";
  EXPECT_GT(f.TabBar(0).GetTabIconIndex(1), 0) << "a folder's icon";
}

// Back at a folder, the breadcrumb bar shows the way down last taken from it
// (with "CrumbDown").
TEST(MainLoad, TheBreadcrumbShowsTheDeepestFolderVisitedBelow) {
  const std::wstring top = nvtest::ScratchDir() + L"\\trail", mid = top + L"\\mid", deep = mid + L"\\deep";
  for (const std::wstring& d : {top, mid, deep, top + L"\\side"}) ::CreateDirectoryW(d.c_str(), nullptr);
  settings::MiniTree = 1;
  general::WinState = 0;
  ActivePane = 0;
  PaneLocation[0] = PaneLocation[1] = L"";
  settings::CrumbDown = 1;
  LoadRun run(top);
  ASSERT_TRUE(run.created);
  frmMain& f = *run.frame;
  for (const std::wstring& go : {mid, deep}) ASSERT_TRUE(f.GoLocation(go));
  EXPECT_EQ(f.Bars().Crumbs(0).TrailPath(), L"") << "nothing below the deepest folder";
  ASSERT_TRUE(f.GoLocation(top));
  EXPECT_EQ(f.Bars().Crumbs(0).TrailPath(), deep);
  ASSERT_TRUE(f.GoLocation(top + L"\\side"));
  ASSERT_TRUE(f.GoLocation(top));
  EXPECT_EQ(f.Bars().Crumbs(0).TrailPath(), top + L"\\side") << "the last way down counts";
  settings::CrumbDown = 0;
}

// "/exp" opens the start folder in the tree once the pane shows it.
TEST(MainLoad, ExpandedStartOpensTheStartFolderInTheTree) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\expand";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ::CreateDirectoryW((dir + L"\\child").c_str(), nullptr);
  settings::MiniTree = 0;
  general::LockTree = 0;
  general::WinState = 0;
  for (const bool expand : {false, true}) {
    SCOPED_TRACE(expand);
    LoadRun run(dir, expand);
    ASSERT_TRUE(run.created);
    const size_t at = IndexOf(run.names, L"Force Expand Start Path");
    EXPECT_EQ(at < run.names.size(), expand);
    if (!expand) continue;
    EXPECT_GT(at, IndexOf(run.names, L"Load This Pane"));
    EXPECT_LT(at, IndexOf(run.names, L"Load Other Pane"));
    CTarnTree& tree = *run.frame->Panes().TreePane;
    EXPECT_TRUE(IsSamePath(tree.CurrentLocation(), dir)) << tree.CurrentLocation();
    EXPECT_TRUE(tree.NodeExpanded(tree.SelNodeId()));
  }
  settings::MiniTree = 1;
}

TEST(MainLoad, AddressBarGoesToTheTypedLocationInThePaneThatHadTheFocus) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\focus";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ::CreateDirectoryW((dir + L"\\two").c_str(), nullptr);
  settings::MiniTree = 1;
  general::WinState = 0;
  PaneLocation[0] = PaneLocation[1] = L"";  // both panes start in the start folder
  LoadRun run(dir);
  ASSERT_TRUE(run.created);
  frmMain& f = *run.frame;
  ::SetFocus(f.Panes().ListPane2->hWnd());
  nvtest::PumpUntilIdle();
  EXPECT_EQ(ActivePane, 1);

  HWND bar = ::FindWindowExW(f.Panes().AddressBar, nullptr, L"Edit", nullptr);
  ASSERT_NE(bar, nullptr);
  ::SetWindowTextW(bar, L"two");
  ::SetFocus(bar);
  nvtest::SendKey(bar, VK_RETURN);
  nvtest::PumpUntilIdle();
  EXPECT_EQ(f.Panes().ListPane2->Path, dir + L"\\two");
  EXPECT_EQ(f.Panes().ListPane1->Path, dir);
  EXPECT_EQ(f.TabBar(1).GetTabLocation(-1), dir + L"\\two");
  EXPECT_TRUE(run.messages.empty());
  EXPECT_FALSE(nvtest::SaveScreenshot(f.hwnd(), L"norvanta-pane2-typed").empty());
  ::SetFocus(f.Panes().ListPane1->hWnd());
  nvtest::PumpUntilIdle();
  EXPECT_EQ(ActivePane, 0);
}

TEST(MainLoad, CancelledShutdownChangesNothingAndARealOneSavesOnce) {
  settings::MiniTree = 1;
  settings::SaveSettingsOnExit = 1;
  LoadRun run(nvtest::ScratchDir());
  ASSERT_TRUE(run.created);
  int saves = 0;
  Closing().saveSettings = [&saves] {
    ++saves;
    return std::vector<std::wstring>{};
  };
  HWND main = run.frame->hwnd();
  ::SendMessageW(main, WM_QUERYENDSESSION, 0, 0);
  ::SendMessageW(main, WM_ENDSESSION, FALSE, 0);
  EXPECT_TRUE(::IsWindow(main));
  EXPECT_EQ(saves, 0);
  EXPECT_FALSE(AppClosing);
  EXPECT_FALSE(NoSaveOnExit);

  ::SendMessageW(main, WM_ENDSESSION, TRUE, 0);
  EXPECT_FALSE(::IsWindow(main));
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(NoSaveOnExit);
  NoSaveOnExit = false;
  MSG m;
  ::PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);  // the window's quit request
}

// "A||B" puts A in pane 1 and B in pane 2 whichever pane is active; the
// halves open once the window has started, each in its pane's current tab.
TEST(MainLoad, TwoLocationsJoinedByBarsOpenTheFirstInPaneOneAndTheSecondInPaneTwo) {
  const std::wstring a = nvtest::ScratchDir() + L"\\left", b = nvtest::ScratchDir() + L"\\right";
  ::CreateDirectoryW(a.c_str(), nullptr);
  ::CreateDirectoryW(b.c_str(), nullptr);
  settings::MiniTree = 1;
  const bool dualPane = LayoutKeys.DP;
  for (int active : {0, 1}) {
    SCOPED_TRACE(active);
    ActivePane = active;
    LayoutKeys.DP = active == 0;  // a hidden second pane is shown for its half
    LoadRun run(a + L"||" + b);
    ASSERT_TRUE(run.created);
    frmMain& f = *run.frame;
    EXPECT_EQ(f.Panes().List(0)->Path, a);
    EXPECT_EQ(f.Panes().List(1)->Path, b);
    EXPECT_EQ(f.TabBar(0).GetTabLocation(-1), a);
    EXPECT_EQ(f.TabBar(1).GetTabLocation(-1), b);
    EXPECT_EQ(PaneLocation[0], a);
    EXPECT_EQ(PaneLocation[1], b);
    EXPECT_EQ(ActivePane, active) << "the active pane stays active";
    EXPECT_FALSE(PaneSetupInProgress);
    EXPECT_EQ(f.StartPath(), active == 0 ? a : b) << "the tree starts at the active pane's half";
    EXPECT_TRUE(LayoutKeys.DP);
    EXPECT_TRUE(::IsWindowVisible(f.Panes().List(0)->hWnd()));
    EXPECT_TRUE(::IsWindowVisible(f.Panes().List(1)->hWnd()));
  }
  LayoutKeys.DP = dualPane;
  ActivePane = 0;
}

// A half that a restored tab of its pane already shows brings that tab to the
// front; the tab that was in front keeps its own location.
TEST(MainLoad, AHalfThatARestoredTabShowsActivatesThatTab) {
  const std::wstring home = nvtest::ScratchDir() + L"\\home", a = nvtest::ScratchDir() + L"\\left",
                     b = nvtest::ScratchDir() + L"\\right";
  for (const std::wstring& d : {home, a, b}) ::CreateDirectoryW(d.c_str(), nullptr);
  settings::MiniTree = 1;
  ActivePane = 0;
  PaneTabs[0] = {PaneTabRecord{}, PaneTabRecord{1, L"", home}, PaneTabRecord{2, L"", a}};
  PaneTabCount[0] = 2;
  PaneLastTab[0] = 0;
  PaneTabMRU[0].clear();
  LoadRun run(a + L"||" + b);
  PaneTabs[0].clear();
  PaneTabCount[0] = 0;
  ASSERT_TRUE(run.created);
  frmMain& f = *run.frame;
  ASSERT_EQ(f.TabBar(0).TabCount(), 2);
  EXPECT_EQ(f.TabBar(0).ActiveTabIndex(), 1);
  EXPECT_EQ(f.TabBar(0).GetTabLocation(0), home);
  EXPECT_EQ(f.Panes().List(0)->Path, a);
  EXPECT_EQ(f.Panes().List(1)->Path, b);
  // The active pane was not read for anything but its half.
  EXPECT_EQ(IndexOf(run.names, L"List 1 Browse: " + home), run.names.size());
}

TEST(MainLoad, WithoutNetworkAtStartANetworkStartLocationWaitsAndThisPCOpens) {
  settings::MiniTree = 1;
  settings::NoNetworkOnStartup = 1;
  PendingNetworkLocation.clear();
  LoadRun run(L"\\\\server\\share\\folder");
  settings::NoNetworkOnStartup = 0;
  ASSERT_TRUE(run.created);
  EXPECT_EQ(PendingNetworkLocation, L"\\\\server\\share\\folder");
  EXPECT_FALSE(run.frame->StartPath().empty());
  EXPECT_EQ(run.frame->StartPath(), SpecialNs(kSfThisPC));
}

// The window's keys on its own tab bars and histories: new tab, switching
// both ways, Back and Forward, closing, and the last tab that stays.
TEST(MainWindowKeys, TabsAndHistoryFollowTheKeys) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\keys";
  const std::wstring a = dir + L"\\a", b = dir + L"\\b";
  for (const std::wstring& d : {dir, a, b}) ::CreateDirectoryW(d.c_str(), nullptr);
  settings::MiniTree = 1;
  general::WinState = 0;
  PaneLocation[0] = PaneLocation[1] = L"";
  LoadRun run(a);
  ASSERT_TRUE(run.created);
  frmMain& f = *run.frame;
  CTabLite& bar = f.TabBar(ActivePane);
  bar.RemoveTab(0, 1, false);  // one tab to start with
  const int before = bar.TabCount();
  ASSERT_EQ(before, 1);

  ASSERT_TRUE(f.RunKey(MainKey::NewTab));
  EXPECT_EQ(bar.TabCount(), 2);
  EXPECT_EQ(bar.ActiveTabIndex(), 1);
  EXPECT_EQ(bar.GetTabLocation(-1), a);
  ASSERT_TRUE(f.GoLocation(b));
  EXPECT_EQ(f.Panes().List(ActivePane)->Path, b);
  EXPECT_EQ(bar.GetTabLocation(0), a) << "the first tab keeps its place";

  struct Step {
    MainKey key;
    int activeTab;
    std::wstring shown;
  };
  const Step steps[] = {
      {MainKey::NextTab, 0, a},      // wraps to the first tab
      {MainKey::PreviousTab, 1, b},  // and back
      {MainKey::Back, 1, a},         // the tab's own history
      {MainKey::Forward, 1, b},
      {MainKey::CloseTab, 0, a},     // the tab on the left takes over
      {MainKey::CloseTab, 0, a},     // the last tab stays
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(static_cast<int>(s.key));
    f.RunKey(s.key);
    nvtest::PumpUntilIdle();
    EXPECT_EQ(bar.ActiveTabIndex(), s.activeTab);
    EXPECT_EQ(f.Panes().List(ActivePane)->Path, s.shown);
    EXPECT_EQ(PaneLocation[ActivePane], s.shown);
  }
  EXPECT_EQ(bar.TabCount(), 1);
  ASSERT_FALSE(run.messages.empty());
  EXPECT_EQ(run.messages.back(), L"The last tab cannot be closed.");
}

// The close box's tray route: hidden only once the icon is there, minimized
// when the system refuses it, and back on a click on the icon.
TEST(MainWindowTray, HidesOnlyWithAnIconAndComesBackOnAClick) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\tray";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  settings::MiniTree = 1;
  general::WinState = 0;
  for (const bool accepted : {true, false}) {
    SCOPED_TRACE(accepted);
    std::vector<DWORD> calls;
    SetTrayShellCall([&](DWORD message, NOTIFYICONDATAW*) {
      calls.push_back(message);
      return accepted ? TRUE : FALSE;
    });
    LoadRun run(dir);
    ASSERT_TRUE(run.created);
    frmMain& f = *run.frame;
    f.MinimizeToTrayNow();
    nvtest::PumpUntilIdle();
    EXPECT_EQ(::IsWindowVisible(f.hwnd()) != FALSE, !accepted);
    EXPECT_EQ(::IsIconic(f.hwnd()) != FALSE, !accepted);
    ::SendMessageW(f.hwnd(), kTrayCallbackMessage, kTrayIconId, WM_LBUTTONUP);
    nvtest::PumpUntilIdle();
    EXPECT_TRUE(::IsWindowVisible(f.hwnd()));
    EXPECT_FALSE(::IsIconic(f.hwnd()));
    EXPECT_FALSE(IsTrayIconShown());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), static_cast<DWORD>(NIM_ADD));
    SetTrayShellCall({});
  }
}

// The whole window laid out by the layout driver at three scales: address
// bar on top, per pane the tab bar, the breadcrumb bar and the list below
// each other, the panes side by side, the status bar at the bottom.
TEST(MainWindowLayout, BarsAndPanesStackAtEveryScale) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\scales";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  settings::MiniTree = 1;
  general::WinState = 0;
  general::WinX = 10, general::WinY = 10, general::WinW = 900, general::WinH = 600;
  LayoutKeys.DP = true;  // both panes, side by side
  LayoutKeys.DPHorizontal = false;
  auto bounds = [](HWND parent, HWND child) {
    RECT r{};
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  int lastTabHeight = 0;
  for (const double scale : {1.0, 1.25, 1.5}) {
    SCOPED_TRACE(scale);
    SetScreenScaleForTesting(scale);
    LoadRun run(dir);
    ASSERT_TRUE(run.created);
    frmMain& f = *run.frame;
    const HWND w = f.hwnd();
    RECT client{};
    ::GetClientRect(w, &client);
    const RECT address = bounds(w, f.Panes().AddressBar);
    const RECT status = bounds(w, f.Bars().statusHost.hwnd());
    EXPECT_LT(address.top, 6);
    EXPECT_EQ(status.bottom, client.bottom);
    std::array<RECT, 2> lists{};
    for (int pane = 0; pane < 2; ++pane) {
      SCOPED_TRACE(pane);
      const RECT tabs = bounds(w, f.Bars().tabHost[pane].hwnd());
      const RECT crumb = bounds(w, f.Bars().crumbHost[pane].hwnd());
      lists[pane] = bounds(w, f.Panes().List(pane)->hWnd());
      EXPECT_GE(tabs.top, address.bottom);
      EXPECT_LE(tabs.bottom, crumb.top);
      EXPECT_LE(crumb.bottom, lists[pane].top);
      EXPECT_LE(lists[pane].bottom, status.top);
      EXPECT_EQ(tabs.left, lists[pane].left);
      EXPECT_GT(lists[pane].right - lists[pane].left, 100);
      if (pane == 0) {
        EXPECT_GT(tabs.bottom - tabs.top, lastTabHeight) << "the bars grow with the scale";
        lastTabHeight = tabs.bottom - tabs.top;
      }
    }
    EXPECT_LT(lists[0].right, lists[1].left);
    if (scale == 1.5) {
      EXPECT_FALSE(nvtest::SaveScreenshot(w, L"norvanta-layout-144").empty());
    }
  }
  SetScreenScaleForTesting(0);
  LayoutKeys = {};
}

// A right click on a tab of the window's tab bar opens the tab menu, and the
// command chosen there acts on the clicked tab, not the active one.
TEST(MainWindowTabMenu, RightClickClosesTheClickedTab) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\tabmenu";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  settings::MiniTree = 1;
  general::WinState = 0;
  LoadRun run(dir);
  ASSERT_TRUE(run.created);
  frmMain& f = *run.frame;
  CTabLite& bar = f.TabBar(ActivePane);
  bar.RemoveTab(0, 1, false);
  f.RunKey(MainKey::NewTab);
  f.RunKey(MainKey::NewTab);
  ASSERT_EQ(bar.TabCount(), 3);
  ASSERT_EQ(bar.ActiveTabIndex(), 2);
  const std::int32_t firstId = bar.GetTabID(0), activeId = bar.GetTabID(2);
  bar.PaintTabBar(true, false);
  const RECT r = bar.Tab(0).TabRect;
  settings::CEAActions[36] = 1;  // the small tab menu
  PopupHooks().beforeTrack = [&f](HMENU) { ::PostMessageW(f.hwnd(), WM_KEYDOWN, 'C', 0); };
  bar.OnHostMouseDown(2, 0, (r.left + r.right) / 2, 10);
  bar.OnHostMouseUp(2, 0, (r.left + r.right) / 2, 10);
  PopupHooks().beforeTrack = nullptr;
  settings::CEAActions[36] = 0;
  nvtest::PumpUntilIdle();
  EXPECT_EQ(bar.TabCount(), 2);
  EXPECT_EQ(bar.GetTabDisplayPos(firstId), -1) << "the clicked tab went";
  EXPECT_EQ(bar.GetTabID(-1), activeId) << "the active tab stays active";
}
