#include "app/diag/Logs.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/util/MsgBox.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/load/Closing.h"
#include "settings/GeneralVars.h"
#include "settings/keys/SettingVars.h"
#include "settings/PaneFiles.h"
#include "util/paths/LocationTables.h"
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

  explicit LoadRun(const std::wstring& location) {
    // No modal box may wait for a click here.
    SetMessageBoxHook([this](const MessageBoxCall& c) -> std::optional<int> {
      messages.push_back(c.prompt);
      return IDOK;
    });
    StartupFinished = false;
    AppClosing = MainWindowUnloaded = NoSaveOnExit = false;
    StartupCommandLine = {};
    StartupCommandLine.Location = location;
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

  HWND bar = f.Panes().AddressBar;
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

TEST(MainLoad, TwoLocationsJoinedByBarsOpenOneInEachPaneTheFirstInTheActivePane) {
  const std::wstring a = nvtest::ScratchDir() + L"\\left", b = nvtest::ScratchDir() + L"\\right";
  ::CreateDirectoryW(a.c_str(), nullptr);
  ::CreateDirectoryW(b.c_str(), nullptr);
  settings::MiniTree = 1;
  for (int active : {0, 1}) {
    SCOPED_TRACE(active);
    ActivePane = active;
    LoadRun run(a + L"||" + b);
    ASSERT_TRUE(run.created);
    EXPECT_EQ(run.frame->Panes().List(active)->Path, a);
    EXPECT_EQ(run.frame->Panes().List(1 - active)->Path, b);
    EXPECT_EQ(run.frame->StartPath(), a);
  }
  ActivePane = 0;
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
