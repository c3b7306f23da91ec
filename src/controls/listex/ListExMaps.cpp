// CListEx: which items are shown, the maps between display rows and items,
// and the scroll-bar metrics derived from them.
#include "controls/listex/CListEx.h"
#include "platform/Scoped.h"
#include <algorithm>

namespace nv {

long CListEx::PosToIndex(long row) const {
  if (row < 0 || row > visibleCount_ - 1) return -1;
  if (IsFiltered() || exclusionsActive_)
    return row < static_cast<long>(rowToItem_.size()) ? rowToItem_[row] : 0;
  return row;
}

long CListEx::CountVisible() const {
  if (!(IsFiltered() || exclusionsActive_)) return listCount_;
  return static_cast<long>(std::count_if(items_.begin(), items_.begin() + listCount_,
                                         [](const ListExItem& it) { return !it.Excluded && !it.FilteredOut; }));
}

void CListEx::RebuildVisibleMap(bool enable, bool clearExclusions) {
  if (!enable) return;
  widthDirty_ = true;
  if (clearExclusions) {
    for (auto& it : items_) it.Excluded = false;
    exclusionsActive_ = false;
    visibleCount_ = CountVisible();
    return;
  }
  visibleCount_ = 0;
  itemToRow_.assign(listCount_, -1);
  rowToItem_.clear();
  rowToItem_.reserve(listCount_);
  for (long i = 0; i < listCount_; ++i) {
    const ListExItem& it = items_[i];
    if (it.Excluded) {
      exclusionsActive_ = true;
      continue;
    }
    if (it.FilteredOut) continue;
    rowToItem_.push_back(i);
    itemToRow_[i] = visibleCount_++;
  }
}

long CListEx::MeasureItemText(HDC dc, const ListExItem& it, bool& hasTabs) const {
  if (boldItemsUsed_) ::SelectObject(dc, it.Bold ? boldFont_.get() : font_);
  if (it.Text.find(L'\t') != std::wstring::npos) {
    hasTabs = true;
    return LOWORD(::GetTabbedTextExtentW(dc, it.Text.c_str(), static_cast<int>(it.Text.size()), 0, nullptr));
  }
  SIZE sz{};
  ::GetTextExtentPoint32W(dc, it.Text.c_str(), static_cast<int>(it.Text.size()), &sz);
  return sz.cx;
}

long CListEx::MeasureMaxItemWidth(bool recalc, bool ignoreTabStops, bool& hasTabs) {
  hasTabs = false;
  if (!recalc) return contentWidth_;
  long width = 0;
  if (tabStopsOn_ && !ignoreTabStops) {
    width = columnsTotalWidth_;
  } else {
    if (widthDirty_) {
      WindowDC dc(host_);
      SelectGuard sel(dc, font_);
      measuredTextWidth_ = 0;
      for (long row = 0; row < visibleCount_; ++row)
        measuredTextWidth_ = std::max(measuredTextWidth_, MeasureItemText(dc, items_[PosToIndex(row)], hasTabs));
      if (boldItemsUsed_) ::SelectObject(dc, font_);
      widthDirty_ = false;
    }
    width = measuredTextWidth_;
  }
  return width + iconGap_ + leftIndent_ + lineNumberWidth_ + textX_ + iconSize_ + scaledGap4_;
}

long CListEx::CalcRowsPerPage() const {
  if (itemHeight_ == 0) return 0;
  return std::max(0L, (clientBottom_ - clientTop_ - hScrollBarHeight_ - topPadding_ - headerHeight_) / itemHeight_);
}

void CListEx::UpdateScrollBars() {
  if (!enabled_) return;
  // Windows draws the bars outside the host's client area, so the rows'
  // area does not shrink when a bar appears: the reserve stays 0 and the
  // client rectangle is re-read after a bar was shown or hidden.
  bool hadH = hScrollNeeded_, hadV = vScrollNeeded_;
  bool hasTabs = false;
  if (textModeOwn_) contentWidth_ = MeasureMaxItemWidth(true, false, hasTabs);
  long clientWidth = clientRight_ - clientLeft_;
  hScrollBarHeight_ = vScrollBarWidth_ = 0;
  hScrollNeeded_ = (textModeOwn_ && contentWidth_ > clientWidth) || forceHScroll_;
  if (!hScrollNeeded_) hScrollValue_ = 0;
  vScrollNeeded_ = scroll_.VDisableNoScroll() || visibleCount_ > CalcRowsPerPage();
  // The rows get narrower when the vertical bar comes (unless it is there already).
  if (!hScrollNeeded_ && vScrollNeeded_ && textModeOwn_) {
    long barRoom = scroll_.VVisible() ? 0 : ::GetSystemMetrics(SM_CXVSCROLL) + scrollBarAdjust_;
    hScrollNeeded_ = contentWidth_ > clientWidth - barRoom;
  }
  if (!vScrollNeeded_) firstVisibleRow_ = 0;
  if (scroll_.hwnd()) {
    if (!externalVScroll_) scroll_.SetVVisible(vScrollNeeded_);
    if (textModeOwn_) scroll_.SetHVisible(hScrollNeeded_);
    if (hadH != hScrollNeeded_ || hadV != vScrollNeeded_) UpdateClipRegion();
  }
  rowsPerPage_ = CalcRowsPerPage();
  if (visibleCount_ > rowsPerPage_ && firstVisibleRow_ > 0)
    firstVisibleRow_ = std::clamp(firstVisibleRow_, 0L, visibleCount_ - rowsPerPage_);
  else if (visibleCount_ <= rowsPerPage_)
    firstVisibleRow_ = 0;
  if (!scroll_.hwnd()) return;
  if (textModeOwn_ && (hadH != hScrollNeeded_ || hScrollNeeded_)) {
    scroll_.SetHMax(std::max(0L, contentWidth_ - 1));
    // The page is the width the rows have now that the bars are placed.
    scroll_.SetHLargeChange(clientRight_ - clientLeft_ - vScrollBarWidth_);
  }
  if (!externalVScroll_) {
    scroll_.SetVMax(std::max(0L, visibleCount_ - 1));
    scroll_.SetVLargeChange(rowsPerPage_);
    scroll_.SetVValue(firstVisibleRow_);
  }
}

}  // namespace nv
