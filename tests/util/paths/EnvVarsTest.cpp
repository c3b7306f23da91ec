#include "util/paths/EnvVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/paths/ShellFolders.h"

#include "platform/Win.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

void SetEnv(const wchar_t* name, const wchar_t* value) {
  ::SetEnvironmentVariableW(name, value);
  deEnv(L"", true, true);  // rebuild from the current environment
}

// Runs first: the %appdata% fallback is considered once per run.
TEST(EnvVars, AppDataFallbackWhenEnvironmentLacksIt) {
  SetEnv(L"APPDATA", nullptr);
  std::wstring folder = GetCsidlPath(nullptr, 0x1A);
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(deEnv(L"%appdata%\\x"), folder + L"\\x");
  SetEnv(L"APPDATA", L"Q:\\Roaming");
  EXPECT_EQ(deEnv(L"%APPDATA%\\y"), L"Q:\\Roaming\\y");
}

TEST(EnvVars, ReplacesEnvironmentAndNamedEntries) {
  ResetSpecialFolders();
  OsIsWow64 = true;
  SetEnv(L"NVTESTDIR", L"D:\\Tools");
  SetEnv(L"NVWORD", L"value");
  EXPECT_EQ(deEnv(L"no references"), L"no references");
  EXPECT_EQ(deEnv(L"100%"), L"100%");
  EXPECT_EQ(deEnv(L"%nvtestdir%\\a"), L"D:\\Tools\\a");
  EXPECT_EQ(deEnv(L"%NvTestDir%\\a"), L"D:\\Tools\\a");
  EXPECT_EQ(deEnv(L"x%nvword%y%nvword%"), L"xvalueyvalue");
  EXPECT_EQ(deEnv(L"%computer%"), SpecialNs(kSfThisPC));
  EXPECT_EQ(deEnv(L"%osbitness%"), L"64");
  std::wstring sys = GetSystemDir();
  ASSERT_FALSE(sys.empty());
  EXPECT_EQ(deEnv(L"%winsysdir%"), sys.substr(0, sys.size() - 1));
  EXPECT_EQ(deEnv(L"%unknownnv%\\a"), L"%unknownnv%\\a");
  OsIsWow64 = false;
  deEnv(L"", true, true);
  EXPECT_EQ(deEnv(L"%osbitness%"), L"32");
}

TEST(EnvVars, PathValuesOnlyAtTheStartOfPaths) {
  SetEnv(L"NVTESTDIR", L"D:\\Tools");
  SetEnv(L"NVWORD", L"value");
  // A path-valued reference inside a drive path stays; another value goes in.
  EXPECT_EQ(deEnv(L"C:\\%nvtestdir%\\%nvword%"), L"C:\\%nvtestdir%\\value");
  // At the start of a relative text with a backslash it is replaced.
  EXPECT_EQ(deEnv(L"%nvtestdir%\\sub"), L"D:\\Tools\\sub");
  // Without separators, a "?" ends the replaceable part.
  SetEnv(L"NVOTHER", L"other");
  EXPECT_EQ(deEnv(L"%nvword%?%nvother%"), L"value?%nvother%");
}

TEST(EnvVars, MemoIsExactAndResetRebuilds) {
  SetEnv(L"NVCASE", L"one");
  EXPECT_EQ(deEnv(L"%nvcase%Ab"), L"oneAb");
  // Same text in another case: not answered from the memo.
  EXPECT_EQ(deEnv(L"%NVCASE%aB"), L"oneaB");
  ::SetEnvironmentVariableW(L"NVCASE", L"two");
  EXPECT_EQ(deEnv(L"", true, true), L"");
  EXPECT_EQ(deEnv(L"%NVCASE%aB"), L"twoaB");
}

TEST(EnvVars, ListingHasTwoBlocks) {
  SetEnv(L"NVWORD", L"value");
  std::wstring list = deEnv(L"", true, false, true);
  EXPECT_NE(list.find(L"%NVWORD% = value\r\n"), std::wstring::npos);
  size_t blank = list.find(L"\r\n\r\n");
  ASSERT_NE(blank, std::wstring::npos);
  EXPECT_TRUE(StartsWith(std::wstring_view(list).substr(blank + 4), L"%rapidaccess% = "));
  EXPECT_NE(list.find(L"\r\n%osbitness% = "), std::wstring::npos);
}

}  // namespace
}  // namespace nv
