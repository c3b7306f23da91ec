#include "panes/list/columns/ColumnLayout.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

class ColumnLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { m.Cols.InitBuiltin(); }
  std::wstring VisibleLayout() {
    LayoutTextOptions o;
    o.visibleOnly = true;
    return GetColumnLayout(m.Cols, o);
  }
  ListModel m;
};

TEST_F(ColumnLayoutTest, AppliesOrderVisibilityWidthsAndHidesTheRest) {
  ApplyColumnLayout(m, L"+Size.77/g, +Name.300,Ext.46,+Modified.137,", {});
  EXPECT_EQ(VisibleLayout(), L"Size.77,Name.300,Modified.137,");
  EXPECT_EQ(m.Cols.GetColumnAtPosition(0), kColSize);
  EXPECT_EQ(m.Cols.GetColumnAtPosition(2), kColExt);
  EXPECT_FALSE(m.Cols.Columns[kColPath].Visible);  // not named: hidden at the right
  EXPECT_GT(m.Cols.GetColumnPosition(kColPath), 3);

  ApplyLayoutOptions bars;
  bars.barSuffix = true;
  bars.sizeBarWidth = 20;
  ApplyColumnLayout(m, L"+Size.77/g,+Name.300/g,", bars);
  EXPECT_EQ(m.Cols.Columns[kColSize].Width, 97);
  EXPECT_EQ(m.Cols.Columns[kColName].Width, 300);  // the flag means nothing there
}

TEST_F(ColumnLayoutTest, PropertyColumnsWidthsAndRoundTrip) {
  ApplyColumnLayout(m, L"+Name.200,+:s-image.datetaken.137,:s-image.dimensions,+:v-x.y.z,+:s-no.such.thing.50", {});
  const int taken = m.Cols.ColIndexById(kFirstPropertyColumnId);
  ASSERT_GE(taken, 0);
  EXPECT_EQ(m.Cols.Columns[taken].KeyName, L":s-image.datetaken");
  EXPECT_EQ(m.Cols.Columns[taken].Width, 137);
  EXPECT_EQ(m.Cols.Columns[taken].PropertyPrefix, 3);
  const int dims = m.Cols.ColIndexById(kFirstPropertyColumnId + 1);
  EXPECT_EQ(m.Cols.Columns[dims].KeyName, L":s-image.dimensions");  // no width: the dot stays
  EXPECT_EQ(VisibleLayout(), L"Name.200,:s-image.datetaken.137,:v-x.y.z.64,");  // the unknown special property is left out

  // A fresh apply removes the old property columns first.
  const std::wstring saved = GetColumnLayout(m.Cols, {});
  ApplyColumnLayout(m, saved, {});
  EXPECT_EQ(GetColumnLayout(m.Cols, {}), saved);
  EXPECT_EQ(m.Cols.ColumnCount(), kBuiltinColumnCount + 3);
}

TEST_F(ColumnLayoutTest, WidthOnlyEntriesScalingAndClamp) {
  ApplyColumnLayout(m, L"Index.30,Path.40,+.250", {});
  EXPECT_EQ(m.Cols.Columns[kColName].Width, 250);  // entry 2 names column 2
  EXPECT_TRUE(m.Cols.Columns[kColName].Visible);
  ApplyLayoutOptions scaled;
  scaled.scale = true;
  scaled.scaleFactor = 1.25;
  ApplyColumnLayout(m, L"+Name.100,Ext.5,Size.0", scaled);
  EXPECT_EQ(m.Cols.Columns[kColName].Width, 138);
  EXPECT_EQ(m.Cols.Columns[kColExt].Width, 24);  // at least 19 x 1.25
  LayoutTextOptions unscale;
  unscale.visibleOnly = unscale.unscale = true;
  unscale.scale = 1.25;
  EXPECT_EQ(GetColumnLayout(m.Cols, unscale), L"Name.100,");
}

}  // namespace
}  // namespace nv
