// Hit testing of the List, icon, thumbnail and tile views: which item lies
// under a point, and whether the point is on its picture, icon or caption.
#include "panes/list/core/CTarnList.h"
#include "settings/SectionVars.h"
#include <algorithm>

namespace nv {

std::int32_t CTarnList::GridPosAt(int x, int y) const {
  const ListLayout& l = Painter.Layout;
  if (y < l.RowsTop()) return -1;
  // Only the items that can show are tried: whole columns of the List view,
  // whole rows of items in the other views.
  std::int32_t first = 0, count = 0;
  if (l.view == kViewList) {
    const int perColumn = std::max(1, l.rowsPerPage);
    first = l.hPosition * perColumn;
    count = (l.GetColumnsPerPage() + 1) * perColumn;
  } else {
    const int perRow = std::max(1, l.itemsPerRow);
    first = l.topPos * perRow;
    count = (l.GetPageLineCount() + 1) * perRow;
  }
  const POINT pt{x, y};
  for (std::int32_t pos = std::max(0, first); pos < first + count && IsValidPos(pos); ++pos) {
    const RECT r = l.GetItemRect(pos, 0, false, false);
    if (::PtInRect(&r, pt)) return pos;
  }
  return -1;
}

HitInfo CTarnList::GridHitTest(std::int32_t x, std::int32_t y, HitInfo h) const {
  const ListLayout& l = Painter.Layout;
  const std::int32_t pos = GridPosAt(x, y);
  if (!IsValidPos(pos)) return h;
  h.PointPos = h.HitPos = pos;
  h.Text = GetItemPath(pos);
  h.OnItemArea = true;
  h.HitKind = kHitItem;
  h.HitItemKind = GetItemKindAt(pos);
  h.WasSelected = IsSelectedAt(pos);
  const POINT pt{x, y};
  const bool pictureViews = ViewMode >= kViewThumbs1 && ViewMode <= kViewLargeIcons;
  const bool tiles = ViewMode == kViewSmallTiles || ViewMode == kViewLargeTiles;
  const bool tilePictures = tiles && thumbs::ThumbsOnTiles == 1;
  if (pictureViews || tilePictures) {
    const RECT box = Painter.ImageBoxOf(pos);
    if (::PtInRect(&box, pt)) {
      (ViewMode == kViewLargeIcons ? h.OnIcon : h.OnThumbnail) = true;
      h.HitRect = box;
      return h;
    }
    if (pictureViews) {
      h.OnName = y >= box.bottom;  // the caption under the picture
      return h;
    }
  }
  // List, small icons and tiles without pictures: the icon at the item's left.
  const int left = l.GetItemX(pos, 0);
  if (x >= left && x <= left + l.iconWidth) {
    const int top = l.GetItemY(pos, true) + (l.rowHeight - l.iconHeight) / 2;
    h.OnIcon = true;
    h.HitRect = RECT{left, top, left + l.iconWidth, top + l.iconHeight};
  } else {
    h.OnName = true;
  }
  return h;
}

}  // namespace nv
