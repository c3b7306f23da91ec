// The browse in the real main window: with sync browse on the other pane's
// list follows; moving the focus to the other list switches panes, the tab
// left keeps the tree's place and the address bar shows the new pane.
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/util/MsgBox.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/history/LocationHistory.h"
#include "mainwindow/load/Closing.h"
#include "mainwindow/navigate/NavTabs.h"
#include "settings/PaneFiles.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/paths/PathText.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

std::wstring AddressText(frmMain& f) {
  HWND field = ::GetDlgItem(f.hwnd(), kAddressBarId);
  HWND edit = field ? ::FindWindowExW(field, nullptr, L"Edit", nullptr) : nullptr;
  wchar_t buf[1024] = {};
  if (edit) ::SendMessageW(edit, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buf));
  return buf;
}

TEST(BrowseWindow, OtherPaneFollowsAndAFocusClickSwitchesPanes) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\window";
  const std::wstring a = dir + L"\\A", b = dir + L"\\B";
  for (const std::wstring& d : {dir, a, a + L"\\Sub", b, b + L"\\Sub"}) ::CreateDirectoryW(d.c_str(), nullptr);
  SetMessageBoxHook([](const MessageBoxCall&) -> std::optional<int> { return IDOK; });
  settings::MiniTree = 1;
  StartupFinished = false;
  AppClosing = MainWindowUnloaded = NoSaveOnExit = false;
  StartupCommandLine = {};
  StartupCommandLine.Location = a + L"||" + b;
  ActivePane = 0;
  auto frame = std::make_unique<frmMain>(::GetModuleHandleW(nullptr));
  ASSERT_TRUE(frame->Create());
  Closing().saveSettings = [] { return std::vector<std::wstring>{}; };
  frmMain& f = *frame;
  ASSERT_EQ(f.Panes().List(0)->Path, a);
  ASSERT_EQ(f.Panes().List(1)->Path, b);

  f.Nav().SwitchSyncBrowse(true);
  ASSERT_TRUE(f.GoLocation(a + L"\\Sub"));
  EXPECT_EQ(f.Panes().List(0)->Path, a + L"\\Sub");
  EXPECT_TRUE(IsSamePath(f.Panes().List(1)->Path, b + L"\\Sub")) << f.Panes().List(1)->Path;
  EXPECT_TRUE(IsSamePath(f.TabBar(1).GetTabLocation(-1), b + L"\\Sub"));
  EXPECT_EQ(ActivePane, 0);
  f.Nav().SwitchSyncBrowse(false);

  // Back in pane 1: the subfolder come from is selected.
  settings::AutoSelectMRUSubfolder = 1;
  ASSERT_TRUE(f.StepHistory(kKeyBack));
  settings::AutoSelectMRUSubfolder = 0;
  CTarnList& list1 = *f.Panes().List(0);
  EXPECT_EQ(list1.Path, a);
  ASSERT_EQ(list1.SelCount(), 1);
  EXPECT_EQ(list1.FocusItem(), list1.FindName(L"Sub"));

  // "A||B" typed: the second half goes to the other pane, this one stays active.
  ASSERT_TRUE(f.GoLocation(a + L"\\Sub||" + b));
  EXPECT_EQ(f.Panes().List(0)->Path, a + L"\\Sub");
  EXPECT_EQ(f.Panes().List(1)->Path, b);
  EXPECT_EQ(ActivePane, 0);

  ::SetFocus(f.Panes().List(1)->hWnd());
  nvtest::PumpUntilIdle();
  EXPECT_EQ(ActivePane, 1);
  EXPECT_TRUE(IsSamePath(AddressText(f), b)) << AddressText(f);
  EXPECT_FALSE(f.TabBar(0).GetTabValue(kTabTreeScroll, -1).empty()) << "the tab left keeps the tree's place";

  ::DestroyWindow(f.hwnd());
  nvtest::PumpUntilIdle();
  frame.reset();
  SetMessageBoxHook({});
  ActivePane = 0;
}

}  // namespace
