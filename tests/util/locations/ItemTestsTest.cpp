#include "util/locations/ItemTests.h"
#include "util/locations/Registry.h"
#include "util/paths/FileQueries.h"

#include "testing/Harness.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(ItemTests, ExistenceAndAttributes) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\items";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  const std::wstring hidden = dir + L"\\hidden.txt";
  ::CloseHandle(::CreateFileW(hidden.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr));
  bool isFolder = true;
  EXPECT_TRUE(ItemExists(hidden, isFolder));
  EXPECT_FALSE(isFolder);
  EXPECT_TRUE(ItemExists(dir, isFolder));
  EXPECT_TRUE(isFolder);
  EXPECT_FALSE(ItemExists(dir + L"\\missing", isFolder));
  EXPECT_FALSE(isFolder);  // cleared even though the caller had it set

  EXPECT_TRUE(HasAttributes(hidden, FILE_ATTRIBUTE_HIDDEN));
  EXPECT_FALSE(HasAttributes(hidden, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  EXPECT_TRUE(HasAttributes(hidden, 0));
  EXPECT_FALSE(HasAttributes(dir + L"\\missing", 0));
  EXPECT_TRUE(hasItemAttribute(dir, FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_FALSE(hasItemAttribute(L"C:\\", FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_FALSE(hasItemAttribute(L"C:", FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_FALSE(hasItemAttribute(L"\\\\server", 0));

  for (const wchar_t* name : {L".", L".."}) EXPECT_TRUE(IsDotEntry(name)) << name;
  for (const wchar_t* name : {L"...", L".a", L""}) EXPECT_FALSE(IsDotEntry(name)) << name;
}

class RegistryTest : public ::testing::Test {
protected:
  void SetUp() override {
    key_ = L"Software\\NorvantaTest" + std::to_wstring(::GetCurrentProcessId());
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hkey_, nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    ::RegCloseKey(hkey_);
    ::RegDeleteKeyW(HKEY_CURRENT_USER, key_.c_str());
  }
  void SetText(const wchar_t* name, const std::wstring& text) {
    ::RegSetValueExW(hkey_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                     static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
  std::wstring key_;
  HKEY hkey_ = nullptr;
};

TEST_F(RegistryTest, TextsAndNumbers) {
  DWORD all = 0xFFFFFFFF;
  ::RegSetValueExW(hkey_, L"num", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&all), sizeof all);
  SetText(L"long", std::wstring(300, L'x'));
  SetText(L"empty", L"");

  std::wstring value = L"keep";
  EXPECT_EQ(RegReadValue(HKEY_CURRENT_USER, key_ + L"\\none", L"v", value, REG_SZ), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(value, L"keep");
  EXPECT_EQ(RegReadValue(HKEY_CURRENT_USER, key_, L"num", value, REG_DWORD), ERROR_SUCCESS);
  EXPECT_EQ(value, L"-1");
  EXPECT_EQ(RegReadNumber(HKEY_CURRENT_USER, key_, L"num"), -1);
  EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, key_, L"num", REG_SZ), L"");  // a number is no text
  EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, key_, L"long"), std::wstring(300, L'x'));  // never cut short
  EXPECT_EQ(RegReadNumber(HKEY_CURRENT_USER, key_, L"missing"), 0);

  // An empty text under the first root is read again under the fallback.
  EXPECT_EQ(RegReadString(HKEY_LOCAL_MACHINE, key_, L"long", REG_SZ, HKEY_CURRENT_USER), std::wstring(300, L'x'));
  SetText(L"long", L"here");
  EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, key_, L"long", REG_SZ, HKEY_LOCAL_MACHINE), L"here");
}

}  // namespace
}  // namespace nv
