#include "panes/list/paint/ListLayout.h"

namespace nv {

int ListLayout::GetRowsPerPage() const {
  if (rowHeight <= 0) return 0;
  return (height - RowsTop() - reservedBarHeight) / rowHeight;
}

int ListLayout::GetColumnsPerPage() const {
  if (itemWidth <= 0) return 0;
  const int columns = width / (firstGap + secondGap + itemWidth);
  return columns < 1 ? 1 : columns;
}

int ListLayout::GetPageLineCount() const {
  const int h = rowHeight > 0 ? rowHeight : 1;
  const int lines = (height - RowsTop() + h - 1) / h;
  return lines < 1 ? 1 : lines;
}

void ListLayout::ApplyViewMetrics(const ViewMetrics& vm) {
  rowHeight = vm.layoutView == kViewDetailsThumbs ? vm.cellHeight : vm.rowHeight;
  headerHeight = vm.headerHeight;
  iconWidth = vm.iconWidth;
  cellMargin = vm.textPaddingLeft > vm.textPaddingRight ? vm.textPaddingLeft : vm.textPaddingRight;
  itemWidth = vm.cellWidth;
}

void ListLayout::ApplyCreationDefaults(int airPixels, bool largeScreen) {
  const int air = airPixels + (largeScreen ? 3 : 1);
  rowHeight = 16 + 0 + air;
  headerGap = 2;
  iconWidth = 16;
  iconGap = 1;
  styleFlags = 7;
}

RECT ListLayout::RowRect(int row) const {
  const int top = RowsTop() + row * rowHeight;
  return RECT{0, top, width, top + rowHeight};
}

RECT ListLayout::CellRect(const ColumnSet& cols, int column, int row) const {
  const RECT r = RowRect(row);
  int x = rowNumberWidth - hScroll;
  for (int p = 0; p < static_cast<int>(cols.ColumnOrder.size()); ++p) {
    const int c = cols.ColumnOrder[p];
    const ListColumnRecord& col = cols.Columns[c];
    if (!col.Visible) continue;
    if (c == column) return RECT{x, r.top, x + col.Width, r.bottom};
    x += col.Width;
  }
  return RECT{0, 0, 0, 0};
}

int ListLayout::RowAt(int y) const {
  if (y < RowsTop() || rowHeight <= 0) return -1;
  return (y - RowsTop()) / rowHeight;
}

}  // namespace nv
