#include "panes/list/columns/TileInfo.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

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

namespace nv {
namespace {

TEST(TileInfo, PictureLinesOfAPhoto) {
  using Values = std::map<std::wstring, std::wstring>;
  struct Case { Values values; const wchar_t* lines; };
  const Case cases[] = {
      {{{L"cameramodel", L"NV-1"}, {L"focallength", L"35 mm"}, {L"fstop", L"f/2.8"}, {L"exposuretime", L"1/250 s"},
        {L"isospeed", L"ISO 200"}, {L"exposureprog", L"Manual"}, {L"exposurebias", L"+0.3 EV"},
        {L"datetaken", L"2024:05:06 07:08:09"}},
       L"NV-1\r\n35 mm  f/2.8  1/250 s  ISO 200\r\nManual  +0.3 EV\r\n\u00A9 2024-05-06 07:08:09"},
      // No exposure program: the third line starts with the bias.
      {{{L"cameramodel", L"NV-1"}, {L"fstop", L"f/8"}, {L"exposurebias", L"0 EV"}}, L"NV-1\r\nf/8\r\n0 EV"},
      {{}, L""},  // a picture that cannot be read
      {{{L"datetaken", L"not a date"}, {L"cameramodel", L"  "}}, L""},
  };
  for (const Case& c : cases) {
    const PhotoValueSource source = [&](const std::wstring& member) {
      auto it = c.values.find(member);
      return it == c.values.end() ? std::wstring() : it->second;
    };
    EXPECT_EQ(GetPictureDate(source, true, DateOptions{}), c.lines);
  }
  struct Ext { const wchar_t* name; bool photo; };
  for (const Ext& e : {Ext{L"a.JPG", true}, Ext{L"b.nef", true}, Ext{L"c.png", false}, Ext{L"d.tif", true},
                       Ext{L"e", false}, Ext{L"f.jp", false}, Ext{L"g.psd", true}})
    EXPECT_EQ(IsPhotoFile(e.name), e.photo) << e.name;
}

TEST(TileInfo, PhotoLinesOnlyForPhotosInLargeTilesWhenAsked) {
  TileFixture f(kListBrowse);
  f.m.Path = L"C:\\nowhere\\";
  const int png = f.Add(kItemFile, L"a.png");
  const int nef = f.Add(kItemFile, L"b.nef");
  auto lines = [&](int item, bool more, bool photo) {
    const std::wstring t = BuildTileInfo(f.ctx, item, more, {}, photo);
    return 1 + std::count(t.begin(), t.end(), L'\n');
  };
  EXPECT_EQ(lines(png, true, true), 2);
  EXPECT_EQ(lines(nef, true, true), 2);   // unreadable: its empty lines are left out
  EXPECT_EQ(lines(nef, false, true), 2);
}

}  // namespace
}  // namespace nv
