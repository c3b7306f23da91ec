#include "panes/list/paint/ListPainter.h"
#include "app/ErrorReport.h"
#include "panes/list/paint/CaptionPainter.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include "util/arrays/NaturalKey.h"
#include "util/paths/PathText.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace nv {

namespace {
std::wstring TruncateStartToWidth(HDC dc, std::wstring t, int width, const std::wstring& ellipsis);

// "RRGGBB" as a colour; CLR_INVALID for anything else.
COLORREF RgbText(std::wstring_view t) {
  while (!t.empty() && t.front() == L' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == L' ') t.remove_suffix(1);
  if (t.size() != 6) return CLR_INVALID;
  unsigned v = 0;
  for (wchar_t c : t) {
    const int d = c >= L'0' && c <= L'9' ? c - L'0' : c >= L'a' && c <= L'f' ? c - L'a' + 10
                : c >= L'A' && c <= L'F' ? c - L'A' + 10 : -1;
    if (d < 0) return CLR_INVALID;
    v = v * 16 + d;
  }
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

std::uint64_t NowFileTime() {
  FILETIME ft{};
  ::GetSystemTimeAsFileTime(&ft);
  return (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}
}  // namespace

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

void ListPainter::pList(std::uint32_t flags, int rowFirst, int timeBudget) {
  // Painting goes on after a failure: it is reported, never passed up.
  try {
    PaintList(flags, rowFirst, timeBudget);
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"pList@", 1, L", Flags=" + std::to_wstring(flags) + L", RowFirst=" + std::to_wstring(rowFirst));
  }
}

void ListPainter::PaintList(std::uint32_t flags, int rowFirst, int /*timeBudget*/) {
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
    // A new surface holds no rows yet.
    if (Layout.width != buffer_.width() || Layout.height != buffer_.height()) paintedTop_ = INT_MIN;
    WindowDC screen(surface);
    if (!buffer_.Ensure(screen, Layout.width, Layout.height)) {
      ReportError(L"pList@", 1, L", width=" + std::to_wstring(Layout.width));
      return;
    }
  }
  HDC dc = buffer_.dc();
  SelectGuard font(dc, Font ? static_cast<HGDIOBJ>(Font) : ::GetStockObject(DEFAULT_GUI_FONT));

  if (m_.Sort.SortColumn != paintedSort_ || m_.Sort.SortColumn2 != paintedSort2_ ||
      m_.Store.Count != lastCount_) {
    bandPos_ = -1;  // the order changed: group bands are found again
    paintedSort_ = m_.Sort.SortColumn;
    paintedSort2_ = m_.Sort.SortColumn2;
  }
  if (flags & kPaintRelayout) {
    bandPos_ = -1;
    paintedTop_ = INT_MIN;  // everything again
    if (Shown) {
      const RECT band{0, Layout.infoStripHeight, Layout.width, Layout.infoStripHeight + Layout.headerHeight};
      ::FillRect(dc, &band, Colors.buttonFaceBrush.get());
      host_.PaintColumnHeaders(dc, band, flags);
    }
  }
  // Row numbers: the column grows with the digits of the count.
  if (Layout.styleFlags & kStyleRowNumbers) {
    const int digits = std::max<int>(RowNumberMinDigits, static_cast<int>(std::to_wstring(m_.Store.Count).size()));
    if (digits != rowNumberDigits_ || Layout.rowNumberWidth == 0) {
      rowNumberDigits_ = digits;
      SIZE size{};
      const std::wstring nines(digits, L'9');
      ::GetTextExtentPoint32W(dc, nines.c_str(), digits, &size);
      Layout.rowNumberWidth = size.cx + 8;
      paintedTop_ = INT_MIN;
    }
  } else if (Layout.rowNumberWidth != 0) {
    Layout.rowNumberWidth = 0;
    paintedTop_ = INT_MIN;
  }
  UpdateHighlightedColumn();
  Layout.rowsPerPage = std::max(1, Layout.GetRowsPerPage());

  rowsPainted_ = 0;
  int rowLast = Layout.GetPageLineCount();
  bool blitted = false;
  if (!(flags & kPaintFromTop) && rowFirst == 0) blitted = ScrollRowsByBlit(rowFirst, rowLast);
  if (!blitted && paintedTop_ != Layout.topPos) rowFirst = 0;
  if (flags & kPaintFromTop) rowFirst = 0;
  if (Shown && m_.Store.Count <= 0) {
    const RECT area{0, Layout.RowsTop() - Layout.headerGap, Layout.width, Layout.height};
    ::FillRect(dc, &area, Colors.backBrush.get());
    host_.PaintInfoBox(dc, area, (flags & 0x1000) == 0);
    paintedTop_ = INT_MIN;
  } else if (Shown && !(flags & kPaintNoRows)) {
    PaintRows(rowFirst, rowLast, rowFirst == 0);
    paintedTop_ = Layout.topPos;
    paintedHScroll_ = Layout.hScroll;
  }

  if (Shown) PaintScrollCorner();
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
  if (Format.dates.AgeMode || Format.dates.RelativeDayNames) Format.dates.ReferenceTime = NowFileTime();
  folderText_ = folderFill_ = CLR_INVALID;
  if (Layout.styleFlags & kStyleFolderRowColors) {
    const std::wstring& colours = settings::FolderRowColors;
    if (const std::size_t comma = colours.find(L','); comma != colours.npos) {
      folderText_ = RgbText(std::wstring_view(colours).substr(0, comma));
      folderFill_ = RgbText(std::wstring_view(colours).substr(comma + 1));
    } else {
      folderFill_ = RgbText(colours);
    }
  }
  if (fillGap) {
    const RECT gap{0, Layout.infoStripHeight + Layout.headerHeight, Layout.width, Layout.RowsTop()};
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
  if (settings::VerticalGridLines == 1) {
    const int first = Layout.RowRect(rowFirst < 0 ? 0 : rowFirst).top;
    const int last = std::min<int>(Layout.height, Layout.RowRect(rowLast).bottom);
    for (int c : m_.Cols.ColumnOrder) {
      if (!m_.Cols.Columns[c].Visible) continue;
      const RECT cell = Layout.CellRect(m_.Cols, c, 0);
      if (cell.right <= 0 || cell.left >= Layout.width || cell.right == Layout.width) continue;
      const RECT line{cell.right - 1, first, cell.right, last};
      ::FillRect(dc, &line, Colors.shadingBrush.get());
    }
  }
}

// Band flag of modes 6 and 7: flips where the sort column's value changes.
// Walks on from the last position asked, so a page costs a few steps.
bool ListPainter::GroupBand(int pos) {
  const int sortCol = HighlightedColumn >= 0 ? HighlightedColumn
                      : (m_.Sort.SortColumn >= 0 ? SortCodeColumn(m_.Sort.SortColumn) : -1);
  if (!m_.Cols.IsValidColumn(sortCol)) return false;
  auto key = [&](int p) { return FoldTextKey(Cache.Get(Format, sortCol, m_.Store.ItemAt(p))); };
  if (bandPos_ < 0 || bandPos_ > pos) {
    bandPos_ = 0;
    bandFlag_ = false;
  }
  for (; bandPos_ < pos; ++bandPos_)
    if (key(bandPos_ + 1) != key(bandPos_)) bandFlag_ = !bandFlag_;
  return bandFlag_;
}

// Modes 8 and 9: rows whose sort value equals a neighbour's are shaded as
// one run, with a line under the run's last row.
void ListPainter::PaintRunShading(HDC dc, const RECT& rowRect, int pos) {
  const int sortCol = m_.Sort.SortColumn >= 0 ? SortCodeColumn(m_.Sort.SortColumn) : -1;
  if (!m_.Cols.IsValidColumn(sortCol)) return;
  auto key = [&](int p) { return FoldTextKey(Cache.Get(Format, sortCol, m_.Store.ItemAt(p))); };
  const std::wstring current = key(pos);
  const bool samePrev = pos > 0 && key(pos - 1) == current;
  const bool isLast = pos >= m_.Store.Count - 1;
  const bool sameNext = !isLast && key(pos + 1) == current;
  if (!samePrev && !sameNext) return;
  const bool first = !samePrev;
  const bool last = isLast || !sameNext;
  ::FillRect(dc, &rowRect, Colors.shadingBrush.get());
  if (last && !first) {
    const RECT line{rowRect.left, rowRect.bottom - 1, rowRect.right - 1, rowRect.bottom};
    ::FillRect(dc, &line, Colors.backBrush.get());
  }
  if (settings::VerticalGridLines != 1 && m_.Cols.Columns[sortCol].Visible) {
    const RECT cell = Layout.CellRect(m_.Cols, sortCol, 0);
    const RECT left{cell.left, rowRect.top, cell.left + 1, rowRect.bottom - 1};
    const RECT right{cell.right - 1, rowRect.top, cell.right, rowRect.bottom - 1};
    ::FillRect(dc, &left, Colors.backBrush.get());
    ::FillRect(dc, &right, Colors.backBrush.get());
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
  if (rec.IsFolder() && folderFill_ != CLR_INVALID) {
    // Half-transparent fill over the background.
    UniqueBrush fill(::CreateSolidBrush(ShadeColor(folderFill_, Colors.back, 128)));
    ::FillRect(dc, &rowRect, fill.get());
  }
  if (Layout.styleFlags & kStyleRowShading) {
    if (ShadingMode == 0) {
      const RECT line{rowRect.left, rowRect.bottom - 1, rowRect.right, rowRect.bottom};
      ::FillRect(dc, &line, Colors.shadingBrush.get());
    } else if ((ShadingMode <= 5 && (pos / ShadingMode) % 2 == 1) ||
               ((ShadingMode == 6 || ShadingMode == 7) && GroupBand(pos))) {
      ::FillRect(dc, &rowRect, Colors.shadingBrush.get());
    } else if (ShadingMode == 8 || ShadingMode == 9) {
      PaintRunShading(dc, rowRect, pos);
    }
  }
  if ((Layout.styleFlags & kStyleFocusedRowBack) && pos == host_.FocusPos()) {
    RECT focusRow = rowRect;
    focusRow.left += 2;
    ::FillRect(dc, &focusRow, Colors.focusedRowBrush.get());
  }
  if (!fullRow && (Layout.styleFlags & kStyleSelectedRowMarker) && selected) {
    RECT marker = rowRect;
    if (settings::UnderlineSelectedRow == 1) marker.top = marker.bottom - 1;
    else marker.bottom -= 1;
    ::FillRect(dc, &marker, Colors.selectedMarkerBrush.get());
  }
  if (pos == host_.HoverPos() && !(selected && fullRow)) {
    // The hovered row: a light box over the whole row.
    UniqueBrush fill(::CreateSolidBrush(ShadeColor(Colors.selectionFocus, Colors.back, 200)));
    UniqueBrush frame(::CreateSolidBrush(ShadeColor(Colors.selectionFocus, Colors.back, 100)));
    RECT box = rowRect;
    box.left += 2;
    ::FillRect(dc, &box, fill.get());
    ::FrameRect(dc, &box, frame.get());
  }
  if (selected && fullRow) ::FillRect(dc, &rowRect, selBrush);

  if (Layout.rowNumberWidth > 0) {
    const RECT num{0, rowRect.top, Layout.rowNumberWidth, rowRect.bottom};
    {
      RECT numText = num;
      numText.right -= 2;
      ::SetTextColor(dc, Colors.dimmedText);
      const std::wstring n = std::to_wstring(pos + 1);
      ::DrawTextW(dc, n.c_str(), static_cast<int>(n.size()), &numText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
  }

  COLORREF textColour =
      rec.CutMark == 1 || settings::LighterTextInDetails == 1 ? Colors.dimmedText : Colors.text;
  if (rec.IsFolder() && folderText_ != CLR_INVALID) textColour = folderText_;
  for (int p = 0; p < static_cast<int>(m_.Cols.ColumnOrder.size()); ++p) {
    const int c = m_.Cols.ColumnOrder[p];
    const ListColumnRecord& col = m_.Cols.Columns[c];
    if (!col.Visible) continue;
    RECT cell = Layout.CellRect(m_.Cols, c, row);
    m_.Cols.Columns[c].CellRect = cell;
    if (cell.right <= 0) continue;
    if (cell.left >= Layout.width) break;
    if (c == nameCol) {
      if (CheckBoxes) {
        const int width = CheckBoxSize + 4;
        RECT box{cell.left + 2, cell.top + (Layout.rowHeight - CheckBoxSize) / 2, 0, 0};
        box.right = box.left + CheckBoxSize;
        box.bottom = box.top + CheckBoxSize;
        PaintCheckBox(dc, box, selected);
        cell.left += width;
      }
      if ((Layout.styleFlags & kStyleIcons) && SmallIcons) {
        const int y = cell.top + (Layout.rowHeight - Layout.iconWidth) / 2;
        if (rec.IconIndex >= 0)
          ::ImageList_Draw(SmallIcons, rec.IconIndex, dc, cell.left + 2, y, ILD_TRANSPARENT);
        cell.left += 2 + Layout.iconWidth + Layout.iconGap;
      }
      CaptionState cs;
      cs.selected = selected;
      cs.dropTarget = rec.DropTargetMark != 0;
      cs.focused = pos == host_.FocusPos();
      cs.listHasFocus = hasFocus;
      cs.fullRowDetails = fullRow;
      cs.cutMark = rec.CutMark;
      cs.selectionStyle = SelectionStyle;
      cs.focusRect = settings::FocusRect;
      cs.focusedInMultiSelection = cs.focused && SelCount > 1 && settings::ListHighlightFocusedSelection == 1;
      PaintCaption(dc, Colors, cell, Cache.Get(Format, c, item), cs, Layout.cellMargin, Layout.cellMargin);
      continue;
    }
    if (col.ValueKind == kValYesNo) {
      // Yes/no cells show a check box, centred when the column is narrow.
      const int w = cell.right - cell.left;
      RECT box{col.RightAligned ? std::max<int>(cell.left, cell.right - CheckBoxSize)
                                : cell.left + (w < CheckBoxSize + 8 ? (w - CheckBoxSize) / 2 : 4),
               cell.top + (Layout.rowHeight - CheckBoxSize) / 2, 0, 0};
      box.right = box.left + CheckBoxSize;
      box.bottom = box.top + CheckBoxSize;
      PaintCheckBox(dc, box, !m_.Store.RawCell(c, item).empty());
      continue;
    }
    pPtTx(dc, c, Cache.Get(Format, c, item), cell, textColour);
  }
  if (fullRow && pos == host_.FocusPos() && hasFocus && settings::FocusRect != 2) ::DrawFocusRect(dc, &rowRect);
}

namespace {
std::wstring TruncateStartToWidth(HDC dc, std::wstring t, int width, const std::wstring& ellipsis) {
  auto measure = [dc](const std::wstring& text) {
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  };
  int m = measure(t);
  if (m <= width) return t;
  do {
    const double cut = t.size() * (1.0 - static_cast<double>(width) / m) * 0.9;
    const std::size_t k = std::max<std::size_t>(2, static_cast<std::size_t>(std::nearbyint(cut)));
    t = k - 1 < t.size() ? t.substr(k - 1) : std::wstring();
    m = measure(ellipsis + t);
  } while (m > width && !t.empty());
  return ellipsis + t;
}
}  // namespace

void ListPainter::pPtTx(HDC dc, int column, std::wstring t, RECT cell, COLORREF colour) {
  const ListColumnRecord& col = m_.Cols.Columns[column];
  cell.left += Layout.cellMargin;
  cell.right -= Layout.cellMargin;
  const int width = cell.right - cell.left;
  UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
  if (col.RightAligned) {
    flags |= DT_RIGHT;
  } else if (col.ColumnId == kColPath) {
    t = FixTrailingBackslash(t, false);
    if (settings::TruncatePathsBeginning == 1) t = TruncateStartToWidth(dc, std::move(t), width, L"...");
    else flags = (flags & ~DT_END_ELLIPSIS) | DT_PATH_ELLIPSIS;
  }
  if (t.empty() || width <= 0) return;
  if (col.ValueKind != kValBytes || col.ColumnId == kColComment) {
    if (settings::ListCellsFirstLinesOnly == 1) {
      const wchar_t* separator = col.ColumnClass == kClassCustom || col.ColumnClass == kClassProperty ? L"\r\n" : L"\x00B6";
      if (const std::size_t cut = t.find(separator); cut != t.npos) t.resize(cut);
    } else {
      for (std::size_t p = 0; (p = t.find(L"\r\n", p)) != t.npos;) t.replace(p, 2, L"\x00B6");
    }
    if (t.find(L'\t') != t.npos) flags |= DT_EXPANDTABS;
  }
  if (col.ColumnClass >= kClassExtraTag && t.size() > 512) t = t.substr(0, 512) + L"...";
  if (width < 18) flags &= ~static_cast<UINT>(DT_RIGHT);
  cell.right += 1;
  ::SetTextColor(dc, colour);
  ::DrawTextW(dc, t.c_str(), static_cast<int>(t.size()), &cell, flags);
}

// Drawn by the system's button glyph (the themed and image-pool glyphs of
// the other subsystems take over once they exist).
void ListPainter::PaintCheckBox(HDC dc, const RECT& box, bool checked) {
  RECT r = box;
  ::DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | (checked ? DFCS_CHECKED : 0));
}

void ListPainter::PaintScrollCorner() {
  if (!Layout.hBarShown || !Layout.vBarShown || !buffer_.dc()) return;
  const RECT corner{Layout.width - Layout.barWidth, Layout.height - Layout.barHeight, Layout.width, Layout.height};
  ::FillRect(buffer_.dc(), &corner, Colors.buttonFaceBrush.get());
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
