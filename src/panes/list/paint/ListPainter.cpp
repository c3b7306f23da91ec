#include "panes/list/paint/ListPainter.h"
#include "app/ErrorReport.h"
#include "platform/Scoped.h"
#include <string>

namespace nv {

ListPainter::ListPainter(ListModel& model, PaintHost& host) : m_(model), host_(host) {
  Format.model = &model;
  Colors.InitColors(false);
}

void ListPainter::UpdateHighlightedColumn() {
  HighlightedColumn = -1;
  const std::int16_t code = m_.Sort.SortColumn;
  if (!(Layout.styleFlags & kStyleTintSortedColumn) || code == kUnsorted || code == kRandomOrder) return;
  const int c = SortCodeColumn(code);
  if (m_.Cols.IsValidColumn(c) && m_.Cols.Columns[c].Visible) HighlightedColumn = c;
}

bool ListPainter::ScrollRowsByBlit(int& rowFirst, int& rowLast) {
  const int delta = Layout.topPos - paintedTop_;
  const int lines = Layout.GetPageLineCount();
  if (paintedTop_ == INT_MIN || delta == 0 || Layout.hScroll != paintedHScroll_ || delta >= lines ||
      -delta >= lines)
    return false;
  RECT rows{0, Layout.RowsTop(), Layout.width, Layout.RowsTop() + lines * Layout.rowHeight};
  buffer_.ScrollArea(rows, -delta * Layout.rowHeight);
  if (delta > 0) {  // scrolled down: new rows at the bottom
    rowFirst = lines - delta - 1;  // the last row was cut off before
    if (rowFirst < 0) rowFirst = 0;
    rowLast = lines;
  } else {
    rowFirst = 0;
    rowLast = -delta;
  }
  return true;
}

void ListPainter::pList(std::uint32_t flags, int rowFirst, int /*timeBudget*/) {
  if (NoPaint) {
    PaintPending = true;
    return;
  }
  const HWND surface = host_.Surface();
  RECT client{};
  if (surface) ::GetClientRect(surface, &client);
  Layout.width = client.right;
  Layout.height = client.bottom;
  {
    WindowDC screen(surface);
    if (!buffer_.Ensure(screen, Layout.width, Layout.height)) {
      ReportError(L"pList@", 1, L", width=" + std::to_wstring(Layout.width));
      return;
    }
  }
  if (Layout.width != buffer_.width() || Layout.height != buffer_.height()) paintedTop_ = INT_MIN;
  HDC dc = buffer_.dc();
  SelectGuard font(dc, Font ? static_cast<HGDIOBJ>(Font) : ::GetStockObject(DEFAULT_GUI_FONT));

  if (flags & kPaintRelayout) {
    paintedTop_ = INT_MIN;  // everything again
    if (Shown) {
      const RECT band{0, 0, Layout.width, Layout.headerHeight};
      ::FillRect(dc, &band, Colors.buttonFaceBrush.get());
      host_.PaintColumnHeaders(dc, band, flags);
    }
  }
  UpdateHighlightedColumn();

  rowsPainted_ = 0;
  int rowLast = Layout.GetPageLineCount();
  bool blitted = false;
  if (!(flags & kPaintFromTop) && rowFirst == 0) blitted = ScrollRowsByBlit(rowFirst, rowLast);
  if (!blitted && paintedTop_ != Layout.topPos) rowFirst = 0;
  if (flags & kPaintFromTop) rowFirst = 0;
  if (Shown && !(flags & kPaintNoRows)) {
    PaintRows(rowFirst, rowLast, rowFirst == 0);
    paintedTop_ = Layout.topPos;
    paintedHScroll_ = Layout.hScroll;
  }

  if (!(flags & kPaintNoCountEvent) && m_.Store.Count != lastCount_) {
    lastCount_ = m_.Store.Count;
    host_.ListCountChanged(m_.Store.Count);
  }
  if (!(flags & kPaintNoStatus)) host_.UpdateStatusText((flags & kPaintQuickStatus) != 0);
  if (Shown) InvalidateList((flags & kPaintRefresh) != 0);
}

void ListPainter::PaintRows(int rowFirst, int rowLast, bool fillGap) {
  HDC dc = buffer_.dc();
  if (!dc) return;
  if (fillGap) {
    const RECT gap{0, Layout.headerHeight, Layout.width, Layout.RowsTop()};
    ::FillRect(dc, &gap, Colors.backBrush.get());
  }
  ::SetBkMode(dc, TRANSPARENT);
  for (int row = rowFirst < 0 ? 0 : rowFirst; row <= rowLast; ++row) {
    const RECT r = Layout.RowRect(row);
    if (r.top >= Layout.height) break;
    const int pos = Layout.topPos + row;
    if (pos < m_.Store.Count) {
      pRowDet(row, pos);
    } else {
      ::FillRect(dc, &r, Colors.backBrush.get());
    }
    ++rowsPainted_;
  }
}

void ListPainter::pRowDet(int row, int pos) {
  HDC dc = buffer_.dc();
  const int item = m_.Store.ItemAt(pos);
  const ListItemRecord& rec = m_.Store.Items[item];
  const RECT rowRect = Layout.RowRect(row);
  ::FillRect(dc, &rowRect, Colors.backBrush.get());
  const bool selected = rec.Selected != 0;
  const bool hasFocus = host_.HasFocus();
  const bool fullRow = (Layout.styleFlags & kStyleFullRowSelect) != 0;
  HBRUSH selBrush = hasFocus ? Colors.selectionFocusBrush.get() : Colors.selectionNoFocusBrush.get();
  const int nameCol = m_.Cols.ColIndexById(kColName);

  if (HighlightedColumn >= 0) {
    const RECT tint = Layout.CellRect(m_.Cols, HighlightedColumn, row);
    ::FillRect(dc, &tint, Colors.sortTintBrush.get());
  }
  if (selected && fullRow) ::FillRect(dc, &rowRect, selBrush);

  if (Layout.rowNumberWidth > 0) {
    const RECT num{0, rowRect.top, Layout.rowNumberWidth, rowRect.bottom};
    pPtTx(dc, std::to_wstring(pos + 1), num, true, Colors.dimmedText);
  }

  const COLORREF textColour = rec.CutMark == 1 ? Colors.dimmedText : Colors.text;
  for (int p = 0; p < static_cast<int>(m_.Cols.ColumnOrder.size()); ++p) {
    const int c = m_.Cols.ColumnOrder[p];
    const ListColumnRecord& col = m_.Cols.Columns[c];
    if (!col.Visible) continue;
    RECT cell = Layout.CellRect(m_.Cols, c, row);
    m_.Cols.Columns[c].CellRect = cell;
    if (cell.right <= 0) continue;
    if (cell.left >= Layout.width) break;
    if (c == nameCol) {
      if ((Layout.styleFlags & kStyleIcons) && SmallIcons) {
        const int y = cell.top + (Layout.rowHeight - Layout.iconWidth) / 2;
        if (rec.IconIndex >= 0)
          ::ImageList_Draw(SmallIcons, rec.IconIndex, dc, cell.left + 2, y, ILD_TRANSPARENT);
        cell.left += 2 + Layout.iconWidth + Layout.iconGap;
      }
      if (selected && !fullRow) {
        RECT sel = cell;
        ::FillRect(dc, &sel, selBrush);
      }
    }
    pPtTx(dc, Cache.Get(Format, c, item), cell, col.RightAligned, textColour);
  }
  if (pos == host_.FocusPos() && host_.HasFocus()) {
    RECT focus = rowRect;
    if (!fullRow && nameCol >= 0) focus = Layout.CellRect(m_.Cols, nameCol, row);
    ::DrawFocusRect(dc, &focus);
  }
}

void ListPainter::pPtTx(HDC dc, const std::wstring& text, RECT cell, bool rightAligned, COLORREF colour) {
  if (text.empty()) return;
  cell.left += Layout.cellMargin;
  cell.right -= Layout.cellMargin;
  if (cell.right <= cell.left) return;
  ::SetTextColor(dc, colour);
  const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                      (rightAligned ? DT_RIGHT : DT_LEFT);
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &cell, format);
}

void ListPainter::InvalidateList(bool refresh) {
  const HWND surface = host_.Surface();
  if (!surface) return;
  if (refresh) {
    WindowDC target(surface);
    const RECT all{0, 0, Layout.width, Layout.height};
    buffer_.Present(target, all);
    ::ValidateRect(surface, nullptr);
  } else {
    ::InvalidateRect(surface, nullptr, FALSE);
  }
}

}  // namespace nv
