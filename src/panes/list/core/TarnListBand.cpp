// Rubber-band selection: dragging on empty space selects the rows whose
// name cell the band touches; with Ctrl it toggles them against the
// selection the band started with.
#include "panes/list/core/CTarnList.h"
#include "platform/Scoped.h"
#include <algorithm>
#include <cstdlib>

namespace nv {

void CTarnList::BandStart(std::int16_t button, std::int16_t shift, int x, int y) {
  if (!(PaneOptions & kPaneMultiSelect) || button == 4 || !wnd_) return;
  bandActive_ = false;
  bandSnapshot_.clear();
  bandOrigin_ = POINT{x, y};
  bandRect_ = RECT{x, y, x, y};
  if (Count() > 0) {
    const int pos = PosFromY(std::max(y, Painter.Layout.RowsTop()));
    bandAnchorPos_ = bandLastPos_ = std::clamp(pos, 0, Count() - 1);
  }
  bandPending_ = true;
  bandShift_ = shift;
  ::SetCapture(wnd_.get());
}

void CTarnList::DrawBandFrame() {
  if (!wnd_ || ::IsRectEmpty(&bandRect_)) return;
  WindowDC dc(wnd_.get());
  ::DrawFocusRect(dc, &bandRect_);
}

void CTarnList::BandMove(int x, int y) {
  if (!bandActive_) {
    if (std::abs(x - downPt_.x) <= 4 && std::abs(y - downPt_.y) <= 4) return;
    bandActive_ = true;
    if (bandShift_ & 2) {
      bandSnapshot_.resize(Model.Store.Items.size());
      for (int pos = 0; pos < Count(); ++pos) bandSnapshot_[pos] = IsSelectedAt(pos) ? -1 : 0;
    } else if (selCount_ > 0) {
      SelectByMode(1, false, true);
    }
  } else {
    DrawBandFrame();  // erase the old frame (XOR)
  }
  const ListLayout& l = Painter.Layout;
  const int cx = std::clamp(x, 0, l.width);
  const int cy = std::clamp(y, l.headerHeight, l.height);
  bandRect_ = RECT{std::min<int>(bandOrigin_.x, cx), std::min<int>(bandOrigin_.y, cy),
                   std::max<int>(bandOrigin_.x, cx) + 1, std::max<int>(bandOrigin_.y, cy) + 1};
  if (Count() > 0) {
    const int oldLast = bandLastPos_;
    bandLastPos_ = std::clamp(RowFromY(cy) + l.topPos, 0, Count() - 1);
    const int low = std::min({bandAnchorPos_, oldLast, bandLastPos_});
    const int high = std::max({bandAnchorPos_, oldLast, bandLastPos_});
    const int name = Model.Cols.ColIndexById(kColName);
    const RECT nameCell = Model.Cols.IsValidColumn(name) ? Model.Cols.Columns[name].HeaderRect : RECT{};
    const bool overNames = bandRect_.left < nameCell.right && bandRect_.right > nameCell.left;
    for (int pos = low; pos <= high; ++pos) {
      const int top = l.RowsTop() + (pos - l.topPos) * l.rowHeight;
      const bool inBand =
          overNames && top < bandRect_.bottom && top + l.rowHeight > bandRect_.top;
      bool on = inBand;
      if (bandShift_ & 2) on = (bandSnapshot_[pos] != 0) != inBand;
      SetSelected(pos, on);
    }
  }
  pList(0x40);
  ::UpdateWindow(wnd_.get());
  DrawBandFrame();
}

void CTarnList::BandEnd() {
  const bool wasActive = bandActive_;
  if (wasActive) DrawBandFrame();
  bandPending_ = bandActive_ = false;
  bandSnapshot_.clear();
  bandRect_ = RECT{};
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
