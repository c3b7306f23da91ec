// The real shell automation object, through the system's own shell.
#include "ImageFixtures.h"
#include "testing/Harness.h"
#include "util/props/ShellAutomation.h"
#include "util/props/ShellColumns.h"
#include "util/props/ShellProperty.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(ShellAutomation, ColumnsAndValuesOfARealFolder) {
  ASSERT_HRESULT_SUCCEEDED(SetShellApplication(true));
  ASSERT_TRUE(ShellApplication());
  const std::wstring dir = nvtest::ScratchDir() + L"\\shellprobe";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  const std::wstring file = dir + L"\\probe.txt";
  HANDLE h = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ::CloseHandle(h);

  ResetShellColumnsForTesting();
  GCH(dir + L"\\");
  ASSERT_TRUE(ShellColumnsLoaded());
  const std::wstring nameTitle = ShellColumnNames()[0];
  ASSERT_FALSE(nameTitle.empty());
  std::wstring upper = ShellColumnNames()[1];
  std::transform(upper.begin(), upper.end(), upper.begin(), ::towupper);
  EXPECT_EQ(FindShellColumn(upper), 1);

  std::wstring folder = dir + L"\\";
  EXPECT_EQ(GetShellProperty(folder, L"probe.txt", 0), L"probe.txt");
  EXPECT_EQ(GetShellProperty(folder, L"probe.txt", 0, L"", true), nameTitle + L": probe.txt");
  EXPECT_EQ(GetShellProperty(folder, L"missing.txt", 0), L"");

  // Named properties: the shell's, or our own readers where it has none.
  ASSERT_TRUE(nvtest::WriteTestImage(dir + L"\\wide.png", 16, 9, nvtest::ImageKind::Png));
  EXPECT_EQ(GetShellProperty(folder, L"wide.png", -2, L"System.Image.Dimensions"), L"16 x 9");
  EXPECT_EQ(GetShellProperty(folder, L"wide.png", -2, L"System.Image.HorizontalSize"), L"16");
  std::wstring bin = nvtest::BinDir() + L"\\";
  EXPECT_FALSE(GetShellProperty(bin, L"Norvanta.exe", -2, L"System.FileVersion").empty());

  std::wstring none;
  GetShellProperty(none, L"", 0);  // drops the cached shell objects
  SetShellApplication(false);
  EXPECT_FALSE(ShellApplication());
}

}  // namespace
}  // namespace nv
