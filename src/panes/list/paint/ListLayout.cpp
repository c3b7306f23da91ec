#include "panes/list/paint/ListLayout.h"
#include "panes/list/columns/ColumnLayout.h"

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
  // Details rows are text rows; every other view steps by its item cell.
  rowHeight = vm.layoutView == kViewDetails ? vm.rowHeight : vm.cellHeight;
  headerHeight = vm.headerHeight;
  iconWidth = vm.iconWidth;
  iconHeight = vm.iconHeight;
  view = vm.layoutView;
  textHeight = vm.textHeight;
  captionLines = vm.cellCaptionLines;
  imageWidth = vm.imageWidth;
  imageHeight = vm.imageHeight;
  imageBorder = vm.imageFrame;
  thumbsOnTiles = vm.thumbsOnTiles;
  tileImageSize = vm.tileImageSize;
  tileTextLines = vm.tileTextLines;
  tileLineHeight = vm.tileLineHeight;
  cellMargin = vm.textPaddingLeft > vm.textPaddingRight ? vm.textPaddingLeft : vm.textPaddingRight;
  itemWidth = vm.cellWidth;
}

void ListLayout::SetColumnWidth(ColumnSet& cols, int column, int width, double scale, int maxWidth,
                                int imageWidth) {
  if (column != -1 && cols.IsValidColumn(column)) cols.Columns[column].Width = ClampColumnWidth(width, scale, maxWidth);
  const int name = cols.ColIndexById(kColName);
  if (name < 0) return;
  if (view == kViewList || view == kViewSmallIcons) itemWidth = cols.Columns[name].Width;
  else if (view == kViewSmallTiles || view == kViewLargeTiles) itemWidth = cols.Columns[name].Width + imageWidth - 2;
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

int ListLayout::GetItemX(int pos, int nameLeft) const {
  if (pos < 0) return 0;
  const int per = itemsPerRow > 0 ? itemsPerRow : 1;
  const int pitch = itemWidth + secondGap + firstGap;
  switch (view) {
    case kViewDetails: case kViewDetailsThumbs:
      return nameLeft + nameContentInset - 1 + secondGap + firstGap;
    case kViewList:
      return (secondGap + firstGap + itemMargin - 1) + (pos / (rowsPerPage > 0 ? rowsPerPage : 1) - hPosition) * pitch;
    case kViewSmallIcons:
      return (secondGap + firstGap + itemMargin - 1) + (pos % per) * pitch - hScroll;
    default:
      return (cellSpacing + itemMargin) + (pos % per) * itemWidth - hScroll + gridLeftInset;
  }
}

int ListLayout::GetItemY(int pos, bool cellTop) const {
  const int per = itemsPerRow > 0 ? itemsPerRow : 1;
  switch (view) {
    case kViewDetails: case kViewDetailsThumbs: return RowsTop() + (pos - topPos) * rowHeight;
    case kViewList: return RowsTop() + (pos % (rowsPerPage > 0 ? rowsPerPage : 1)) * rowHeight;
    case kViewThumbs1: case kViewLargeIcons: {
      const int top = RowsTop() + (pos / per - topPos) * rowHeight;
      return cellTop ? top : top + cellSpacing + itemMargin + imageHeight + 2 * imageBorder + 3;
    }
    case kViewThumbs2: case kViewThumbs3: return 0;
    default: return RowsTop() + (pos / per - topPos) * rowHeight;
  }
}

RECT ListLayout::GetItemRect(int pos, int nameLeft, bool forFocus, bool plainSelection) const {
  RECT r;
  r.left = GetItemX(pos, nameLeft) - itemMargin + cellSpacing;
  r.top = GetItemY(pos, true) + cellSpacing;
  r.right = r.left + itemWidth - 2 * cellSpacing;
  r.bottom = r.top + rowHeight - 2 * cellSpacing;
  if (forFocus && (!plainSelection || (styleFlags & 0x100) || view == kViewSmallTiles || view == kViewLargeTiles)) {
    const int d = itemMargin < 2 ? itemMargin : 2;
    ::InflateRect(&r, -d, -d);
  }
  return r;
}

int ListLayout::RowAt(int y) const {
  if (y < RowsTop() || rowHeight <= 0) return -1;
  return (y - RowsTop()) / rowHeight;
}

}  // namespace nv
