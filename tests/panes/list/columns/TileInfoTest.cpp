#include "panes/list/columns/TileInfo.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

struct TileFixture {
  ListModel m;
  FormatContext ctx;
  TileFixture(int listType) {
    m.Cols.InitBuiltin();
    m.ListType = listType;
    ctx.model = &m;
  }
  int Add(int kind, const std::wstring& name) {
    ListItemRecord r;
    r.ItemKind = kind;
    r.ItemSize = 2048;
    r.Times[kDateModified] = 133000000000000000ull;
    m.Store.Add(r, name);
    return m.Store.CountAll - 1;
  }
};

TEST(TileInfo, FilesGetSizeAndDateFoldersNothing) {
  TileFixture f(kListBrowse);
  const int file = f.Add(kItemFile, L"a.txt");
  const int folder = f.Add(kItemFolder, L"sub");
  const std::wstring t = BuildTileInfo(f.ctx, file, false);
  const std::size_t br = t.find(L"\r\n");
  ASSERT_NE(br, std::wstring::npos) << t;
  EXPECT_EQ(t.substr(0, br), FormatColumnValue(f.ctx, kColSize, file));
  EXPECT_EQ(t.substr(br + 2), FormatColumnValue(f.ctx, kColModified, file));
  EXPECT_EQ(BuildTileInfo(f.ctx, folder, true), L"");
  EXPECT_EQ(BuildTileInfo(f.ctx, 99, true), L"");
}

TEST(TileInfo, DrivesAndServersByListType) {
  TileFixture pd(kListDrivesPD);
  const int phone = pd.Add(kItemDrive, L"Phone");
  EXPECT_EQ(BuildTileInfo(pd.ctx, phone, true), L"");  // space not known yet
  pd.m.Store.Cells.Set(kColTotalSize, phone, L"64 GB");
  pd.m.Store.Cells.Set(kColFreeSpace, phone, L"10 GB");
  pd.m.Store.Cells.Set(kColFullPercent, phone, L"84");
  const std::wstring two = BuildTileInfo(pd.ctx, phone, false);
  EXPECT_NE(two.find(L"Free Space: "), std::wstring::npos) << two;
  EXPECT_NE(two.find(L"\r\nTotal Size: "), std::wstring::npos) << two;
  EXPECT_EQ(two.find(L"Full %"), std::wstring::npos) << two;
  EXPECT_NE(BuildTileInfo(pd.ctx, phone, true).find(L"\r\nFull %: "), std::wstring::npos);

  TileFixture drives(kListDrives);
  const int device = drives.Add(kItemDrive | kItemDevice, L"Camera");
  drives.m.Store.Cells.Set(kColType, device, L"Portable Device");
  EXPECT_EQ(BuildTileInfo(drives.ctx, device, true), L"Portable Device");

  TileFixture net(kListNetwork);
  const int server = net.Add(kItemFolder, L"\\\\server");
  net.m.Store.Cells.Set(kColComments, server, L"Build machine");
  EXPECT_EQ(BuildTileInfo(net.ctx, server, true), L"Build machine");
}

}  // namespace
}  // namespace nv
