// The column header band: cell layout, captions, sort arrows and the
// marks of a held or random order.
#include "panes/list/core/CTarnList.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>

namespace nv {

namespace {

void DrawArrow(HDC dc, int cx, int cy, int size, bool down, COLORREF colour) {
  UniquePen pen(::CreatePen(PS_SOLID, 1, colour));
  SelectGuard keep(dc, pen.get());
  // A chevron, one line per pixel row so it looks the same at every size.
  for (int i = 0; i < size; ++i) {
    const int y = down ? cy - size / 2 + i : cy + size / 2 - i;
    ::MoveToEx(dc, cx - (size - 1 - i), y, nullptr);
    ::LineTo(dc, cx + (size - 1 - i) + 1, y);
  }
}

}  // namespace

std::int32_t CTarnList::GetSortArrowSize(std::int32_t fontHeight) {
  return fontHeight >= 36 ? 7 : fontHeight >= 31 ? 6 : fontHeight >= 26 ? 5 : 4;
}

void CTarnList::CalcHeaderCellRects() {
  const ListLayout& l = Painter.Layout;
  bool anyVisible = false;
  for (const ListColumnRecord& c : Model.Cols.Columns) anyVisible |= c.Visible;
  const int name = Model.Cols.ColIndexById(kColName);
  if (!anyVisible && Model.Cols.IsValidColumn(name)) Model.Cols.Columns[name].Visible = true;
  int x = l.rowNumberWidth - l.hScroll;
  for (int index : Model.Cols.ColumnOrder) {
    if (!Model.Cols.IsValidColumn(index)) continue;
    ListColumnRecord& c = Model.Cols.Columns[index];
    if (!c.Visible) {
      c.HeaderRect = RECT{};
      continue;
    }
    c.HeaderRect = RECT{x, 0, x + c.Width, l.headerHeight};
    x += c.Width;
  }
}

void CTarnList::MarkSortColumn(std::int32_t columnId, bool reset) {
  if (reset || Count() <= 1) {
    SortMarkColumn = -1;
  } else {
    const int sorted = Model.Sort.SortColumn >= 0 ? SortCodeColumn(Model.Sort.SortColumn) : -1;
    if (columnId == -1 || Model.Cols.ColIndexById(columnId) == sorted) SortMarkColumn = sorted;
  }
  if (wnd_) pList(kPaintRelayout);
}

void CTarnList::PaintColumnHeaders(HDC dc, const RECT& band, std::uint32_t) {
  const int name = Model.Cols.ColIndexById(kColName);
  if (Model.Cols.ColumnCount() == 0 || !Model.Cols.IsValidColumn(name)) return;
  CalcHeaderCellRects();
  ::FillRect(dc, &band, ::GetSysColorBrush(COLOR_BTNFACE));
  HFONT font = Painter.Font ? Painter.Font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  SelectGuard keepFont(dc, font);
  ::SetBkMode(dc, TRANSPARENT);
  const COLORREF textColour = ::GetSysColor(COLOR_BTNTEXT);
  ::SetTextColor(dc, textColour);
  TEXTMETRICW tm{};
  ::GetTextMetricsW(dc, &tm);
  const int arrowSize = GetSortArrowSize(tm.tmHeight);
  const std::int16_t primary = Model.Sort.SortColumn, secondary = Model.Sort.SortColumn2;
  const int sorted = primary >= 0 ? SortCodeColumn(primary) : -1;
  const int second = secondary >= 0 ? SortCodeColumn(secondary) : -1;
  int right = band.left;
  for (int index : Model.Cols.ColumnOrder) {
    if (!Model.Cols.IsValidColumn(index)) continue;
    const ListColumnRecord& c = Model.Cols.Columns[index];
    if (!c.Visible) continue;
    RECT cell = c.HeaderRect;
    right = cell.right;
    if (cell.right <= band.left || cell.left >= band.right) continue;
    const bool pressed = ColumnPressed && !ColumnDragging && index == PressedColumn;
    const bool hot = index == HoverColumn && !ColumnResizing && !ColumnDragging;
    if (index == SortMarkColumn || hot || pressed) {
      const int shade = pressed ? 150 : index == SortMarkColumn ? 200 : 225;
      UniqueBrush mark(::CreateSolidBrush(ShadeColor(::GetSysColor(COLOR_HIGHLIGHT), ::GetSysColor(COLOR_BTNFACE), shade)));
      ::FillRect(dc, &cell, mark.get());
    }
    RECT edge = cell;
    ::DrawEdge(dc, &edge, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RIGHT | BF_BOTTOM);
    std::wstring caption = !c.UserCaption.empty() ? c.UserCaption : !c.Caption.empty() ? c.Caption : c.KeyName;
    if (index == name) {
      if (IsRandomOrder()) caption += L" \U0001F3B2";  // a die: shuffled
      else if (OrderHeld) caption += L" \u270B";      // a raised hand: placed by hand
    }
    const bool arrow = (index == sorted && !OrderHeld) || index == second;
    RECT text{cell.left + 6, cell.top, cell.right - (arrow ? 8 + 2 * arrowSize : 4), cell.bottom};
    ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | (c.RightAligned ? DT_RIGHT : DT_LEFT));
    if (arrow && cell.right - cell.left > 4 * arrowSize) {
      const bool down = SortCodeDescending(index == sorted ? primary : secondary);
      // The secondary key's arrow is drawn lighter.
      const COLORREF colour =
          index == sorted ? ShadeColor(textColour, ::GetSysColor(COLOR_BTNFACE), 60)
                          : ShadeColor(textColour, ::GetSysColor(COLOR_BTNFACE), 170);
      DrawArrow(dc, cell.right - 4 - arrowSize, (cell.top + cell.bottom) / 2, arrowSize, down, colour);
    }
  }
  // Where a dragged column would go: a bar at the left edge of the column
  // now at that place, or at the right edge when it goes last.
  if (ColumnDragging && DropColumn >= 0 && DropColumn != GetColumnDisplayPos(PressedColumn) &&
      DropColumn < static_cast<int>(Model.Cols.ColumnOrder.size())) {
    const RECT& at = Model.Cols.Columns[Model.Cols.ColumnOrder[DropColumn]].HeaderRect;
    const int x = DropColumn > GetColumnDisplayPos(PressedColumn) ? at.right : at.left;
    RECT bar{std::max<int>(band.left, x - 1), band.top, std::max<int>(band.left, x - 1) + 3, band.bottom};
    ::FillRect(dc, &bar, ::GetSysColorBrush(COLOR_HIGHLIGHT));
  }
  // The filler right of the last column.
  if (right < band.right) {
    RECT filler{right, band.top, band.right, band.bottom};
    ::DrawEdge(dc, &filler, BDR_RAISEDINNER, BF_BOTTOM);
  }
}

}  // namespace nv
