#include "util/locations/LocationKind.h"
#include "util/paths/LocationTables.h"
#include "app/startup/AppGlobals.h"
#include "util/paths/NetworkObject.h"

#include "testing/Harness.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

class LocationKindTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetSpecialFolders();
    SpecialFolders()[kSfLinks].fsPath = L"C:\\Users\\me\\Links";
    root_ = nvtest::ScratchDir() + L"\\kinds";
    for (const wchar_t* d : {L"", L"\\Program Files", L"\\Paper"}) ::CreateDirectoryW((root_ + d).c_str(), nullptr);
    file_ = root_ + L"\\note.txt";
    ::CloseHandle(::CreateFileW(file_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    PortableDeviceEntry phone;
    phone.deviceForm = L"\\\\?\\usb#vid_1#s#{6ac27878-a6fa-4155-ba85-f98f491d4f33}";
    phone.displayPath = L"Phone";
    PortableDeviceEntry listed;
    listed.displayPath = SpecialNs(kSfThisPC) + L"\\Camera";
    PortableDevices() = {phone, listed};
    savedData_ = DataPath;
    DataPath = root_ + L"\\";
    ::CloseHandle(::CreateFileW((root_ + L"\\Paper\\Work.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  }
  void TearDown() override {
    PortableDevices().clear();
    ResetSpecialFolders();
    DataPath = savedData_;
  }
  LocationKind Kind(const std::wstring& location, bool search = false, bool unchecked = false) {
    entry_ = WIN32_FIND_DATAW{};
    text_ = L"stale";
    return GetLocationKind(location, true, entry_, search, text_, unchecked);
  }
  WIN32_FIND_DATAW entry_{};
  std::wstring root_, file_, text_;
  std::wstring savedData_;
};

TEST_F(LocationKindTest, FormsDecideWithoutTheFileSystem) {
  struct Case {
    std::wstring location;
    LocationKind kind;
    bool unchecked = false;
  };
  const Case cases[] = {
      {L"", kKindMissing},
      {SpecialNs(kSfQuickRoot), kKindQuickRoot},
      {SpecialNs(kSfThisPC), kKindThisPC},
      {SpecialNs(kSfNetwork), kKindNetwork},
      {SpecialNs(kSfRecycleBin), kKindRecycleBin},
      {SpecialNs(kSfLinks) + L"\\x", kKindInLinks},
      {L"Phone", kKindDeviceRoot},
      {L"Phone\\Card\\DCIM", kKindInDevice},
      {SpecialNs(kSfThisPC) + L"\\Camera", kKindListedDevice},
      {L"\\\\?\\usb#vid_9#x#{1}\\SID-{1}", kKindDeviceId},
      {L"::{21EC2020-3AEA-1069-A2DD-08002B30309D}", kKindClsid},
      {L"C:", kKindDrive},
      {L"c:\\", kKindDrive},
      {L"\\\\server", kKindServer},
      {L"\\\\server\\share", kKindShare},
      {L"\\\\server\\share\\dir", kKindUncheckedNetwork, true},
      {L"paper:Work", kKindPaper},
      {L"paper:Gone", kKindPaperMissing},
      {L"vi:Nothing\\here", kKindVirtual},
  };
  for (const Case& c : cases) EXPECT_EQ(Kind(c.location, false, c.unchecked), c.kind) << c.location;
}

TEST_F(LocationKindTest, FilesFoldersAndTheSearchForMistypedNames) {
  EXPECT_EQ(Kind(file_), kKindFile);
  EXPECT_EQ(std::wstring(entry_.cFileName), L"note.txt");
  EXPECT_EQ(Kind(file_ + L"\\"), kKindMissing);
  EXPECT_EQ(text_, L"");
  EXPECT_EQ(Kind(root_ + L"/Program Files"), kKindFolder);  // normalised first
  EXPECT_EQ(Kind(root_ + L"\\Progr"), kKindMissing);
  EXPECT_EQ(Kind(root_ + L"\\Progr", true), kKindFolder);
  EXPECT_EQ(text_, root_ + L"\\Program Files");
  EXPECT_EQ(Kind(root_ + L"\\Progr\\", true), kKindFolder);
  EXPECT_EQ(Kind(root_ + L"\\Files", true), kKindFolder);
  EXPECT_EQ(text_, root_ + L"\\Program Files");
  EXPECT_EQ(Kind(root_ + L"\\Pro?r", true), kKindMissing);  // a pattern is not searched
  EXPECT_EQ(Kind(root_ + L"\\nothing", true), kKindMissing);
}

}  // namespace
}  // namespace nv
