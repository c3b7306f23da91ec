#include "ListingFixture.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/filters/GlobalFilter.h"
#include "util/listing/FolderItems.h"
#include "util/listing/NamePattern.h"

#include <gtest/gtest.h>

using nv::StringArray;

namespace {

const nvtest::FixtureFile kTree[] = {
    {L"Docs\\", 0, 3, 0},
    {L"Sub\\", 0, 1, 0},
    {L"a.txt", 1000, 2, 0},
    {L"b.TXT", 200, 5, 0},
    {L"c.log", 34, 4, 0},
    {L"hidden.txt", 10, 6, FILE_ATTRIBUTE_HIDDEN},
    {L"hs.sys", 5, 7, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
};

const std::wstring& Tree() {
  static const std::wstring root = nvtest::MakeTree(nvtest::ScratchDir() + L"\\tree", kTree, std::size(kTree));
  return root;
}

class FolderItems : public ::testing::Test {
protected:
  void SetUp() override {
    nv::settings::SortByBase = 0;
    nv::settings::SortNatural = nv::kSortText;
    nv::GlobalFilter() = {};
  }
  int32_t List(std::wstring_view pattern, const nv::FolderListOptions& o, std::wstring folder = {}) {
    return nv::ListFolderItems(folder.empty() ? Tree() : folder, pattern, items, o, result);
  }
  StringArray items;
  nv::FolderListResult result;
};

TEST_F(FolderItems, NameFormsSummaryAndProtectedItems) {
  nv::FolderListOptions o;
  o.sort = nv::kSortByName;
  o.skipProtected = true;
  o.wantSummary = true;
  o.nameForm = nv::kFormNameSlash;
  EXPECT_EQ(6, List(L"*", o));
  EXPECT_EQ((StringArray{L"a.txt", L"b.TXT", L"c.log", L"Docs\\", L"hidden.txt", L"Sub\\"}), items);
  EXPECT_EQ(L"2|4|1244|1", result.summary);

  o.nameForm = nv::kFormPathSlash;
  o.what = nv::kListFolders;
  EXPECT_EQ(2, List(L"*", o, Tree().substr(0, Tree().size() - 1)));  // backslash added
  EXPECT_EQ((StringArray{Tree() + L"Docs\\", Tree() + L"Sub\\"}), items);
  o.nameForm = nv::kFormPath;
  o.what = nv::kListFiles;
  EXPECT_EQ(1, List(L"a*", o));
  EXPECT_EQ(StringArray{Tree() + L"a.txt"}, items);
}

TEST_F(FolderItems, PatternsIgnoreCase) {
  const struct {
    const wchar_t* pattern;
    StringArray expected;
  } cases[] = {
      {L"*.TXT", {L"a.txt", L"b.TXT", L"hidden.txt"}},
      {L"?.t*", {L"a.txt", L"b.TXT"}},
      {L"[!a-b]*.*", {L"c.log", L"hidden.txt", L"hs.sys"}},
      {L"B.txt", {L"b.TXT"}},
      {L"H*", {L"hidden.txt", L"hs.sys"}},
  };
  nv::FolderListOptions o;
  o.what = nv::kListFiles;
  o.sort = nv::kSortByName;
  for (const auto& c : cases) {
    items.clear();
    List(c.pattern, o);
    EXPECT_EQ(c.expected, items) << c.pattern;
  }
}

TEST_F(FolderItems, AttributeMaskSkipsAndCountsHiddenItems) {
  nv::FolderListOptions o;
  o.attributeMask = ~uint32_t(FILE_ATTRIBUTE_HIDDEN);
  o.wantSummary = true;
  o.sort = nv::kSortByName;
  EXPECT_EQ(5, List(L"*", o));
  EXPECT_EQ(L"2|3|1234|2", result.summary);
}

TEST_F(FolderItems, FoldersFirstAndDateOrder) {
  nv::FolderListOptions o;
  o.what = 7;
  o.sort = nv::kSortNone;
  ASSERT_EQ(7, List(L"*", o));
  EXPECT_TRUE((items[0] == L"Docs" && items[1] == L"Sub") || (items[0] == L"Sub" && items[1] == L"Docs"));

  o.sort = nv::kSortByName;
  List(L"*", o);
  EXPECT_EQ((StringArray{L"Docs", L"Sub", L"a.txt", L"b.TXT", L"c.log", L"hidden.txt", L"hs.sys"}), items);

  // A date sort mixes folders and files, newest first: the folders were
  // made just now, the files carry May 2024.
  o.sort = nv::kSortByWriteTime;
  o.maximum = 5;
  ASSERT_EQ(5, List(L"*", o));
  EXPECT_EQ(L"Docs|Sub", std::min(items[0], items[1]) + L"|" + std::max(items[0], items[1]));
  EXPECT_EQ((StringArray{L"hs.sys", L"hidden.txt", L"b.TXT"}), StringArray(items.begin() + 2, items.end()));

  o.maximum = 1;
  EXPECT_EQ(1, List(L"*", o));
}

TEST_F(FolderItems, UnreadableOrEmptyFolderLeavesItems) {
  items = {L"kept"};
  nv::FolderListOptions o;
  o.wantSummary = true;
  EXPECT_EQ(0, List(L"*", o, Tree() + L"missing"));
  EXPECT_TRUE(result.error == ERROR_PATH_NOT_FOUND || result.error == ERROR_FILE_NOT_FOUND) << result.error;
  EXPECT_EQ(L"0|0|0|0", result.summary);
  EXPECT_EQ(StringArray{L"kept"}, items);

  EXPECT_EQ(0, List(L"*", o, Tree() + L"Sub"));  // holds only "." and ".."
  EXPECT_EQ(StringArray{L"kept"}, items);
  EXPECT_EQ(L"0|0|0|0", result.summary);
}

TEST_F(FolderItems, GlobalFilterCountsRemovedItems) {
  nv::GlobalFilter().match = [](const std::wstring& folder, const std::wstring& name, uint32_t, int32_t& counter,
                                bool, bool) {
    EXPECT_EQ(Tree(), folder);
    if (name == L"b.TXT") ++counter;
    return name != L"b.TXT" && name != L"c.log";
  };
  nv::FolderListOptions o;
  o.what = nv::kListFiles;
  o.useGlobalFilter = true;
  o.wantSummary = true;
  EXPECT_EQ(3, List(L"*", o));
  EXPECT_EQ(2, result.filtered);
  EXPECT_EQ(1, result.filteredUncounted);
  EXPECT_EQ(L"0|3|1015|1", result.summary);
}

TEST(SortItemNames, BaseNamesAndFolderContents) {
  StringArray names{L"file-old.txt", L"file 2.txt", L"file.txt"};
  nv::SortItemNames(names, true, nv::kSortBinary, -1, -1, false);
  EXPECT_EQ((StringArray{L"file.txt", L"file 2.txt", L"file-old.txt"}), names);

  StringArray paths{L"C:\\a\\b\\c.txt", L"C:\\a\\z.txt", L"C:\\a\\b\\a b.txt", L"C:\\a0.txt"};
  nv::SortItemNames(paths, true, nv::kSortText, -1, -1, true);
  EXPECT_EQ((StringArray{L"C:\\a0.txt", L"C:\\a\\z.txt", L"C:\\a\\b\\a b.txt", L"C:\\a\\b\\c.txt"}), paths);
}

TEST(SortNamesByDate, NewestFirstAndStable) {
  StringArray names{L"old", L"new", L"mid", L"mid2"};
  std::vector<FILETIME> t{{1, 0}, {3, 0}, {2, 0}, {2, 0}};
  nv::SortNamesByDate(names, t);
  EXPECT_EQ((StringArray{L"new", L"mid", L"mid2", L"old"}), names);
}

TEST(NamePattern, FastPathsAgreeWithLike) {
  const struct {
    const wchar_t* pattern;
    const wchar_t* name;
    bool match;
  } cases[] = {
      {L"*", L"", true},         {L"*.txt", L"A.TXT", true},   {L"*.txt", L"a.txt.bak", false},
      {L"*.txt", L".txt", true}, {L"*.ÄB", L"x.äb", true},     {L"abc", L"ABC", true},
      {L"abc", L"abcd", false},  {L"ab*", L"AB", true},        {L"ab*", L"a", false},
      {L"a#.*", L"a1.x", true},  {L"a#.*", L"ab.x", false},    {L"[[]x]*", L"[x]y", true},
      {L"*.[", L"a.[", false},  // an unclosed bracket matches nothing
  };
  for (const auto& c : cases) EXPECT_EQ(c.match, nv::NamePattern(c.pattern).Matches(c.name)) << c.pattern << L" " << c.name;
}

}  // namespace
