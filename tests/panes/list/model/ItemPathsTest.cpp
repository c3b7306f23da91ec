#include "panes/list/model/ItemPaths.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

struct Fixture {
  ListModel m;
  explicit Fixture(int type) {
    m.Cols.InitBuiltin();
    m.ListType = type;
  }
  int Add(const wchar_t* name, int kind = kItemFile, const wchar_t* folder = L"") {
    ListItemRecord r;
    r.ItemKind = kind;
    return m.Store.Add(r, name, folder);
  }
};

TEST(ItemPaths, ByListKind) {
  Fixture browse(kListBrowse);
  browse.m.Path = L"C:\\Data";
  browse.Add(L"a.txt");
  EXPECT_EQ(GetItemPath(browse.m, 0), L"C:\\Data\\a.txt");
  EXPECT_EQ(GetItemPath(browse.m, 0, true), L"C:\\Data");
  EXPECT_EQ(GetItemPath(browse.m, 1), L"");  // position beyond the list

  Fixture drives(kListDrives);
  drives.Add(L"c", kItemDrive);
  EXPECT_EQ(GetItemPath(drives.m, 0), L"C:\\");

  Fixture recycler(kListRecycler);
  const int item = recycler.Add(L"old.txt");
  recycler.m.Store.Cells.Set(kColRecycledName, item, L"C:\\$Recycle.Bin\\S-1\\$R1.txt");
  EXPECT_EQ(GetItemPath(recycler.m, 0, true), L"C:\\$Recycle.Bin\\S-1\\");

  Fixture branch(kListBrowse);
  branch.m.BranchView = true;
  branch.m.PathCellPrefix = L"D:\\root";
  branch.Add(L"x.doc", kItemFile, L"");
  branch.Add(L"y.doc", kItemFile, L"\\sub");
  EXPECT_EQ(GetItemPath(branch.m, 0), L"D:\\root\\x.doc");
  EXPECT_EQ(GetItemPath(branch.m, 1), L"D:\\root\\sub\\y.doc");
  EXPECT_EQ(GetFlatIndent(branch.m, 1, 0, 12), 12);
  EXPECT_EQ(GetFlatIndent(branch.m, 0, 0, 12), 0);
}

}  // namespace
}  // namespace nv
