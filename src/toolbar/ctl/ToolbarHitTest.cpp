// Hit testing and the scroll primitives. The buttons area is a ring: what
// scrolls out at one end comes in at the other, so canvas x maps to content
// x through WrapX and the scroll offset.
#include "controls/forms/Scale.h"
#include "platform/Scoped.h"
#include "toolbar/ctl/CToolbar2.h"

#include <cstdlib>

namespace nv {

int32_t CToolbar2::WrapX(int32_t x) const {
  if (x >= ContentRight - MarginRight) return x - ContentSpan;
  if (x < MarginLeft) return x + ContentSpan;
  return x;
}

int32_t CToolbar2::ButtonFromPoint(int32_t x, int32_t y) {
  for (size_t i = 0; i < Slots.size(); ++i) {
    const SlotRecord& s = Slots[i];
    if (x < s.Left || x >= s.Right || y < s.Top || y >= s.Bottom) continue;
    if (s.Index < 0 || s.Index >= ButtonCount() || Buttons[static_cast<size_t>(s.Index)].Hidden) continue;
    HotSlot = static_cast<int32_t>(i);
    return s.Index;
  }
  return -1;
}

int32_t CToolbar2::WrapPosition(int32_t p) const {
  if (p < 0) return p + PlacedCount;
  if (p > PlacedCount - 1) return p - PlacedCount;
  return p;
}

int32_t CToolbar2::LastVisiblePosition(bool tolerant) const {
  int32_t result = -1;
  for (int32_t i = FirstVisible; i <= FirstVisible + PlacedCount - 1; ++i) {
    int32_t p = WrapPosition(i);
    if (p < 0 || p >= static_cast<int32_t>(Slots.size())) break;
    const SlotRecord& s = Slots[static_cast<size_t>(p)];
    if (s.Index >= 0 && s.Index < ButtonCount() && Buttons[static_cast<size_t>(s.Index)].Hidden) continue;
    bool fits = tolerant ? WidthPx - 15.0 * zoom_ >= s.VisibleRight : s.VisibleRight <= WidthPx;
    if (!fits) break;
    result = p;
  }
  return result == -1 ? FirstVisible : result;
}

void CToolbar2::SetScrollOffset(int32_t offset) {
  ScrollOffset = offset;
  if (ContentSpan <= 0) return;  // no span to bring the offset into
  if (std::abs(ScrollOffset) > ContentSpan) ScrollOffset %= ContentSpan;
  while (ScrollOffset < 0) ScrollOffset += ContentSpan;
}

bool CToolbar2::ScrollByPixels(int32_t pixels, bool force, bool refresh) {
  AtScrollEnd = false;
  if (!force && !Wraps) {
    if (ContentSpan <= WidthPx) return false;
    if (ScrollOffset == 0) ScrollOffset = ContentSpan;
    if (pixels > 0) {
      if (ScrollOffset + pixels >= ContentSpan) pixels = ContentSpan - ScrollOffset;
    } else {
      int32_t t = RoundToInt(15 * zoom_ + 4);
      if (std::abs(ScrollOffset + pixels) - WidthPx < -t) {
        pixels = WidthPx - ScrollOffset - t;
        AtScrollEnd = true;
      }
    }
  }
  ScrollStep = pixels;
  if (pixels == 0) return false;
  if (std::abs(pixels) > 100) pixels = pixels > 0 ? 100 : -100;
  HDC dc = canvas_.dc();
  if (dc) {
    RECT rc{MarginLeft, 0, ContentRight - MarginRight, CanvasHeight};
    int32_t n = std::abs(pixels);
    if (!scrollBuffer_.dc() || scrollBuffer_.height() != CanvasHeight) scrollBuffer_.Create(100, std::max(1, CanvasHeight));
    // The strip that leaves at one end comes back in at the other.
    int32_t from = pixels < 0 ? rc.left : rc.right - n;
    ::BitBlt(scrollBuffer_.dc(), 0, 0, n, CanvasHeight, dc, from, 0, SRCCOPY);
    ::ScrollDC(dc, pixels, 0, &rc, &rc, nullptr, nullptr);
    int32_t to = pixels < 0 ? rc.right - n : rc.left;
    ::BitBlt(dc, to, 0, n, CanvasHeight, scrollBuffer_.dc(), 0, 0, SRCCOPY);
  }
  SetScrollOffset(ScrollOffset + pixels);
  for (SlotRecord& s : Slots) {
    s.VisibleLeft = s.Left + ScrollOffset;
    if (s.VisibleLeft >= ContentRight - MarginRight) s.VisibleLeft -= ContentSpan;
    s.VisibleRight = s.VisibleLeft + (s.Right - s.Left);
  }
  RefreshHost(refresh);
  return true;
}

bool CToolbar2::SwitchMenuAt(int32_t x, int32_t y) {
  if (!host_) return false;
  POINT p{x, y};
  if (::WindowFromPoint(p) != host_.get()) return false;
  ::ScreenToClient(host_.get(), &p);
  int32_t hit = -1;
  if (p.x >= MarginLeft && p.x < ContentRight - MarginRight) hit = ButtonFromPoint(WrapX(p.x - ScrollOffset), p.y);
  if (hit != -1 && hit != HotIndex && Buttons[static_cast<size_t>(hit)].Key.rfind(L"men_", 0) == 0) {
    HWND main = ::GetAncestor(host_.get(), GA_ROOT);
    if (main) ::SendMessageW(main, WM_CANCELMODE, 0, 0);
    return true;
  }
  return false;
}

void CToolbar2::PressMenuButtonAtCursor() {
  if (!host_) return;
  POINT p{};
  if (HotIndex == -1) {
    ::GetCursorPos(&p);
    ::ScreenToClient(host_.get(), &p);
    HotIndex = ButtonFromPoint(WrapX(p.x - ScrollOffset), p.y);
  }
  if (HotIndex != -1 && Buttons[static_cast<size_t>(HotIndex)].Key.rfind(L"men_", 0) == 0) {
    ::GetCursorPos(&p);
    ::ScreenToClient(host_.get(), &p);
    HandleMouseDown(1, 0, static_cast<float>(p.x), static_cast<float>(p.y));
  }
}

}  // namespace nv
