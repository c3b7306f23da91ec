// The real program driven from outside through its keys: tabs open, switch
// and close, Back and Forward step through the pane's history, a file made
// on disk shows up in the pane, and the tabs come back on the next start.
#include "mainwindow/frmMain.h"
#include "mainwindow/panes/MainPanes.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr wchar_t kExe[] = L"NvPanes";

std::wstring TextOf(HWND h) {
  wchar_t buf[1024] = {};
  ::SendMessageW(h, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buf));
  return buf;
}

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

std::wstring ReadUtf16OrUtf8(const std::wstring& path) {
  std::string bytes;
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {};
  char buf[4096];
  DWORD r = 0;
  while (::ReadFile(h, buf, sizeof buf, &r, nullptr) && r) bytes.append(buf, r);
  ::CloseHandle(h);
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF)
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
  std::wstring out(bytes.size(), L'\0');
  out.resize(::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(),
                                   static_cast<int>(out.size())));
  return out;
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

struct Program {
  explicit Program(const std::wstring& dir) : process(dir + kExe + L".exe", L"", dir) {
    main = nvtest::FindWindowOf(process.pid(), nv::kMainWindowClass, L"Norvanta", 20000ms);
    if (main) nvtest::PumpUntil([&] { return ::IsWindowVisible(main) != FALSE; }, 10000ms);
    address = main ? ::GetDlgItem(main, nv::kAddressBarId) : nullptr;
    // The field's edit, inside the address bar's host.
    if (address) address = ::FindWindowExW(address, nullptr, L"Edit", nullptr);
    // Keys reach the window only once it is in front and its focus has settled.
    if (main) {
      ::SetForegroundWindow(main);
      nvtest::PumpUntil([&] { return ::GetForegroundWindow() == main; }, 3000ms);
      ::keybd_event(VK_SHIFT, 0, 0, 0);
      ::keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
      nvtest::PumpUntilIdle(500ms);
    }
  }
  void Go(const std::wstring& location) {
    ::SendMessageW(address, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(location.c_str()));
    ::PostMessageW(address, WM_KEYDOWN, VK_RETURN, 0);
    Shows(location);
  }
  // The address bar shows the location and the window has arrived there (its
  // title follows last): a key pressed earlier could reach the list's fill instead.
  bool Shows(const std::wstring& location) {
    return nvtest::PumpUntil([&] { return TextOf(address) == location && TextOf(main).rfind(location + L" - ", 0) == 0; },
                             10000ms);
  }
  bool Close() {
    ::PostMessageW(main, WM_CLOSE, 0, 0);
    DWORD code = 99;
    return process.WaitExit(20000ms, &code) && code == 0;
  }
  nvtest::ChildProcess process;
  HWND main = nullptr, address = nullptr;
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
  std::wstring pane = ReadUtf16OrUtf8(dir + L"Data\\Panes\\1\\t\\pane.ini");
  if (pane.empty()) pane = ReadUtf16OrUtf8(dir + L"Data\\Panes\\1\\pane.ini");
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
