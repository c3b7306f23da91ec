#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/paths/ShellFolders.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(ShellFolders, FixedWordsAndShellAnswers) {
  ResetSpecialFolders();
  int asked = 0;
  std::wstring askedWith;
  SetShellNamespaceQuery([&](const std::wstring& text, std::wstring& self) {
    ++asked;
    askedWith = text;
    if (text == L"shell:Fonts\\") { self = L"C:\\Windows\\Fonts"; return true; }
    if (text == L"shell:Virtual\\") { self = L"::{11111111-2222-3333-4444-555555555555}"; return true; }
    return false;
  });
  EXPECT_EQ(ResolveShellName(L"shell:DesktopFolder"), SpecialNs(kSfDesktop));
  EXPECT_EQ(ResolveShellName(L"shelluser:drivefolder"), SpecialNs(kSfThisPC));
  EXPECT_EQ(ResolveShellName(L"C:\\Data"), L"C:\\Data");
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(ResolveShellName(L"shell:Fonts"), L"C:\\Windows\\Fonts");
  EXPECT_EQ(askedWith, L"shell:Fonts\\");
  EXPECT_EQ(ResolveShellName(L"shell:Nothing"), L"shell:Nothing");
  EXPECT_EQ(ResolveShellName(L"shell:Virtual"), L"::{11111111-2222-3333-4444-555555555555}");
  SetShellNamespaceQuery(nullptr);  // no shell object
  EXPECT_EQ(ResolveShellName(L"shell:Fonts"), L"shell:Fonts");
  SetShellNamespaceQuery(DefaultShellNamespaceQuery());
}

TEST(ShellFolders, SystemFolders) {
  std::wstring win = GetWindowsDir(), sys = GetSystemDir();
  ASSERT_FALSE(win.empty());
  EXPECT_TRUE(EndsWith(win, L"\\"));
  EXPECT_TRUE(TextStartsWith(sys, win));
  OsIsWow64 = false;
  EXPECT_EQ(GetNativeSystemDir(), sys);
  OsIsWow64 = true;
  EXPECT_EQ(GetNativeSystemDir(), win + L"Sysnative\\");
  OsIsWow64 = false;
  EXPECT_FALSE(GetCsidlPath(nullptr, 0x1A).empty());
  EXPECT_EQ(GetCsidlPath(nullptr, 0x7F), L"");
}

TEST(ShellFolders, KnownFolders) {
  std::wstring path, name = L"keep";
  int icon = -5;
  unsigned long attrs = 7;
  EXPECT_FALSE(GetKnownFolderInfo(L"not a guid", path, name, icon, attrs));
  EXPECT_EQ(name, L"keep");
  EXPECT_EQ(icon, -5);
  // FOLDERID_Windows
  ASSERT_TRUE(GetKnownFolderInfo(L"{F38BF404-1D43-42F2-9305-67DE0B28FC23}", path, name, icon, attrs));
  EXPECT_TRUE(IsSamePath(path + L"\\", GetWindowsDir()));
  EXPECT_FALSE(name.empty());
  EXPECT_TRUE(attrs & 16);
}

TEST(ShellFolders, PortableDeviceByPath) {
  PortableDevices() = {{L"dev1", L"", L"Phone", L"", 1, 2}};
  EXPECT_EQ(FindPortableDeviceByPath(L"PHONE").deviceForm, L"dev1");
  EXPECT_EQ(FindPortableDeviceByPath(L"Phone\\DCIM").deviceForm, L"");
  PortableDevices().clear();
}

}  // namespace
}  // namespace nv

#include "util/paths/LongPathCase.h"
#include "testing/Harness.h"

namespace nv {
namespace {

TEST(LongPathCase, StoredSpellingAndShortNames) {
  const std::wstring base = nvtest::ScratchDir();
  ASSERT_TRUE(::CreateDirectoryW((base + L"\\MixedCase Folder Name").c_str(), nullptr) ||
              ::GetLastError() == ERROR_ALREADY_EXISTS);
  const std::wstring lower = LowerText(base + L"\\mixedcase folder name");
  EXPECT_EQ(GetLongPathCase(lower, false, false), GetLongPathCase(base, false, false) + L"\\MixedCase Folder Name");
  EXPECT_TRUE(EndsWith(GetLongPathCase(lower, true, false), L"\\MixedCase Folder Name\\"));
  std::wstring shortForm = GetLongPathCase(lower, false, true);
  EXPECT_EQ(shortForm.find(L' '), std::wstring::npos);  // 8.3 components have no blanks
}

}  // namespace
}  // namespace nv
