#include "util/locations/DriveCaptions.h"
#include "util/locations/DriveInfo.h"
#include "util/locations/DriveState.h"
#include "util/paths/IconIndexes.h"

#include "settings/keys/SettingVars.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// C: fixed "System", E: an empty optical drive, N: mapped with an Explorer
// label, M: mapped without one. The shell must never be asked about N: or M:.
class DriveCaptionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    VolumeApi fake = SystemVolumeApi();
    fake.driveType = [](const std::wstring& root) -> UINT {
      switch (root[0]) {
        case L'C': case L'D': return DRIVE_FIXED;
        case L'E': return DRIVE_CDROM;
        case L'M': case L'N': return DRIVE_REMOTE;
        default: return DRIVE_NO_ROOT_DIR;
      }
    };
    Volumes() = fake;
    ResetDriveCaches();
    share_ = L"\\\\nas" + std::to_wstring(::GetCurrentProcessId()) + L"\\media#1";
    SetDriveConnectionQuery([this](const std::wstring& drive) {
      return drive[0] == L'N' ? share_ : drive[0] == L'M' ? std::wstring(L"\\\\srv\\docs\\") : std::wstring();
    });
    SetShellFileInfoQuery([this](const std::wstring& path, DWORD, SHFILEINFOW& info, UINT) -> DWORD_PTR {
      shellAsked_ += path;
      if (path == L"D:\\") {
        wcscpy(info.szDisplayName, L"Local (D:) Disk");
        return 1;
      }
      if (path != L"C:\\") return 0;
      wcscpy(info.szDisplayName, LettersFirst ? L"(C:) System" : L"System (C:)");
      return 1;
    });
    mountKey_ = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\MountPoints2\\##nas" +
                std::to_wstring(::GetCurrentProcessId()) + L"#media 1";
    HKEY key = nullptr;
    ::RegCreateKeyExW(HKEY_CURRENT_USER, mountKey_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    const std::wstring label = L"Music";
    ::RegSetValueExW(key, L"_LabelFromReg", 0, REG_SZ, reinterpret_cast<const BYTE*>(label.c_str()),
                     static_cast<DWORD>((label.size() + 1) * 2));
    ::RegCloseKey(key);
    settings::NetworkDrivesAssumeAvailable = 1;
  }
  void TearDown() override {
    ::RegDeleteKeyW(HKEY_CURRENT_USER, mountKey_.c_str());
    settings::NetworkDrivesAssumeAvailable = 0;
    SetShellFileInfoQuery(nullptr);
    SetDriveConnectionQuery({});
    Volumes() = SystemVolumeApi();
    ResetDriveCaches();
    ResetShowDriveLettersFirst();
  }
  void Letters(int value) {
    LettersFirst = (value & 4) != 0;
    SetShowDriveLettersFirst(value);
  }
  bool LettersFirst = false;
  std::wstring share_, mountKey_, shellAsked_;
};

TEST_F(DriveCaptionsTest, CaptionsLetterBehind) {
  Letters(2);  // only bit 4 counts
  for (const wchar_t* c : {L"C", L"C:", L"C:\\", L"C:\\Windows"}) EXPECT_EQ(GetDriveDisplayName(c), L"System (C:)") << c;
  EXPECT_EQ(GetDriveDisplayName(L"C", true), L"System");
  EXPECT_EQ(GetDriveDisplayName(L"D", true), L"Disk");  // the letter in the middle: the text after it
  EXPECT_EQ(GetDriveDisplayName(L"\\\\srv\\docs"), L"");
  EXPECT_EQ(GetDriveDisplayName(L"E"), L"Drive (E:)");
  EXPECT_EQ(GetDriveDisplayName(L"E", true), L"");
  EXPECT_EQ(GetDriveDisplayName(L"N"), L"Music (N:)");
  EXPECT_EQ(GetDriveDisplayName(L"M"), L"docs (\\\\srv) (M:)");
  EXPECT_EQ(GetDriveDisplayName(L"M", true), L"docs (\\\\srv)");
  EXPECT_EQ(shellAsked_.find(L"N:"), std::wstring::npos);
  EXPECT_EQ(shellAsked_.find(L"M:"), std::wstring::npos);
  EXPECT_EQ(FindDriveByLabel(L"music"), L"N");
  EXPECT_EQ(FindDriveByLabel(L"system"), L"C");
  EXPECT_EQ(FindDriveByLabel(L"nothing"), L"");
}

TEST_F(DriveCaptionsTest, CaptionsLetterFirst) {
  Letters(4);
  EXPECT_EQ(GetDriveDisplayName(L"C:"), L"(C:) System");
  EXPECT_EQ(GetDriveDisplayName(L"C:", true), L"System");
  EXPECT_EQ(GetDriveDisplayName(L"N"), L"(N:) Music");
  EXPECT_EQ(GetDriveDisplayName(L"M"), L"(M:) docs (\\\\srv)");
  EXPECT_EQ(GetDriveDisplayName(L"E"), L"(E:) Drive");
}

TEST_F(DriveCaptionsTest, NetworkDrivesAreAskedOfTheShellUnlessAssumedAvailable) {
  Letters(0);
  settings::NetworkDrivesAssumeAvailable = 0;
  EXPECT_EQ(GetDriveDisplayName(L"N"), L"Drive (N:)");
  EXPECT_NE(shellAsked_.find(L"N:"), std::wstring::npos);
}

}  // namespace
}  // namespace nv
