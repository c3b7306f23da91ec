#include "panes/list/paint/ItemGeometry.h"
#include <algorithm>
#include <cmath>

namespace nv {

bool ShowsThumbnails(int view, bool thumbsOnTiles) {
  return view == kViewDetailsThumbs || view == kViewThumbs1 ||
         ((view == kViewSmallTiles || view == kViewLargeTiles) && thumbsOnTiles);
}

int GetRowOfPos(const ItemGrid& g, int pos, bool inColumn) {
  if (g.view == kViewList) {
    const int rows = std::max(1, g.visibleRows);
    return inColumn ? pos % rows : pos / rows - g.leftColumn;
  }
  const int per = std::max(1, g.itemsPerRow);
  return (pos - per * g.topRow) / per;
}

bool IsPosInView(const ItemGrid& g, int pos) {
  if (pos < std::max(1, g.itemsPerRow) * g.topRow) return false;
  return GetRowOfPos(g, pos, false) <= g.visibleRows;
}

bool IsFocusedInMultiSelection(int selCount, int focusPos, int pos, bool highlightSetting) {
  return selCount > 1 && pos == focusPos && highlightSetting;
}

void GetIconPos(const ListLayout& l, const ViewMetrics& vm, int pos, int thumbnailBox, int imagePadding,
                int smallIcon, int itemDistY, int& x, int& y) {
  switch (vm.layoutView) {
    case kViewDetailsThumbs:
      x = thumbnailBox + vm.imageFrame + imagePadding;
      y = l.GetItemY(pos, true) + vm.cellPaddingX + vm.imageFrame + imagePadding;
      if (vm.imageHeight <= smallIcon && (vm.imageHeight <= l.rowHeight || l.rowHeight < smallIcon))
        y += (l.rowHeight - vm.imageHeight) / 2;
      break;
    case kViewThumbs1: case kViewLargeIcons: {
      const int c = l.GetItemX(pos, 0) - l.itemMargin - vm.cellPaddingX + vm.cellWidth / 2;
      x = c - vm.imageWidth / 2;
      y = l.GetItemY(pos, true) + l.itemMargin + vm.cellPaddingX + vm.imageFrame;
      break;
    }
    case kViewSmallTiles: case kViewLargeTiles:
      x = l.GetItemX(pos, 0);
      y = static_cast<int>(std::nearbyint(l.GetItemY(pos, true) + vm.cellPaddingX + itemDistY / 2.0));
      break;
    default: break;
  }
}

int GetAgeGraphicWidth(int ageGraphics, int iconRowHeight, int lineAir) {
  return ageGraphics == 0 ? 0 : 5 + ((iconRowHeight + lineAir) / 5) * 3;
}

int GetDateKind(const ColumnSet& cols, int column) {
  if (!cols.IsValidColumn(column)) return 0;
  switch (cols.Columns[column].ColumnId) {
    case kColModified: return 1;
    case kColAccessed: return 2;
    case kColDeleted: return 3;
    default: return 0;
  }
}

RECT GetCheckBoxRect(const ColumnSet& cols, const ViewMetrics& vm, int view, int column, int itemLeft,
                     int rowTop, int size, int checkBoxWidth, int ageGraphicWidth, int inflate) {
  RECT r{};
  if (view >= kViewDetails && view <= kViewSmallIcons) {
    if (column != -1 && cols.IsValidColumn(column)) {
      const ListColumnRecord& c = cols.Columns[column];
      const int L = c.HeaderRect.left, R = c.HeaderRect.right, w = R - L;
      if (w < size || c.TypeFlagY) r.left = static_cast<int>(std::nearbyint(L + (w - size) / 2.0));
      else if (c.RightAligned) r.left = std::max(L, R - size);
      else r.left = L;
    } else {
      r.left = itemLeft - checkBoxWidth - ageGraphicWidth;
    }
    r.top = rowTop + (vm.rowHeight - size) / 2;
  } else {
    r.left = itemLeft - vm.cellPaddingX + 2;
    r.top = rowTop + 1;
  }
  r.right = r.left + size;
  r.bottom = r.top + size;
  if (inflate) ::InflateRect(&r, inflate, inflate);
  return r;
}

}  // namespace nv
