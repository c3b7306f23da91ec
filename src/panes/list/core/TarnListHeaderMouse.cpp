// The column header under the pointer: the divider under it sizes its
// column, a click sorts by the column, a drag of more than 16 pixels moves
// it and a double click on a divider fits its column to the contents.
#include "panes/list/core/CTarnList.h"
#include "controls/fly/FlyInstance.h"
#include <cmath>
#include <cstdlib>

namespace nv {

bool CTarnList::CanAutosizeColumns() const {
  return ViewMode != kViewThumbs1 && ViewMode != kViewLargeIcons && !AutosizeSuppressed;
}

std::int32_t CTarnList::DividerAtX(std::int32_t x) const {
  // The lower column index wins where two dividers are that close.
  for (int index = 0; index < Model.Cols.ColumnCount(); ++index) {
    const ListColumnRecord& c = Model.Cols.Columns[index];
    if (c.Visible && c.HeaderRect.right - 5 < x && x < c.HeaderRect.right + 4) return index;
  }
  return -1;
}

void CTarnList::HeaderHotTrack(std::int32_t x, std::int32_t y) {
  if (RenameBoxOpen() || ColumnResizing || FlyVisible()) return;
  const ListLayout& l = Painter.Layout;
  const bool inHeader = y >= l.infoStripHeight && y < l.infoStripHeight + l.headerHeight && x >= 0 &&
                        x < l.width && ::GetForegroundWindow() == ::GetAncestor(wnd_.get(), GA_ROOT);
  const std::int32_t hot = inHeader ? ColumnIndexAtX(x) : -1;
  if (hot != HoverColumn) {
    HoverColumn = hot;
    if (wnd_ && ViewMode <= kViewDetailsThumbs) pList(kPaintRelayout | kPaintHeaderOnly | kPaintRefresh);
  }
  const std::int32_t divider = inHeader && CanAutosizeColumns() ? DividerAtX(x) : -1;
  if (divider >= 0) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEWE));
  } else if (DividerColumn >= 0) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  }
  DividerColumn = divider;
}

void CTarnList::ResetHeaderTracking() {
  // Only a pointer this code changed goes back (a fill's wait pointer stays).
  const bool pointerChanged = DividerColumn >= 0 || ColumnResizing || ColumnDragging;
  ColumnResizing = ColumnPressed = ColumnDragging = false;
  PreviousDividerColumn = DividerColumn;
  DividerColumn = -1;
  DropColumn = -1;
  if (wnd_ && pointerChanged) ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
}

void CTarnList::HeaderPress(std::int32_t x) {
  AutosizeSuppressed = false;
  if (DividerColumn >= 0) {
    ColumnResizing = true;
    ResizeGrabOffset = Model.Cols.Columns[DividerColumn].HeaderRect.right - x;
    return;
  }
  PressedColumn = ColumnIndexAtX(x);
  ColumnPressed = PressedColumn >= 0;
  if (wnd_) pList(kPaintRelayout | kPaintHeaderOnly | kPaintRefresh);
}

void CTarnList::HeaderMouseMove(std::int32_t x) {
  if (ColumnPressed && (PaneOptions & 0x2)) {
    if (!CanAutosizeColumns() || PressedColumn == Model.Cols.ColIndexById(kColDupes)) return;
    if (!ColumnDragging && std::abs(x - static_cast<int>(DownX)) <= 16) return;
    if (!ColumnDragging) ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEWE));
    ColumnDragging = true;
    const std::int32_t lastDrop = DropColumn;
    DropColumn = -1;
    const std::int32_t under = ColumnIndexAtX(x);
    if (under < 0) {
      if (lastDrop >= 0 && wnd_) pList(kPaintRelayout | kPaintHeaderOnly | kPaintRefresh);
      return;
    }
    const RECT& cell = Model.Cols.Columns[under].HeaderRect;
    const int edge = x < cell.left + (cell.right - cell.left) / 2 ? cell.left : cell.right;
    const std::int32_t own = GetColumnDisplayPos(PressedColumn);
    DropColumn = ColumnPosAtX(edge + 1);
    if (DropColumn >= 0) {
      if (DropColumn > own) --DropColumn;
    } else {
      DropColumn = ColumnPosAtX(edge - 1);
    }
    if (DropColumn != lastDrop && wnd_) pList(kPaintRelayout | kPaintHeaderOnly | kPaintRefresh);
    return;
  }
  if (ColumnResizing && CanAutosizeColumns() && Model.Cols.IsValidColumn(DividerColumn)) {
    ListColumnRecord& c = Model.Cols.Columns[DividerColumn];
    // The column's right edge keeps its distance to the pointer.
    const std::int32_t width = NormalizeColumnWidth(ResizeGrabOffset + x - c.HeaderRect.left, 0, true);
    if (width != c.Width) {
      c.Width = width;
      Painter.TextsChanged();
      if (wnd_) pList(kPaintRelayout | kPaintRefresh);
    }
  }
}

void CTarnList::HeaderMouseUp(std::int16_t button, std::int16_t shift) {
  if (ColumnResizing) {
    ResetHeaderTracking();
    return;
  }
  if (!ColumnPressed) return;
  if (ColumnDragging) {
    const std::int32_t drop = DropColumn, from = GetColumnDisplayPos(PressedColumn);
    ResetHeaderTracking();
    if (drop >= 0 && drop != from) MoveColumn(from, drop, true);
    return;
  }
  const std::int32_t column = PressedColumn;
  ResetHeaderTracking();
  if (button == 1 && Model.Cols.IsValidColumn(column)) {
    Sorter.SortByColumn(column, 4, false, shift & 3);
    OrderHeld = false;
  }
  if (wnd_) pList(kPaintRelayout | kPaintRefresh);
}

void CTarnList::HeaderDoubleClick() {
  if (!CanAutosizeColumns()) return;
  if (LastHit.OnRowNumber) {
    ev_.ItemActivate(L"", 0, LastHit.HitKind, 0, 0x2);
    return;
  }
  std::int32_t column = DividerColumn >= 0 ? DividerColumn : PreviousDividerColumn;
  if (!Model.Cols.IsValidColumn(column)) column = ColumnIndexAtX(static_cast<int>(DownX));
  if (Model.Cols.IsValidColumn(column)) FitColumnWidths(Model.Cols.Columns[column].ColumnId);
  DividerColumn = -1;
}

}  // namespace nv
