// Clicks that belong to a cell or to the row-number gutter rather than to
// an item: the button a cell shows while its value is not computed, and the
// gutter's configurable click actions.
#include "panes/list/core/CTarnList.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>
#include <cmath>

namespace nv {

std::int32_t GutterAction(std::int16_t button) {
  switch (button) {
    case 1: return settings::CEAActions[24];  // "CEA_LineNumL"
    case 4: return settings::CEAActions[25];  // "CEA_LineNumM"
    case 2: return settings::CEAActions[26];  // "CEA_LineNumR"
    default: return kGutterNoAction;
  }
}

std::int32_t GutterDoubleClickAction() { return settings::CEAActions[23]; }  // "CEA_LineNumD"

std::int32_t CellButtonSide(std::int32_t rowHeight) {
  return std::max(16, static_cast<std::int32_t>(std::nearbyint(0.6 * rowHeight)));
}

RECT CellButtonRect(const RECT& cell, std::int32_t rowHeight) {
  const std::int32_t side = CellButtonSide(rowHeight);
  const std::int32_t left =
      static_cast<std::int32_t>(std::nearbyint(cell.left + (cell.right - cell.left - side) / 2.0));
  const std::int32_t top = cell.top + (rowHeight - side) / 2;
  return RECT{left, top, left + side, top + side};
}

RECT CTarnList::CellButtonAt(std::int32_t pos, std::int32_t column) const {
  if (ViewMode > 1 || !IsValidPos(pos) || !Model.Cols.IsValidColumn(column)) return RECT{};
  const ListColumnRecord& col = Model.Cols.Columns[column];
  // Custom and run-time columns compute their values on request.
  if (col.ColumnClass != kClassCustom && col.ColumnClass != kClassProperty) return RECT{};
  if (!IsPendingCell(Model.Store.RawCell(column, Model.Store.ItemAt(pos)))) return RECT{};
  const ListLayout& l = Painter.Layout;
  const int row = pos - l.topPos;
  if (row < 0 || row >= l.GetPageLineCount()) return RECT{};
  const RECT cell = l.CellRect(Model.Cols, column, row);
  if (::IsRectEmpty(&cell)) return RECT{};
  return CellButtonRect(cell, l.rowHeight);
}

void CTarnList::DrawCellButton(const RECT& box, bool pressed) {
  if (!wnd_ || ::IsRectEmpty(&box)) return;
  // Straight onto the window: the look lasts while the owner works and the
  // next paint brings back the list's own badge.
  WindowDC dc(wnd_.get());
  DrawRunBadge(dc, box.left, box.top, box.right - box.left, box.bottom - box.top,
               pressed ? RGB(0x12, 0x8A, 0x30) : RGB(0x52, 0xCA, 0x70),
               pressed ? RGB(0xFF, 0xFF, 0x77) : RGB(0xFF, 0xFF, 0xDD));
  ::GdiFlush();
}

bool CTarnList::RaiseWhiteClick(std::int16_t button, std::int16_t shift, int x, int y, bool onGutter) {
  if (wnd_) ::UpdateWindow(wnd_.get());
  std::int16_t b = button, s = shift;
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  bool cancel = false;
  ev_.WhiteClick(b, s, fx, fy, onGutter, cancel);
  return cancel;
}

bool CTarnList::GutterClick(std::int16_t button, std::int16_t shift, int x, int y, bool onGutter,
                            bool& cancelled) {
  if (onGutter && button == 1) {
    if (GutterAction(1) == kGutterNoAction) return true;
    if (GutterDoubleClickAction() != kGutterNoAction) {
      // A double click has its own action: report the single click only
      // when no second click follows.
      if (DoubleClickSeen) return true;
      WaitFor(200, true);
      if (DoubleClickSeen) return true;
    }
  }
  cancelled = RaiseWhiteClick(button, shift, x, y, onGutter);
  return false;
}

void CTarnList::RowNumberMouseUp(std::int16_t button, std::int16_t shift, int x, int y) {
  (void)x;
  const std::int32_t row = Painter.Layout.RowAt(y);
  const std::int32_t pos = row < 0 ? -1 : TopPos() + row;
  if (IsValidPos(pos) && pos == LastHit.HitPos) {
    // The gutter toggles its row as Ctrl would.
    MoveFocusTo(pos, static_cast<std::int16_t>((shift & 3) | 2), 0, button);
  } else if (IsValidPos(focusPos_)) {
    std::int16_t s = 0, key = 0, source = 1;
    bool selected = IsFocusedItemSelected();
    ev_.ItemFocused(GetItemPath(focusPos_), GetItemKindAt(focusPos_), s, key, source, selected);
  }
  LastHit.RowNumberToggles = false;
}

}  // namespace nv
