#include "panes/list/paint/ListPainter.h"
#include "util/shell/MessagePump.h"
#include "app/ErrorReport.h"
#include "controls/dialogs/CaptionText.h"
#include "controls/ux/CUx.h"
#include "panes/list/columns/TileInfo.h"
#include "panes/list/paint/AvailabilityMark.h"
#include "panes/list/paint/CapacityBar.h"
#include "toolbar/imgpool/CImgPool.h"
#include "util/locations/Primitives.h"
#include "util/paths/LocationTables.h"
#include "settings/SectionVars.h"
#include "panes/list/paint/AgeDot.h"
#include "panes/list/paint/CaptionPainter.h"
#include "panes/list/paint/FilterMarks.h"
#include "panes/list/paint/FitText.h"
#include "panes/list/paint/ItemGeometry.h"
#include "panes/list/paint/SizeGraphics.h"
#include "controls/ux/Colors.h"
#include "panes/list/thumbs/ThumbCache.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include "util/arrays/NaturalKey.h"
#include "util/look/DarkLook.h"
#include "util/paths/PathText.h"
#include <vssym32.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace nv {

namespace {

bool DarkMode() { return Look().darkmode && Look().darkmode() == 1; }

bool IsGridView(int view) { return view == kViewSmallIcons || view == kViewThumbs1 || view >= kViewLargeIcons; }
bool IsDetailsView(int view) { return view == kViewDetails || view == kViewDetailsThumbs; }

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

// The leading number of a cell text (blanks dropped), 0 when there is none.
double LeadingCellNumber(std::wstring_view t) {
  std::wstring s;
  for (wchar_t c : t)
    if (c != L' ' && c != L'\t' && c != L'\r' && c != L'\n' && c != 0x3000) s += c;
  wchar_t* end = nullptr;
  const double v = std::wcstod(s.c_str(), &end);
  return end == s.c_str() ? 0 : v;
}

std::uint64_t NowFileTime() {
  FILETIME ft{};
  ::GetSystemTimeAsFileTime(&ft);
  return (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}
}  // namespace

ListPainter::ListPainter(ListModel& model, PaintHost& host) : m_(model), host_(host) {
  Format.model = &model;
  ThumbCacheFolder = Places().thumbsPath;
  CreateAllThumbnails = thumbs::CreateAllAtOnce == 1;
  FolderThumbs = thumbs::FolderThumbs == 1;
  ShowIconOverThumbs = thumbs::ShowIcon == 1;
  DrawPoolImage = [](const std::wstring& key, HDC dc, int x, int y, int sizeMode) {
    if (CImgPool* pool = ImgPool()) pool->DrawImage(key, dc, x, y, sizeMode, 1.0, 0, false);
  };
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

void ListPainter::UpdateGrid(std::uint32_t flags) {
  if (!IsGridView(Layout.view) || (flags & kPaintKeepGrid) || Layout.itemWidth <= 0) return;
  const int free = Layout.width - Layout.barWidth;
  Layout.itemsPerRow = Layout.view == kViewSmallIcons
                           ? std::max(1, free / (Layout.itemWidth + Layout.firstGap + Layout.secondGap))
                           : std::max(1, (free - Layout.gridLeftInset) / Layout.itemWidth);
}

void ListPainter::PaintList(std::uint32_t flags, int rowFirst, int timeBudget) {
  // While painting is held only a relayout runs: header and metrics, rows
  // only when asked for; no completion, no window update, no status.
  const HWND surface = host_.Surface();
  if (NoPaint && !((flags & kPaintRelayout) && surface && ::IsWindowVisible(surface))) {
    PaintPending = true;
    return;
  }
  if (NoPaint && (flags & 0x22) != 0x22) flags |= kPaintNoRows;  // rows only when the columns changed
  if (host_.InfoBoxMode()) {
    HDC dc = buffer_.dc();
    if (dc && Shown) {
      const RECT area{0, Layout.RowsTop() - Layout.headerGap, Layout.width, Layout.height};
      host_.PaintInfoBox(dc, area, false);
      InvalidateList(false);
    }
    return;
  }
  if (ColumnResizeRunning) {
    // Let the drag's own messages run first; a paint they ask for returns.
    if (resizeGuard_) return;
    resizeGuard_ = true;
    struct Clear {
      bool& b;
      ~Clear() { b = false; }
    } clear{resizeGuard_};
    ::Sleep(1);
    DispatchPending();
    PaintBody(flags, rowFirst, timeBudget);
    return;
  }
  PaintBody(flags, rowFirst, timeBudget);
}

void ListPainter::PaintBody(std::uint32_t flags, int rowFirst, int timeBudget) {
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
  const int count = m_.Store.Count;

  if (m_.Sort.SortColumn != paintedSort_ || m_.Sort.SortColumn2 != paintedSort2_ || count != lastCount_) {
    bandPos_ = -1;  // the order changed: group bands are found again
    paintedSort_ = m_.Sort.SortColumn;
    paintedSort2_ = m_.Sort.SortColumn2;
  }
  if (flags & kPaintRelayout) {
    bandPos_ = -1;
    paintedTop_ = INT_MIN;  // everything again
    if (Shown) {
      const RECT band{0, Layout.infoStripHeight, Layout.width, Layout.infoStripHeight + Layout.headerHeight};
      if (band.bottom > band.top) {
        UniqueBrush headerBrush(::CreateSolidBrush(Colors.headerBack));
        ::FillRect(dc, &band, headerBrush.get());
      }
      host_.PaintColumnHeaders(dc, band, flags);
    }
    if (flags & kPaintHeaderOnly) {
      InvalidateList((flags & kPaintRefresh) != 0);
      return;
    }
  }
  // Row numbers: the column grows with the digits of the count.
  if ((Layout.styleFlags & kStyleRowNumbers) && IsDetailsView(Layout.view)) {
    const int digits = std::max<int>(RowNumberMinDigits, static_cast<int>(std::to_wstring(count).size()));
    if (digits != rowNumberDigits_ || Layout.rowNumberWidth == 0) {
      rowNumberDigits_ = digits;
      const std::wstring nines(digits, L'9');
      Layout.rowNumberWidth = MeasureTextWidth(dc, nines) + 8;
      paintedTop_ = INT_MIN;
    }
  } else if (Layout.rowNumberWidth != 0) {
    Layout.rowNumberWidth = 0;
    paintedTop_ = INT_MIN;
  }
  if (IsDetailsView(Layout.view)) UpdateHighlightedColumn();
  else HighlightedColumn = -1;
  const int oldPerRow = Layout.itemsPerRow;
  UpdateGrid(flags);
  if (Layout.itemsPerRow != oldPerRow) paintedTop_ = INT_MIN;

  rowsPainted_ = 0;
  missingThumbs_ = 0;
  if (ShowsThumbnails(Layout.view, Layout.thumbsOnTiles)) SyncThumbnailSize();
  bool scrolled = false, thumbsScheduled = false;
  int rowLast = 0;
  if (count > 0) {
    if (Layout.view == kViewList) {
      Layout.rowsPerPage = std::max(1, Layout.GetRowsPerPage());
      rowLast = Layout.GetColumnsPerPage();
      paintedTop_ = INT_MIN;  // List view scrolls sideways: whole pages
      rowFirst = 0;
    } else {
      Layout.rowsPerPage = std::max(1, Layout.GetRowsPerPage());
      rowLast = Layout.GetPageLineCount();
      if (!(flags & kPaintFromTop) && rowFirst == 0 && !ShowsThumbnails(Layout.view, Layout.thumbsOnTiles))
        scrolled = ScrollRowsByBlit(rowFirst, rowLast);
      if (!scrolled && paintedTop_ != Layout.topPos) rowFirst = 0;
    }
    if (flags & kPaintFromTop) rowFirst = 0;
    if (Shown && !(flags & kPaintNoRows)) {
      PaintRows(rowFirst, rowLast, true);
      paintedTop_ = Layout.topPos;
      paintedHScroll_ = Layout.hScroll;
    }
    if (missingThumbs_ > 0 && !CreatingThumbs && !StopThumbs) {
      if (ThumbsDeferred) {
        ThumbsPending = true;
      } else {
        ThumbsPending = false;
        if (host_.ImmediateThumbnails()) {
          if (host_.MakeThumbnailsNow(rowFirst, rowLast)) host_.MakeThumbnailsNow(rowFirst, rowLast);
          InvalidateList(false);
        } else {
          const int delay = (flags & kPaintKeepGrid) ? 100 : 10;
          if (!host_.ScheduleThumbnails(delay)) ArmThumbTimer(delay);
          thumbsScheduled = true;
        }
      }
    }
  } else if (Shown) {
    Layout.rowsPerPage = std::max(1, Layout.GetRowsPerPage());
    const RECT area{0, Layout.RowsTop() - Layout.headerGap, Layout.width, Layout.height};
    ::FillRect(dc, &area, Colors.backBrush.get());
    host_.PaintInfoBox(dc, area, (flags & kPaintNoEmptyMessage) == 0);
    paintedTop_ = INT_MIN;
  }
  if (Layout.itemsPerRow != oldPerRow && AnchorPos != 0 && IsGridView(Layout.view))
    host_.EnsureRowVisible(AnchorPos / std::max(1, Layout.itemsPerRow));
  if (!scrolled && !ScrollTracking)
    host_.UpdateScrollBars((flags & kPaintKeepBarVisibility) != 0, (flags & (kPaintRelayout | kPaintHScrolled)) == 0);

  if (Shown) {
    PaintScrollCorner();
    if (NoPaint) {
      PaintPending = true;
      return;
    }
    if (flags & kPaintInvalidateOnly) {
      InvalidateList(false);
    } else if (ScrollTracking) {
    } else if (count == 0) {
      InvalidateList(false);
    } else if (!ItemDataReady || continuationPending_) {
      InvalidateList(true);
    } else {
      lastPassFlags_ = flags;
      TimeBudget = timeBudget;
      const bool interrupted = CompleteVisibleItems(0, Layout.GetPageLineCount(), ThrottleNextPass, flags);
      // An interrupted pass has invalidated the window itself.
      if (!interrupted ? !(thumbsScheduled && !(flags & kPaintKeepGrid) && !ThumbsQuality)
                       : !(flags & kPaintKeepGrid))
        InvalidateList((flags & kPaintRefresh) != 0);
      ThrottleNextPass = false;
    }
  }
  if ((count != lastCount_ || StatusForced) && !NoPaint) {
    if (!(flags & kPaintNoCountEvent)) host_.ListCountChanged(count);
    if (!(flags & kPaintNoStatus)) {
      const bool quick = QuickStatusWanted || (Layout.styleFlags & kStyleQuickStatus) || count > 6000 ||
                         (flags & kPaintQuickStatus);
      host_.UpdateStatusText(quick);
      lastCount_ = count;
    }
    StatusForced = false;
  }
}

bool ListPainter::CompleteVisibleItems(int rowFrom, int rowTo, bool throttled, std::uint32_t flags) {
  if (passGuard_) return false;
  passGuard_ = true;
  struct Clear {
    bool& b;
    ~Clear() { b = false; }  // also when an item access fails
  } clear{passGuard_};
  const bool listView = Layout.view == kViewList;
  const int perRow = listView ? std::max(1, Layout.GetRowsPerPage())
                              : IsGridView(Layout.view) ? std::max(1, Layout.itemsPerRow) : 1;
  int pos = listView ? Layout.GetColumnStartPos(rowFrom) : (Layout.topPos + rowFrom) * perRow;
  if (throttled) passStart_ = Clock();
  const int count = m_.Store.Count;
  bool dirty = false;
  for (int row = rowFrom; row <= rowTo; ++row) {
    for (int column = 0; column < perRow; ++column, ++pos) {
      if (pos > count - 1) {
        if (dirty) PaintRows(row, -1, false);
        return false;
      }
      const ListItemRecord& rec = m_.Store.Items[m_.Store.ItemAt(pos)];
      // Decided per item: items that have their data are neither offered
      // nor repainted.
      const bool needs = rec.IconIndex == -1 || (!(rec.LoadState & kLoadLinkOverlay) && AvailabilityStatesOn) ||
                         (!(rec.LoadState & kLoadShellOverlay) && ShowIconOverlays);
      if (!needs) continue;
      bool withinBudget = false;
      if (throttled) {
        DWORD now = Clock();
        if (passStart_ > now) passStart_ = now;  // the tick counter wrapped
        if (now - passStart_ < static_cast<DWORD>(std::max(0, TimeBudget))) {
          if (host_.CompleteItemData(pos)) dirty = true;
          withinBudget = true;
        }
      }
      if (!withinBudget) {
        resumeFrom_ = rowFrom;
        resumeTo_ = rowTo;
        resumeRow_ = row;
        resumePos_ = pos;
        continuationPending_ = true;
        host_.StartCompletionTimer();
        InvalidateList((flags & kPaintKeepGrid) != 0);
        return true;
      }
    }
    if (dirty) PaintRows(row, -1, false);
    if (row == Layout.rowsPerPage) PaintScrollCorner();
    dirty = false;
  }
  return false;
}

void ListPainter::ContinueCompletion() {
  try {
    if (ScrollTracking) return;
    if (resumePos_ > m_.Store.Count - 1) {
      continuationPending_ = false;
      return;
    }
    HDC dc = buffer_.dc();
    if (!dc) return;
    SelectGuard font(dc, Font ? static_cast<HGDIOBJ>(Font) : ::GetStockObject(DEFAULT_GUI_FONT));
    const bool changed = host_.CompleteItemData(resumePos_);
    if (changed) PaintRows(resumeRow_, -1, false, resumePos_);
    if (CompleteVisibleItems(resumeFrom_, resumeTo_, !(lastPassFlags_ & kPaintKeepGrid), 0)) return;
    if (changed) {
      PaintRows(0, resumeTo_, false);
      PaintScrollCorner();
    }
    InvalidateList(true);
    continuationPending_ = false;
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"ContinueCompletion@", 1, L", Pos=" + std::to_wstring(resumePos_));
    continuationPending_ = false;
  }
}

void ListPainter::PaintRows(int rowFirst, int rowLast, bool fillGap, int onlyPos) {
  HDC dc = buffer_.dc();
  if (!dc || rowFirst < 0) return;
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
  rowLast = std::max(rowFirst, rowLast);
  if (fillGap && rowFirst == 0) {
    const RECT gap{0, Layout.infoStripHeight + Layout.headerHeight, Layout.width, Layout.RowsTop()};
    ::FillRect(dc, &gap, Colors.backBrush.get());
  }
  ::SetBkMode(dc, TRANSPARENT);
  switch (Layout.view) {
    case kViewDetails: case kViewDetailsThumbs: PaintDetailsRows(rowFirst, rowLast); break;
    case kViewList: PaintListViewColumns(rowFirst, rowLast, onlyPos); break;
    case kViewThumbs2: case kViewThumbs3: break;  // laid out and painted as Thumbnails #1
    default: PaintIconRows(rowFirst, rowLast, onlyPos); break;
  }
  ::SetTextColor(dc, Colors.text);
}

FilterMarkInputs ListPainter::MarkInputs(int nameRight, int itemX) const {
  FilterMarkInputs fm;
  fm.view = Layout.view;
  fm.rowHeight = Layout.view == kViewDetails || Layout.view == kViewList || Layout.view == kViewSmallIcons
                     ? Layout.rowHeight : Layout.textHeight + 2;
  fm.cellWidth = Layout.view == kViewDetails || Layout.view == kViewDetailsThumbs ? 0 : Layout.itemWidth;
  fm.cellPaddingX = Layout.itemMargin;
  fm.textPaddingLeft = Layout.cellMargin;
  fm.markSize = std::max(4, Layout.textHeight * 3 / 8);
  fm.markGap = fm.markSize + 8;
  fm.itemX = itemX;
  fm.nameRight = nameRight;
  fm.listBack = Colors.back;
  return fm;
}

void ListPainter::PaintDetailsRows(int rowFirst, int rowLast) {
  HDC dc = buffer_.dc();
  for (int row = rowFirst; row <= rowLast; ++row) {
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
    const int first = Layout.RowRect(rowFirst).top;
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
// one run, with a line under the run's last row. In a duplicate search's
// list (sorted by Dupes) the groups alternate two shades by group number.
ListPainter::RunPlace ListPainter::PaintRunShading(HDC dc, const RECT& rowRect, int pos, int sortCol, bool dupes) {
  RunPlace run;
  if (!m_.Cols.IsValidColumn(sortCol)) return run;
  auto key = [&](int p) { return FoldTextKey(Cache.Get(Format, sortCol, m_.Store.ItemAt(p))); };
  const std::wstring current = key(pos);
  const bool samePrev = pos > 0 && key(pos - 1) == current;
  const bool isLast = pos >= m_.Store.Count - 1;
  const bool sameNext = !isLast && key(pos + 1) == current;
  if (!samePrev && !sameNext) return run;
  run.inRun = true;
  run.first = !samePrev;
  run.last = isLast || !sameNext;
  if (dupes) {
    run.group = static_cast<int>(std::nearbyint(LeadingCellNumber(Cache.Get(Format, sortCol, m_.Store.ItemAt(pos)))));
    const COLORREF shade = run.group % 2 == 0 ? Colors.shading
                                               : static_cast<COLORREF>(AdjustLightness(static_cast<Color>(Colors.shading), 3));
    UniqueBrush fill(::CreateSolidBrush(shade));
    ::FillRect(dc, &rowRect, fill.get());
  } else {
    ::FillRect(dc, &rowRect, Colors.shadingBrush.get());
  }
  if (run.last && (dupes || !run.first)) {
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
  return run;
}

COLORREF DupeGroupColour(int criteria, int variant) {
  struct Entry { int bit, variant; COLORREF colour; };
  static constexpr Entry kColours[] = {
      {16, -1, RGB(0x94, 0xBA, 0xDF)}, {8, -1, RGB(0x6B, 0xB5, 0x24)}, {4, -1, RGB(0xAC, 0x66, 0x33)},
      {2, -1, RGB(0x93, 0x51, 0xAE)},  {1, 0, RGB(0x27, 0x6E, 0xCD)},  {1, 1, RGB(0xC7, 0x50, 0x50)},
      {1, 2, RGB(0x00, 0x9E, 0xEF)},
  };
  for (const Entry& e : kColours)
    if ((criteria & e.bit) && (e.variant < 0 || e.variant == variant)) return e.colour;
  return 0;
}

// The Dupes cell of a row in a run: the group's colour, its number on the
// run's first row, a line in the back colour under its last row.
void ListPainter::PaintDupesCell(HDC dc, int dupesCol, int item, int row, const RunPlace& run) {
  if (!run.inRun) return;
  RECT cell = Layout.CellRect(m_.Cols, dupesCol, row);
  cell.left -= 1;
  if (settings::VerticalGridLines == 1) cell.right -= 1;
  Color d = ThemeColor(static_cast<Color>(DupeGroupColour(DupeCriteria, DupeVariant)), ColorRole::Back);
  if (run.group % 2 == 1) d = AdjustLightness(d, 3);
  UniqueBrush fill(::CreateSolidBrush(ToRgb(d)));
  ::FillRect(dc, &cell, fill.get());
  if (run.first) {
    ::SetTextColor(dc, ToRgb(ThemeColor(RGB(0xFF, 0xFF, 0xFF), ColorRole::Text)));
    RECT text = cell;
    ::InflateRect(&text, -Layout.cellMargin, 0);
    const std::wstring n = Cache.Get(Format, dupesCol, item);
    ::DrawTextW(dc, n.c_str(), static_cast<int>(n.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    ::SetTextColor(dc, Colors.text);
  }
  if (run.last && !run.first) {
    const RECT line{cell.left, cell.bottom - 1, cell.right, cell.bottom};
    ::FillRect(dc, &line, Colors.backBrush.get());
  }
}

// The size dots or bars of the Size and Used Space columns, right of the
// cell text (which gives up the room).
void ListPainter::PaintSizeGraphic(HDC dc, const ListColumnRecord& col, const ListItemRecord& rec, int item,
                                   RECT& cell) {
  const int contentHeight = std::max(Layout.textHeight, Layout.iconWidth);
  const int rowAir = std::max(0, Layout.rowHeight - contentHeight);
  const int width = GetSizeGraphicWidth(col.BarMode, contentHeight, rowAir, TouchMode);
  if (width <= 0) return;
  const int right = cell.right;
  cell.right -= width;
  SizeGraphicInputs in;
  in.contentHeight = contentHeight;
  in.rowAir = rowAir;
  in.folder = rec.IsFolder();
  if (m_.ListType == kListDrives) {
    const int used = m_.Cols.ColIndexById(kColUsedSpace);
    const std::wstring t = used >= 0 ? m_.Store.RawCell(used, item) : std::wstring();
    in.size = t.empty() ? -1 : LeadingCellNumber(t);
  } else if (rec.IsFolder() && rec.ItemSize == 0 && m_.Store.RawCell(kColSize, item).empty()) {
    in.size = -1;  // a folder without a computed size
  } else {
    in.size = static_cast<double>(rec.ItemSize);
  }
  in.selectedFullRow = rec.Selected && (Layout.styleFlags & kStyleFullRowSelect);
  in.hasFocus = host_.HasFocus();
  in.selectionStyle = SelectionStyle;
  in.selectionColour = Colors.selectionFocus;
  in.dark = DarkMode();
  in.touch = TouchMode;
  const int y = cell.top + (Layout.rowHeight - (contentHeight + rowAir)) / 2;
  if (col.BarMode == kSizeDots) {
    DrawSmoothShapes(dc, PlanSizeDots(in, cell.right + 8, y));
  } else if ((m_.ListType == kListDrives && (rec.ItemKind & kItemDrive)) || m_.ListType == kListDrivesPD) {
    // Drives: how full they are instead of size bars, in the bars' band.
    const std::vector<SmoothShape> bars = PlanSizeBars(in, cell.right + 8, y);
    if (bars.empty()) return;  // no used space known, or beyond the scale
    const RECT band{cell.right + 8, bars.front().y, right, bars.front().y + bars.front().h};
    const int fullCol = m_.Cols.ColIndexById(kColFullPercent);
    const double f = fullCol >= 0 ? GetFullFraction(m_.Store.RawCell(fullCol, item), DecimalSeparator()) : 0;
    DrawSmoothShapes(dc, PlanCapacityBar(band, f, rec.Selected != 0, SelectionStyle == 2, Layout.textHeight, Colors));
  } else {
    std::vector<SmoothShape> bars = PlanSizeBars(in, cell.right + 8, y);
    bars.erase(std::remove_if(bars.begin(), bars.end(), [&](const SmoothShape& b) { return b.x >= right; }),
               bars.end());
    DrawSmoothShapes(dc, bars);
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
  const int modifiedCol = m_.Cols.ColIndexById(kColModified);
  const int iconRow = std::max(Layout.textHeight, Layout.iconWidth);
  const int ageWidth = GetAgeGraphicWidth(AgeGraphics, iconRow, std::max(0, Layout.rowHeight - iconRow));

  if (HighlightedColumn >= 0) {
    const RECT tint = Layout.CellRect(m_.Cols, HighlightedColumn, row);
    ::FillRect(dc, &tint, Colors.sortTintBrush.get());
  }
  ItemColors cur;
  cur.text = cur.text2 = Colors.text;
  if (GetItemColors) GetItemColors(item, cur);
  if (cur.text == CLR_INVALID) cur.text = Colors.text;
  if (cur.text2 == CLR_INVALID) cur.text2 = cur.text;
  if (rec.IsFolder() && folderText_ != CLR_INVALID && cur.back == CLR_INVALID) cur.text = folderText_;
  if (rec.IsFolder() && folderFill_ != CLR_INVALID) {
    // Half-transparent fill over the background.
    UniqueBrush fill(::CreateSolidBrush(ShadeColor(folderFill_, Colors.back, 128)));
    ::FillRect(dc, &rowRect, fill.get());
  }
  // A duplicate search's list sorted by its Dupes column shades its groups.
  const int dupesCol = m_.Cols.ColIndexById(kColDupes);
  const int sortCol = m_.Sort.SortColumn >= 0 ? SortCodeColumn(m_.Sort.SortColumn) : -1;
  const bool dupesMode = dupesCol >= 0 && m_.Cols.Columns[dupesCol].Visible && sortCol == dupesCol;
  RunPlace run;
  if ((Layout.styleFlags & kStyleRowShading) && !dupesMode) {
    if (ShadingMode == 0) {
      const RECT line{rowRect.left, rowRect.bottom - 1, rowRect.right, rowRect.bottom};
      ::FillRect(dc, &line, Colors.shadingBrush.get());
    } else if ((ShadingMode <= 5 && (pos / ShadingMode) % 2 == 1) ||
               ((ShadingMode == 6 || ShadingMode == 7) && GroupBand(pos))) {
      ::FillRect(dc, &rowRect, Colors.shadingBrush.get());
    } else if (ShadingMode == 8 || ShadingMode == 9) {
      run = PaintRunShading(dc, rowRect, pos, sortCol, false);
    }
  } else if (dupesMode) {
    run = PaintRunShading(dc, rowRect, pos, dupesCol, true);
  }
  const bool nameOnly = settings::ColorFilterOptions[2] == 1;  // ColorFilterNameOnly
  // keepOthers: the other cells keep the list's colours (the filter colours
  // the name only); useText2: they take the filter's second text colour.
  bool keepOthers = false, useText2 = false;
  const bool rowLabel = cur.labelText != CLR_INVALID && (cur.labelMode & 8);
  if (rowLabel) {
    cur.text = cur.labelText;
  } else if (ColorFiltering) {
    keepOthers = nameOnly || (cur.back != CLR_INVALID && !(cur.filterStyle & (2 | 8)));
    useText2 = cur.text2 != Colors.text && !nameOnly;
  }
  if (cur.labelBack != CLR_INVALID && (cur.labelMode & 8)) {
    const RECT box{rowRect.left + 2, rowRect.top, rowRect.right - 2, rowRect.bottom};
    UniqueBrush fill(::CreateSolidBrush(cur.labelBack));
    ::FillRect(dc, &box, fill.get());
  } else if ((Layout.styleFlags & kStyleFocusedRowBack) && pos == host_.FocusPos()) {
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
  if (selected && fullRow) {
    const bool multi = pos == host_.FocusPos() && SelCount > 1 && settings::ListHighlightFocusedSelection == 1;
    if (!(SelectionStyle == 0 && Ux().DrawListViewItemBack(dc, rowRect, !hasFocus ? 5 : multi ? 6 : 3)))
      ::FillRect(dc, &rowRect, selBrush);
  }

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

  const COLORREF plain = settings::LighterTextInDetails == 1 ? Colors.dimmedText : Colors.text;
  COLORREF textColour;
  if (cur.text == Colors.text || keepOthers) textColour = useText2 ? cur.text2 : plain;
  else if (cur.labelMode & 8) textColour = cur.text;
  else if (nameOnly || (cur.back != CLR_INVALID && !(cur.filterStyle & (2 | 8)))) textColour = plain;
  else textColour = cur.text;
  if (rec.CutMark == 1) textColour = Colors.dimmedText;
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
      if (ageWidth > 0 && settings::AgeGraphicsAtDate != 1 && m_.Cols.IsValidColumn(modifiedCol) &&
          m_.Cols.Columns[modifiedCol].Visible) {
        // The age of the modified date, beside the name.
        PaintAgeDot(dc, rec.Times[kDateModified], cell.left, cell.top, Layout.rowHeight, DarkMode(), 1.0);
        cell.left += ageWidth;
      }
      if (Layout.view == kViewDetailsThumbs) {
        cell.left += Layout.imageWidth + 2 * Layout.imageBorder + 6;
      } else if ((Layout.styleFlags & kStyleIcons) && SmallIcons) {
        const int y = cell.top + (Layout.rowHeight - Layout.iconWidth) / 2;
        if (rec.IconIndex >= 0)
          ::ImageList_Draw(SmallIcons, rec.IconIndex, dc, cell.left + 2, y,
                           ILD_TRANSPARENT | static_cast<UINT>(rec.OverlayState));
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
      cs.textColor = cur.text;
      std::wstring caption = Cache.Get(Format, c, item);
      if (settings::TruncateMiddle == 1)
        caption = FitTextWidth(dc, caption, cell.right - cell.left - 2 * Layout.cellMargin, L"...");
      RECT captionRect = cell;
      if (ColorFiltering && (cur.back != CLR_INVALID || cur.highlight != CLR_INVALID)) {
        // The marks reach from the caption's text towards the column's end.
        captionRect.right = std::min<int>(cell.right, cell.left + MeasureTextWidth(dc, caption) + 2 * Layout.cellMargin);
        FilterMarkInputs fm = MarkInputs(cell.right, cell.left);
        fm.selected = selected || cs.dropTarget;
        fm.fullRowDetails = fullRow;
        RECT marks = captionRect;
        if (PaintFilterMarks(dc, fm, cur, marks).claim) cs.textColor = cur.text;
        if (selected && !fullRow) captionRect.right = std::max(marks.right, captionRect.right);
        else captionRect = cell;
      }
      PaintCaption(dc, Colors, captionRect, caption, cs, Layout.cellMargin, Layout.cellMargin);
      continue;
    }
    if (col.ColumnId == kColLabel && PaintLabelCell(dc, cur, cell, row)) continue;
    if (col.ColumnId == kColStatus) {
      // The storage provider's state as its image, instead of the number.
      const AvailabilityMark mark = PlanAvailabilityMark(m_.Store.RawCell(c, item), ::GetSystemMetrics(SM_CXSMICON),
                                                         Layout.rowHeight, cell.top);
      if (!mark.key.empty()) {
        DrawPoolImage(mark.key, dc, cell.left, mark.y, mark.size == 24 ? 1 : 0);
        continue;
      }
    }
    if (c == modifiedCol && ageWidth > 0 && settings::AgeGraphicsAtDate == 1) {
      // The age of the date after its text.
      cell.right -= ageWidth;
      PaintAgeDot(dc, rec.Times[kDateModified], cell.right + 6, cell.top, Layout.rowHeight, DarkMode(), 1.0);
    }
    if ((col.ColumnId == kColSize || col.ColumnId == kColUsedSpace) && col.BarMode != kSizeGraphicNone)
      PaintSizeGraphic(dc, col, rec, item, cell);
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
    ::SetTextColor(dc, col.ColumnId == kColLabel && (cur.labelMode & 3) && cur.labelText != CLR_INVALID
                           ? cur.labelText : textColour);
    pPtTx(dc, c, pos, item, cell, false, {});
  }
  if (fullRow && pos == host_.FocusPos() && hasFocus) DrawThemedFocusRect(dc, rowRect);
  if (dupesMode) PaintDupesCell(dc, dupesCol, item, row, run);
  if (Layout.view == kViewDetailsThumbs && nameCol >= 0 && m_.Cols.Columns[nameCol].Visible) {
    bool created = false, deferred = false, cacheResult = false, failed = false;
    pThb(dc, pos, rowRect.top, false, false, created, deferred, cacheResult, failed);
  }
}


void ListPainter::pPtTx(HDC dc, int column, std::wstring t, RECT cell, COLORREF colour) {
  ::SetTextColor(dc, colour);
  pPtTx(dc, column, -1, -1, cell, false, std::move(t));
}

std::wstring ListPainter::GetFirstLineOfValue(int column, const std::wstring& t) const {
  if (t.empty() || !m_.Cols.IsValidColumn(column)) return t;
  const ListColumnRecord& col = m_.Cols.Columns[column];
  const wchar_t* separator = nullptr;
  if (col.ColumnId == kColComment || col.ColumnClass == kClassExtraTag) separator = L"\x00B6";
  else if (col.ColumnClass == kClassCustom || col.ColumnClass == kClassProperty) separator = L"\r\n";
  if (!separator) return t;
  const std::size_t cut = t.find(separator);
  return cut == std::wstring::npos ? t : t.substr(0, cut);
}

void ListPainter::pPtTx(HDC dc, int column, int pos, int item, RECT& cell, bool multiLine, std::wstring t) {
  try {
    const ListColumnRecord& col = m_.Cols.Columns.at(column);
    RECT r{cell.left + Layout.cellMargin, cell.top, cell.right - Layout.cellMargin, cell.bottom};
    const int width = r.right - r.left;
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    auto value = [&] { return t.empty() && item >= 0 ? Cache.Get(Format, column, item) : t; };
    if (col.RightAligned) {
      flags |= DT_RIGHT;
      t = value();
    } else if (col.ColumnId == kColPath) {
      // The path column always shows the item's own value.
      t = FixTrailingBackslash(item >= 0 ? Cache.Get(Format, column, item) : t, false);
      if (settings::TruncatePathsBeginning == 1) t = TruncateStartToWidth(dc, std::move(t), width, L"...");
      else flags = (flags & ~DT_END_ELLIPSIS) | DT_PATH_ELLIPSIS;
    } else {
      t = value();
      if (col.ColumnId == kColName && settings::TruncateMiddle == 1 &&
          !((Layout.view == kViewThumbs1 || Layout.view == kViewLargeIcons) && Layout.captionLines > 1))
        t = FitTextWidth(dc, t, width, L"...");
      else if (col.ColumnId == kColLabel && (LabelMode & 3) && !LabelLeftAlign)
        flags |= DT_CENTER;
    }
    // A value that is computed on request shows a run badge instead.
    const bool lateValue = col.ColumnClass >= kClassExtraTag && item >= 0 && t.size() <= 512 &&
                           IsPendingCell(m_.Store.RawCell(column, item));
    if (lateValue) {
      const int size = std::max(16, static_cast<int>(std::nearbyint(Layout.rowHeight * 0.6)));
      const int y = cell.top + (Layout.rowHeight - size) / 2;
      const int x = static_cast<int>(std::nearbyint(cell.left + (cell.right - cell.left - size) / 2.0));
      DrawRunBadge(dc, x, y, size, size, RGB(0x52, 0xCA, 0x70), RGB(0xFF, 0xFF, 0xDD));
      return;
    }
    if (t.empty()) return;
    if (col.ColumnClass != kClassBuiltin || col.ColumnId == kColComment) {
      if (settings::ListCellsFirstLinesOnly == 1) {
        t = GetFirstLineOfValue(column, t);
      } else {
        for (std::size_t p = 0; (p = t.find(L"\r\n", p)) != t.npos;) t.replace(p, 2, L"\x00B6");
      }
      if (t.find(L'\t') != t.npos) flags |= DT_EXPANDTABS;
    }
    if (col.ColumnClass >= kClassExtraTag && t.size() > 512) t = TruncateWithSuffix(t, 512);
    if (width < 18) flags &= ~static_cast<UINT>(DT_RIGHT | DT_NOCLIP);
    if (!multiLine) {
      cell.right += 1;
      r.right += 1;
    } else {
      // A caption of a few lines, centred; cut to those lines with "..."
      // when it does not fit.
      flags = DT_EDITCONTROL | DT_NOPREFIX | DT_CENTER;
      bool cut = false;
      t = WrapCaption(dc, t, width, Layout.captionLines, settings::TruncateMiddle == 1, cut);
      if (cut) r.bottom = r.top + Layout.textHeight * std::max(1, Layout.captionLines);
      cell.bottom = r.bottom;
    }
    if (width <= 0) return;
    ::DrawTextW(dc, t.c_str(), static_cast<int>(t.size()), &r, flags);
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"pPtTx@", 1, L"idxCol=" + std::to_wstring(column) + L", idxPos=" + std::to_wstring(pos) +
                                   L", idxNode=" + std::to_wstring(item) +
                                   L", fMultiLine=" + (multiLine ? L"True" : L"False"));
  }
}

void DrawRunBadge(HDC dc, int x, int y, int w, int h, COLORREF circle, COLORREF triangle) {
  w -= w % 2;
  h -= h % 2;
  {
    UniqueBrush fill(::CreateSolidBrush(circle));
    UniquePen pen(::CreatePen(PS_SOLID, 1, circle));
    SelectGuard b(dc, fill.get());
    SelectGuard p(dc, pen.get());
    ::Ellipse(dc, x, y, x + w + 1, y + h + 1);
  }
  int dpi = 96;
  {
    WindowDC screen(nullptr);
    dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
  }
  const double s = dpi / 96.0;
  const POINT points[3] = {
      {static_cast<LONG>(std::lround(x + w / 2.0 - 2 * s)), static_cast<LONG>(std::lround(y + h / 4.0))},
      {static_cast<LONG>(std::lround(x + w / 2.0 - 2 * s)), static_cast<LONG>(std::lround(y + 3 * h / 4.0))},
      {static_cast<LONG>(std::lround(x + 3 * w / 4.0)), static_cast<LONG>(std::lround(y + h / 2.0))}};
  UniqueBrush fill(::CreateSolidBrush(triangle));
  UniquePen pen(::CreatePen(PS_SOLID, 1, triangle));
  SelectGuard b(dc, fill.get());
  SelectGuard p(dc, pen.get());
  ::Polygon(dc, points, 3);
}

// The Label column in the label's colours: a box behind the text, or a dot
// instead of it. True when the cell is done.
bool ListPainter::PaintLabelCell(HDC dc, const ItemColors& cur, RECT& cell, int /*row*/) {
  if (cur.labelBack == CLR_INVALID) return false;
  UniqueBrush fill(::CreateSolidBrush(cur.labelBack));
  if (cur.labelMode & 3) {
    const int inset = std::max(2, (Layout.rowHeight - Layout.iconHeight * 5 / 4) / 2);
    const RECT box{cell.left + 2, cell.top + inset, cell.right - 3, cell.bottom - inset};
    ::FillRect(dc, &box, fill.get());
    if (!LabelLeftAlign) cell.left -= 2;
    return false;
  }
  if (cur.labelMode & 4) {
    const int w = cell.right - cell.left;
    const int left = cell.left + std::max(2, (w - 14) / 2);
    const int top = cell.top + (Layout.rowHeight - 10) / 2;
    UniquePen pen(::CreatePen(PS_SOLID, 1, cur.labelBack));
    SelectGuard b(dc, fill.get());
    SelectGuard p(dc, pen.get());
    ::RoundRect(dc, left, top, left + 14, top + 10, 6, 6);
    return true;
  }
  return false;
}

void ListPainter::PaintListViewColumns(int columnFirst, int columnLast, int onlyPos) {
  HDC dc = buffer_.dc();
  const int perColumn = std::max(1, Layout.rowsPerPage);
  const int pitch = Layout.itemWidth + Layout.firstGap + Layout.secondGap;
  if (pitch <= 0) return;
  for (int column = columnFirst; column <= columnLast; ++column) {
    const int left = column * pitch;
    if (left >= Layout.width) break;
    if (onlyPos < 0) {
      const RECT strip{left, Layout.RowsTop(), column == columnLast ? Layout.width : left + pitch, Layout.height};
      ::FillRect(dc, &strip, Colors.backBrush.get());
    }
    for (int r = 0; r < perColumn; ++r) {
      const int pos = Layout.GetColumnStartPos(column) + r;
      if (pos >= m_.Store.Count) break;
      if (onlyPos >= 0 && pos != onlyPos) continue;
      PaintIconItem(pos);
    }
    ++rowsPainted_;
  }
}

void ListPainter::PaintIconRows(int rowFirst, int rowLast, int onlyPos) {
  HDC dc = buffer_.dc();
  const int perRow = std::max(1, Layout.itemsPerRow);
  for (int row = rowFirst; row <= rowLast; ++row) {
    RECT r = Layout.RowRect(row);
    if (r.top >= Layout.height) break;
    if (onlyPos < 0) ::FillRect(dc, &r, Colors.backBrush.get());
    for (int i = 0; i < perRow; ++i) {
      const int pos = (Layout.topPos + row) * perRow + i;
      if (pos >= m_.Store.Count) break;
      if (onlyPos >= 0 && pos != onlyPos) continue;
      PaintIconItem(pos);
    }
    ++rowsPainted_;
  }
}

// One item of the List, icon, thumbnail and tile views: its image, its
// caption (selection, focus, cut marks) and, on tiles, the first cells of
// the other visible columns below the name.
void ListPainter::PaintIconItem(int pos) {
  HDC dc = buffer_.dc();
  const int item = m_.Store.ItemAt(pos);
  const ListItemRecord& rec = m_.Store.Items[item];
  const int view = Layout.view;
  const int nameCol = m_.Cols.ColIndexById(kColName);
  if (nameCol < 0) return;
  const RECT cell = ItemCell(pos);
  ::FillRect(dc, &cell, Colors.backBrush.get());
  if (pos == host_.HoverPos() && !rec.Selected) {
    // The hovered item: a light box over its cell.
    UniqueBrush fill(::CreateSolidBrush(ShadeColor(Colors.selectionFocus, Colors.back, 200)));
    UniqueBrush frame(::CreateSolidBrush(ShadeColor(Colors.selectionFocus, Colors.back, 100)));
    RECT box = cell;
    ::InflateRect(&box, -1, -1);
    ::FillRect(dc, &box, fill.get());
    ::FrameRect(dc, &box, frame.get());
  }

  ItemColors cur;
  cur.text = cur.text2 = Colors.text;
  if (GetItemColors) GetItemColors(item, cur);
  if (cur.text == CLR_INVALID) cur.text = Colors.text;
  if (rec.IsFolder() && folderText_ != CLR_INVALID && cur.back == CLR_INVALID) cur.text = folderText_;

  CaptionState cs;
  cs.selected = rec.Selected != 0;
  cs.dropTarget = rec.DropTargetMark != 0;
  cs.focused = pos == host_.FocusPos();
  cs.listHasFocus = host_.HasFocus();
  cs.cutMark = rec.CutMark;
  cs.selectionStyle = SelectionStyle;
  cs.focusRect = settings::FocusRect;
  cs.focusedInMultiSelection = cs.focused && SelCount > 1 && settings::ListHighlightFocusedSelection == 1;
  cs.textColor = cur.text;
  const std::wstring name = Cache.Get(Format, nameCol, item);

  const bool smallRow = view == kViewList || view == kViewSmallIcons;
  const bool tile = view == kViewSmallTiles || view == kViewLargeTiles;
  if (smallRow) {
    RECT caption = cell;
    if (SmallIcons && rec.IconIndex >= 0)
      ::ImageList_Draw(SmallIcons, rec.IconIndex, dc, cell.left + 2,
                       cell.top + (Layout.rowHeight - Layout.iconWidth) / 2,
                       ILD_TRANSPARENT | static_cast<UINT>(rec.OverlayState));
    caption.left += 2 + Layout.iconWidth + Layout.iconGap;
    // The selection covers the caption's text, not the whole cell.
    caption.right = std::min<int>(caption.right, caption.left + MeasureTextWidth(dc, name) + 2 * Layout.cellMargin);
    const std::wstring shown = settings::TruncateMiddle == 1
                                   ? FitTextWidth(dc, name, caption.right - caption.left - 2 * Layout.cellMargin, L"...")
                                   : name;
    if (ColorFiltering && (cur.back != CLR_INVALID || cur.highlight != CLR_INVALID)) {
      FilterMarkInputs fm = MarkInputs(cell.right, cell.left);
      fm.selected = cs.selected || cs.dropTarget;
      RECT marks = caption;
      if (PaintFilterMarks(dc, fm, cur, marks).claim) cs.textColor = cur.text;
    }
    PaintCaption(dc, Colors, caption, shown, cs, Layout.cellMargin, Layout.cellMargin);
    return;
  }

  // The image box: a thumbnail frame in the thumbnail views, the icon
  // centred in it; tiles put it at the left.
  const bool thumbs = view == kViewThumbs1 || (tile && Layout.thumbsOnTiles);
  const int boxW = thumbs ? Layout.imageWidth + 2 * Layout.imageBorder : Layout.iconWidth;
  const int boxH = thumbs ? Layout.imageHeight + 2 * Layout.imageBorder : Layout.iconHeight;
  RECT box;
  if (thumbs) box = ImageBox(pos, cell.top);
  else if (tile) box = RECT{cell.left + 6, cell.top + (Layout.rowHeight - boxH) / 2, 0, 0};
  else box = RECT{cell.left + (Layout.itemWidth - boxW) / 2, cell.top + 4, 0, 0};
  box.right = box.left + boxW;
  box.bottom = box.top + boxH;
  if ((view == kViewThumbs1 || tile) && (rec.Selected || rec.DropTargetMark)) {
    // Thumbnails and tiles: the selection is the whole cell, in the theme's
    // list item look (hot and selected for the focused one of several),
    // else plain or rounded; the caption then draws no second one.
    RECT whole = cell;
    if (tile && rec.CutMark) whole.right -= 3;  // room for the clipboard bar
    CaptionState sel = cs;
    sel.focused = false;
    sel.cutMark = 0;
    PaintCaption(dc, Colors, whole, std::wstring(), sel, 0, 0);
    cs.selected = cs.dropTarget = false;
    if (SelCount <= 1) cs.focused = false;  // a lone selection needs no focus mark
  }
  if (thumbs) {
    bool created = false, deferred = false, cacheResult = false, failed = false;
    pThb(dc, pos, cell.top, false, false, created, deferred, cacheResult, failed);
  } else {
    HIMAGELIST icons = LargeIcons ? LargeIcons : SmallIcons;
    if (icons && rec.IconIndex >= 0) {
      int iw = 0, ih = 0;
      ::ImageList_GetIconSize(icons, &iw, &ih);
      ::ImageList_Draw(icons, rec.IconIndex, dc, box.left + (boxW - iw) / 2, box.top + (boxH - ih) / 2,
                       ILD_TRANSPARENT);
    }
  }
  PaintItemGraphic(dc, item, cell.left, cell.top, true);
  if (rec.CutMark) {
    // Items on the clipboard: a bar at the cell's left in Thumbnails and Large
    // Icons, just left of the tile on tiles (the caption gets none here).
    cs.cutMark = 0;
    if (settings::ClipboardMarkersOptions[1] == 1) {
      const COLORREF colour =
          ClipMarkerColor != CLR_INVALID ? ClipMarkerColor : rec.CutMark == 1 ? Colors.markFull : Colors.markFill;
      const RECT bar = tile ? RECT{cell.left - 3, cell.top, cell.left, cell.bottom}
                            : RECT{cell.left, cell.top, cell.left + 3, cell.bottom};
      UniqueBrush brush(::CreateSolidBrush(colour));
      ::FillRect(dc, &bar, brush.get());
      if (view == kViewThumbs1 && rec.Selected) {
        const RECT line{bar.right, bar.top, bar.right + 1, bar.bottom};
        UniqueBrush white(::CreateSolidBrush(DarkMode() ? RGB(0x20, 0x20, 0x20) : RGB(0xFF, 0xFF, 0xFF)));
        ::FillRect(dc, &line, white.get());
      }
    }
  }
  RECT text = tile ? RECT{box.right + 6, cell.top + 6, cell.right - 4, cell.top + 6 + Layout.textHeight}
                   : RECT{cell.left + 2, box.bottom + 4, cell.right - 2, box.bottom + 4 + Layout.textHeight};
  if (!tile) {
    // Size the selection to the lines the caption takes.
    bool cut = false;
    const std::wstring wrapped =
        WrapCaption(dc, name, text.right - text.left - 2 * Layout.cellMargin, Layout.captionLines, false, cut);
    const int lines = 1 + static_cast<int>(std::count(wrapped.begin(), wrapped.end(), L'\n'));
    text.bottom = text.top + lines * Layout.textHeight + 2;
  }
  cs.rightAligned = false;
  if ((view == kViewThumbs1 || tile) && cs.focused && cs.focusRect == 0) {
    // Thumbnails and tiles: a solid focus mark frames the whole cell.
    CaptionState frame = cs;
    frame.selected = frame.dropTarget = false;
    frame.cutMark = 0;
    if (cs.focusedInMultiSelection || !cs.selected) PaintCaption(dc, Colors, cell, std::wstring(), frame, 0, 0);
    cs.focused = false;
  }
  COLORREF colour = PaintCaption(dc, Colors, text, std::wstring(), cs, 0, 0);
  ::SetTextColor(dc, colour);
  RECT drawn = text;
  pPtTx(dc, nameCol, pos, item, drawn, !tile, tile ? name : std::wstring());
  if (tile) {
    int barShift = 0;
    const bool drive = m_.ListType == kListDrivesPD || (m_.ListType == kListDrives && (rec.ItemKind & kItemDrive));
    if (drive) {
      // How full the drive is, under its name.
      const RECT bar{text.left + Layout.cellMargin, text.top + Layout.textHeight + 2, text.right - Layout.cellMargin,
                     text.top + 2 * Layout.textHeight + 1};
      const int fullCol = m_.Cols.ColIndexById(kColFullPercent);
      const double f = fullCol >= 0 ? GetFullFraction(Cache.Get(Format, fullCol, item), DecimalSeparator()) : 0;
      DrawSmoothShapes(dc, PlanCapacityBar(bar, f, rec.Selected != 0, SelectionStyle == 2, Layout.textHeight, Colors));
      barShift = Layout.textHeight + 2;
    }
    // The information lines under the name, dimmed.
    ::SetTextColor(dc, Colors.dimmedText);
    auto cached = tileInfo_.find(item);
    if (cached == tileInfo_.end() || cached->second.first != view) {
      if (tileInfo_.size() > 4096) tileInfo_.clear();  // only what was recently on screen
      std::wstring built = BuildTileInfo(Format, item, view == kViewLargeTiles,
                                         [this](int c, int i) { return Cache.Get(Format, c, i); },
                                         thumbs::TilesLargeExtraPhotoData == 1, pos);
      cached = tileInfo_.insert_or_assign(item, std::make_pair(view, std::move(built))).first;
    }
    const std::wstring& info = cached->second.second;
    const int maxLines = view == kViewLargeTiles ? std::max(4, Layout.tileTextLines) : 3;
    int lines = 1;
    for (std::size_t p = 0; p < info.size() && lines < maxLines; ++lines) {
      std::size_t q = info.find(L"\r\n", p);
      if (q == std::wstring::npos) q = info.size();
      // Lines step by the tile line height; a 5-pixel gap parts the fourth
      // line on (version and photo data) from the first three.
      const int h = Layout.tileLineHeight > 0 ? Layout.tileLineHeight : Layout.textHeight;
      const int top = text.top + barShift + Layout.textHeight + (lines - 1) * h + (lines > 3 ? 5 : 0);
      RECT line{text.left + Layout.cellMargin, top, text.right - Layout.cellMargin, top + h};
      ::DrawTextW(dc, info.c_str() + p, static_cast<int>(q - p), &line,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
      p = q + 2;
    }
  }
}

// Drawn by the system's button glyph (the themed and image-pool glyphs of
// the other subsystems take over once they exist).
void ListPainter::PaintItemGraphic(HDC dc, int item, int cellLeft, int cellTop, bool paint) {
  const int view = Layout.view;
  const int modified = m_.Cols.ColIndexById(kColModified);
  if (AgeGraphics == 0 || !m_.Cols.IsValidColumn(modified) || !m_.Cols.Columns[modified].Visible) return;
  if (view != kViewThumbs1 && view != kViewLargeIcons && view != kViewSmallTiles && view != kViewLargeTiles) return;
  const double scale = 1.0;
  auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  // Starts where a check box goes: the cell's top left.
  int left = cellLeft + 2;
  int top = round(cellTop + 1 + (CheckBoxSize - 21 * scale) / 2);
  if (CheckBoxes) {
    if (view == kViewLargeIcons) {
      left = round(left + (CheckBoxSize - 9) / 2.0);
      top += round(CheckBoxSize + 4 * scale);  // below the check box
    } else {
      left += round(CheckBoxSize + 4 * scale);  // beside it
    }
  } else {
    left += round(2 * scale);
    top += round(1 * scale);
  }
  const int h = round(CheckBoxSize + 8 * scale);
  const int iconRow = std::max(Layout.textHeight, Layout.iconWidth);
  const int w = GetAgeGraphicWidth(AgeGraphics, iconRow, 0);
  ListItemRecord& rec = m_.Store.Items[item];
  rec.GraphicBox[0] = static_cast<std::int16_t>(left);
  rec.GraphicBox[1] = static_cast<std::int16_t>(top);
  rec.GraphicBox[2] = static_cast<std::int16_t>(left + w);
  rec.GraphicBox[3] = static_cast<std::int16_t>(top + w);
  if (paint) PaintAgeDot(dc, rec.Times[kDateModified], left, top, h, DarkMode(), scale);
}

void ListPainter::DrawThemedFocusRect(HDC dc, const RECT& rect) {
  if (!host_.HasFocus()) return;
  if (settings::FocusRect == 0 && SelectionStyle == 0 && Ux().DrawItemsViewPart(dc, rect, 1)) return;
  if (settings::FocusRect == 0 || settings::FocusRect == 1) ::DrawFocusRect(dc, &rect);
}

void ListPainter::PaintCheckBox(HDC dc, const RECT& box, bool checked) {
  RECT r = box;
  if (Ux().DrawButtonGlyph(dc, r, checked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL)) return;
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
