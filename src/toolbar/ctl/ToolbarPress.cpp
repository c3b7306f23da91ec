// Pressing a button and painting one button in each of its visual states:
// "" and "out" (resting), "over" (hot), "push", "pusharrow" (the drop part
// of a split button pressed) and "icon" (the content only).
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "controls/ux/CUx.h"
#include "toolbar/ctl/CToolbar2.h"
#include "toolbar/ctl/ToolbarTime.h"
#include "toolbar/smooth/SmoothDraw.h"

namespace nv {

bool IsTimeUp(uint32_t interval, uint32_t& stamp) {
  uint32_t now = ToolbarClock()();
  if (now < stamp || now - stamp >= interval) {
    stamp = now;
    return true;
  }
  return false;
}

bool CToolbar2::IsOnSplitPart(int32_t index, int32_t x) const {
  if (index < 0 || index >= ButtonCount() || !Buttons[static_cast<size_t>(index)].IsSplit) return false;
  int32_t right = Buttons[static_cast<size_t>(index)].Right;
  if (HotSlot >= 0 && HotSlot < static_cast<int32_t>(Slots.size())) right = Slots[static_cast<size_t>(HotSlot)].Right;
  return right - SplitPartWidth - 1 <= x && x <= right;
}

void CToolbar2::HandleMouseDown(int16_t button, int16_t shift, float fx, float fy) {
  PressX = fx;
  PressY = fy;
  int32_t x = RoundToInt(fx), y = RoundToInt(fy);
  int32_t hit = -1;
  bool onChevron = false;
  if (x >= MarginLeft && x < ContentRight - MarginRight) {
    if (ChevronShown && x >= OverflowLeft) {
      onChevron = true;
    } else {
      x = WrapX(x - ScrollOffset);
      hit = ButtonFromPoint(x, y);
    }
  } else if (ChevronShown && x >= OverflowLeft) {
    onChevron = true;  // the overflow box may reach past the content
  }
  if (onChevron || (hit == LastPressIndex && HotSlot == OutSlot)) {
    if (!IsTimeUp(250, LastPressTime)) return;
  }
  if (!onChevron) {
    DragArmed = true;
    HotIndex = hit;
    PressIndex = hit;
    if (hit == -1 || !Buttons[static_cast<size_t>(hit)].Enabled) return;
    ShowButtonTip(false, 0);
    if (button != 1 && button != 4) return;
    bool onSplit = IsOnSplitPart(HotIndex, x);
    PaintButton(HotIndex, onSplit ? L"pusharrow" : L"push", 1, -1);
    LastHotIndex = HotIndex;
    OutSlot = HotSlot;
    PressOnSplitPart = onSplit;
    ClickKey = Buttons[static_cast<size_t>(HotIndex)].Key;
    std::wstring key = ClickKey;
    int16_t b = button, s = shift;
    int32_t ex = x, ey = y;
    bool split = onSplit, cancel = false;
    Raise([&](CToolbar2Events& e) { e.ButtonDown(key, b, s, ex, ey, split, cancel); });
    ClickKey.clear();
    if (cancel) {
      PaintButton(LastHotIndex, L"out", 2, -1);
      IsCaptured = false;
      DragArmed = false;
      LastPressIndex = PressIndex;
      HotIndex = LastHotIndex = PressIndex = -1;
      IsTimeUp(0, LastPressTime);
    }
    return;
  }
  if (ChevronHot) {
    DrawOverflowButton(L"push", false);
    std::wstring key = L">>";
    int16_t b = button, s = shift;
    int32_t ex = ChevronRect.left, ey = ChevronRect.bottom;
    bool split = true, cancel = false;
    Raise([&](CToolbar2Events& e) { e.ButtonDown(key, b, s, ex, ey, split, cancel); });
    if (cancel) {
      DrawOverflowButton(L"", false);
      IsCaptured = false;
      DragArmed = false;
      ChevronHot = false;
      IsTimeUp(0, LastPressTime);
    }
  }
}

void CToolbar2::PaintButton(int32_t index, const std::wstring& state, int32_t refreshMode,
                            int32_t separatorPosition) {
  if (index == -1 || !canvas_.dc()) return;
  HDC dc = canvas_.dc();
  if (index == SeparatorIndex) {
    if (separatorPosition != -1) DrawSeparator(dc, separatorPosition, 0, false);
    return;
  }
  if (index == NewRowIndex) return;
  ButtonRecord& b = At(index);
  const bool active = state == L"over" || state == L"push" || state == L"pusharrow";
  const bool resting = state.empty() || state == L"out";
  auto slotAt = [&](int32_t s) -> const SlotRecord* {
    return s >= 0 && s < static_cast<int32_t>(Slots.size()) ? &Slots[static_cast<size_t>(s)] : nullptr;
  };
  const SlotRecord* pos = nullptr;
  if (active) pos = slotAt(HotSlot);
  else if (state == L"out") pos = slotAt(OutSlot);
  else if (state.empty()) pos = slotAt(HotSlot);
  if (pos && pos->Index != index) pos = nullptr;  // a position left from another button
  int32_t left = pos ? pos->Left : b.Left;
  if (ScrollOffset != 0) left = WrapX(left + ScrollOffset);
  RECT rc{left, b.Top, left + b.FullWidth, b.Bottom};
  if (pos) {
    rc.top = pos->Top;
    rc.bottom = b.Bottom - b.Top + pos->Top;
  }
  const int32_t w = b.IsSplit ? SplitPartWidth : 0;
  RECT main = rc;
  main.right -= w;
  b.Pressed = false;
  const bool themed = Style == 0 && !IsDarkModeOn();
  const int32_t contentX = left + IconOffsetX + (b.FullWidth - b.ContentWidth) / 2;
  const int32_t contentY = FaceInsetTop + IconOffsetY;

  if (resting) {
    if (b.IsSplit && b.State != 0) Ux().FillRectColor(dc, rc, BackColor);
    if (b.State != 0 && b.Enabled) {
      Ux().FillRectColor(dc, rc, BackColor);
      if (!themed || !Ux().DrawToolbarButton(dc, main, 2))
        DrawButtonFace(dc, main, CheckedFrameColor, CheckedColor, FaceInsetTop, FaceInsetBottom);
    } else {
      Ux().FillRectColor(dc, rc, BackColor);
    }
    DrawButton(index, state, dc, contentX, contentY, rc, -1);
    if (state == L"out") {
      std::wstring key = Buttons[static_cast<size_t>(index)].Key;
      Raise([&](CToolbar2Events& e) { e.ButtonOut(key); });
    }
  } else if (state == L"icon") {
    DrawButton(index, state, dc, contentX, contentY, rc, -1);
  } else if (state == L"over") {
    bool checked = b.State != 0 && b.Enabled;
    Ux().FillRectColor(dc, rc, BackColor);
    if (!themed || !Ux().DrawToolbarButton(dc, main, checked ? 6 : 2))
      DrawButtonFace(dc, main, checked ? CheckedFrameColor : FrameColor, checked ? CheckedHotColor : HotColor,
                     FaceInsetTop, FaceInsetBottom);
    DrawButton(index, state, dc, contentX, contentY, rc, -1);
  } else if (state == L"push" || state == L"pusharrow") {
    b.Pressed = true;
    Ux().FillRectColor(dc, rc, BackColor);
    if (!themed || !Ux().DrawToolbarButton(dc, main, 2))
      DrawButtonFace(dc, main, FrameColor, PushedColor, FaceInsetTop, FaceInsetBottom);
    if (state == L"pusharrow" && b.IsSplit) {
      RECT drop = rc;
      drop.left = rc.left + b.FullWidth - w - 1;
      if (!themed || !Ux().DrawToolbarButton(dc, drop, 2))
        DrawButtonFace(dc, drop, FrameColor, PushedColor, FaceInsetTop, FaceInsetBottom);
    }
    int32_t shiftPx = (state == L"push" && PushShift) ? 1 : 0;
    DrawButton(index, state, dc, contentX + shiftPx, contentY + shiftPx, rc, -1);
  } else {
    DrawButton(index, state, dc, contentX, contentY, rc, -1);
  }
  if (state != L"icon" && Buttons[static_cast<size_t>(index)].IsSplit)
    DrawOverlayArrow(dc, rc.left, rc.top, index, state == L"over" ? HotColor : BackColor, true);
  if (refreshMode == 1) RefreshHost(false);
  else if (refreshMode == 2) RefreshHost(true);
}

void CToolbar2::DrawButtonFace(HDC dc, const RECT& rect, int32_t frame, int32_t fill, int32_t topInset,
                               int32_t bottomInset) {
  RECT r = rect;
  r.top += topInset;
  r.bottom -= bottomInset;
  int32_t radius = Style == 2 ? RoundToInt(ButtonHeight / 2.0 * 0.35) : 0;
  DrawSmoothRoundRectRc(dc, r, ToRgb(fill), ToRgb(frame), 255, 1.0f, RoundRadius(radius));
}

void CToolbar2::SetEnabled(const std::wstring& key, bool value) {
  int32_t i = FindButton(key);
  if (i < 0) return;
  ButtonRecord& b = Buttons[static_cast<size_t>(i)];
  if (b.Enabled == value) return;
  b.Enabled = value;
  int32_t old = b.ImageIndex;
  if (!value) {
    if (b.ImageIndexDisabled > 0) b.ImageIndex = b.ImageIndexDisabled;
  } else {
    b.ImageIndex = (b.State != 0 && b.ImageIndexChecked > 0) ? b.ImageIndexChecked : b.ImageIndexNormal;
  }
  if (!b.Hidden && b.Shown && !b.Pressed) {
    if (HotIndex != i) HotSlot = -1;
    PaintButton(i, L"", 1, -1);
  }
  if (Buttons[static_cast<size_t>(i)].ImageIndex != old) {
    std::wstring k = key;
    Raise([&](CToolbar2Events& e) { e.ImageChanged(i, k); });
  }
}

void CToolbar2::RaiseClick(const std::wstring& key, int16_t button, int16_t shift) {
  std::wstring k = key;
  int16_t b = button, s = shift;
  int32_t x = -1, y = -1;
  bool split = false;
  Raise([&](CToolbar2Events& e) { e.ButtonClick(k, b, s, x, y, split); });
}

}  // namespace nv
