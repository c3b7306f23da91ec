// Sideways scrolling of an overlong row: one position at a time, by
// pixels with an animation that ends on a button edge, and by dragging the
// bar. The pixels move through ScrollByPixels; no button is repainted.
#include "toolbar/ctl/CToolbar2.h"
#include "toolbar/ctl/ToolbarTime.h"

#include <cmath>

namespace nv {

ToolbarPauseFn& ToolbarPause() {
  static ToolbarPauseFn pause = [](uint32_t ms) {
    // Input keeps flowing while the row glides: events may re-enter the bar.
    DWORD end = ::GetTickCount() + ms;
    MSG msg;
    do {
      while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
      }
      ::Sleep(1);
    } while (static_cast<int32_t>(end - ::GetTickCount()) > 0);
  };
  return pause;
}

int32_t CToolbar2::WrapOffset(int32_t x) const {
  if (x >= ContentSpan) return x - ContentSpan;
  if (x >= 0) return x;
  return x + ContentSpan;
}

void CToolbar2::SetScrollable(bool value) {
  Scrollable = value;
  if (value && !scrollBuffer_.dc()) scrollBuffer_.Create(100, std::max(1, CanvasHeight));
}

int32_t CToolbar2::FindFirstVisible(int32_t& x, int32_t& w) const {
  x = w = 0;
  for (int32_t r = 0; r < PlacedCount && r < static_cast<int32_t>(Slots.size()); ++r) {
    const SlotRecord& s = Slots[static_cast<size_t>(r)];
    const SlotRecord& before = Slots[static_cast<size_t>(WrapPosition(r - 1))];
    int32_t sx = WrapX(s.Left + ScrollOffset);
    int32_t bw = before.Right - before.Left;
    if (sx - MarginLeft >= 0 && sx - MarginLeft < bw) {
      x = sx;
      w = bw;
      return r;
    }
  }
  return 0;
}

void CToolbar2::ApplyScroll() {
  int32_t x = 0, w = 0;
  FirstVisible = FindFirstVisible(x, w);
  for (int32_t i = FirstVisible; i <= FirstVisible + PlacedCount - 1; ++i) {
    int32_t p = WrapPosition(i);
    if (p < 0 || p >= static_cast<int32_t>(Slots.size())) continue;
    SlotRecord& s = Slots[static_cast<size_t>(p)];
    s.VisibleLeft = WrapOffset(s.Left + ScrollOffset);
    s.VisibleRight = s.VisibleLeft + (s.Right - s.Left);
  }
  if (UseOverflowPicture) UpdateOverflow();
  RefreshHost(false);
}

void CToolbar2::ScrollButtons(int32_t count) {
  if (!CanScroll() || PlacedCount == 0) return;
  int32_t x = 0, w = 0;
  int32_t r = FindFirstVisible(x, w);
  w = 0;
  if (count > 0) {
    const SlotRecord& s = Slots[static_cast<size_t>(WrapPosition(r - 1))];
    w = s.Right - s.Left;
    ScrollByPixels(w, false, false);
  } else if (count < 0) {
    const SlotRecord& s = Slots[static_cast<size_t>(r)];
    w = s.Right - s.Left;
    ScrollByPixels(-w, false, false);
  }
  if (HotIndex != -1) {
    PaintButton(HotIndex, L"", 1, -1);
    HotIndex = -1;
  }
  if (AtScrollEnd && !Wraps) ScrollBy(false, count * w);
  ApplyScroll();
}

void CToolbar2::ScrollBy(bool animate, int32_t pixels) {
  IsScrolling = animate;
  if (animate && pixels != 0) {
    while (pixels != 0) {
      int32_t step = static_cast<int32_t>(std::nearbyint(pixels / 10.0));
      if (step == 0) step = pixels > 0 ? 1 : -1;
      ToolbarPause()(12);
      ScrollByPixels(step, false, true);
      pixels -= step;
    }
  } else {
    ScrollByPixels(pixels, false, true);
  }
  if (animate) {
    int32_t x = 0, w = 0;
    int32_t r = FindFirstVisible(x, w);
    const double edge = 15 * zoom_;
    int32_t d = 0;
    bool forward = w / 2.0 > x - MarginLeft || AtScrollEnd;
    if (forward) {
      if (AtScrollEnd && x < edge) {
        x += Buttons[static_cast<size_t>(Slots[static_cast<size_t>(r)].Index)].FullWidth;
        if (x < edge && Slots[static_cast<size_t>(r)].Index == SeparatorIndex && r + 1 <= PlacedCount - 1)
          x += Buttons[static_cast<size_t>(Slots[static_cast<size_t>(r) + 1].Index)].FullWidth;
      }
      d = MarginLeft - x;
    } else {
      d = w - (x - MarginLeft);
    }
    if (!Wraps) {
      ScrollByPixels(d, true, false);
    } else if (d != 0) {
      // A small bounce: past the target by 6 pixels, then back and forth.
      int32_t step = forward ? d - 6 : d + 6;
      for (int32_t n = 5; n >= 0; --n) {
        ToolbarPause()(24);
        ScrollByPixels(step, true, true);
        if (n == 0) break;
        step = step < 0 ? 2 * n : -2 * n;
      }
    }
  }
  ApplyScroll();
  IsScrolling = false;
}

bool CToolbar2::IsDragScrollStart(int16_t button, float x) const {
  bool down = (button & 4) != 0 || ::GetKeyState(VK_LBUTTON) < 0 || ::GetKeyState(VK_RBUTTON) < 0 ||
              ::GetKeyState(VK_MBUTTON) < 0 || button != 0;
  return CanScroll() && std::fabs(x - PressX) > 4 && down;
}

bool CToolbar2::DragScrollMove(int16_t button, int32_t x, int32_t y) {
  if (DragArmed && !DragScrolling && IsDragScrollStart(button, static_cast<float>(x)) && y >= 0 &&
      y < CanvasHeight && x >= 0 && (WidthPx == 0 || x < WidthPx)) {
    DragScrolling = true;
    DragLastX = static_cast<int32_t>(std::nearbyint(PressX));
    DragIndex = PressIndex;
    if (HotIndex != -1 && HotIndex != DragIndex) PaintButton(HotIndex, L"", 1, -1);
    HotIndex = -1;
  }
  if (!DragScrolling) return false;
  if (ScrollByPixels(DragLastX - x, false, true)) DragLastX = x;
  return true;
}

bool CToolbar2::DragScrollEnd() {
  if (!DragScrolling) return false;
  ScrollBy(std::abs(ScrollStep) > 1, 4 * ScrollStep);
  if (DragIndex != -1) PaintButton(DragIndex, L"out", 1, -1);
  PressIndex = LastHotIndex = -1;
  DragScrolling = false;
  DragArmed = false;
  return true;
}

}  // namespace nv
