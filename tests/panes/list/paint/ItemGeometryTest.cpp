#include "panes/list/paint/ItemGeometry.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(ItemGeometry, RowsOfPositionsAndThumbnailViews) {
  ItemGrid grid{kViewSmallIcons, 4, 2, 5, 0};
  EXPECT_EQ(GetRowOfPos(grid, 8, false), 0);
  EXPECT_EQ(GetRowOfPos(grid, 13, false), 1);
  EXPECT_FALSE(IsPosInView(grid, 7));
  ItemGrid list{kViewList, 1, 0, 10, 2};
  EXPECT_EQ(GetRowOfPos(list, 34, true), 4);
  EXPECT_EQ(GetRowOfPos(list, 34, false), 1);
  EXPECT_TRUE(ShowsThumbnails(kViewThumbs1, false));
  EXPECT_FALSE(ShowsThumbnails(kViewLargeTiles, false));
  EXPECT_TRUE(ShowsThumbnails(kViewLargeTiles, true));
  EXPECT_EQ(GetAgeGraphicWidth(0, 16, 2), 0);
  EXPECT_EQ(GetAgeGraphicWidth(1, 16, 2), 5 + 3 * 3);
}

TEST(ItemGeometry, IconPositionsAndFocusedSelection) {
  ViewInputs in;
  const ViewMetrics vm = LayoutList(kViewLargeIcons, in);
  ListLayout l;
  l.view = kViewLargeIcons;
  l.itemsPerRow = 3;
  l.itemWidth = vm.cellWidth;
  l.rowHeight = vm.cellHeight;
  l.headerHeight = 0;
  int x = -7, y = -7;
  GetIconPos(l, vm, 4, 0, 0, 16, 0, x, y);
  EXPECT_EQ(x, vm.cellWidth + (-vm.cellPaddingX + vm.cellWidth / 2) - vm.imageWidth / 2);
  EXPECT_EQ(y, l.RowsTop() + vm.cellHeight + vm.cellPaddingX);
  const ViewMetrics details = LayoutList(kViewDetails, in);
  x = y = -7;
  GetIconPos(l, details, 4, 0, 0, 16, 0, x, y);
  EXPECT_EQ(x, -7);  // not a picture view: left alone
  EXPECT_TRUE(IsFocusedInMultiSelection(2, 5, 5, true));
  EXPECT_FALSE(IsFocusedInMultiSelection(1, 5, 5, true));
  EXPECT_FALSE(IsFocusedInMultiSelection(2, 5, 5, false));
}

TEST(ItemGeometry, CheckBoxInColumnsAndBeforeNames) {
  ColumnSet cols;
  cols.InitBuiltin();
  cols.Columns[kColAttr].HeaderRect = RECT{100, 0, 110, 20};   // narrower than the box
  cols.Columns[kColSize].HeaderRect = RECT{200, 0, 280, 20};
  cols.Columns[kColSize].RightAligned = true;
  cols.Columns[kColExt].HeaderRect = RECT{300, 0, 340, 20};
  ViewMetrics vm;
  vm.rowHeight = 20;
  auto left = [&](int column) { return GetCheckBoxRect(cols, vm, kViewDetails, column, 50, 40, 14, 18, 0, 0).left; };
  EXPECT_EQ(left(kColAttr), 98);
  EXPECT_EQ(left(kColSize), 266);
  EXPECT_EQ(left(kColExt), 300);
  EXPECT_EQ(left(-1), 32);
  const RECT hit = GetCheckBoxRect(cols, vm, kViewDetails, -1, 50, 40, 14, 18, 0, 2);
  EXPECT_EQ(hit.top, 40 + 3 - 2);
  EXPECT_EQ(hit.right - hit.left, 18);
}

}  // namespace
}  // namespace nv
