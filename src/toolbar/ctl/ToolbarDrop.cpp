// Data dragged over the bar: dropped on a button that takes drops, or
// between buttons at an insertion marker.
#include "controls/forms/Scale.h"
#include "platform/Scoped.h"
#include "toolbar/ctl/CToolbar2.h"
#include "toolbar/ctl/DataObjectText.h"
#include "util/shell/DragData.h"
#include "util/shell/ForwardingDropTarget.h"

namespace nv {

namespace {

// The proposed effect by the keys held: copy or move, Ctrl copy, Shift move,
// Alt or Ctrl+Shift link.
int32_t EffectForShift(int16_t shift) {
  switch (shift & 7) {
    case 0: return DROPEFFECT_COPY | DROPEFFECT_MOVE;
    case 2: return DROPEFFECT_COPY;
    case 1: return DROPEFFECT_MOVE;
    default: return DROPEFFECT_LINK;  // Alt, Ctrl+Shift
  }
}

}  // namespace

void CToolbar2::SetAllowDrop(bool value) {
  AllowDrop = value;
  DropForward forward;
  forward.over = [this](IDataObject* data, int32_t& effect, int button, int shift, int x, int y, int state) {
    OnDragOver(data, effect, static_cast<int16_t>(button), static_cast<int16_t>(shift), x, y,
               static_cast<int16_t>(state));
  };
  forward.drop = [this](IDataObject* data, int32_t& effect, int button, int shift, int x, int y) {
    OnDragDrop(data, effect, static_cast<int16_t>(button), static_cast<int16_t>(shift), x, y);
  };
  SetForwardingDropTarget(hWnd(), value, dropTarget_, std::move(forward));
}

// The marker is drawn with the inverting pen: drawing it again removes it.
void CToolbar2::ToggleInsertMarker() {
  if (InsertPos <= 0 || InsertPos > ButtonCount() || !canvas_.dc()) return;
  const ButtonRecord& b = Buttons[static_cast<size_t>(InsertPos - 1)];
  int32_t x = (InsertBefore ? b.Left : b.Right) - 1;
  if (ScrollOffset != 0) x = WrapX(x + ScrollOffset);
  x = std::max(x, 0);
  HDC dc = canvas_.dc();
  int old = ::SetROP2(dc, R2_NOT);
  SelectGuard pen(dc, ::GetStockObject(BLACK_PEN));
  ::MoveToEx(dc, x, b.Top + 1, nullptr);
  ::LineTo(dc, x, b.Bottom);
  ::SetROP2(dc, old);
  RefreshHost(false);
}

void CToolbar2::PaintDropHighlight(int32_t index, bool on) {
  if (!HotTracking) return;
  if (on && HotSlot != -1) PaintButton(index, L"over", 1, -1);
  else if (!on && OutSlot != -1) PaintButton(index, L"out", 1, -1);
}

void CToolbar2::OnDragOver(IDataObject* data, int32_t& effect, int16_t button, int16_t shift, int32_t x, int32_t y,
                           int16_t state) {
  const int32_t offered = effect;
  int32_t hit = -1;
  if (x >= MarginLeft && x < ContentRight - MarginRight && y >= 0 && y < CanvasHeight)
    hit = ButtonFromPoint(WrapX(x - ScrollOffset), y);
  auto removeMarker = [&] {
    if (markerShown_) ToggleInsertMarker();
    markerShown_ = false;
    InsertPos = 0;
  };
  if (!AllowDrop || state == 1) {
    removeMarker();
    ClearDropHighlight();
    effect = DROPEFFECT_NONE;
    return;
  }
  // The insertion place: the outer seventh of a button's icon area.
  int32_t pos = 0;
  bool before = false;
  const int32_t edge = RoundToInt(IconAreaWidth / 7.0);
  const int32_t cx = WrapX(x - ScrollOffset);
  if (hit != -1) {
    const ButtonRecord& b = Buttons[static_cast<size_t>(hit)];
    if (b.Key != L"-" && b.Key != L"|") {
      if (cx < b.Left + edge) pos = hit + 1, before = true;
      else if (cx >= b.Right - edge) pos = hit + 1, before = false;
    }
  } else {
    for (int32_t r = 0; r < RowCount && r < static_cast<int32_t>(Rows.size()); ++r) {
      if (y >= Rows[static_cast<size_t>(r)].Top && y < Rows[static_cast<size_t>(r)].Bottom &&
          RowLastButton[static_cast<size_t>(r)] >= 0) {
        pos = RowLastButton[static_cast<size_t>(r)] + 1;
        before = false;
      }
    }
  }
  if (pos != InsertPos || before != InsertBefore) removeMarker();
  if (pos > 0) {
    ClearDropHighlight();
    InsertPos = pos;
    InsertBefore = before;
    if (!markerShown_) ToggleInsertMarker();
    markerShown_ = true;
    // The owner decides what an insertion does: it sets the effect.
    std::wstring key, command;
    int32_t none = -1, off = offered;
    int16_t b = button, s = shift, st = state;
    Raise([&](CToolbar2Events& e) { e.DragOverButton(key, none, -99, command, data, effect, off, b, s, st); });
    return;
  }
  const bool target = hit != -1 && !Buttons[static_cast<size_t>(hit)].DropCommand.empty();
  if (!target) {
    ClearDropHighlight();
    effect = DROPEFFECT_NONE;
    return;
  }
  if (DropIndex != hit) {
    if (DropIndex != -1) PaintDropHighlight(DropIndex, false);
    DropIndex = hit;
    PaintDropHighlight(hit, true);
    OutSlot = HotSlot;
  }
  effect = EffectForShift(shift);
  std::wstring key = Buttons[static_cast<size_t>(hit)].Key, command = Buttons[static_cast<size_t>(hit)].DropCommand;
  int32_t index = DropIndex, off = offered;
  int16_t b = button, s = shift, st = state;
  Raise([&](CToolbar2Events& e) { e.DragOverButton(key, index, -99, command, data, effect, off, b, s, st); });
}

void CToolbar2::OnDragDrop(IDataObject* data, int32_t& effect, int16_t /*button*/, int16_t /*shift*/,
                           int32_t /*x*/, int32_t /*y*/) {
  if (InsertPos > 0) {
    int32_t pos = InsertPos;
    if (markerShown_) ToggleInsertMarker();
    markerShown_ = false;
    InsertPos = 0;
    std::wstring text;
    if (DataObjectToText(data, text, 1, true)) {
      std::wstring key = Buttons[static_cast<size_t>(pos - 1)].Key;
      bool before = InsertBefore;
      Raise([&](CToolbar2Events& e) { e.InsertDrop(key, text, before); });
    }
    return;
  }
  if (DropIndex != -1) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    int32_t index = DropIndex;
    std::wstring key = Buttons[static_cast<size_t>(index)].Key;
    std::wstring command = Buttons[static_cast<size_t>(index)].DropCommand;
    Raise([&](CToolbar2Events& e) { e.ButtonDrop(index, key, command, data, effect); });
    ClearDropHighlight();
  }
}

}  // namespace nv
