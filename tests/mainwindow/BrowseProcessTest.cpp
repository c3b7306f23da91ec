// The real program: Back from a subfolder selects that subfolder in its
// parent, and the status bar says so.
#include "NorvantaProcess.h"
#include <gtest/gtest.h>
#include <string>

using namespace std::chrono_literals;

namespace {

using nvtest::TextOf;

HWND StatusBarOf(HWND main) {
  for (HWND c = ::GetWindow(main, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
    if (TextOf(c).find(L" item") != std::wstring::npos && TextOf(c).find(L" (") != std::wstring::npos) return c;
  return nullptr;
}

}  // namespace

TEST(NorvantaBrowse, BackSelectsTheSubfolderComeFrom) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\browse\\";
  const std::wstring a = dir + L"Alpha", sub = a + L"\\Sub";
  for (const std::wstring& d : {dir, a, sub, a + L"\\Other"}) ::CreateDirectoryW(d.c_str(), nullptr);
  ASSERT_TRUE(::CopyFileW((nvtest::BinDir() + L"\\Norvanta.exe").c_str(), (dir + L"NvBrowse.exe").c_str(), FALSE));

  nvtest::NorvantaProgram p(dir, L"NvBrowse");
  ASSERT_NE(p.main, nullptr);
  ASSERT_NE(p.address, nullptr);
  p.Go(a);
  ASSERT_TRUE(p.Shows(a));
  p.Go(sub);
  ASSERT_TRUE(p.Shows(sub));

  ::SetForegroundWindow(p.main);
  nvtest::PumpUntil([&] { return ::GetForegroundWindow() == p.main; }, 3000ms);
  ::keybd_event(VK_MENU, 0, 0, 0);
  ::keybd_event(VK_LEFT, 0, 0, 0);
  ::keybd_event(VK_LEFT, 0, KEYEVENTF_KEYUP, 0);
  ::keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
  EXPECT_TRUE(p.Shows(a)) << TextOf(p.address);
  HWND status = nullptr;
  ASSERT_TRUE(nvtest::PumpUntil([&] { return (status = StatusBarOf(p.main)) != nullptr; }, 5000ms));
  EXPECT_TRUE(nvtest::PumpUntil([&] { return TextOf(status).find(L"1 selected") != std::wstring::npos; }, 5000ms))
      << TextOf(status);
  nvtest::PumpUntilIdle(200ms);
  EXPECT_FALSE(nvtest::SaveScreenshot(p.main, L"norvanta-back-selects-child").empty());
  ASSERT_TRUE(p.Close());
}
