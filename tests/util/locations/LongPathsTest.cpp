#include "util/locations/DriveInfo.h"
#include "util/locations/ItemIdLists.h"
#include "util/locations/LongPaths.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"

#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <map>

namespace nv {
namespace {


TEST(LongPaths, PrefixOnlyWhenNeededAndFull) {
  settings::SupportOverlongFilenames = 1;
  const std::wstring base = L"C:\\";
  auto pathOf = [&](size_t len) { return base + std::wstring(len - base.size(), L'a'); };
  struct Case {
    std::wstring in;
    bool dots;
    std::wstring out;
  };
  const std::wstring longUnc = L"\\\\srv\\share\\" + std::wstring(290, L'b');
  const Case cases[] = {
      {pathOf(259), false, pathOf(259)},
      {pathOf(260), false, L"\\\\?\\" + pathOf(260)},
      {pathOf(259) + L"\\", false, pathOf(259) + L"\\"},
      {longUnc, false, L"\\\\?\\UNC\\srv\\share\\" + std::wstring(290, L'b')},
      {L"C:\\dir\\name.", true, L"\\\\?\\C:\\dir\\name."},
      {L"C:\\dir\\name ", true, L"\\\\?\\C:\\dir\\name "},
      {L"C:\\dir\\..", true, L"C:\\dir\\.."},
      {L"C:\\dir.\\file", true, L"\\\\?\\C:\\dir.\\file"},
      {L"C:\\dir \\file", true, L"\\\\?\\C:\\dir \\file"},
      {L".\\dir.", true, L".\\dir."},                                      // relative: never prefixed
      {L"C:\\a\\.\\b\\..\\c.", true, L"\\\\?\\C:\\a\\c."},                  // normalised before the prefix
      {L"C:/a//b.", true, L"\\\\?\\C:\\a\\b."},
      {L"\\\\?\\C:\\x.", true, L"\\\\?\\C:\\x."},                            // never twice
      {L"C:\\dir\\name.", false, L"C:\\dir\\name."},
  };
  for (const Case& c : cases) {
    std::wstring p = c.in;
    AddLongPathPrefix(p, c.dots);
    EXPECT_EQ(p, c.out) << c.in.size() << " " << std::string(c.in.begin(), c.in.begin() + std::min<size_t>(20, c.in.size()));
  }
  EXPECT_FALSE(NeedsLongPathPrefix(L".\\a", true));
  EXPECT_FALSE(NeedsLongPathPrefix(L"..\\a", true));
}

TEST(LongPaths, FindFirstReadsDotEndingNamesAndLongPaths) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\lp";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  // A name ending in a dot is only reachable with the prefix.
  std::wstring dotted = dir + L"\\trail.";
  std::wstring made = dotted;
  AddLongPathPrefix(made, true);
  ASSERT_TRUE(::CreateDirectoryW(made.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS);
  WIN32_FIND_DATAW entry{};
  uint32_t err = 99;
  ASSERT_TRUE(GetItemFindData(dotted, entry, err));
  EXPECT_EQ(std::wstring(entry.cFileName), L"trail.");
  EXPECT_EQ(err, 0u);

  std::wstring deep = dir;
  while (deep.size() < 300) {
    deep += L"\\" + std::wstring(40, L'd');
    std::wstring p = deep;
    AddLongPathPrefix(p, false);
    ::CreateDirectoryW(p.c_str(), nullptr);
  }
  HANDLE h = FindFirstW(deep, entry);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ::FindClose(h);
  h = FindFirstW(dir + L"\\", entry, L"*", true);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  int folders = 0;
  do {
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ++folders;
  } while (::FindNextFileW(h, &entry));
  ::FindClose(h);
  EXPECT_EQ(folders, 4);  // ".", "..", "trail.", the deep chain

  EXPECT_FALSE(GetItemFindData(L"", entry, err));
  EXPECT_EQ(err, 0u);
  EXPECT_FALSE(GetItemFindData(dir + L"\\missing", entry, err));
  EXPECT_EQ(err, static_cast<uint32_t>(ERROR_FILE_NOT_FOUND));
}

TEST(LongPaths, RemovableFat32EntriesCarryShortNames) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\fat";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  const std::wstring name = dir + L"\\A rather long file name.txt";
  ::CloseHandle(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  Win7OrLater() = true;
  WIN32_FIND_DATAW basic{};
  uint32_t err = 0;
  ASSERT_TRUE(GetItemFindData(name, basic, err));
  // The basic level never fills the 8.3 name; the standard level may.
  EXPECT_EQ(basic.cAlternateFileName[0], L'\0');
  VolumeApi fake = SystemVolumeApi();
  fake.driveType = [](const std::wstring&) { return UINT(DRIVE_REMOVABLE); };
  fake.fileSystemName = [](const std::wstring&, std::wstring& fs) {
    fs = L"FAT32";
    return true;
  };
  Volumes() = fake;
  ResetDriveCaches();
  WIN32_FIND_DATAW fat{};
  ASSERT_TRUE(GetItemFindData(name, fat, err));
  WIN32_FIND_DATAW standard{};
  ASSERT_TRUE(FindOneEntry(name, standard, true, true));
  EXPECT_NE(standard.cAlternateFileName[0], L'\0');  // Wine makes 8.3 names at the standard level
  EXPECT_EQ(std::wstring(fat.cAlternateFileName), std::wstring(standard.cAlternateFileName));
  Volumes() = SystemVolumeApi();
  ResetDriveCaches();
}

TEST(LongPaths, System32AliasReadsTheRealFolder) {
  AppPlaces& places = Places();
  const AppPlaces saved = places;
  wchar_t sys[MAX_PATH];
  ::GetSystemDirectoryW(sys, MAX_PATH);
  places.system32Path = sys;
  places.system32AliasPath = L"C:\\Windows\\NoSuchAlias";
  WIN32_FIND_DATAW entry{};
  uint32_t err = 0;
  ASSERT_TRUE(GetItemFindData(places.system32AliasPath + L"\\", entry, err));
  EXPECT_EQ(_wcsicmp(entry.cFileName, L"system32"), 0);
  places = saved;
}

TEST(DriveInfo, OneSystemCallPerDriveRun) {
  std::map<std::wstring, int> calls;
  VolumeApi fake;
  fake.driveType = [&](const std::wstring& root) {
    ++calls[root];
    return root[0] == L'R' ? UINT(DRIVE_REMOVABLE) : UINT(DRIVE_FIXED);
  };
  fake.fileSystemName = [&](const std::wstring& root, std::wstring& fs) {
    ++calls[L"fs:" + root];
    fs = root[0] == L'R' ? L"FAT32" : L"NTFS";
    return true;
  };
  Volumes() = fake;
  ResetDriveCaches();
  EXPECT_EQ(GetDriveTypeOf(L"C:\\a"), UINT(DRIVE_FIXED));
  EXPECT_EQ(GetDriveTypeOf(L"C:\\b"), UINT(DRIVE_FIXED));
  EXPECT_EQ(calls[L"C:\\"], 1);
  GetDriveTypeOf(L"R:\\x");
  GetDriveTypeOf(L"C:\\c");
  EXPECT_EQ(calls[L"C:\\"], 2);
  GetDriveTypeOf(L"C:\\c", true);
  EXPECT_EQ(calls[L"C:\\"], 3);
  GetDriveTypeOf(L"c:\\c");  // exact comparison: another key
  EXPECT_EQ(calls[L"c:\\"], 1);
  EXPECT_EQ(GetDriveTypeOf(L"\\\\srv\\share"), 0u);
  EXPECT_EQ(GetFileSystemName(L"R:\\a"), L"FAT32");
  EXPECT_EQ(GetFileSystemName(L"R:\\b"), L"FAT32");
  EXPECT_EQ(calls[L"fs:R:\\"], 1);
  EXPECT_EQ(GetFileSystemName(L"\\\\srv\\share"), L"");
  Volumes() = SystemVolumeApi();
  ResetDriveCaches();
}

TEST(ItemIdLists, StoragePartAndPidls) {
  const std::wstring dev = L"\\\\?\\usb#vid_1#s#{6ac27878-a6fa-4155-ba85-f98f491d4f33}";
  EXPECT_EQ(ReplaceStorageIdPart(dev + L"\\SID-{10001,,123}\\DCIM", L"Phone\\Card\\DCIM"), dev + L"\\Card\\DCIM");
  EXPECT_EQ(ReplaceStorageIdPart(dev + L"\\SID-{10001,,123}", L"Phone"), dev + L"\\SID-{10001,,123}");
  EXPECT_EQ(ParseDisplayNameToPidl(L"").get(), nullptr);
  wchar_t sys[MAX_PATH];
  ::GetSystemDirectoryW(sys, MAX_PATH);
  UniquePidl pidl = ParseDisplayNameToPidl(sys);
  ASSERT_NE(pidl.get(), nullptr);
  bool ok = false;
  EXPECT_FALSE(GetPidlDisplayName(pidl.get(), ok).empty());
  EXPECT_TRUE(ok);
}

TEST(ItemIdLists, DisplayRingKeepsTheNewestTwenty) {
  EnableDeviceDisplayCache(true);
  for (int i = 1; i <= 21; ++i) {
    std::wstring parsing = L"\\\\?\\usb#" + std::to_wstring(i);
    DeviceDisplayCache(L"Dev" + std::to_wstring(i), parsing, true, false);
    if (i == 20) {
      std::wstring found;
      EXPECT_TRUE(DeviceDisplayCache(L"\\\\?\\usb#1", found, false, true));
      EXPECT_EQ(found, L"Dev1");
    }
  }
  std::wstring found;
  EXPECT_FALSE(DeviceDisplayCache(L"\\\\?\\usb#1", found, false, true));
  EXPECT_TRUE(DeviceDisplayCache(L"Dev21", found, false, false));
  EXPECT_EQ(found, L"\\\\?\\usb#21");
  std::wstring again = L"\\\\?\\usb#21";
  DeviceDisplayCache(L"Newer", again, true, false);
  EXPECT_TRUE(DeviceDisplayCache(L"\\\\?\\usb#21", found, false, true));
  EXPECT_EQ(found, L"Newer");
  EXPECT_EQ(DeviceDisplayCacheFill(), 20);
  EnableDeviceDisplayCache(false);
}

TEST(ItemIdLists, DeviceDisplayPathWalksUpToTheDevice) {
  const std::wstring dev = L"\\\\?\\usb#vid_1#s#{6ac27878}";
  std::map<std::wstring, std::wstring> names = {
      {dev, L"Phone"}, {dev + L"\\SID-{1}", L"Card"}, {dev + L"\\SID-{1}\\DCIM", L"DCIM"}};
  int asked = 0;
  SetDisplayNameQuery([&](const std::wstring& path, std::wstring& name) {
    ++asked;
    auto it = names.find(path);
    if (it == names.end()) return false;
    name = it->second;
    return true;
  });
  EnableDeviceDisplayCache(true);
  EXPECT_EQ(GetDeviceDisplayPath(dev + L"\\SID-{1}\\DCIM\\"), L"Phone\\Card\\DCIM");
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(GetDeviceDisplayPath(dev + L"\\SID-{1}\\DCIM"), L"Phone\\Card\\DCIM");
  EXPECT_EQ(asked, 3);  // the last answer
  EXPECT_EQ(GetDeviceDisplayPath(L"\\\\?\\usb#gone\\SID-{9}"), L"");
  EXPECT_EQ(DeviceDisplayCacheFill(), 1);  // an unfinished walk is not kept
  SetDisplayNameQuery({});
  EnableDeviceDisplayCache(false);
}

}  // namespace
}  // namespace nv
