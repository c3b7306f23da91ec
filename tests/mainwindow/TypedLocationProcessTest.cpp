// The real program driven from outside: a location typed into the address
// bar is gone to, saved with the pane when the window closes, and the next
// start opens it again.
#include "NorvantaProcess.h"
#include <gtest/gtest.h>
#include <string>

using namespace std::chrono_literals;

namespace {

using nvtest::ReadText;
using nvtest::TextOf;

constexpr wchar_t kExe[] = L"NvFrame";

// Answers the first message box of the process; returns its text.
std::wstring AnswerBox(DWORD pid, int button) {
  HWND box = nvtest::FindWindowOf(pid, L"#32770", nullptr, 20000ms);
  if (!box) return {};
  nvtest::PumpUntil([&] { return ::IsWindowVisible(box) != FALSE; }, 10000ms);
  nvtest::PumpUntilIdle(50ms);
  std::wstring text;
  for (HWND c = ::GetWindow(box, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    wchar_t cls[64] = {}, buf[1024] = {};
    ::GetClassNameW(c, cls, 64);
    ::GetWindowTextW(c, buf, 1024);
    if (_wcsicmp(cls, L"Static") == 0) text += buf;
  }
  ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  return text;
}

struct Program : nvtest::NorvantaProgram {
  explicit Program(const std::wstring& dir) : NorvantaProgram(dir, kExe) {}
};

}  // namespace

TEST(NorvantaFrame, TypedLocationIsGoneToSavedAndOpenedAgain) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\typed\\";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ASSERT_TRUE(::CopyFileW((nvtest::BinDir() + L"\\Norvanta.exe").c_str(), (dir + kExe + L".exe").c_str(), FALSE));
  const std::wstring target = dir + L"Target";
  ::CreateDirectoryW(target.c_str(), nullptr);
  ::CreateDirectoryW((target + L"\\Inner").c_str(), nullptr);

  {
    Program first(dir);
    ASSERT_NE(first.main, nullptr);
    ASSERT_NE(first.address, nullptr) << "no address bar";
    ::SendMessageW(first.address, WM_SETTEXT, 0, reinterpret_cast<LPARAM>((target + L"\\").c_str()));
    ::PostMessageW(first.address, WM_KEYDOWN, VK_RETURN, 0);
    // The address bar shows the location the pane went to (no trailing backslash).
    EXPECT_TRUE(nvtest::PumpUntil([&] { return TextOf(first.address) == target; }, 10000ms)) << TextOf(first.address);
    // A relative location goes below the pane's location.
    ::SendMessageW(first.address, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Inner"));
    ::PostMessageW(first.address, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(nvtest::PumpUntil([&] { return TextOf(first.address) == target + L"\\Inner"; }, 10000ms))
        << TextOf(first.address);
    nvtest::PumpUntilIdle(200ms);
    EXPECT_FALSE(nvtest::SaveScreenshot(first.main, L"norvanta-typed-location").empty());
    // The window's place is kept for the next start too.
    ::SetWindowPos(first.main, nullptr, 40, 30, 820, 560, SWP_NOZORDER | SWP_NOACTIVATE);
    nvtest::PumpUntilIdle(100ms);
    ASSERT_TRUE(first.Close());
  }

  // The pane file as the store writes it on exit: its working copy, else the file itself.
  std::wstring pane = ReadText(dir + L"Data\\Panes\\1\\t\\pane.ini");
  if (pane.empty()) pane = ReadText(dir + L"Data\\Panes\\1\\pane.ini");
  EXPECT_NE(pane.find(L"Location=" + target + L"\\Inner"), std::wstring::npos) << pane;

  Program second(dir);
  ASSERT_NE(second.main, nullptr);
  ASSERT_NE(second.address, nullptr);
  EXPECT_EQ(TextOf(second.address), target + L"\\Inner");
  RECT r{};
  ::GetWindowRect(second.main, &r);
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, 30);
  EXPECT_EQ(r.right - r.left, 820);
  EXPECT_EQ(r.bottom - r.top, 560);
  EXPECT_TRUE(second.Close());
}

TEST(NorvantaFrame, CloseBoxAsksWhenTheSettingsSaySoAndCancelKeepsTheProgram) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\prompt\\";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ASSERT_TRUE(::CopyFileW((nvtest::BinDir() + L"\\Norvanta.exe").c_str(), (dir + kExe + L".exe").c_str(), FALSE));
  {
    Program first(dir);  // writes a full configuration on its way out
    ASSERT_NE(first.main, nullptr);
    ASSERT_TRUE(first.Close());
  }
  const std::wstring ini = dir + L"Data\\Norvanta.ini";
  std::wstring config = ReadText(ini);
  const size_t at = config.find(L"PromptOnXClose=0");
  ASSERT_NE(at, std::wstring::npos);
  config.replace(at, 16, L"PromptOnXClose=1");
  ASSERT_TRUE(nvtest::WriteUtf16(ini, config));

  Program second(dir);
  ASSERT_NE(second.main, nullptr);
  ::PostMessageW(second.main, WM_CLOSE, 0, 0);
  EXPECT_EQ(AnswerBox(second.process.pid(), IDCANCEL), L"Exit Norvanta now?");
  nvtest::PumpUntilIdle(300ms);
  EXPECT_TRUE(::IsWindow(second.main));
  DWORD code = 0;
  EXPECT_FALSE(second.process.WaitExit(200ms, &code));

  ::PostMessageW(second.main, WM_CLOSE, 0, 0);
  EXPECT_EQ(AnswerBox(second.process.pid(), IDOK), L"Exit Norvanta now?");
  EXPECT_TRUE(second.process.WaitExit(20000ms, &code));
  EXPECT_EQ(code, 0u);
}
