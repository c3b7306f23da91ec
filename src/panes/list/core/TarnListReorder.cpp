// Manual reordering: with the pane's reorder option a drag of the selected
// items moves them to another place in the display order instead of
// starting a drag and drop. An inverted line marks where they will go.
#include "panes/list/core/CTarnList.h"
#include "platform/Scoped.h"
#include <algorithm>

namespace nv {

std::int32_t CTarnList::PosAtPoint(int x, int y) const {
  if (ViewMode <= kViewDetailsThumbs) {
    const std::int32_t pos = PosFromY(y);
    return IsValidPos(pos) ? pos : -1;
  }
  return GridPosAt(x, y);
}

bool CTarnList::IsInFirstHalf(std::int32_t pos, int x, int y) const {
  const ListLayout& l = Painter.Layout;
  switch (ViewMode) {
    case kViewSmallIcons: case kViewThumbs1: case kViewLargeIcons: case kViewSmallTiles: case kViewLargeTiles:
      return x - l.GetItemX(pos, 0) < l.itemWidth / 2;
    default: {
      const int top = ViewMode <= kViewDetailsThumbs ? l.RowsTop() + (pos - l.topPos) * l.rowHeight
                                                     : l.GetItemY(pos, true);
      return y - top < l.rowHeight / 2;
    }
  }
}

void CTarnList::ToggleDropMark(std::int32_t pos, HDC paintDC) {
  if (!wnd_ || !IsValidPos(pos)) return;
  const ListLayout& l = Painter.Layout;
  RECT line;
  if (ViewMode <= kViewDetailsThumbs || ViewMode == kViewList) {
    const int top = ViewMode == kViewList ? l.GetItemY(pos, true) : l.RowsTop() + (pos - l.topPos) * l.rowHeight;
    const int left = ViewMode == kViewList ? l.GetItemX(pos, 0) : 0;
    const int right = ViewMode == kViewList ? left + l.itemWidth : std::min(l.width, ContentWidth() - l.hScroll);
    line = RECT{left, top - 1, right, top + 1};
  } else {
    const int left = l.GetItemX(pos, 0), top = l.GetItemY(pos, true);
    line = RECT{left - 1, top, left + 1, top + l.rowHeight};
  }
  if (paintDC) {
    ::PatBlt(paintDC, line.left, line.top, line.right - line.left, line.bottom - line.top, DSTINVERT);
    return;
  }
  WindowDC dc(wnd_.get());
  ::PatBlt(dc, line.left, line.top, line.right - line.left, line.bottom - line.top, DSTINVERT);
}

void CTarnList::ReorderMove(int x, int y) {
  const std::int32_t pos = PosAtPoint(x, y);
  if (!IsValidPos(pos)) return;
  std::int32_t target = -1;
  if (pos < focusPos_) target = IsInFirstHalf(pos, x, y) ? pos : pos + 1;
  else if (pos > focusPos_) target = IsInFirstHalf(pos, x, y) ? pos : pos + 1;
  if (ReorderTarget >= 0) ToggleDropMark(ReorderTarget);  // erase the old line
  ReorderAutoScroll(y);
  // Onto the item itself or just below a single one changes nothing.
  if (target >= 0 && (target < focusPos_ || selCount_ > 1 || target > focusPos_ + 1)) {
    target = std::min(target, Count());
    ReorderTarget = target;
    if (target < Count()) ToggleDropMark(target);
  } else {
    ReorderTarget = -1;
  }
}

bool CTarnList::ReorderAutoScroll(int y) {
  const ListLayout& l = Painter.Layout;
  if (ViewMode > kViewDetailsThumbs || Count() <= RowsPerPage()) return false;
  const int zone = std::min(8, l.rowHeight);
  const int bottom = l.height - (l.hBarShown ? l.barHeight : 0);
  const int top = TopPos();
  if (y >= l.RowsTop() && y < l.RowsTop() + zone) SetScrollValue(top - 1);
  else if (y < bottom && y >= bottom - zone) SetScrollValue(top + 1);
  if (TopPos() == top) return false;
  if (RowsPerPage() < 10) WaitFor(150, false);
  return true;
}

void CTarnList::MoveSelectedItemsTo(std::int32_t target) {
  auto& order = Model.Store.ItemOrder;
  const std::int32_t count = Count();
  target = std::clamp(target, 0, count);
  std::vector<std::int32_t> moved;
  std::vector<bool> taken(count, false);
  std::int32_t before = 0;
  for (std::int32_t pos = 0; pos < count; ++pos) {
    if (!IsSelectedAt(pos)) continue;
    moved.push_back(order[pos]);
    taken[pos] = true;
    if (pos < target) ++before;
  }
  if (moved.empty()) return;
  target -= before;
  std::vector<std::int32_t> rebuilt;
  rebuilt.reserve(order.size());
  for (std::int32_t pos = 0; pos < count; ++pos) {
    if (!taken[pos]) rebuilt.push_back(order[pos]);
  }
  rebuilt.insert(rebuilt.begin() + target, moved.begin(), moved.end());
  // Items beyond the shown ones (hidden by a filter) keep their places.
  rebuilt.insert(rebuilt.end(), order.begin() + count, order.end());
  order = std::move(rebuilt);
  // The focus follows its item.
  const auto at = std::find(order.begin(), order.begin() + count, focusItem_);
  if (at != order.begin() + count) focusPos_ = static_cast<std::int32_t>(at - order.begin());
  rangeActive_ = false;
  anchor_ = focusPos_;
}

void CTarnList::ReorderEnd() {
  const std::int32_t target = ReorderTarget;
  ReorderActive = false;
  ReorderTarget = -1;
  if (target < 0) return;
  if (target < Count()) ToggleDropMark(target);
  MoveSelectedItemsTo(target);
  // The list keeps the order it was given: no re-sort, no sort arrow.
  OrderHeld = true;
  if (wnd_) pList(kPaintRelayout | kPaintRefresh);
}

}  // namespace nv
