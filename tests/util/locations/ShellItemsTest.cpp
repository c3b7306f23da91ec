#include "util/locations/DeviceShell.h"
#include "util/locations/ShellItems.h"
#include "util/locations/SpecialPlaces.h"
#include "util/paths/ExistTests.h"
#include "util/paths/LocationTables.h"

#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <fstream>

namespace nv {
namespace {

const std::wstring kDevice = L"\\\\?\\usb#vid_test&pid_1#serial#{6ac27878-a6fa-4155-ba85-f98f491d4f33}";

// A phone whose storage "Card" holds DCIM\photo.jpg, backed by a scratch folder.
class DeviceTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetSpecialFolders();
    folder_ = nvtest::ScratchDir() + L"\\phone";
    ::CreateDirectoryW(folder_.c_str(), nullptr);
    ::CreateDirectoryW((folder_ + L"\\Card").c_str(), nullptr);
    ::CreateDirectoryW((folder_ + L"\\Card\\DCIM").c_str(), nullptr);
    std::ofstream((folder_ + L"\\Card\\DCIM\\photo.jpg").c_str()) << "x";
    auto device = std::make_unique<FolderBackedDevice>(kDevice, folder_);
    device_ = device.get();
    SetDeviceShell(std::move(device));
    phone_ = L"Phone";  // devices are shown under their name
    PortableDeviceEntry e;
    e.deviceForm = kDevice;
    e.displayPath = phone_;
    PortableDevices() = {e};
  }
  void TearDown() override {
    SetDeviceShell(nullptr);
    PortableDevices().clear();
    StorageNamesInPath() = false;
  }
  std::wstring folder_, phone_;
  FolderBackedDevice* device_ = nullptr;
};

TEST_F(DeviceTest, DisplayPathsBecomeParsingNames) {
  bool matched = false;
  EXPECT_EQ(DevicePathToParsingName(phone_, matched), kDevice);
  EXPECT_TRUE(matched);
  EXPECT_EQ(DevicePathToParsingName(phone_ + L"\\", matched), kDevice + L"\\");
  EXPECT_EQ(DevicePathToParsingName(phone_ + L"\\card\\DCIM\\photo.jpg", matched),
            kDevice + L"\\SID-{Card}\\ID-DCIM\\ID-photo.jpg");
  EXPECT_TRUE(matched);
  // Partly resolved: what was built, not matched.
  EXPECT_EQ(DevicePathToParsingName(phone_ + L"\\Card\\Nope\\x", matched), kDevice + L"\\SID-{Card}");
  EXPECT_FALSE(matched);
  EXPECT_EQ(DevicePathToParsingName(L"C:\\Other\\", matched), L"C:\\Other");
  EXPECT_FALSE(matched);
  // Storage names: the storage id gives way to the display names.
  EXPECT_EQ(DevicePathToParsingName(phone_ + L"\\Card\\DCIM", matched, kForceStorageNames), kDevice + L"\\Card\\DCIM");
  EXPECT_EQ(DevicePathToParsingName(phone_ + L"\\Card\\DCIM", matched, kNoStorageNames | kForceStorageNames),
            kDevice + L"\\SID-{Card}\\ID-DCIM");
}

TEST_F(DeviceTest, ItemsExistByKind) {
  struct Case {
    std::wstring path;
    bool file, folder, any;
  };
  const Case cases[] = {
      {phone_ + L"\\Card\\DCIM\\photo.jpg", true, false, true},
      {phone_ + L"\\Card\\DCIM", false, true, true},
      {phone_, false, false, false},                       // the device's own root
      {phone_ + L"\\Card\\missing.jpg", false, false, false},
      {folder_ + L"\\Card\\DCIM\\photo.jpg", false, false, false},  // plain paths are not shell items
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShellItemExists(c.path, kShellFile), c.file) << c.path;
    EXPECT_EQ(ShellItemExists(c.path, kShellFolder), c.folder) << c.path;
    EXPECT_EQ(ShellItemExists(c.path, kShellAny), c.any) << c.path;
  }
  EXPECT_TRUE(ShellItemExists(kDevice + L"\\SID-{Card}\\ID-DCIM", kShellFolder));
  EXPECT_FALSE(ShellItemExists(kDevice + L"\\SID-{Card}\\ID-DCIM", 4));
  StorageNamesInPath() = true;
  EXPECT_TRUE(ShellItemExists(phone_ + L"\\Card\\DCIM\\photo.jpg", kShellFile));
}

TEST(ShellItems, FailedQueriesNeverExist) {
  // The shell's own namespace: nothing of a bogus device resolves.
  EXPECT_FALSE(ShellItemExists(L"\\\\?\\usb#nothing#here#{00000000-0000-0000-0000-000000000000}\\x", kShellAny));
  ShellItemInfo info;
  info.typeName = L"untouched";
  EXPECT_FALSE(GetShellItemInfo(L"Q:\\no\\such\\thing", info, false));
  EXPECT_EQ(info.typeName, L"untouched");

  wchar_t sys[MAX_PATH];
  ::GetSystemDirectoryW(sys, MAX_PATH);
  ASSERT_TRUE(GetShellItemInfo(sys, info, true));
  EXPECT_TRUE(info.attributes & SFGAO_FOLDER);
  EXPECT_TRUE(ShellFolderExists(sys));
  EXPECT_FALSE(ShellFileExists(sys));

  std::wstring t;
  EnsureTrailingBackslash(t);
  EXPECT_EQ(t, L"");
  t = L"a";
  EnsureTrailingBackslash(t);
  EnsureTrailingBackslash(t);
  EXPECT_EQ(t, L"a\\");
}

}  // namespace
}  // namespace nv
