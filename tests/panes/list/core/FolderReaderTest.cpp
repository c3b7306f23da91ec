#include "panes/list/core/FolderReader.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace nv {
namespace {

void Touch(const std::wstring& path, DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr);
  ::WriteFile(h, "12345", 5, nullptr, nullptr);
  ::CloseHandle(h);
}

std::vector<std::wstring> Names(const ItemStore& s) {
  std::vector<std::wstring> n;
  for (int i = 0; i < s.CountAll; ++i) n.emplace_back(s.Name(i));
  std::sort(n.begin(), n.end());
  return n;
}

class FolderReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = nvtest::ScratchDir() + L"\\reader";
    ::CreateDirectoryW(dir.c_str(), nullptr);
    Touch(dir + L"\\a.txt");
    Touch(dir + L"\\b.log");
    Touch(dir + L"\\hidden.txt", FILE_ATTRIBUTE_HIDDEN);
    Touch(dir + L"\\prot.sys", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    ::CreateDirectoryW((dir + L"\\sub").c_str(), nullptr);
  }
  std::wstring dir;
};

TEST_F(FolderReaderTest, ItemsComeFromTheFindDataAndDotsAreSkipped) {
  ItemStore s;
  FolderReadCounters c;
  std::uint32_t error = 1;
  ASSERT_TRUE(ReadFolderItems(dir, s, c, error, FolderReadOptions{}));
  EXPECT_EQ(error, 0u);
  EXPECT_EQ(Names(s), (std::vector<std::wstring>{L"a.txt", L"b.log", L"hidden.txt", L"prot.sys", L"sub"}));
  for (int i = 0; i < s.CountAll; ++i) {
    const bool folder = s.Name(i) == L"sub";
    EXPECT_EQ(s.Items[i].ItemKind, folder ? kItemFolder : kItemFile);
    EXPECT_EQ(s.Items[i].ItemSize, folder ? 0u : 5u);
    EXPECT_NE(s.Items[i].Times[kDateModified], 0u);
  }
  EXPECT_EQ(c.hidden + c.filtered, 0);
}

TEST_F(FolderReaderTest, AttributeMaskProtectedSwitchAndVisualFilterCount) {
  struct Case {
    std::uint32_t mask;
    bool hideProtected, filterLogs;
    int items, hidden, filtered;
  } cases[] = {
      {~0u & ~FILE_ATTRIBUTE_HIDDEN, false, false, 3, 2, 0},
      {~0u, true, false, 4, 1, 0},  // hidden and system together only
      {~0u & ~FILE_ATTRIBUTE_DIRECTORY, false, true, 3, 1, 1},
  };
  for (const Case& k : cases) {
    FolderReadOptions o;
    o.attributeMask = k.mask;
    o.hideProtected = k.hideProtected;
    if (k.filterLogs)
      o.visualFilter = [](const std::wstring&, const WIN32_FIND_DATAW& e) { return wcsstr(e.cFileName, L".log") == nullptr; };
    ItemStore s;
    FolderReadCounters c;
    std::uint32_t error = 0;
    ASSERT_TRUE(ReadFolderItems(dir + L"\\", s, c, error, o));
    EXPECT_EQ(s.CountAll, k.items);
    EXPECT_EQ(c.hidden, k.hidden);
    EXPECT_EQ(c.filtered, k.filtered);
  }
}

TEST_F(FolderReaderTest, MissingFolderGivesTheSystemError) {
  ItemStore s;
  FolderReadCounters c;
  std::uint32_t error = 0;
  EXPECT_FALSE(ReadFolderItems(dir + L"\\nope", s, c, error, FolderReadOptions{}));
  EXPECT_TRUE(error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND) << error;
  EXPECT_EQ(s.CountAll, 0);
}

}  // namespace
}  // namespace nv
