#include "SortFixture.h"
#include "panes/list/sort/SortRun.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>

namespace nv::test {
namespace {

using V = std::vector<std::wstring>;
namespace s = nv::settings;

class ListSorterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {s::SortByBase, s::SortSecondaryByExactDate, s::SortImplicitNameOrder,
              s::SortFoldersAllowRandom, s::SortSecondaryShowAlways, s::TagSortKeepTagsOnTop};
    s::SortByBase = 0;
    s::SortImplicitNameOrder = 0;
    s::SortFoldersAllowRandom = 0;
    s::SortSecondaryShowAlways = 0;
    for (auto& o : s::SortMixedOnOptions) o = 0;
    m.Options = SortOptions{};
    m.Options.FoldersApart = false;
    m.Options.NaturalMode = 2;
  }
  void TearDown() override {
    s::SortByBase = saved_[0];
    s::SortSecondaryByExactDate = saved_[1];
    s::SortImplicitNameOrder = saved_[2];
    s::SortFoldersAllowRandom = saved_[3];
    s::SortSecondaryShowAlways = saved_[4];
    s::TagSortKeepTagsOnTop = saved_[5];
  }
  void SortBy(int column, int direction, int secondary = -1, int secondaryDir = 0) {
    sorter.SortMain(0, m.Store.Count - 1, column, direction, secondary, secondaryDir);
  }

  std::vector<std::int16_t> saved_;
  ListModel m;
  FakeHost host;
  ListSorter sorter{m, host};
};

TEST_F(ListSorterTest, NameSortIsNaturalWithFoldersGroupedByDirection) {
  Fill(m, {{L"file10"}, {L"File2"}, {L"beta", kItemFolder}, {L"file1"}, {L"Alpha", kItemFolder}});
  m.Options.FoldersApart = true;
  SortBy(kColName, 1);
  EXPECT_EQ(Shown(m), (V{L"Alpha", L"beta", L"file1", L"File2", L"file10"}));
  SortBy(kColName, 2);
  EXPECT_EQ(Shown(m), (V{L"file10", L"File2", L"file1", L"beta", L"Alpha"}));
  m.Options.FoldersOnTop = true;
  SortBy(kColName, 2);
  EXPECT_EQ(Shown(m), (V{L"beta", L"Alpha", L"file10", L"File2", L"file1"}));
  // Folders ascending: whatever the direction, folders are in name order.
  m.Options.FoldersAscending = true;
  SortBy(kColName, 2);
  EXPECT_EQ(Shown(m), (V{L"Alpha", L"beta", L"file10", L"File2", L"file1"}));
}

TEST_F(ListSorterTest, SizeComparesAsNumbersNotTexts) {
  Fill(m, {{L"a", kItemFile, 9}, {L"b", kItemFile, 10}, {L"c", kItemFile, 100000}, {L"d", kItemFile, 2}});
  SortBy(kColSize, 1);
  EXPECT_EQ(Shown(m), (V{L"d", L"a", L"b", L"c"}));
  // Stored texts of a number column: blanks dropped before reading.
  Fill(m, {{L"x"}, {L"y"}, {L"z"}});
  ListColumnRecord& len = m.Cols.Columns[kColStatus];
  ColumnSet::ApplyTypeCode(len, L"z");
  m.Store.Cells.Set(kColStatus, 0, L" 1 000");
  m.Store.Cells.Set(kColStatus, 1, L"999");
  m.Store.Cells.Set(kColStatus, 2, L"&H10");
  SortBy(kColStatus, 1);
  EXPECT_EQ(Shown(m), (V{L"z", L"y", L"x"}));
}

TEST_F(ListSorterTest, DateSortWithNameTieBreak) {
  Fill(m, {{L"c", kItemFile, 0, 500}, {L"a", kItemFile, 0, 500}, {L"z", kItemFile, 0, 0},
           {L"b", kItemFile, 0, 900}});
  s::SortImplicitNameOrder = 1;  // ties by name ascending whatever the direction
  int secondary = -1, secondaryDir = 0;
  sorter.GetImplicitSecondary(kColModified, 2, secondary, secondaryDir);
  ASSERT_EQ(secondary, kColName);
  ASSERT_EQ(secondaryDir, 1);
  SortBy(kColModified, 2, secondary, secondaryDir);
  EXPECT_EQ(Shown(m), (V{L"b", L"a", L"c", L"z"}));
}

TEST_F(ListSorterTest, BaseNamesKeepOneBaseTogetherInExtensionOrder) {
  s::SortByBase = 1;
  Fill(m, {{L"readme.txt"}, {L"readme-x"}, {L"readme"}, {L"readme.md"}, {L"a.b", kItemFolder}});
  SortBy(kColName, 1);
  EXPECT_EQ(Shown(m), (V{L"a.b", L"readme", L"readme.md", L"readme.txt", L"readme-x"}));
}

TEST_F(ListSorterTest, LeadingArticlesAreIgnoredAsWholeWords) {
  m.Options.IgnoreArticles = true;
  Fill(m, {{L"The Garden"}, {L"Theory"}, {L"An Orchard"}, {L"Hill"}});
  SortBy(kColName, 1);
  EXPECT_EQ(Shown(m), (V{L"The Garden", L"Hill", L"An Orchard", L"Theory"}));
  EXPECT_EQ(m.Store.Name(0), L"The Garden");  // names are never rewritten
}

TEST_F(ListSorterTest, PathSortPutsFolderContentsAfterTheFolder) {
  Fill(m, {});
  auto add = [&](const wchar_t* folder, const wchar_t* name, int kind) {
    ListItemRecord r;
    r.ItemKind = kind;
    m.Store.Add(r, name, folder);
  };
  add(L"C:\\a b", L"y.txt", kItemFile);
  add(L"C:\\a\\sub", L"inner.txt", kItemFile);
  add(L"C:\\a", L"sub", kItemFolder);
  add(L"C:\\a", L"x.txt", kItemFile);
  SortBy(kColPath, 1);
  EXPECT_EQ(Shown(m), (V{L"x.txt", L"sub", L"inner.txt", L"y.txt"}));
}

TEST_F(ListSorterTest, EmptyCellsOfPropertyColumnsStayLastInBothDirections) {
  Fill(m, {{L"a"}, {L"b"}, {L"c"}});
  ListColumnRecord prop;
  prop.ColumnId = kFirstPropertyColumnId;
  prop.ColumnClass = kClassProperty;
  const int col = m.Cols.Add(prop);
  m.Store.Cells.Set(col, 0, L"");
  m.Store.Cells.Set(col, 1, L"x");
  m.Store.Cells.Set(col, 2, L"y");
  SortBy(col, 1);
  EXPECT_EQ(Shown(m), (V{L"b", L"c", L"a"}));
  SortBy(col, 2);
  EXPECT_EQ(Shown(m), (V{L"c", L"b", L"a"}));
}

TEST_F(ListSorterTest, LabelsSortByTheirNamesAndCellsStayAsShown) {
  Fill(m, {{L"a"}, {L"b"}, {L"c"}});
  m.Store.Items[0].TagIndex = 7;  // label "Zebra"
  m.Store.Items[1].TagIndex = 3;  // label "Apple"
  m.Store.Cells.Set(kColLabel, 0, L"1");
  m.Store.Cells.Set(kColLabel, 1, L"2");
  m.Store.Cells.Set(kColLabel, 2, L"Mango");
  sorter.SetLabelCaptionSource([](int record) { return std::wstring(record == 7 ? L"Zebra" : L"Apple"); });
  SortBy(kColLabel, 1);
  EXPECT_EQ(Shown(m), (V{L"b", L"c", L"a"}));
  EXPECT_EQ(m.Store.Cells.Get(kColLabel, 0), L"1");
}

// Whether folders are kept apart depends on the list and the column.
TEST_F(ListSorterTest, FoldersApartByListTypeAndColumn) {
  Fill(m, {{L"f", kItemFile, 1, 5}, {L"D", kItemFolder, 0, 9}});
  m.Options.FoldersApart = true;
  struct Case { int listType; int column; int mixedOnDates; bool apart; } cases[] = {
      {kListBrowse, kColName, 0, true},
      {kListBrowse, kColIndex, 0, false},
      {kListBrowse, kColModified, 0, true},
      {kListBrowse, kColModified, 1, false},
      {kListDrives, kColName, 0, false},
      {kListFind, kColSize, 0, true},
  };
  for (const auto& c : cases) {
    m.ListType = c.listType;
    s::SortMixedOnOptions[0] = static_cast<std::int16_t>(c.mixedOnDates);
    SortRun run(m);
    run.sortColumn = c.column;
    run.dirSign = -1;
    bool apart = !c.apart;
    run.SortDispatch(0, 1, apart, -1, false);
    EXPECT_EQ(apart, c.apart) << c.listType << L"/" << c.column;
  }
  s::SortMixedOnOptions[0] = 0;
}

TEST_F(ListSorterTest, PendingCustomValuesSortAfterComputedOnes) {
  Fill(m, {{L"x"}, {L"y"}, {L"z"}, {L"w"}});
  const int custom = kColCustom1;
  m.Store.Cells.Set(custom, 0, L"b");
  m.Store.Cells.Set(custom, 1, L"\x07\x08" L"1");  // as the item adder writes it
  m.Store.Cells.Set(custom, 2, L"a");
  m.Store.Cells.Set(custom, 3, L"\x08\x07" L"1");
  SortBy(custom, 1);
  const V shown = Shown(m);
  EXPECT_EQ((V{shown[0], shown[1]}), (V{L"z", L"x"}));  // the two pending ones follow
  EXPECT_EQ(m.Store.Cells.Get(custom, 1), L"\x07\x08" L"1");
}

// Runs of equal keys sorted with the stable sort keep their order, as the
// exchange sort this replaces did: cells b, a, b ascending give 1, 0, 2.
TEST_F(ListSorterTest, StableRunSortKeepsEqualCellsInOrder) {
  Fill(m, {{L"b"}, {L"a"}, {L"b"}});
  SortRun run(m);
  run.sortColumn = kColName;
  run.dirSign = -1;
  bool apart = false;
  run.SortDispatch(0, 2, apart, -1, true);
  EXPECT_EQ(Order(m), (std::vector<int>{1, 0, 2}));
}

TEST_F(ListSorterTest, HeaderClicksChooseDirectionReverseAndSecondary) {
  Fill(m, {{L"b", kItemFile, 1, 10}, {L"a", kItemFile, 2, 30}, {L"c", kItemFile, 2, 20}});
  m.Options.DefaultDescMask = kSortKindDate;
  sorter.SortByColumn(kColModified, 4, false, 0);
  EXPECT_EQ(m.Sort.SortColumn, MakeSortCode(kColModified, 2));
  EXPECT_EQ(Shown(m), (V{L"a", L"c", L"b"}));

  sorter.SortByColumn(kColName, 4, false, 0);
  EXPECT_EQ(Shown(m), (V{L"a", L"b", L"c"}));
  sorter.SortByColumn(kColName, 4, false, 0);  // second click: reversed in place
  EXPECT_EQ(m.Sort.SortColumn, MakeSortCode(kColName, 2));
  EXPECT_EQ(Shown(m), (V{L"c", L"b", L"a"}));

  sorter.SortByColumn(kColSize, 4, false, 0);
  sorter.SortByColumn(kColName, 4, false, 1);  // Shift: Name becomes the secondary
  EXPECT_EQ(m.Sort.SortColumn, MakeSortCode(kColSize, 1));
  EXPECT_EQ(m.Sort.SortColumn2, MakeSortCode(kColName, 1));
  EXPECT_EQ(Shown(m), (V{L"b", L"a", L"c"}));
  sorter.SortByColumn(kColName, 4, false, 1);  // again: secondary toggles
  EXPECT_EQ(m.Sort.SortColumn2, MakeSortCode(kColName, 2));
  EXPECT_EQ(Shown(m), (V{L"b", L"c", L"a"}));
  EXPECT_GT(host.sortChangedCount, 0);
}

TEST_F(ListSorterTest, ShiftClickOnAnUnsortedListActsAsAPlainClick) {
  Fill(m, {{L"b"}, {L"a"}});
  sorter.SortByColumn(kColName, 4, false, 1);
  EXPECT_EQ(m.Sort.SortColumn, MakeSortCode(kColName, 1));
  EXPECT_EQ(m.Sort.SortColumn2, kUnsorted);
  EXPECT_EQ(Shown(m), (V{L"a", L"b"}));
}

TEST_F(ListSorterTest, UnsortedOrderKeepsHiddenItemsOutOfTheShownPositions) {
  Fill(m, {{L"a"}, {L"b"}, {L"c"}, {L"d"}});
  m.Store.ItemOrder = {3, 1, 0, 2};
  m.Store.Count = 3;  // item 2 is held but filtered out
  sorter.SetUnsortedOrder(false);
  EXPECT_EQ(Order(m), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(m.Store.ItemOrder[3], 2);
}

TEST_F(ListSorterTest, RandomOrderKeepsFoldersInFrontByName) {
  Fill(m, {{L"f1"}, {L"Zed", kItemFolder}, {L"f2"}, {L"Abc", kItemFolder}, {L"f3"}});
  m.Options.FoldersApart = true;
  sorter.SetRandomSource([] { return 0.999; });  // every swap with the last
  sorter.SetRandomOrder(false);
  EXPECT_EQ(m.Sort.SortColumn, kRandomOrder);
  const V shown = Shown(m);
  EXPECT_EQ(shown[0], L"Abc");
  EXPECT_EQ(shown[1], L"Zed");
  EXPECT_EQ((V{shown[2], shown[3], shown[4]}), (V{L"f3", L"f1", L"f2"}));
}

TEST_F(ListSorterTest, ApplySortStateIgnoresBadCodesAndSelfSecondaries) {
  Fill(m, {{L"b"}, {L"a"}});
  m.Sort.SortColumn = 500;  // a column the list no longer has
  sorter.ApplySortState();
  EXPECT_EQ(host.sortChangedCount, 0);
  EXPECT_EQ(Order(m), (std::vector<int>{0, 1}));

  m.Sort.SortColumn = MakeSortCode(kColName, 1);
  m.Sort.SortColumn2 = MakeSortCode(kColName, 2);
  sorter.ApplySortState();
  EXPECT_FALSE(m.Sort.ExplicitSecondary);
  EXPECT_EQ(host.sortChangedCount, 1);
  EXPECT_EQ(Shown(m), (V{L"a", L"b"}));
}

TEST_F(ListSorterTest, FoldersKeepNameOrderBySizeUntilTheirSizesAreKnown) {
  Fill(m, {{L"small", kItemFile, 1}, {L"Beta", kItemFolder}, {L"big", kItemFile, 9}, {L"Alpha", kItemFolder}});
  m.Store.Cells.Set(kColSize, 1, L"100");  // Beta
  m.Store.Cells.Set(kColSize, 3, L"5");    // Alpha
  m.Options.FoldersApart = m.Options.FoldersAscending = true;
  SortBy(kColSize, 2);
  EXPECT_EQ(Shown(m), (V{L"big", L"small", L"Alpha", L"Beta"}));
  m.FolderSizesShown = true;
  SortBy(kColSize, 2);
  EXPECT_EQ(Shown(m), (V{L"big", L"small", L"Beta", L"Alpha"}));
}

TEST_F(ListSorterTest, SwapPreviousSortTwiceReturnsToTheStart) {
  Fill(m, {{L"b", kItemFile, 1}, {L"a", kItemFile, 2}});
  sorter.SortByColumn(kColName, 1, false, 0);
  sorter.SortByColumn(kColSize, 2, false, 0);
  sorter.SwapPreviousSort(true);
  EXPECT_EQ(SortCodeColumn(m.Sort.SortColumn), kColName);
  EXPECT_EQ(Shown(m), (V{L"a", L"b"}));
  sorter.SwapPreviousSort(true);
  EXPECT_EQ(m.Sort.SortColumn, MakeSortCode(kColSize, 2));
  EXPECT_EQ(Shown(m), (V{L"a", L"b"}));
}

}  // namespace
}  // namespace nv::test
