// Rows, positions and columns from client coordinates, and the pointer.
#include "panes/list/core/CTarnList.h"
#include <algorithm>

namespace nv {

std::int32_t CTarnList::RowFromY(std::int32_t y) const {
  const ListLayout& l = Painter.Layout;
  return (y - l.headerHeight - l.headerGap) / l.rowHeight;
}

std::int32_t CTarnList::PosFromY(std::int32_t y) const {
  const ListLayout& l = Painter.Layout;
  if (y < l.headerHeight + l.headerGap) return -1;
  return RowFromY(y) + l.topPos;
}

bool CTarnList::IsYInRows(std::int32_t y) const {
  const ListLayout& l = Painter.Layout;
  return y >= l.RowsTop() && y <= l.height - l.rowHeight;
}

std::int32_t CTarnList::ColumnPosAtX(std::int32_t x) const {
  const auto& order = Model.Cols.ColumnOrder;
  for (int p = 0; p < static_cast<int>(order.size()); ++p) {
    if (!Model.Cols.IsValidColumn(order[p])) continue;
    const ListColumnRecord& c = Model.Cols.Columns[order[p]];
    if (c.Visible && c.HeaderRect.left <= x && x <= c.HeaderRect.right) return p;
  }
  return -1;
}

bool CTarnList::IsColumnAtX(std::int32_t x, std::int32_t column) const {
  const int p = ColumnPosAtX(x);
  return p != -1 && Model.Cols.ColumnOrder[p] == column;
}

bool CTarnList::IsXInColumn(std::int32_t column, std::int32_t x) const {
  if (!Model.Cols.IsValidColumn(column)) return false;
  const RECT& r = Model.Cols.Columns[column].HeaderRect;
  return r.left <= x && x < r.right;
}

std::int32_t CTarnList::GetNameTextLeft() const {
  const int name = Model.Cols.ColIndexById(kColName);
  if (!Model.Cols.IsValidColumn(name)) return 0;
  const ListLayout& l = Painter.Layout;
  int left = Model.Cols.Columns[name].HeaderRect.left + l.cellMargin - 1;
  if ((PaneOptions & 0x1) && Painter.SmallIcons) left += l.iconWidth + l.iconGap;
  return left;
}

void CTarnList::MovePointerByKey(UINT key, std::int16_t shift) {
  if (!wnd_) return;
  POINT pt;
  ::GetCursorPos(&pt);
  ::ScreenToClient(wnd_.get(), &pt);
  const HitInfo h = HitTest(pt.x, pt.y);
  const int p = h.PointPos;
  if (!IsValidPos(p)) return;
  const int rows = std::max(1, RowsPerPage());
  int q = p;
  switch (key) {
    case VK_UP: q = p - 1; break;
    case VK_DOWN: q = p + 1; break;
    case VK_PRIOR: q = p - (rows - 1); break;
    case VK_NEXT: q = p + (rows - 1); break;
    case VK_HOME: q = 0; break;
    case VK_END: q = Count() - 1; break;
    default: return;
  }
  (void)shift;
  q = std::clamp(q, 0, Count() - 1);
  if (q == p) return;
  // Keep the pointer's offset within the row.
  const int dy = pt.y - (Painter.Layout.RowsTop() + (p - TopPos()) * Painter.Layout.rowHeight);
  ScrollPosIntoView(q, false, false, static_cast<std::int16_t>(key), 0);
  POINT to{pt.x, Painter.Layout.RowsTop() + (q - TopPos()) * Painter.Layout.rowHeight + dy};
  ::ClientToScreen(wnd_.get(), &to);
  ::SetCursorPos(to.x, to.y);
}

}  // namespace nv
