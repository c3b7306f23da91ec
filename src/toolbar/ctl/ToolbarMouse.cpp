// Following the mouse: the hot button, the capture that tells when the
// pointer leaves the bar, and the click on release.
#include "lang/Translate.h"
#include "toolbar/ctl/CToolbar2.h"
#include "toolbar/ctl/ToolbarTime.h"

#include <cmath>

namespace nv {

ToolbarClockFn& ToolbarClock() {
  static ToolbarClockFn clock = [] { return static_cast<uint32_t>(::timeGetTime()); };
  return clock;
}

HWND CaptureMouse(HWND window) { return ::SetCapture(window); }

bool IsCursorOverWindow(HWND window) {
  POINT p{};
  return ::GetCursorPos(&p) && ::WindowFromPoint(p) == window;
}

bool PointInRect(const RECT& rc, int32_t x, int32_t y) {
  return rc.left <= x && x < rc.right && rc.top <= y && y < rc.bottom;
}

namespace {

// The bar's form is active when the foreground window is its top-level window.
bool FormIsActive(HWND host) {
  HWND root = ::GetAncestor(host, GA_ROOT);
  return root && ::GetForegroundWindow() == root;
}

}  // namespace

void CToolbar2::HandleMouseMove(int16_t button, int16_t /*shift*/, float fx, float fy) {
  int32_t x = static_cast<int32_t>(std::nearbyint(fx)), y = static_cast<int32_t>(std::nearbyint(fy));
  if (DragScrollMove(button, x, y)) return;
  if (!HotTracking || !host_) return;
  if (!FormIsActive(host_.get())) {
    if (LastHotIndex != -1) PaintButton(LastHotIndex, L"out", 1, -1);
    IsCaptured = false;
    return;
  }
  bool inside = y >= 0 && y < CanvasHeight && (WidthPx == 0 || x < WidthPx) && x >= MarginLeft;
  if (!IsCaptured && inside) {
    CaptureMouse(host_.get());
    IsCaptured = true;
    // Fall through: the first move inside also finds the hot button.
  } else if (IsCaptured && (!inside || !IsCursorOverWindow(host_.get()))) {
    ::ReleaseCapture();
    if (LastHotIndex != -1) PaintButton(LastHotIndex, L"out", 1, -1);
    if (ChevronHot) {
      DrawOverflowButton(L"", false);
      ChevronHot = false;
    }
    IsCaptured = false;
    HotIndex = LastHotIndex = PressIndex = -1;
    ShowButtonTip(false, 0);
    return;
  } else if (!IsCaptured) {
    return;
  }
  if (ChevronShown && x >= OverflowLeft && PointInRect(RECT{OverflowLeft, ChevronRect.top, WidthPx, ChevronRect.bottom}, x, y)) {
    if (!ChevronHot) {
      ChevronHot = true;
      if (LastHotIndex != -1) PaintButton(LastHotIndex, L"out", 1, -1);
      LastHotIndex = -1;
      DrawOverflowButton(L"over", false);
      if (button == 0) ShowTipText(Translate(L"More..."));
    }
    HotIndex = -1;
    return;
  }
  if (ChevronHot) {
    ChevronHot = false;
    DrawOverflowButton(L"", false);
  }
  HotIndex = (x >= MarginLeft && x < ContentRight - MarginRight) ? ButtonFromPoint(WrapX(x - ScrollOffset), y) : -1;
  if (HotIndex != LastHotIndex) {
    if (LastHotIndex != -1) PaintButton(LastHotIndex, L"out", 1, -1);
    if (HotIndex != -1) {
      const ButtonRecord& b = Buttons[static_cast<size_t>(HotIndex)];
      if (b.Enabled && b.Shown) PaintButton(HotIndex, HotIndex == PressIndex && button != 0 ? L"push" : L"over", 1, -1);
    }
    LastHotIndex = HotIndex;
    OutSlot = HotSlot;
    TipIndex = HotIndex;
    DragTipMode = false;
    ShowButtonTip(HotIndex != -1, 0);
  }
}

void CToolbar2::HandleMouseUp(int16_t button, int16_t shift, float fx, float fy) {
  int32_t x = static_cast<int32_t>(std::nearbyint(fx)), y = static_cast<int32_t>(std::nearbyint(fy));
  if (DragScrollEnd()) return;
  DragArmed = false;
  if (x < MarginLeft || y >= CanvasHeight || y < 0) {
    if (ChevronHot) DrawOverflowButton(L"", false);
    std::wstring key;
    int16_t b = button, s = shift;
    int32_t ex = x, ey = y;
    bool split = false;
    Raise([&](CToolbar2Events& e) { e.ButtonClick(key, b, s, ex, ey, split); });
    PressIndex = -1;
    return;
  }
  if (ChevronShown && ChevronHot && x >= OverflowLeft) {
    DrawOverflowButton(L"over", false);  // the overflow menu was opened on the press
    PressIndex = -1;
    return;
  }
  ShowButtonTip(false, 0);
  if (PressIndex != -1 && PressIndex != HotIndex) HotIndex = -1;
  if (std::fabs(fx - PressX) > 8 || std::fabs(fy - PressY) > 8) {
    // A drag, not a click: the pressed button goes back to rest.
    if (LastHotIndex != -1) PaintButton(LastHotIndex, L"out", 1, -1);
    PressIndex = -1;
    return;
  }
  int32_t i = HotIndex;
  if (i == -1) {
    if (x >= ContentRight - MarginRight || ButtonFromPoint(WrapX(x - ScrollOffset), y) == -1) {
      std::wstring key;
      int16_t b = button, s = shift;
      int32_t ex = x, ey = y;
      bool split = false;
      Raise([&](CToolbar2Events& e) { e.ButtonClick(key, b, s, ex, ey, split); });
    }
    PressIndex = -1;
    return;
  }
  ButtonRecord& rec = Buttons[static_cast<size_t>(i)];
  bool menuByMiddle = button == 4 && rec.HasMenu;
  if ((rec.Enabled || button == 2) && !menuByMiddle) {
    if (LastHotIndex != -1) PaintButton(LastHotIndex, L"out", 1, -1);
    ClickKey = rec.Key;
    std::wstring key = ClickKey;
    int16_t b = button, s = shift;
    int32_t ex = x, ey = y;
    bool split = IsOnSplitPart(i, WrapX(x - ScrollOffset));
    Raise([&](CToolbar2Events& e) { e.ButtonClick(key, b, s, ex, ey, split); });
    ClickKey.clear();
    // Hot again only while the bar tracks the pointer: nothing would take it back otherwise.
    if (HotTracking && i < ButtonCount() && Buttons[static_cast<size_t>(i)].Shown && HotIndex == i)
      PaintButton(i, L"over", 1, -1);
  }
  if (button == 1 && i < ButtonCount() && Buttons[static_cast<size_t>(i)].Enabled &&
      Buttons[static_cast<size_t>(i)].TipOnClick) {
    TipIndex = i;
    DragTipMode = false;
    ShowButtonTip(true, 0);
  } else if (button == 2) {
    ShowButtonTip(false, 0);
  }
  PressIndex = -1;
}

void CToolbar2::ResetHot() {
  if (DropIndex != -1) {
    ClearDropHighlight();
    return;
  }
  if (HotIndex != -1) PaintButton(HotIndex, L"out", 1, -1);
  else if (LastHotIndex != -1) PaintButton(LastHotIndex, L"out", 1, -1);
  if (ChevronHot) {
    ChevronHot = false;
    DrawOverflowButton(L"", false);
  }
  IsCaptured = false;
  HotIndex = LastHotIndex = PressIndex = -1;
  ShowButtonTip(false, 0);
}

void CToolbar2::ClearDropHighlight() {
  if (DropIndex == -1) return;
  if (HotTracking && OutSlot != -1) PaintButton(DropIndex, L"out", 1, -1);
  DropIndex = -1;
}

}  // namespace nv
