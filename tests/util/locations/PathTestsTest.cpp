#include "util/locations/PathTests.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/SpecialPlaces.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "settings/keys/SettingVars.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(PathTests, KindsOfPathText) {
  EXPECT_FALSE(IsUNC(L"\\\\"));
  EXPECT_TRUE(IsUNC(L"\\\\s"));
  EXPECT_FALSE(IsUNC(L"\\name"));
  EXPECT_TRUE(IsUNC(L"\\\\?\\UNC\\srv\\share"));
  EXPECT_FALSE(IsUNC(L"\\\\?\\C:\\x"));
  EXPECT_FALSE(IsUNC(L"\\\\?\\unc\\srv"));
  EXPECT_FALSE(IsDriveOrUNC(L""));
  EXPECT_TRUE(IsDriveOrUNC(L"?:\\x"));
  EXPECT_FALSE(IsDriveOrUNC(L"1:\\x"));
  EXPECT_TRUE(IsDriveRoot(L"c:"));
  EXPECT_TRUE(IsDriveRoot(L"C:\\"));
  EXPECT_FALSE(IsDriveRoot(L"C:\\a"));
  EXPECT_FALSE(IsDriveRoot(L"CD:"));
  EXPECT_EQ(FirstPathPart(L"\\\\server"), L"\\\\server");
  EXPECT_EQ(FirstPathPart(L"\\\\server\\share\\x"), L"\\\\server");

  const std::wstring guid = L"Volume{12345678-abcd-ef01-2345-6789abcdef01}";
  EXPECT_TRUE(IsVolumeGuidPath(guid + L"\\dir", false, false));
  EXPECT_FALSE(IsVolumeGuidPath(guid + L"\\dir", false, true));
  EXPECT_TRUE(IsVolumeGuidPath(L"\\\\?\\" + guid, true, true));
  EXPECT_FALSE(IsVolumeGuidPath(L"\\\\?\\" + guid + L"\\", true, true));
  EXPECT_FALSE(IsVolumeGuidPath(L"Volume{1234}", false, false));
}

TEST(PathTests, RootsOfEveryKind) {
  PortableDevices().clear();
  const std::wstring guid = L"Volume{12345678-abcd-ef01-2345-6789abcdef01}";
  struct Case {
    std::wstring path, root;
  };
  const Case cases[] = {
      {L"c:\\dir\\file", L"C:\\"},
      {L"d:", L"D:\\"},
      {L"\\\\srv\\share\\a\\b", L"\\\\srv\\share\\"},
      {L"\\\\srv\\share", L"\\\\srv\\share\\"},
      {L"\\\\srv", L"\\\\srv\\"},
      {L"\\\\?\\UNC\\srv\\share\\a", L"\\\\srv\\share\\"},
      {L"\\\\?\\C:\\long", L"C:\\"},
      {L"\\\\?\\" + guid + L"\\dir", guid + L"\\"},
      {L"paper:Work", L"paper:Work"},
      {std::wstring(L"C:\\a\0junk", 9), L"C:\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetPathRoot(c.path), c.root) << c.path;
  PortableDeviceEntry phone;
  phone.displayPath = L"Phone";
  PortableDevices() = {phone};
  EXPECT_EQ(GetPathRoot(L"Phone\\Card\\DCIM"), L"Phone\\Card\\");  // device and storage
  EXPECT_EQ(GetPathRoot(L"Phone"), L"Phone\\");
  PortableDevices().clear();
}

TEST(PathTests, SameNameAndPath) {
  settings::FilenamesCaseSensitive = 0;
  EXPECT_TRUE(IsSamePath(L"C:\\Dir", L"c:\\dir\\"));
  EXPECT_FALSE(IsSamePath(L"C:\\Dir", L"C:\\Di"));
  EXPECT_FALSE(IsSamePath(L"C:\\Dir", L"C:\\Dir\\\\"));
  EXPECT_TRUE(IsSamePath(L"", L"\\"));
  EXPECT_TRUE(IsSameName(L"a", L"A"));
  settings::FilenamesCaseSensitive = 2;
  EXPECT_TRUE(IsSameName(L"a", L"A"));
  settings::FilenamesCaseSensitive = 1;
  EXPECT_FALSE(IsSameName(L"a", L"A"));
  EXPECT_FALSE(IsSamePath(L"C:\\Dir", L"c:\\dir\\"));
  settings::FilenamesCaseSensitive = 0;

  std::wstring p = L"\\\\?\\UNC\\srv\\share";
  StripLongPathPrefix(p);
  EXPECT_EQ(p, L"\\\\srv\\share");
  p = L"\\\\?\\unc\\srv";
  StripLongPathPrefix(p);
  EXPECT_EQ(p, L"unc\\srv");
}

TEST(PathTests, System32MapsOnlyBelowTheFolder) {
  AppPlaces& places = Places();
  const AppPlaces saved = places;
  places.system32Path = L"C:\\Windows\\System32";
  places.system32AliasPath = L"C:\\Windows\\Sysnative";
  places.system32Redirected = true;
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
    bool result;
  };
  const Case cases[] = {
      {L"C:\\Windows\\System32", L"C:\\Windows\\System32", false},
      {L"C:\\Windows\\System32\\", L"C:\\Windows\\Sysnative\\", true},
      {L"c:\\windows\\system32\\drivers", L"C:\\Windows\\Sysnative\\drivers", true},
      {L"D:\\Backup\\System32", L"D:\\Backup\\System32", true},
      {L"D:\\Other", L"D:\\Other", false},
  };
  for (const Case& c : cases) {
    std::wstring path = c.in;
    EXPECT_EQ(MapSystem32Path(path), c.result) << c.in;
    EXPECT_EQ(path, c.out);
  }
  places.system32Redirected = false;
  std::wstring path = L"C:\\Windows\\System32\\x";
  EXPECT_FALSE(MapSystem32Path(path));
  EXPECT_EQ(path, L"C:\\Windows\\System32\\x");
  places = saved;
}

class SpecialPlacesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetSpecialFolders();
    PortableDevices().clear();
  }
  void TearDown() override {
    ResetSpecialFolders();
    PortableDevices().clear();
    StorageNamesInPath() = false;
  }
  void AddExtra(std::wstring ns, std::wstring fs) {
    SpecialFolderEntry e;
    e.nsForm = std::move(ns);
    e.fsPath = std::move(fs);
    while (SpecialFolderCount() < kSfFirstExtraRoot) SpecialFolders().emplace_back();
    SpecialFolders().push_back(e);
  }
};

TEST_F(SpecialPlacesTest, SpecialFolderForms) {
  const std::wstring desktop = SpecialNs(kSfDesktop);
  ASSERT_FALSE(desktop.empty());
  EXPECT_TRUE(IsSpecialFolderPath(desktop + L"\\Sub", true));
  std::wstring lower = desktop + L"\\sub";
  for (auto& ch : lower) ch = static_cast<wchar_t>(::towlower(ch));
  EXPECT_TRUE(IsSpecialFolderPath(lower, true));
  EXPECT_FALSE(IsSpecialFolderPath(L"C:\\Users\\me\\Documents", false));
  EXPECT_FALSE(IsSpecialFolderPath(desktop + L"X", true));  // continues the name

  AddExtra(L"::{AAAAAAAA-0000-0000-0000-000000000001}", L"C:\\Parent");
  AddExtra(L"::{AAAAAAAA-0000-0000-0000-000000000002}", L"C:\\Parent\\Child");
  EXPECT_TRUE(FindSpecialFolder(L"C:\\Parent\\Child", true, false));
  EXPECT_FALSE(FindSpecialFolder(L"C:\\Parent\\Child", true, true));  // the parent entry decides
  EXPECT_TRUE(FindSpecialFolder(L"c:\\parent\\", true, true));
  EXPECT_TRUE(IsSpecialFolderPath(L"::{AAAAAAAA-0000-0000-0000-000000000001}\\x", false));
  EXPECT_FALSE(IsSpecialFolderPath(L"::{AAAAAAAA-0000-0000-0000-000000000001}\\x", true));
}

TEST_F(SpecialPlacesTest, PortableDevicePaths) {
  PortableDeviceEntry phone;
  phone.displayPath = SpecialNs(kSfThisPC) + L"\\Phone";
  PortableDevices().push_back(phone);
  EXPECT_TRUE(IsInPortableDevice(phone.displayPath));
  EXPECT_TRUE(IsInPortableDevice(phone.displayPath + L"\\"));
  EXPECT_TRUE(IsInPortableDevice(phone.displayPath + L"\\Card\\DCIM"));
  EXPECT_FALSE(IsInPortableDevice(phone.displayPath + L"X"));
  // A special folder's namespace form can be excluded even when a device is shown under it.
  PortableDeviceEntry underDesktop;
  underDesktop.displayPath = SpecialNs(kSfDesktop) + L"\\Cam";
  PortableDevices().push_back(underDesktop);
  EXPECT_TRUE(IsInPortableDevice(underDesktop.displayPath + L"\\x"));
  EXPECT_FALSE(IsInPortableDevice(underDesktop.displayPath + L"\\x", false, true));

  const std::wstring device = L"\\\\?\\usb#vid_1234&pid_5678#serial#{6ac27878-a6fa-4155-ba85-f98f491d4f33}";
  EXPECT_TRUE(IsDeviceIdPath(device, false));
  EXPECT_TRUE(IsDeviceIdPath(device + L"\\", false));
  EXPECT_TRUE(IsDeviceIdPath(SpecialNs(kSfThisPC) + L"\\" + device, false));
  EXPECT_FALSE(IsDeviceIdPath(device + L"\\SID-{10001,,123}\\DCIM", false));
  EXPECT_TRUE(IsDeviceIdPath(device + L"\\SID-{10001,,123}\\DCIM", true));
  StorageNamesInPath() = true;
  EXPECT_TRUE(IsDeviceIdPath(device + L"\\Card\\DCIM", false));
  std::wstring upper = L"\\\\?\\USB#vid_1234";
  EXPECT_FALSE(IsDeviceIdPath(upper, true));
}

}  // namespace
}  // namespace nv
