#include "app/startup/WinVersion.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {
WindowsFacts Facts(DWORD major, DWORD minor, DWORD build, BYTE type, DWORD product, bool wow64 = false) {
  WindowsFacts f;
  f.record.dwMajorVersion = major;
  f.record.dwMinorVersion = minor;
  f.record.dwBuildNumber = build;
  f.record.dwPlatformId = VER_PLATFORM_WIN32_NT;
  f.record.wProductType = type;
  f.productType = [product](DWORD, DWORD, WORD, WORD) { return product; };
  f.isWow64 = [wow64] { return wow64; };
  f.longPathsEnabled = [] { return 1L; };
  return f;
}
}  // namespace

TEST(WindowsVersion, NamesAndFlags) {
  WindowsVersionInfo w11 = DescribeWindows(Facts(10, 0, 22631, VER_NT_WORKSTATION, 48, true));
  EXPECT_EQ(w11.name, L"Windows 11 Pro, 64-bit");
  EXPECT_TRUE(w11.isWin11OrLater);
  EXPECT_FALSE(w11.isWin10);
  EXPECT_TRUE(w11.isWin10OrLater && w11.isWin8OrLater && w11.isWin7OrLater && w11.isVistaOrLater &&
              w11.isWin10v1703OrLater);
  EXPECT_EQ(w11.longPathsEnabled, 1);
  EXPECT_EQ(w11.recycleBinPattern, L"?:\\$RECYCLE.BIN\\*");

  EXPECT_FALSE(DescribeWindows(Facts(10, 0, 15062, 1, 48)).isWin10v1703OrLater);
  EXPECT_TRUE(DescribeWindows(Facts(10, 0, 15063, 1, 48)).isWin10v1703OrLater);

  WindowsVersionInfo srv = DescribeWindows(Facts(10, 0, 20348, VER_NT_SERVER, 7));
  EXPECT_EQ(srv.name, L"Windows Server Standard Server, 32-bit");
  EXPECT_TRUE(srv.isWin10);
  EXPECT_FALSE(srv.isWin11OrLater);

  EXPECT_EQ(DescribeWindows(Facts(10, 0, 19045, 1, 101)).name, L"Windows 10, 32-bit");
  EXPECT_EQ(DescribeWindows(Facts(10, 0, 19045, 1, 200)).name,
            L"Windows 10 (Unknown Product Type: 200), 32-bit");
  WindowsVersionInfo xp64 = DescribeWindows(Facts(5, 2, 3790, 1, 0, true));
  EXPECT_EQ(xp64.name, L"WinXP Pro x64, 64-bit");
  EXPECT_TRUE(xp64.isXP);
  EXPECT_EQ(xp64.recycleBinPattern, L"?:\\RECYCLER\\*");

  WindowsFacts failed;
  failed.queryOk = false;
  EXPECT_EQ(DescribeWindows(failed).name, L", 32-bit");
}
