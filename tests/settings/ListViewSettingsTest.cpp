#include "settings/ListViewSettings.h"
#include "settings/StoreServices.h"
#include <gtest/gtest.h>

namespace {

struct ScreenGuard {
  ScreenGuard(bool large, double scale) {
    nv::Store().largeScreen = large;
    nv::Store().displayScale = scale;
  }
  ~ScreenGuard() {
    nv::Store().largeScreen = false;
    nv::Store().displayScale = 1.0;
  }
};

TEST(ListViewSettings, DefaultsAtNormalDpi) {
  ScreenGuard screen(false, 1.0);
  nv::ListViewSettings browse = nv::DefaultListViewSettings(0);
  EXPECT_EQ(browse.Columns.rfind(
                L"Index.56,Path.150,+Name.175,+Ext.46,+Size.77,+Type.80,+Modified.137,"
                L"+Created.137,Accessed.137,Attr.48", 0), 0u);
  EXPECT_TRUE(browse.Columns.ends_with(L"Extra 5.64,"));
  EXPECT_EQ(browse.Num, 2);
  EXPECT_EQ(browse.Style, 1079);
  EXPECT_EQ(browse.Sort, L"Name");
  nv::ListViewSettings find = nv::DefaultListViewSettings(1);
  EXPECT_EQ(find.Columns, L"Index.56,+" + browse.Columns.substr(9));
  nv::ListViewSettings drives = nv::DefaultListViewSettings(2);
  EXPECT_EQ(drives.Num, 5);
  EXPECT_EQ(drives.NumGrph, 2);
  EXPECT_EQ(drives.View, 8);
  EXPECT_EQ(nv::DefaultListViewSettings(8).Columns.substr(0, 21), L"Index.56,+Name.129,+T");
  nv::ListViewSettings none = nv::DefaultListViewSettings(9);
  EXPECT_EQ(none, nv::ListViewSettings{});

  ScreenGuard large(true, 1.0);
  EXPECT_NE(nv::DefaultListViewSettings(0).Columns.find(L"+Name.300,"), std::wstring::npos);
  EXPECT_NE(nv::DefaultListViewSettings(0).Columns.find(L"+Type.150,"), std::wstring::npos);
}

TEST(ListViewSettings, ColumnsScaleWithTheDisplay) {
  ScreenGuard screen(false, 1.5);
  std::wstring browse = nv::DefaultListViewSettings(0).Columns;
  EXPECT_EQ(browse.substr(0, 34), L"Index.84,Path.225,+Name.262,+Ext.6");
  EXPECT_TRUE(browse.ends_with(L",Extra 5.96,.0"));
  EXPECT_EQ(nv::DefaultListViewSettings(3).Columns, L"56.0,+.300,+.300");
}

TEST(ListViewSettings, ResetGivesBothPanesTheirOwnCopies) {
  ScreenGuard screen(false, 1.0);
  nv::ResetPaneViewSettings();
  EXPECT_EQ(nv::PaneViewSettings[0], nv::PaneViewSettings[1]);
  EXPECT_TRUE(nv::PaneViewSettings[1][5].ListTypeName.empty());
  nv::PaneViewSettings[1][5].Sort = L"Path";
  EXPECT_EQ(nv::PaneViewSettings[0][5].Sort, L"Name");
}

TEST(ListViewSettings, TextFormRoundTripAndReading) {
  nv::ListViewSettings r;
  r.Num = 2; r.Style = 1079; r.Day = true; r.Columns = L"Index.56,+Name.175"; r.Sort = L"Name";
  r.NumGrph = 4; r.AgeGrph = -3; r.Date = 2; r.Time = 1; r.First = 9;
  std::wstring text;
  nv::ViewSettingsText(r, text, false);
  EXPECT_EQ(text, L"9\t2\t1079\t0\t2\t1\t0\t1\tIndex.56,+Name.175\tName\t4\t-3");
  nv::ListViewSettings back;
  back.ListTypeName = L"kept";
  EXPECT_TRUE(nv::ViewSettingsText(back, text, true));
  r.ListTypeName = L"kept";
  EXPECT_EQ(back, r);

  struct Case { const wchar_t* text; int32_t num; bool age; bool ok; };
  const Case cases[] = {
      {L"0\t2.5\t0\t0\t0\t0\t1\t0\tc\ts\t0\t0", 2, true, true},
      {L"0\t3.5\t0\t0\t0\t0\t2\t0\tc\ts\t0\t0", 4, false, true},
      {L"0\t1\t0\t0\t0\t0\t-1\t0\tc\ts\t0\t0", 1, false, true},
      {L"0\t1\t0\t0\t0\t0\tx\t0\tc\ts\t0\t0", 1, true, false},
      {L"0\t1\t0\t0\t99999\t0\t1\t0\tc\ts\t0\t0", 1, true, false},
  };
  for (const Case& c : cases) {
    nv::ListViewSettings v;
    v.Age = true;
    std::wstring t = c.text;
    EXPECT_EQ(nv::ViewSettingsText(v, t, true), c.ok) << c.text;
    EXPECT_EQ(v.Num, c.num) << c.text;
    EXPECT_EQ(v.Age, c.age) << c.text;
  }
  nv::ListViewSettings untouched;
  untouched.Num = 7;
  std::wstring empty;
  EXPECT_TRUE(nv::ViewSettingsText(untouched, empty, true));
  EXPECT_EQ(untouched.Num, 7);
}

}  // namespace
