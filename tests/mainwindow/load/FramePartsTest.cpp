// The frame parts on the real main window: the menu bar shown and hidden by
// the layout, the preview pane box and the info panel with its raw view page.
#include "app/diag/Logs.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/util/MsgBox.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/layout/FrameParts.h"
#include "mainwindow/load/Closing.h"
#include "settings/GeneralVars.h"
#include "settings/GeneralMoreVars.h"
#include "app/startup/AdminFile.h"
#include "settings/keys/SettingVars.h"
#include "settings/PaneFiles.h"
#include "platform/Scoped.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

struct FrameRun {
  std::unique_ptr<frmMain> frame;
  bool created = false;
  explicit FrameRun(const std::wstring& location) {
    SetMessageBoxHook([](const MessageBoxCall&) -> std::optional<int> { return IDOK; });
    StartupFinished = false;
    AppClosing = MainWindowUnloaded = NoSaveOnExit = false;
    StartupCommandLine = {};
    StartupCommandLine.Location = location;
    StartupTiming = std::make_unique<CTiming>();
    StartupTiming->Start();
    general::WinState = 0;
    frame = std::make_unique<frmMain>(::GetModuleHandleW(nullptr));
    created = frame->Create();
    Closing().saveSettings = [] { return std::vector<std::wstring>{}; };
  }
  ~FrameRun() {
    if (frame && frame->hwnd()) ::DestroyWindow(frame->hwnd());
    nvtest::PumpUntilIdle();
    frame.reset();
    StartupTiming.reset();
    SetMessageBoxHook({});
  }
};

std::wstring MenuText(HMENU m, int pos) {
  wchar_t buf[64]{};
  ::GetMenuStringW(m, static_cast<UINT>(pos), buf, 64, MF_BYPOSITION);
  return buf;
}

void CALLBACK CloseMenu(HWND, UINT, UINT_PTR, DWORD) {
  ::EndMenu();
  ::PostMessageW(::GetActiveWindow(), WM_CANCELMODE, 0, 0);
}

RECT ClientBounds(HWND child, HWND parent) {
  RECT r{};
  ::GetWindowRect(child, &r);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace

TEST(MainFrame, TheLayoutShowsAndHidesTheMenuBar) {
  settings::MiniTree = 1;
  FrameRun run(nvtest::ScratchDir());
  ASSERT_TRUE(run.created);
  frmMain& main = *run.frame;
  HWND hwnd = main.hwnd();
  ASSERT_TRUE(main.Layout().settings.ShowMainMenu) << "the factory setting shows the bar";
  HMENU bar = ::GetMenu(hwnd);
  ASSERT_NE(bar, nullptr);
  const wchar_t* captions[] = {L"&File", L"&Edit", L"&View", L"&Go", L"F&avorites", L"&Tags", L"&User",
                               L"&Scripting", L"&Panes", L"Tab&sets", L"T&ools", L"&Window", L"&Help"};
  ASSERT_EQ(::GetMenuItemCount(bar), 13);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(MenuText(bar, i), captions[i]);
  // The label submenu is the first entry of the tags menu.
  EXPECT_EQ(GetMenuHandle(hwnd, {5, 0}), main.Frame()->MenuBar().LabelMenu());

  // A menu that opens is handed to the menu preparation with its index; an
  // empty one opens without harm.
  std::vector<int> prepared;
  main.Frame()->prepareMenu = [&](int index, HMENU) { prepared.push_back(index); };
  ::SendMessageW(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(::GetSubMenu(bar, 2)), MAKELPARAM(2, FALSE));
  ::SendMessageW(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(main.Frame()->MenuBar().LabelMenu()),
                 MAKELPARAM(0, FALSE));
  EXPECT_EQ(prepared, std::vector<int>{2});
  // Alt+F opens the (empty) File menu through the system's menu key; the menu
  // is closed from a timer inside its loop.
  prepared.clear();
  const UINT_PTR closer = ::SetTimer(nullptr, 0, 200, &CloseMenu);
  ::SendMessageW(hwnd, WM_SYSCOMMAND, SC_KEYMENU, L'f');
  ::KillTimer(nullptr, closer);
  EXPECT_EQ(prepared, std::vector<int>{0});

  RECT withMenu{};
  ::GetClientRect(hwnd, &withMenu);
  main.Layout().settings.ShowMainMenu = false;
  main.LayoutWindow(true);
  EXPECT_EQ(::GetMenu(hwnd), nullptr);
  RECT without{};
  ::GetClientRect(hwnd, &without);
  EXPECT_GT(without.bottom, withMenu.bottom) << "the client area takes the menu's room";
  // The panes follow: the status bar sits at the new bottom.
  const RECT status = ClientBounds(main.Bars().statusHost.hwnd(), hwnd);
  EXPECT_EQ(status.bottom, without.bottom);

  main.Layout().settings.ShowMainMenu = true;
  main.LayoutWindow(true);
  EXPECT_EQ(::GetMenu(hwnd), bar);
  main.Frame()->prepareMenu = nullptr;

  // A read-only instance shows its strip above the bars.
  const long flags = ProfileFlags;
  ProfileFlags |= 2;
  general::ReadOnlyBar = L"FF0000;FFFFFF;Read-only";
  main.LayoutWindow(true);
  HWND strip = main.Frame()->ReadOnlyStripWindow();
  ASSERT_TRUE(::IsWindowVisible(strip));
  const RECT r = ClientBounds(strip, hwnd);
  EXPECT_EQ(r.top, 0);
  EXPECT_GT(r.bottom, 8);
  EXPECT_EQ(ClientBounds(main.Panes().AddressBar, hwnd).top, r.bottom + 2) << "the address bar below, its margin 2";
  nvtest::PumpUntilIdle();
  ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  nvtest::PumpUntilIdle();
  {
    POINT at{2, 1};
    ::ClientToScreen(strip, &at);
    // Read through a copy, as the screenshots do.
    WindowDC screen(nullptr);
    UniqueDC mem(::CreateCompatibleDC(screen.get()));
    UniqueBitmap one(::CreateCompatibleBitmap(screen.get(), 1, 1));
    SelectGuard select(mem.get(), one.get());
    ::BitBlt(mem.get(), 0, 0, 1, 1, screen.get(), at.x, at.y, SRCCOPY);
    EXPECT_EQ(::GetPixel(mem.get(), 0, 0), RGB(255, 0, 0)) << "the strip in its background colour";
  }
  ProfileFlags = flags;
  general::ReadOnlyBar.clear();
  main.LayoutWindow(true);
  EXPECT_FALSE(::IsWindowVisible(strip));
  EXPECT_EQ(ClientBounds(main.Panes().AddressBar, hwnd).top, 2);
}

TEST(MainFrame, PreviewBoxAndInfoPanelWithTheRawView) {
  settings::MiniTree = 1;
  general::LastTabs[0] = kPageRawView;  // the panel reopens on its Raw View tab
  const std::wstring dir = nvtest::ScratchDir() + L"\\frame";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  const std::wstring file = dir + L"\\notes.txt";
  {
    UniqueFile f(::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    const char text[] = "first line\r\nsecond line\r\nthird line\r\n";
    DWORD written = 0;
    ::WriteFile(f.get(), text, sizeof text - 1, &written, nullptr);
  }
  FrameRun run(dir);
  ASSERT_TRUE(run.created);
  frmMain& main = *run.frame;
  HWND hwnd = main.hwnd();
  ::SetWindowPos(hwnd, nullptr, 0, 0, 900, 640, SWP_NOZORDER | SWP_NOMOVE);
  FrameParts& parts = *main.Frame();
  EXPECT_FALSE(::IsWindowVisible(parts.Preview().Box()));
  EXPECT_FALSE(::IsWindowVisible(parts.InfoPanel().Panel()));

  const std::int16_t infos = settings::ShowRawViewInfos;
  settings::ShowRawViewInfos = 1;  // the info box beside the canvas
  main.Layout().settings.ShowPreviewPane = true;
  main.Layout().settings.ShowInfoPanel = true;
  main.LayoutWindow(true);
  nvtest::PumpUntilIdle();
  ASSERT_TRUE(::IsWindowVisible(parts.Preview().Box()));
  ASSERT_TRUE(::IsWindowVisible(parts.InfoPanel().Panel()));
  const RECT box = ClientBounds(parts.Preview().Box(), hwnd);
  const RECT panel = ClientBounds(parts.InfoPanel().Panel(), hwnd);
  EXPECT_GT(box.right - box.left, 50);
  EXPECT_GT(panel.bottom - panel.top, 50);
  for (int i = 0; i < kPreviewControlCount; ++i) EXPECT_EQ(::GetParent(parts.Preview().Control(i)), parts.Preview().Box());

  // The info panel shows the raw view of the active list's focused item.
  CTarnList& list = *main.Panes().ListPane1;
  ASSERT_EQ(list.Count(), 1);
  list.SelectOnly(0, true);
  nvtest::PumpUntilIdle();
  ASSERT_EQ(list.GetItemPath(-1), file);
  wchar_t text[128]{};
  ::GetWindowTextW(parts.StatusLabel(0), text, 128);
  EXPECT_STREQ(text, L"DOS file: 37 bytes");
  ::GetWindowTextW(parts.StatusLabel(1), text, 128);
  EXPECT_STREQ(text, L"Ascii view: 3 lines");
  EXPECT_TRUE(::IsWindowVisible(parts.RawCanvas()));
  EXPECT_EQ(parts.LabelTip(0).substr(0, 17 + file.size()), L"Previewed file: " + file + L"\r");
  EXPECT_EQ(parts.RawTab().Loads, 1);
  parts.ShowItem(file);
  EXPECT_EQ(parts.RawTab().Loads, 1) << "an unchanged file is not loaded again";
  // Hex through the option box.
  ::SendMessageW(parts.OptionBox(2), BM_CLICK, 0, 0);
  nvtest::PumpUntilIdle();
  ::GetWindowTextW(parts.StatusLabel(1), text, 128);
  EXPECT_STREQ(text, L"Hex view: 3 lines");
  EXPECT_TRUE(::IsWindowVisible(parts.RawInfoBox()));
  nvtest::SaveScreenshot(hwnd, L"frame-infopanel");
  settings::ShowRawViewInfos = infos;

  // Hidden again: the controls go to the info panel's Preview page.
  main.Layout().settings.ShowPreviewPane = false;
  main.LayoutWindow(true);
  EXPECT_FALSE(::IsWindowVisible(parts.Preview().Box()));
  EXPECT_EQ(::GetParent(parts.Preview().Control(kPreviewImage)), parts.InfoPanel().Page(kPagePreview));
  main.Layout().settings.ShowInfoPanel = false;
  main.LayoutWindow(true);
  EXPECT_EQ(TheRawView().State().Mode, RawViewMode::None) << "a hidden panel holds no file open";
  main.Layout().settings.ShowInfoPanel = true;
  main.LayoutWindow(true);
  EXPECT_EQ(TheRawView().State().Mode, RawViewMode::Hex) << "shown again: the item comes back";
  main.Layout().settings.ShowInfoPanel = false;
  main.LayoutWindow(true);
}
