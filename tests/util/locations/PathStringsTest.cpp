#include "util/locations/DriveInfo.h"
#include "util/locations/DriveState.h"
#include "util/locations/PathStrings.h"
#include "util/paths/FileQueries.h"
#include "util/paths/PathText.h"

#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(PathStrings, ShortcutsListsAndNetworkForms) {
  EXPECT_TRUE(IsLnkFile(L"a.lnk"));
  EXPECT_TRUE(IsLnkFile(L"C:\\X.LNK"));
  EXPECT_FALSE(IsLnkFile(L".lnk"));
  EXPECT_FALSE(IsLnkFile(L"C:\\*.lnk"));
  EXPECT_FALSE(IsLnkFile(L"C:\\a.lnk.txt"));

  EXPECT_TRUE(IsPathList(L"C:\\a||D:\\b"));
  EXPECT_FALSE(IsPathList(L"C:\\a || D:\\b"));
  EXPECT_FALSE(IsPathList(L"\"C:\\a||D:\\b\""));
  EXPECT_EQ(FixTrailingBackslash(L"C:\\a||D:\\b\\", false), L"C:\\a||D:\\b\\");
  EXPECT_EQ(FixTrailingBackslash(L"C:\\", false), L"C:\\");
  EXPECT_EQ(FixTrailingBackslash(L"C:", false), L"C:");
  EXPECT_EQ(FixTrailingBackslash(L"C:\\a\\\\", false), L"C:\\a\\");
  EXPECT_EQ(FixTrailingBackslash(L"C:", true), L"C:\\");

  std::wstring rest;
  EXPECT_EQ(SplitAtFirst(L"name =value", L"=", true, false, rest), L"name");
  EXPECT_EQ(rest, L"=value");
  EXPECT_EQ(SplitAtFirst(L"\"a=b\"=c", L"=", false, true, rest), L"\"a=b\"");
  EXPECT_EQ(rest, L"=c");
  EXPECT_EQ(SplitAtFirst(L"plain", L"=", false, false, rest), L"plain");
  EXPECT_EQ(rest, L"");

  EXPECT_TRUE(IsUncServer(L"\\\\server\\"));
  EXPECT_FALSE(IsUncServer(L"\\\\server\\share"));
  EXPECT_TRUE(IsUncShare(L"\\\\server\\share\\"));
  EXPECT_FALSE(IsUncShare(L"\\\\server"));
  EXPECT_FALSE(IsUncShare(L"\\\\server\\share\\x"));
  EXPECT_TRUE(IsUncIPAddress(L"\\\\192.168.1.5\\share"));
  EXPECT_TRUE(IsUncIPAddress(L"\\\\1.2"));
  EXPECT_FALSE(IsUncIPAddress(L"\\\\server1.lan"));
  EXPECT_FALSE(IsUncIPAddress(L"\\\\1234.5"));
}

TEST(DriveState, ReadinessAndMappedDrives) {
  VolumeApi fake = SystemVolumeApi();
  fake.driveType = [](const std::wstring& root) -> UINT {
    switch (root[0]) {
      case L'E': return DRIVE_CDROM;
      case L'N': case L'V': return DRIVE_REMOTE;
      case L'Q': return DRIVE_NO_ROOT_DIR;
      default: return DRIVE_FIXED;
    }
  };
  Volumes() = fake;
  ResetDriveCaches();
  EXPECT_TRUE(IsDriveReady(L"E:\\film", true));
  EXPECT_FALSE(IsDriveReady(L"E:\\film", false));  // no disc behind E: here
  EXPECT_TRUE(IsDriveReady(L"D:\\x", false));
  EXPECT_FALSE(IsDriveReady(L"Q:\\x", true));

  SetDriveConnectionQuery([](const std::wstring& drive) {
    return drive == L"V:" ? std::wstring(L"\\\\VMWARE-HOST\\Shared Folders") : std::wstring(L"\\\\nas\\media");
  });
  EXPECT_FALSE(IsNetworkPath(L"\\\\nas\\media\\x", false));
  EXPECT_FALSE(IsNetworkPath(L"\\\\nas\\media\\x", true));
  EXPECT_TRUE(IsNetworkPath(L"N:\\x", false));
  EXPECT_TRUE(IsNetworkPath(L"V:\\x", false));
  settings::NetworkDrivesAssumeAvailable = 1;
  EXPECT_TRUE(IsNetworkPath(L"N:\\x", true));
  EXPECT_FALSE(IsNetworkPath(L"V:\\x", true));
  settings::NetworkDrivesAssumeAvailable = 2;
  EXPECT_FALSE(IsNetworkPath(L"N:\\x", true));
  settings::NetworkDrivesAssumeAvailable = 0;
  SetDriveConnectionQuery({});
  Volumes() = SystemVolumeApi();
  ResetDriveCaches();
}

TEST(DriveState, AttributesAndFolders) {
  EXPECT_EQ(GetAttributesW(L""), INVALID_FILE_ATTRIBUTES);
  const std::wstring dir = nvtest::ScratchDir() + L"\\attr";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  EXPECT_TRUE(FolderExists(dir));
  HANDLE f = ::CreateFileW((dir + L"\\file.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ::CloseHandle(f);
  EXPECT_FALSE(FolderExists(dir + L"\\file.txt"));
  settings::SupportOverlongFilenames = 1;
  std::wstring deep = dir;
  while (deep.size() < 280) {
    deep += L"\\" + std::wstring(50, L'q');
    ::CreateDirectoryW((L"\\\\?\\" + deep).c_str(), nullptr);
  }
  EXPECT_TRUE(FolderExists(deep));
  uint32_t error = 0;
  EXPECT_EQ(GetAttributesW(dir + L"\\none", &error), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(error, static_cast<uint32_t>(ERROR_FILE_NOT_FOUND));
}

}  // namespace
}  // namespace nv
