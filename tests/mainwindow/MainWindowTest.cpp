#include "mainwindow/frmMain.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

using namespace std::chrono_literals;

// The real program: starts, shows its main window and ends cleanly on close.
TEST(NorvantaExe, OpensMainWindowAndExitsCleanlyOnClose) {
  nvtest::ChildProcess app(nvtest::BinDir() + L"\\Norvanta.exe", L"", nvtest::ScratchDir());
  ASSERT_TRUE(app.started());
  HWND main = nvtest::FindWindowOf(app.pid(), nv::kMainWindowClass, L"Norvanta", 20000ms);
  ASSERT_NE(main, nullptr) << "no main window of class ThunderRT6FormDC titled Norvanta";
  // The window is found as soon as it exists; it shows a moment later.
  EXPECT_TRUE(nvtest::PumpUntil([&] { return ::IsWindowVisible(main) != FALSE; }, 10000ms));
  nvtest::PumpUntilIdle(200ms);
  EXPECT_FALSE(nvtest::SaveScreenshot(main, L"norvanta-main-window").empty());

  ::PostMessageW(main, WM_CLOSE, 0, 0);
  DWORD code = 1234;
  ASSERT_TRUE(app.WaitExit(20000ms, &code)) << "did not exit after WM_CLOSE";
  EXPECT_EQ(code, 0u);
}
