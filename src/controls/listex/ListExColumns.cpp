// CListEx: measured columns, scrolling members, sorting, duplicating and
// the appearance members that pass values on to the host.
#include "controls/listex/CListEx.h"
#include "platform/Scoped.h"
#include "util/text/Split.h"
#include "util/text/TextCore.h"
#include <algorithm>
#include <cmath>

namespace nv {
namespace {
// Splits at `sep`, leaving quoted parts whole.
std::vector<std::wstring> SplitCells(const std::wstring& s, const std::wstring& sep) {
  ItemArray cells;
  int n = SplitParseFat(s, sep, cells);
  cells.resize(std::max(n, 1));
  return cells;
}
long TextWidthOf(HDC dc, const std::wstring& s) {
  SIZE sz{};
  ::GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &sz);
  return sz.cx;
}
}  // namespace

void CListEx::SetColumnCount(long n) {
  columnCount_ = n;
  if (n > 0 && listCount_ > 0) {
    headerCaptions_.assign(n, {});
    columnTextColors_.assign(n, 0);
    columnSubSeparators_.assign(n, {});
    columnOffsets_.assign(n, 0);
  }
}

void CListEx::SetColumnStyle(long column, const std::wstring& caption, const std::wstring& subSeparator,
                             Color textColor) {
  if (static_cast<long>(headerCaptions_.size()) <= column) {
    headerCaptions_.resize(column + 1);
    columnSubSeparators_.resize(column + 1);
    columnTextColors_.resize(column + 1, 0);
    columnOffsets_.resize(column + 1, 0);
  }
  headerCaptions_[column] = caption;
  columnSubSeparators_[column] = subSeparator;
  columnTextColors_[column] = textColor;
}

void CListEx::SetColumns(const std::wstring& separator, bool columnsOn, bool headerOn, long minWidth, long padding,
                         long editableColumns, bool stretch, bool remeasureAfterEdit, bool cellClicks, long option) {
  columnSeparator_ = separator;
  tabStopsOn_ = !separator.empty();
  editableColumns_ = editableColumns;
  autoSizeAfterEdit_ = remeasureAfterEdit;
  if (separator.empty() || listCount_ == 0) return;
  columnsOn_ = columnsOn;
  textModeOwn_ = true;  // cells are drawn by the list itself
  cellClicks_ = cellClicks;
  columnOption_ = option;
  headerOn_ = headerOn;
  headerHeight_ = headerOn ? std::max<long>(itemHeight_, lineHeight_ + 6) : 0;
  HDC screen = ::GetDC(nullptr);
  double scale = ::GetDeviceCaps(screen, LOGPIXELSY) / 96.0;
  ::ReleaseDC(nullptr, screen);
  cellPadding_ = std::lrint(4 * scale);
  if (columnCount_ == 0) {
    long probe = (items_[0].GroupHeader && listCount_ > 1) ? 1 : 0;
    columnCount_ = static_cast<long>(SplitCells(items_[probe].Text, separator).size());
  }
  auto fit = [&](auto& v, auto fill) { if (static_cast<long>(v.size()) < columnCount_) v.resize(columnCount_, fill); };
  fit(headerCaptions_, std::wstring());
  fit(columnSubSeparators_, std::wstring());
  fit(columnTextColors_, Color(0));
  fit(columnOffsets_, 0L);
  columnWidths_.assign(columnCount_, 0);
  {
    WindowDC dc(host_);
    SelectGuard sel(dc, font_);
    for (long i = 0; i < listCount_; ++i) {
      if (items_[i].GroupHeader) continue;
      std::vector<std::wstring> cells = SplitCells(items_[i].Text, separator);
      if (static_cast<long>(cells.size()) != columnCount_) continue;
      for (long c = 0; c < columnCount_; ++c) {
        if (cells[c].empty()) continue;
        long w = TextWidthOf(dc, cells[c]);
        if (columnsOn_ && !columnSubSeparators_[c].empty()) {
          w = 0;
          for (const auto& v : SplitCells(cells[c], columnSubSeparators_[c])) w = std::max(w, TextWidthOf(dc, v));
        }
        if (columnsOn_) w += columnOffsets_[c];
        columnWidths_[c] = std::max(columnWidths_[c], w);
      }
    }
    for (long c = 0; c < columnCount_; ++c) {
      if (headerOn) columnWidths_[c] = std::max(columnWidths_[c], TextWidthOf(dc, headerCaptions_[c]));
      columnWidths_[c] = padding + std::max(columnWidths_[c], minWidth);
    }
  }
  columnEdges_.clear();
  if (columnCount_ >= 2) {
    for (long c = 0; c < columnCount_ - 1; ++c)
      columnEdges_.push_back(2 * cellPadding_ + columnWidths_[c] + (c > 0 ? columnEdges_[c - 1] : 0));
    columnsTotalWidth_ = columnWidths_.back() + columnEdges_.back();
    long last = 2 * cellPadding_ + columnWidths_.back();
    if (stretch) {
      // Room right of the last edge, measured from where the texts start
      // (after the gutter, the check box and the icon).
      long textStart = leftIndent_ + textX_ + lineNumberWidth_ + (columnOption_ == 0 ? iconSize_ + iconGap_ : 0);
      long free = clientRight_ - scaledGap4_ - columnEdges_.back() - textStart;
      if (free > last)
        for (auto& e : columnEdges_) e += free - last;
    }
    if (groupIndent_ > 0)
      for (auto& e : columnEdges_) e += groupIndent_;
  } else {
    columnsTotalWidth_ = columnWidths_.empty() ? 0 : columnWidths_[0];
  }
  widthDirty_ = true;
  Paint(true);
}

void CListEx::ScrollTo(long x, long y) {
  scrollPending_ = true;
  if (textModeOwn_ && hScrollNeeded_) scroll_.HScrollTo(std::min<long>(x, scroll_.HMax()));
  if (vScrollNeeded_) scroll_.VScrollTo(std::min<long>(y, scroll_.VMax()));
  scrollPending_ = false;
}

void CListEx::CenterRow(long index) {
  if (vScrollNeeded_) SetFirstVisibleRow(std::max(0L, RowOfItem(index) - rowsPerPage_ / 2));
}

void CListEx::DuplicateCaretItem() {
  if (listCount_ == 0 || !IsValidIndex(caretIndex_)) return;
  ListExItem copy = items_[caretIndex_];
  copy.IconHandle = copy.IconHandle ? ::CopyIcon(copy.IconHandle) : nullptr;  // each record owns its icon
  items_.insert(items_.begin() + caretIndex_ + 1, std::move(copy));
  ++listCount_;
  widthDirty_ = true;
  if (IsFiltered() || exclusionsActive_) {
    ApplyFilter(false);
    RebuildVisibleMap(true, false);
  }
  Paint(true);
  userValue_ = caretIndex_;
  SetListIndex(caretIndex_);
}

void CListEx::SortRange(long first, long last) {
  auto key = [&](long i) -> std::wstring {
    const std::wstring& t = items_[i].Text;
    return (!t.empty() && t.back() == L'\\') ? t.substr(0, t.size() - 1) : t;
  };
  auto compare = [](const std::wstring& a, const std::wstring& b) { return CompareText(a, b); };
  const std::wstring pivot = key(static_cast<long>(std::nearbyint((first + last) * 0.5)));
  long i = first, j = last;
  while (i <= j) {
    while (i < last && compare(key(i), pivot) < 0) ++i;
    while (j > first && compare(key(j), pivot) > 0) --j;
    if (i <= j) std::swap(items_[i++], items_[j--]);
  }
  if (first < j) SortRange(first, j);
  if (i < last) SortRange(i, last);
}

void CListEx::SortItems() {
  if (listCount_ < 2) return;
  long first = currentEntryIndex_ > -1 ? currentEntryIndex_ + 1 : 0;
  if (first < listCount_ - 1) SortRange(first, listCount_ - 1);
  ApplyFilter(false);
  RebuildVisibleMap(true, false);
  if (!IsFiltered() && !exclusionsActive_) visibleCount_ = listCount_;
  Paint(false);
}

void CListEx::SelectQuiet(bool redraw, long index) {
  if (index == listIndex_) return;
  listIndex_ = index;
  if (!EnsureVisible(index, 0) && redraw) Paint(false);
}

void CListEx::SetListFont(bool repaint, float size, const std::wstring& face) {
  HDC screen = ::GetDC(nullptr);
  int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  LOGFONTW lf{};
  lf.lfHeight = -static_cast<LONG>(std::lround(size * dpi / 72.0));
  lf.lfCharSet = DEFAULT_CHARSET;
  wcsncpy_s(lf.lfFaceName, face.c_str(), _TRUNCATE);
  UniqueFont font(::CreateFontIndirectW(&lf));
  if (!font) return;
  if (host_) ::SendMessageW(host_, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  SetFont(font.get());  // also the edit box
  ownFont_ = std::move(font);
  textY_ = (itemHeight_ - TextLineHeight()) / 2;
  if (listCount_ > 0 && repaint) Paint(true);
}

void CListEx::SetFocus() {
  if (host_ && ::IsWindowVisible(host_) && ::IsWindowEnabled(host_)) ::SetFocus(host_);
}

void CListEx::RefreshHost() {
  if (host_) ::UpdateWindow(host_);
}

}  // namespace nv
