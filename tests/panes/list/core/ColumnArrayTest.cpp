#include "panes/list/core/CTarnList.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(ColumnArray, WidthRule) {
  CTarnList pane;
  struct Case {
    double scale;
    int width, max;
    bool keepZero;
    int want;
  } cases[] = {
      {1.0, 0, 0, false, 64}, {1.0, 0, 0, true, 19}, {1.0, 10, 0, false, 19}, {1.0, 19, 0, false, 19},
      {1.0, 300, 200, false, 200}, {1.5, 0, 0, false, 96}, {1.5, 20, 0, false, 28},  // 28.5 rounds to even
      {1.25, 0, 0, false, 80},
  };
  for (const Case& c : cases) {
    pane.DpiScale = c.scale;
    EXPECT_EQ(pane.NormalizeColumnWidth(c.width, c.max, c.keepZero), c.want) << c.scale << " " << c.width;
  }
}

TEST(ColumnArray, AddMoveFindAndStretch) {
  CTarnList pane;
  const int before = pane.Model.Cols.ColumnCount();
  const int index = pane.AddColumn(L"Pages", L"pages", L"n2", 0, false, kFirstPropertyColumnId, false);
  EXPECT_EQ(index, before);
  const ListColumnRecord& c = pane.Model.Cols.Columns[index];
  EXPECT_EQ(c.Width, 64);
  EXPECT_EQ(c.ColumnClass, kClassProperty);
  EXPECT_EQ(c.SortKind, kSortKindNumber);
  EXPECT_EQ(c.NumberFormat, 2);
  EXPECT_EQ(pane.Model.Cols.ColIndexById(kFirstPropertyColumnId), index);
  EXPECT_EQ(pane.GetColumnDisplayPos(index), before);  // shown last

  EXPECT_EQ(pane.getColIndexByName(L"PAGES", true, false, false), index);
  EXPECT_EQ(pane.getColIndexByName(L"Pag", false, false, false), -1);
  EXPECT_EQ(pane.getColIndexByName(L"Pag", false, true, false), index);
  pane.SetColumnVisible(index, false);
  EXPECT_EQ(pane.getColIndexByName(L"pages", true, false, true), -1);  // hidden property columns skipped
  EXPECT_EQ(pane.GetColumnDisplayPos(index), -1);

  // Moving the last entry to the front shifts the others right.
  const std::vector<std::int32_t> old = pane.Model.Cols.ColumnOrder;
  pane.MoveColumn(before, 0, false);
  EXPECT_EQ(pane.Model.Cols.ColumnOrder[0], index);
  EXPECT_EQ(pane.Model.Cols.ColumnOrder[1], old[0]);
  pane.MoveColumn(0, before, false);
  EXPECT_EQ(pane.Model.Cols.ColumnOrder, old);

  // The Name column takes the free width, within its limits.
  pane.Painter.Layout.width = pane.ContentWidth() + 100;
  const int name = pane.Model.Cols.ColIndexById(kColName);
  const int nameWidth = pane.GetColumnPixelWidth(name);
  EXPECT_TRUE(pane.StretchColumnToFill(kColName, L"", 0, 0, 10, false));
  EXPECT_EQ(pane.GetColumnPixelWidth(name), nameWidth + 90);
  EXPECT_TRUE(pane.StretchColumnToFill(kColName, L"", 0, nameWidth + 20, 0, false));
  EXPECT_EQ(pane.GetColumnPixelWidth(name), nameWidth + 20);
  EXPECT_FALSE(pane.StretchColumnToFill(9999, L"", 0, 0, 0, false));

  // A sort key naming no column falls back to Name.
  pane.SetSortKey(0x7000);
  EXPECT_EQ(pane.Model.Sort.SortColumn, name);
}

}  // namespace
}  // namespace nv
