// Dragging a tab to another place in its bar, the insertion marker, and
// data dragged over the bar from elsewhere. Coordinates are host pixels.
#include "mainwindow/tabbar/CTabLite.h"
#include "mainwindow/tabbar/TabDropMarker.h"
#include "util/shell/ControlText.h"
#include <algorithm>
#include <cstdlib>

namespace nv {

namespace {
constexpr int kDragThreshold = 8;  // pixels of horizontal movement before a press becomes a drag
}  // namespace

bool CTabLite::IsDragThresholdPassed(int button, unsigned /*shift*/, int x, int y) {
  const int tab = TabFromX(x, false, 0, 0);
  if (tab == -1 || PressedTab == -1 || OverCloseButton) return false;
  if (button == 4) return false;
  bool start = y < 0 || y > BarHeight() || std::abs(x - MouseDownX) > kDragThreshold;
  if (!start) return false;
  Dragging = true;
  SetScreenPointer(true, kPointerMove);
  return true;
}

void CTabLite::DragMove(unsigned shift, int x, int y) {
  const int tab = TabFromX(x, true, 0, 0);
  if (tab == -1 || x < 0 || x > BarWidth() || y < 0 || y > BarHeight()) {
    if (DropPos != -1) HideDropMarker();
    DropPos = -1;
  } else if (tab != ActiveTab) {
    GetTabDropPos(x, true, DropPos);
  }
  std::int32_t active = ActiveTab;
  std::int16_t s = static_cast<std::int16_t>(shift);
  Ev().TabDragMove(active, s);
}

void CTabLite::GetTabDropPos(int x, bool excludeSelf, int& pos) {
  const int tab = TabFromX(x, true, 0, 0);
  if (tab == -1) return;
  const RECT& r = Tabs[static_cast<size_t>(tab)].TabRect;
  const int mid = r.left + (r.right - r.left) / 2;
  const int p = x < mid ? tab : tab + 1;
  int markerX = p <= LastTabIndex ? Tabs[static_cast<size_t>(p)].TabRect.left
                                  : Tabs[static_cast<size_t>(LastTabIndex)].TabRect.right - 1;
  if (excludeSelf && (p == ActiveTab || p == ActiveTab + 1)) {
    HideDropMarker();
    pos = -1;
    return;
  }
  if (p != ActiveTab) markerX = std::max(0, markerX - 2);
  pos = p;
  DropMarkerX = markerX;
  if (HasDropMarker && dropMarker_) {
    ::SetWindowPos(dropMarker_, HWND_TOP, markerX - kDropMarkerWidth / 2, 1, 0, 0,
                   SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
}

void CTabLite::EndDrag(unsigned shift) {
  Dragging = false;
  SetScreenPointer(false, kPointerMove);
  HideDropMarker();
  DragMovedTab = false;
  if (DropPos != -1 && DropPos != ActiveTab) {
    // The dragged tab's own place disappears before a later insertion point.
    const int target = DropPos > ActiveTab ? DropPos - 1 : DropPos;
    const int from = ActiveTab;
    DragMovedTab = MoveTab(from, target, false, true, true, true) != from;
  }
  DropPos = -1;
  if (HighlightedTab != -1 && HighlightedTab != HotTab) {
    HighlightedTab = HotTab;
    PaintTabBar(false, false);
  }
  std::int32_t active = ActiveTab;
  std::int16_t s = static_cast<std::int16_t>(shift);
  Ev().TabDragEnd(active, s);
}

void CTabLite::CancelDrag() {
  HideDropMarker();
  DropPos = -1;
  if (Dragging) SetScreenPointer(false, kPointerMove);
  Dragging = DragArmed = false;
}

void CTabLite::HideDropMarker() {
  DropMarkerX = -1;
  if (HasDropMarker && dropMarker_) ::ShowWindow(dropMarker_, SW_HIDE);
}

bool CTabLite::IsDropMarkerShown() const {
  return HasDropMarker && dropMarker_ ? ::IsWindowVisible(dropMarker_) != FALSE : DropMarkerX != -1;
}

void CTabLite::DropPosFromScreen(POINT screen, int& pos) {
  if (HWND h = hWnd()) ::ScreenToClient(h, &screen);
  GetTabDropPos(screen.x, false, pos);
}

void CTabLite::ClearDragOverTab() {
  if (DragOverTab != -1) SetHotTab(DragOverTab, false);
  DragOverTab = -1;
}

void CTabLite::OnHostOLEDragOver(void* data, std::int32_t& effect, int button, unsigned shift, int x, int /*y*/,
                                 int state) {
  if (state == 1) {
    if (DragOverTab != -1) SetHotTab(DragOverTab, false);
    DragOverTab = -1;
    if (DropPos != -1) HideDropMarker();
    DropPos = -1;
  } else {
    const int tab = TabFromX(x, false, DragHoverMargin, 0);
    if (tab != DragOverTab) {
      if (DragOverTab != -1) SetHotTab(DragOverTab, false);
      DragOverTab = tab;
      if (tab != -1) SetHotTab(tab, true);
    }
    if (DragHoverEnabled && CurrentScreenPointer() != kPointerMove) {
      if (DragOverTab != -1) {
        GetTabDropPos(x, false, DropPos);
      } else {
        HideDropMarker();
        DropPos = -1;
      }
    }
  }
  const std::int32_t allowed = effect;
  switch (shift) {
    case 0: effect = 3; break;      // copy or move
    case 2: effect = 1; break;      // Ctrl: copy
    case 1: effect = 2; break;      // Shift: move
    case 3: case 4: effect = 4; break;  // Ctrl+Shift or Alt: link
    default: break;
  }
  std::int32_t over = DragOverTab, a = allowed;
  std::int16_t b = static_cast<std::int16_t>(button), s = static_cast<std::int16_t>(shift),
               st = static_cast<std::int16_t>(state);
  Ev().TabDragOver(over, data, effect, a, b, s, st);
}

void CTabLite::OnHostOLEDragDrop(void* data, std::int32_t& effect, int /*button*/, unsigned /*shift*/, int x,
                                 int /*y*/) {
  if (HighlightedTab != -1 && hWnd()) {
    HWND form = ::GetAncestor(hWnd(), GA_ROOT);
    if (form && ::GetForegroundWindow() == form) ::SetCapture(hWnd());
  }
  std::int32_t tab = TabFromX(x, false, 0, 0);
  if (DragOverTab == -1 && DragHoverEnabled) tab = TabFromX(x, false, 0, DragHoverMargin);
  std::int32_t over = DragOverTab;
  Ev().TabDrop(tab, over, data, effect);
  ClearDragOverTab();
  if (DropPos != -1) HideDropMarker();
  DropPos = -1;
}

}  // namespace nv
