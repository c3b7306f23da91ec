#include "util/shell/VersionInfo.h"

#include "platform/Unique.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

std::wstring ProgramPath() { return nvtest::BinDir() + L"\\Norvanta.exe"; }

std::wstring PlainFile(const wchar_t* name) {
  std::wstring path = nvtest::ScratchDir() + L"\\" + name;
  UniqueFile f(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  DWORD written = 0;
  ::WriteFile(f.get(), "MZ no resource", 14, &written, nullptr);
  return path;
}

TEST(VersionInfo, ReadsTheProgramsOwnResource) {
  VersionInfo info;
  ASSERT_TRUE(info.Load(ProgramPath()));
  ASSERT_TRUE(info.EnumTranslations());
  ASSERT_EQ(info.translations().size(), 1u);
  EXPECT_EQ(info.translations()[0].block, L"\\StringFileInfo\\040904B0\\");
  std::wstring value = L"untouched";
  EXPECT_TRUE(info.GetString(0, L"ProductName", value));
  EXPECT_EQ(value, L"Norvanta");
  EXPECT_FALSE(info.GetString(0, L"NoSuchField", value));
  EXPECT_EQ(value, L"Norvanta") << "a missing field leaves the value alone";
  EXPECT_FALSE(info.GetString(5, L"ProductName", value));
  EXPECT_EQ(info.FixedFileVersion().rfind(L"1.", 0), 0u);
  EXPECT_FALSE(info.versionText().empty());
  EXPECT_EQ(GetFileVersionString(ProgramPath(), L"FileDescription"), L"Norvanta file manager");
}

TEST(VersionInfo, AFailedLoadForgetsTheEarlierFile) {
  VersionInfo info;
  ASSERT_TRUE(info.Load(ProgramPath()));
  EXPECT_FALSE(info.Load(PlainFile(L"plain.exe")));
  EXPECT_FALSE(info.loaded());
  EXPECT_FALSE(info.EnumTranslations());
  std::wstring value;
  EXPECT_FALSE(info.GetString(0, L"ProductName", value));
  EXPECT_TRUE(info.FixedFileVersion().empty());
  EXPECT_EQ(GetFileVersionString(PlainFile(L"plain2.exe"), L"FileVersion"), L"");
  EXPECT_EQ(GetFileVersionString(L"", L"FileVersion"), L"");
}

TEST(VersionInfo, AppDescriptionPrefersTheShellsCachedName) {
  const wchar_t* key = L"Software\\Microsoft\\Windows\\ShellNoRoam\\MUICache";
  UniqueHKey k;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_SET_VALUE | KEY_QUERY_VALUE, nullptr,
                              k.put(), nullptr),
            ERROR_SUCCESS);
  auto set = [&](const std::wstring& path, const std::wstring& name) {
    ::RegSetValueExW(k.get(), path.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(name.c_str()),
                     static_cast<DWORD>((name.size() + 1) * sizeof(wchar_t)));
  };
  const std::wstring tool = PlainFile(L"tool.exe");
  EXPECT_EQ(GetAppDescription(tool), L"tool.exe") << "no cache entry, no resource: the file name";
  set(tool, L"My Tool");
  EXPECT_EQ(GetAppDescription(tool), L"My Tool");
  set(ProgramPath(), L"C:\\Windows\\cmd.exe /c something");
  EXPECT_EQ(GetAppDescription(ProgramPath()), L"Norvanta file manager");
  ::RegDeleteValueW(k.get(), tool.c_str());
  ::RegDeleteValueW(k.get(), ProgramPath().c_str());
}

}  // namespace
}  // namespace nv
