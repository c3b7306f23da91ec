// The real program driven from outside through its keys: tabs open, switch
// and close, Back and Forward step through the pane's history, a file made
// on disk shows up in the pane, and the tabs come back on the next start.
#include "NorvantaProcess.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

using nvtest::TextOf;

constexpr wchar_t kExe[] = L"NvPanes";

// The status bar: the child window whose text lists the items.
HWND FindStatusBar(HWND main) {
  for (HWND c = ::GetWindow(main, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
    if (TextOf(c).find(L" items (") != std::wstring::npos || TextOf(c).find(L" item (") != std::wstring::npos)
      return c;
  return nullptr;
}

int CountOf(const std::wstring& text, const std::wstring& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Presses a key with modifiers as the user would (the program reads the key state).
void Press(HWND main, UINT vk, std::vector<UINT> modifiers = {}) {
  ::SetForegroundWindow(main);
  nvtest::PumpUntil([&] { return ::GetForegroundWindow() == main; }, 3000ms);
  nvtest::PumpUntilIdle(100ms);
  for (UINT m : modifiers) ::keybd_event(static_cast<BYTE>(m), 0, 0, 0);
  ::keybd_event(static_cast<BYTE>(vk), 0, 0, 0);
  ::keybd_event(static_cast<BYTE>(vk), 0, KEYEVENTF_KEYUP, 0);
  for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m) ::keybd_event(static_cast<BYTE>(*m), 0, KEYEVENTF_KEYUP, 0);
  nvtest::PumpUntilIdle(50ms);
}

struct Program : nvtest::NorvantaProgram {
  explicit Program(const std::wstring& dir) : NorvantaProgram(dir, kExe) {}
};

}  // namespace

TEST(NorvantaPanes, TabsHistoryAndChangesOnDiskThroughTheKeys) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\panes\\";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ASSERT_TRUE(::CopyFileW((nvtest::BinDir() + L"\\Norvanta.exe").c_str(), (dir + kExe + L".exe").c_str(), FALSE));
  const std::wstring a = dir + L"Alpha", b = dir + L"Beta";
  ::CreateDirectoryW(a.c_str(), nullptr);
  ::CreateDirectoryW(b.c_str(), nullptr);

  {
    Program p(dir);
    ASSERT_NE(p.main, nullptr);
    ASSERT_NE(p.address, nullptr);
    p.Go(a);
    ASSERT_TRUE(p.Shows(a));

    // Ctrl+T: a new tab at the same place; going on from there leaves the first tab alone.
    Press(p.main, 'T', {VK_CONTROL});
    p.Go(b);
    ASSERT_TRUE(p.Shows(b));
    Press(p.main, VK_TAB, {VK_CONTROL});
    EXPECT_TRUE(p.Shows(a)) << "Ctrl+Tab goes to the first tab: " << TextOf(p.address);
    Press(p.main, VK_TAB, {VK_CONTROL, VK_SHIFT});
    EXPECT_TRUE(p.Shows(b)) << "Ctrl+Shift+Tab comes back: " << TextOf(p.address);

    // Alt+Left and Alt+Right step through the tab's history.
    Press(p.main, VK_LEFT, {VK_MENU});
    EXPECT_TRUE(p.Shows(a)) << "Back: " << TextOf(p.address);
    Press(p.main, VK_RIGHT, {VK_MENU});
    EXPECT_TRUE(p.Shows(b)) << "Forward: " << TextOf(p.address);

    // A file made on disk appears in the pane that shows its folder.
    HWND status = nullptr;
    ASSERT_TRUE(nvtest::PumpUntil([&] { return (status = FindStatusBar(p.main)) != nullptr; }, 5000ms));
    EXPECT_TRUE(nvtest::PumpUntil([&] { return TextOf(status).find(L"0 items") == 0; }, 5000ms)) << TextOf(status);
    HANDLE f = ::CreateFileW((b + L"\\new.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    ::CloseHandle(f);
    EXPECT_TRUE(nvtest::PumpUntil([&] { return TextOf(status).find(L"1 item (0 folders, 1 file)") == 0; }, 10000ms))
        << TextOf(status);
    nvtest::PumpUntilIdle(200ms);
    EXPECT_FALSE(nvtest::SaveScreenshot(p.main, L"norvanta-two-tabs").empty());
    ::SetWindowPos(p.main, nullptr, 0, 0, 640, 420, SWP_NOZORDER | SWP_NOACTIVATE);
    nvtest::PumpUntilIdle(300ms);
    EXPECT_FALSE(nvtest::SaveScreenshot(p.main, L"norvanta-small").empty());
    ::SetWindowPos(p.main, nullptr, 0, 0, 1200, 800, SWP_NOZORDER | SWP_NOACTIVATE);
    nvtest::PumpUntilIdle(300ms);
    EXPECT_FALSE(nvtest::SaveScreenshot(p.main, L"norvanta-large").empty());
    ASSERT_TRUE(p.Close());
  }

  // Both tabs are in the pane file, the second one active (the pane's location).
  std::wstring pane = nvtest::ReadText(dir + L"Data\\Panes\\1\\t\\pane.ini");
  if (pane.empty()) pane = nvtest::ReadText(dir + L"Data\\Panes\\1\\pane.ini");
  EXPECT_EQ(CountOf(pane, L"D1=" + a + L"\r\n"), 1) << pane;
  EXPECT_EQ(CountOf(pane, L"D2=" + b + L"\r\n"), 1) << pane;
  EXPECT_EQ(CountOf(pane, L"Location=" + b + L"\r\n"), 1) << pane;

  {
    Program again(dir);
    ASSERT_NE(again.main, nullptr);
    EXPECT_TRUE(again.Shows(b)) << TextOf(again.address);
    // Ctrl+W closes the active tab; the one left shows its own location.
    Press(again.main, 'W', {VK_CONTROL});
    EXPECT_TRUE(again.Shows(a)) << "after Ctrl+W: " << TextOf(again.address);
    ASSERT_TRUE(again.Close());
  }
}
