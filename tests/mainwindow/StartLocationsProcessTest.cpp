// The real program started with two locations joined by "||": one opens in
// each pane, and both are what the panes save when the window closes.
#include "NorvantaProcess.h"
#include <gtest/gtest.h>
#include <string>

using namespace std::chrono_literals;

namespace {

constexpr wchar_t kExe[] = L"NvStartList";

// The pane's saved location: the working copy the store writes on exit, else the file.
std::wstring SavedPane(const std::wstring& dir, int pane) {
  const std::wstring folder = dir + L"Data\\Panes\\" + std::to_wstring(pane) + L"\\";
  std::wstring text = nvtest::ReadText(folder + L"t\\pane.ini");
  return text.empty() ? nvtest::ReadText(folder + L"pane.ini") : text;
}

}  // namespace

TEST(NorvantaStart, TwoLocationsOpenOneInEachPane) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\startlist\\";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ASSERT_TRUE(::CopyFileW((nvtest::BinDir() + L"\\Norvanta.exe").c_str(), (dir + kExe + L".exe").c_str(), FALSE));
  const std::wstring left = dir + L"Left", right = dir + L"Right";
  ::CreateDirectoryW(left.c_str(), nullptr);
  ::CreateDirectoryW(right.c_str(), nullptr);
  {
    nvtest::NorvantaProgram program(dir, kExe, L"\"" + left + L"||" + right + L"\"");
    ASSERT_NE(program.main, nullptr);
    ASSERT_NE(program.address, nullptr);
    EXPECT_TRUE(program.Shows(left)) << nvtest::TextOf(program.address);
    EXPECT_FALSE(nvtest::SaveScreenshot(program.main, L"norvanta-start-list").empty());
    ASSERT_TRUE(program.Close());
  }
  EXPECT_NE(SavedPane(dir, 1).find(L"Location=" + left + L"\r\n"), std::wstring::npos) << SavedPane(dir, 1);
  EXPECT_NE(SavedPane(dir, 2).find(L"Location=" + right + L"\r\n"), std::wstring::npos) << SavedPane(dir, 2);
}
