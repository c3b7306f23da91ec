// The label submenu of the real main window: the labels of the tags database
// read at start-up, with their swatches and the captions of their commands.
#include "app/diag/Logs.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/util/MsgBox.h"
#include "commands/catalogue/CommandCatalogue.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/layout/FrameParts.h"
#include "mainwindow/load/Closing.h"
#include "platform/Scoped.h"
#include "settings/AtomicFile.h"
#include "settings/GeneralVars.h"
#include "settings/keys/SettingVars.h"
#include "tags/TagsDatabase.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

COLORREF ItemSwatchPixel(HMENU menu, int pos, int x, int y) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_CHECKMARKS;
  if (!::GetMenuItemInfoW(menu, static_cast<UINT>(pos), TRUE, &info) || !info.hbmpUnchecked) return CLR_INVALID;
  UniqueDC dc(::CreateCompatibleDC(nullptr));
  SelectGuard select(dc.get(), info.hbmpUnchecked);
  return ::GetPixel(dc.get(), x, y);
}

std::wstring ItemText(HMENU m, int pos) {
  wchar_t buf[64]{};
  ::GetMenuStringW(m, static_cast<UINT>(pos), buf, 64, MF_BYPOSITION);
  return buf;
}

TEST(LabelMenu, ShowsTheStoredLabelsWithSwatchesAndNamesTheirCommands) {
  const std::wstring db = nvtest::ScratchDir() + L"\\labels-tag.dat";
  std::wstring text = L"Norvanta File Tags v5 - last modified by t, 2024-01-01 00:00:00\r\n\r\nLabels:\r\n"
                      L"Work|FFFFFF|C00000;Home||00A000\r\n\r\nExtra Tags:\r\n";
  for (int i = 0; i < 16; ++i) text += L"\r\n";
  text += L"\r\nStorage: 0 (Absolute paths)\r\n\r\nData:\r\n";
  ASSERT_EQ(WriteUtf16FileAtomic(db, text), 0u);
  TagsDatabasePath = db;
  std::vector<std::wstring> messages;
  TagsMessageBox = [&](const std::wstring& c, const std::wstring&, const std::wstring& m) { messages.push_back(c + m); };

  SetMessageBoxHook([](const MessageBoxCall&) -> std::optional<int> { return IDOK; });
  settings::MiniTree = 1;
  StartupFinished = false;
  AppClosing = MainWindowUnloaded = NoSaveOnExit = false;
  StartupCommandLine = {};
  StartupCommandLine.Location = nvtest::ScratchDir();
  StartupTiming = std::make_unique<CTiming>();
  StartupTiming->Start();
  general::WinState = 0;
  auto frame = std::make_unique<frmMain>(::GetModuleHandleW(nullptr));
  ASSERT_TRUE(frame->Create());
  Closing().saveSettings = [] { return std::vector<std::wstring>{}; };
  settings::IDinMenu = 1;
  settings::KSInMenu = 0;
  frame->Frame()->MenuBar().UpdateLabelMenu(true);

  HMENU bar = ::GetMenu(frame->hwnd());
  ASSERT_NE(bar, nullptr);
  HMENU labels = ::GetSubMenu(::GetSubMenu(bar, kMenuTags), 0);
  ASSERT_EQ(labels, frame->Frame()->MenuBar().LabelMenu());
  ASSERT_EQ(::GetMenuItemCount(labels), 3);
  EXPECT_EQ(ItemText(labels, 0), L"None - #861");
  EXPECT_EQ(ItemText(labels, 1), L"Work - #862");
  EXPECT_EQ(ItemText(labels, 2), L"Home - #863");
  EXPECT_EQ(CommandCatalogue()[862].caption, L"Work");
  EXPECT_EQ(CommandCatalogue()[863].caption, L"Home");
  EXPECT_EQ(CommandCatalogue()[864].caption, L"[Label #3]");
  EXPECT_EQ(CommandCatalogue()[870].description, L"Assign label.");

  const int side = frame->Frame()->MenuBar().Icons().BitmapSize();
  const COLORREF work = ItemSwatchPixel(labels, 1, side / 2, side / 2);
  const COLORREF home = ItemSwatchPixel(labels, 2, side / 2, side / 2);
  EXPECT_GT(GetRValue(work), 150);
  EXPECT_LT(GetGValue(work), 80);
  EXPECT_GT(GetGValue(home), 120);
  EXPECT_LT(GetRValue(home), 80);
  EXPECT_EQ(ItemSwatchPixel(labels, 1, 0, 0), ::GetSysColor(COLOR_MENU)) << "the swatch leaves a margin";
  EXPECT_NE(ItemSwatchPixel(labels, 0, side / 2, side / 2), CLR_INVALID) << "entry 0 shows the labels image";
  EXPECT_TRUE(messages.empty());

  // The three item pictures side by side, for a look at the screenshot.
  UniqueWindow strip(::CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 3 * side + 8,
                                       side + 4, nullptr, nullptr, nullptr, nullptr));
  for (int i = 0; i < 3; ++i) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_CHECKMARKS;
    ::GetMenuItemInfoW(labels, static_cast<UINT>(i), TRUE, &info);
    HWND pic = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_BITMAP, 2 + i * (side + 2), 2, side,
                                 side, strip.get(), nullptr, nullptr, nullptr);
    ::SendMessageW(pic, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(info.hbmpUnchecked));
  }
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(nvtest::SaveScreenshot(strip.get(), L"label-menu-icons").empty());
  strip.reset();

  ::DestroyWindow(frame->hwnd());
  nvtest::PumpUntilIdle();
  frame.reset();
  StartupTiming.reset();
  SetMessageBoxHook({});
  TagsMessageBox = nullptr;
  TagsDatabasePath.clear();
}

}  // namespace
