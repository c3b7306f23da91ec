// Loading items from lines, exporting them and the current-entry marking.
#include "ListExFixture.h"

using namespace nv;
using namespace nvtest;

TEST_F(ListExTest, LoadsTokensKeysAndFolderIcons) {
  Init();
  list.SetItemsFromArray({L"Docs|C:\\Docs|:folderkey", L"Any|C:\\x|*", L"Plain"}, 0, false, L"|", false);
  ASSERT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.Item(0).Text, L"Docs");
  EXPECT_EQ(list.Item(0).IconPath, L"C:\\Docs");
  EXPECT_EQ(list.Item(0).ImageKey, L"folderkey");
  EXPECT_EQ(list.Item(0).IconIndex, -1);
  EXPECT_EQ(list.Item(1).IconFile, L"*.<DIR>");
  EXPECT_EQ(list.Item(2).Text, L"Plain");
  EXPECT_EQ(list.Item(2).ItemForeColor, -1);
}

TEST_F(ListExTest, CheckedPrefixRoundTrips) {
  Init();
  list.SetCheckBoxes(L"on", L"off", L"", 2, -1, 0, L"+", false);
  list.SetItemsFromArray({L"+yes", L"no"}, 0, false, L"", false);
  EXPECT_TRUE(list.Checked(0));
  EXPECT_EQ(list.ItemText(0), L"yes");
  EXPECT_FALSE(list.Checked(1));
  std::vector<std::wstring> out;
  list.GetItemsToArray(out, 1, L"", false);
  EXPECT_EQ(out, (std::vector<std::wstring>{L"", L"+yes", L"no"}));
}

TEST_F(ListExTest, LoadsFromAStartAndAppends) {
  Init();
  list.SetItemsFromArray({L"a", L"b", L"c", L"d", L"e"}, 2, false, L"", false);
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.ItemText(0), L"c");
  list.SetItemsFromArray({L"f", L"g"}, 0, true, L"", false);
  EXPECT_EQ(list.ListCount(), 5);
  EXPECT_EQ(list.ItemText(4), L"g");
  list.SetItemsFromArray({L"x"}, 0, false, L"", true);
  EXPECT_EQ(list.ItemText(0), L"x");
  list.SetItemsFromArray({L"C:\\dir\\leaf.txt"}, 0, false, L"", true);
  EXPECT_EQ(list.ItemText(0), L"leaf.txt");
  EXPECT_EQ(list.Item(0).IconPath, L"C:\\dir\\leaf.txt");
  list.Clear(false);
  std::vector<std::wstring> out{L"old"};
  list.GetItemsToArray(out, 3, L"", false);
  EXPECT_EQ(out, (std::vector<std::wstring>{L"", L"", L""}));
}

TEST_F(ListExTest, CurrentEntryAtTheTopIsColouredAndHidden) {
  Init();
  list.SetCurrentEntry(L"here", 0x0000FF, 0x00FF00);
  list.SetItemsFromArray({L"here", L"older", L"oldest"}, 0, false, L"", false);
  EXPECT_EQ(list.Item(0).ItemForeColor, 0x0000FF);
  EXPECT_EQ(list.Item(0).ItemBackColor, 0x00FF00);
  EXPECT_TRUE(list.ItemExcluded(0));
  EXPECT_EQ(list.ListCount(true), 2);
  EXPECT_EQ(list.Item(1).ItemForeColor, -1);
}
