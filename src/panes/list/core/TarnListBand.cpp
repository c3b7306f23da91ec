// Rubber-band selection: dragging from empty space selects the items the
// band touches; with Ctrl it toggles them against the selection the band
// started with. Row views test each row's name cell between the anchor and
// the moving corner; the List, icon, thumbnail and tile views test every
// shown item's box.
#include "panes/list/core/CTarnList.h"
#include "app/ErrorReport.h"
#include "platform/Scoped.h"
#include "settings/GeneralMoreVars.h"
#include <algorithm>
#include <cstdlib>

namespace nv {

bool CTarnList::BandRectHitsItem(const RECT& band, const RECT& item) {
  RECT r, b = band;
  if (::IntersectRect(&r, &b, &item)) return true;
  // A band of no width or height still touches what lies under its line.
  if (b.left == b.right) ++b.right;
  if (b.top == b.bottom) ++b.bottom;
  return ::IntersectRect(&r, &b, &item) != FALSE;
}

void CTarnList::BandStart(std::int16_t button, std::int16_t shift, int x, int y) {
  if (!(PaneOptions & kPaneMultiSelect) || button == 4 || !wnd_) return;
  bandActive_ = false;
  bandSnapshot_.clear();
  bandOrigin_ = POINT{x, y};
  bandRect_ = RECT{x, y, x, y};
  // A band begun on an item (away from its picture and caption) keeps that item.
  bandStartItem_ = LastHit.HitKind == kHitItem ? LastHit.HitPos : -1;
  if (Count() > 0) {
    const bool rows = ViewMode <= kViewDetailsThumbs;
    const int pos = rows ? PosFromY(std::max(y, Painter.Layout.RowsTop())) : GridPosAt(x, y);
    bandAnchorPos_ = bandLastPos_ = std::clamp(pos < 0 ? 0 : pos, 0, Count() - 1);
  }
  bandPending_ = true;
  bandShift_ = shift;
  bandTranslucent_ = TranslucentBand;
  if (bandTranslucent_ && (general::TSBTransparency < 0 || general::TSBTransparency > 255)) {
    // A transparency the blend cannot take: the dotted band instead.
    SetError(5, L"Invalid procedure call or argument");
    ReportError(L"BandStart@", 5, L", TSBTransparency=" + std::to_wstring(general::TSBTransparency));
    bandTranslucent_ = false;
  }
  ::SetCapture(wnd_.get());
}

void CTarnList::DrawBandFrame() {
  if (!wnd_ || ::IsRectEmpty(&bandRect_) || bandTranslucent_) return;
  WindowDC dc(wnd_.get());
  ::DrawFocusRect(dc, &bandRect_);
}

// The translucent band is drawn over each paint of the pane, so that a
// repaint from the back buffer is all it takes to move or erase it.
void CTarnList::DrawTranslucentBand(HDC dc) const {
  RECT r = bandRect_;
  r.top = std::max<LONG>(r.top, Painter.Layout.RowsTop());
  if (r.right <= r.left || r.bottom <= r.top) return;
  const COLORREF colour = static_cast<COLORREF>(general::clrSelectionBox) & 0xFFFFFF;
  UniqueDC mem(::CreateCompatibleDC(dc));
  UniqueBitmap pixel(::CreateCompatibleBitmap(dc, 1, 1));
  if (mem && pixel) {
    SelectGuard keep(mem.get(), pixel.get());
    ::SetPixel(mem.get(), 0, 0, colour);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(general::TSBTransparency), 0};
    ::GdiAlphaBlend(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, mem.get(), 0, 0, 1, 1, blend);
  }
  UniqueBrush frame(::CreateSolidBrush(colour));
  ::FrameRect(dc, &r, frame.get());
}

bool CTarnList::BandAutoScroll(int y) {
  const ListLayout& l = Painter.Layout;
  if (ViewMode > kViewDetailsThumbs || l.rowHeight <= 0 || Count() <= RowsPerPage()) return false;
  const int top = TopPos(), maxTop = std::max(0, Count() - RowsPerPage());
  const int bottom = l.height - (l.hBarShown ? l.barHeight : 0);
  int newTop = top;
  if (y > bottom && top < maxTop && y >= bandOrigin_.y) {
    newTop = std::min(maxTop, top + 1 + std::abs((y - l.height) / l.rowHeight));
  } else if (y < l.RowsTop() && top > 0 && y <= bandOrigin_.y) {
    newTop = std::max(0, top - (1 + std::abs(y / l.rowHeight)));
  }
  if (newTop == top) return false;
  SetScrollValue(newTop);
  // The band's first corner stays on its item.
  bandOrigin_.y -= (TopPos() - top) * l.rowHeight;
  return true;
}

void CTarnList::BandSelectRows(int low, int high) {
  const ListLayout& l = Painter.Layout;
  const int name = Model.Cols.ColIndexById(kColName);
  RECT cell = Model.Cols.IsValidColumn(name) ? Model.Cols.Columns[name].HeaderRect : RECT{};
  const int newLow = std::min(bandAnchorPos_, bandLastPos_), newHigh = std::max(bandAnchorPos_, bandLastPos_);
  for (int pos = low; pos <= high; ++pos) {
    const int top = l.RowsTop() + (pos - l.topPos) * l.rowHeight;
    cell.top = top;
    cell.bottom = top + l.rowHeight;
    const bool inBand = pos >= newLow && pos <= newHigh && BandRectHitsItem(bandRect_, cell);
    bool on = inBand;
    if (bandShift_ & 2) on = (bandSnapshot_[Model.Store.ItemAt(pos)] != 0) != inBand;
    SetSelected(pos, on);
  }
}

void CTarnList::BandSelectGrid() {
  const ListLayout& l = Painter.Layout;
  for (int pos = 0; pos < Count(); ++pos) {
    RECT box;
    if (ViewMode == kViewList) {
      box = l.GetItemRect(pos, 0, false, false);
    } else {
      box.left = l.GetItemX(pos, 0);
      box.top = l.GetItemY(pos, true);
      box.right = box.left + l.itemWidth - 2 * l.itemMargin;
      box.bottom = box.top + l.rowHeight;
    }
    const bool inBand = BandRectHitsItem(bandRect_, box);
    bool on = inBand || pos == bandStartItem_;
    if (bandShift_ & 2) on = (bandSnapshot_[Model.Store.ItemAt(pos)] != 0) != inBand;
    SetSelected(pos, on);
  }
}

void CTarnList::BandMove(int x, int y) {
  if (!bandActive_) {
    if (std::abs(x - downPt_.x) <= 4 && std::abs(y - downPt_.y) <= 4) return;
    bandActive_ = true;
    dragCandidate_ = false;  // the band took the press
    if (bandShift_ & 2) {
      bandSnapshot_.assign(Model.Store.Items.size(), 0);
      for (int pos = 0; pos < Count(); ++pos) bandSnapshot_[Model.Store.ItemAt(pos)] = IsSelectedAt(pos) ? -1 : 0;
    } else if (selCount_ > 0) {
      SelectByMode(1, false, true);
    }
  } else {
    DrawBandFrame();  // erase the old frame (XOR)
  }
  const ListLayout& l = Painter.Layout;
  const RECT oldRect = bandRect_;
  BandAutoScroll(y);
  const int cx = std::clamp(x, 0, l.width - (l.vBarShown ? l.barWidth : 0));
  const int cy = std::clamp(y, l.RowsTop(), l.height - (l.hBarShown ? l.barHeight : 0));
  bandRect_ = RECT{std::min<int>(bandOrigin_.x, cx), std::min<int>(bandOrigin_.y, cy),
                   std::max<int>(bandOrigin_.x, cx), std::max<int>(bandOrigin_.y, cy)};
  if (Count() > 0) {
    if (ViewMode <= kViewDetailsThumbs) {
      const int oldLast = bandLastPos_;
      bandLastPos_ = std::clamp(RowFromY(cy) + l.topPos, 0, Count() - 1);
      BandSelectRows(std::min({bandAnchorPos_, oldLast, bandLastPos_}),
                     std::max({bandAnchorPos_, oldLast, bandLastPos_}));
    } else {
      const int pos = GridPosAt(cx, cy);
      if (pos >= 0) bandLastPos_ = pos;
      BandSelectGrid();
    }
  }
  pList(0x40);
  if (bandTranslucent_) {
    // The old and the new band area are painted again with the band over
    // them; after the list's own refresh, which validates the whole window.
    RECT both;
    ::UnionRect(&both, &oldRect, &bandRect_);
    ::InflateRect(&both, 1, 1);
    ::InvalidateRect(wnd_.get(), &both, FALSE);
  }
  ::UpdateWindow(wnd_.get());
  DrawBandFrame();
}

void CTarnList::BandEnd() {
  const bool wasActive = bandActive_;
  if (wasActive) DrawBandFrame();
  const RECT lastRect = bandRect_;
  bandPending_ = bandActive_ = false;
  bandSnapshot_.clear();
  bandRect_ = RECT{};
  if (wasActive && bandTranslucent_ && wnd_) ::InvalidateRect(wnd_.get(), &lastRect, FALSE);
  bandTranslucent_ = false;
  bandStartItem_ = -1;
  if (wnd_ && ::GetCapture() == wnd_.get()) ::ReleaseCapture();
  if (!wasActive) return;
  if (wnd_) pList(0);
  // A following Shift+click or Shift+arrow extends the band's range.
  if (selCount_ > 1) {
    // The focus goes to the band's far end, where a Shift move continues.
    focusPos_ = bandLastPos_;
    focusItem_ = Model.Store.ItemAt(focusPos_);
    anchor_ = bandAnchorPos_;
    rangeEnd_ = bandLastPos_;
    rangeDir_ = bandLastPos_ > bandAnchorPos_ ? 1 : -1;
    rangeActive_ = true;
  }
  std::int32_t sel = selCount_;
  ev_.SelectionChanged(L"", sel);
}

}  // namespace nv
