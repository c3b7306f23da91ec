#include "CatalogSample.h"
#include "app/diag/Logs.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/startup/DataPath.h"
#include "app/util/MsgBox.h"
#include "catalog/main/CatalogFiles.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/load/Closing.h"
#include "settings/GeneralVars.h"
#include "settings/LayoutKeys.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace {

using namespace nv;

// The main window loads the catalog at start, shows it in the navigation
// column, and a click on an item takes the active list there.
TEST(CatalogInMainWindow, LoadedAtStartShownAndClickedToGo) {
  SetMessageBoxHook([](const MessageBoxCall&) -> std::optional<int> { return IDOK; });
  const std::wstring root = nvtest::ScratchDir() + L"\\main";
  const std::wstring target = root + L"\\target";
  ::CreateDirectoryW(root.c_str(), nullptr);
  ::CreateDirectoryW(target.c_str(), nullptr);
  CatalogsFolder = root + L"\\Catalogs\\";
  {
    CListCatalog c;
    const auto s = nvtest::MakeSampleCatalog(c);
    c.Node(s.temp).Location = target;
    ASSERT_TRUE(c.SaveCatalogFile(CatalogsFolder + L"catalog.dat"));
  }
  general::CatalogPerm.clear();
  LayoutKeys.ShowNav = LayoutKeys.ShowTree = LayoutKeys.ShowCatalog = true;
  settings::MiniTree = 1;
  settings::ClrBackTree = 0xFFFFFF;
  settings::ClrTextTree = 0;
  general::WinState = 0;
  StartupFinished = false;
  AppClosing = MainWindowUnloaded = NoSaveOnExit = false;
  StartupCommandLine = {};
  StartupCommandLine.Location = root;
  StartupTiming = std::make_unique<CTiming>();
  StartupTiming->Start();
  auto frame = std::make_unique<frmMain>(::GetModuleHandleW(nullptr));
  ASSERT_TRUE(frame->Create());
  Closing().saveSettings = [] { return std::vector<std::wstring>{}; };
  nvtest::PumpUntilIdle();

  ASSERT_TRUE(frame->Panes().CatalogPane);
  CListCatalog& cat = *frame->Panes().CatalogPane;
  EXPECT_EQ(CatalogFiles().CurrentCatalogPath, CatalogsFolder + L"catalog.dat");
  EXPECT_EQ(cat.Node(0).ChildCount, 2);
  ASSERT_TRUE(::IsWindowVisible(cat.HostWindow()));
  EXPECT_GT(cat.HostWidth, 40);
  EXPECT_GT(cat.HostHeight, 40);
  EXPECT_EQ(cat.TotalRows, 5);
  nvtest::SaveScreenshot(frame->hwnd(), L"catalog_main_window");

  nvtest::Click(cat.HostWindow(), 60, cat.RowTop(cat.RowNode[2]) + cat.RowHeight / 2);
  CTarnList* list = frame->Panes().List(ActivePane);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(nvtest::PumpUntil([&] { return list->Path == target; }));
  ::DestroyWindow(frame->hwnd());
  nvtest::PumpUntilIdle();
  frame.reset();
  StartupTiming.reset();
  SetMessageBoxHook({});
}

}  // namespace
