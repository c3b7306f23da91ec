// Hover tracking of the list pane: the hot row follows the pointer, and
// leaving the item area ends the hover look and tells the owner.
#include "panes/list/core/CTarnList.h"
#include "controls/fly/FlyInstance.h"
#include "settings/keys/SettingVars.h"
#include <cmath>
#include <cstdlib>

namespace nv {

namespace {

// The pane whose item area the pointer is in (one pointer, one pane).
const CTarnList*& TrackingPane() {
  static const CTarnList* pane = nullptr;
  return pane;
}

bool IsTopLevelInFront(HWND wnd) {
  return wnd && ::GetForegroundWindow() == ::GetAncestor(wnd, GA_ROOT);
}

}  // namespace

bool& CTarnList::PaneDragActive() {
  static bool active = false;
  return active;
}

bool& CTarnList::PaneClickFlag() {
  static bool flag = false;
  return flag;
}

HWND& CTarnList::BackgroundDragForeground() {
  static HWND window = nullptr;
  return window;
}

bool CTarnList::TrackingFlag(bool own) const { return own ? MouseInList : TrackingPane() != nullptr; }

bool CTarnList::IsOutsideRows(int x, int y) const {
  const ListLayout& l = Painter.Layout;
  // The client area leaves out the scroll bars already.
  if (x < 0 || x >= l.width || y < l.infoStripHeight || y >= l.height) return true;
  POINT screen{x, y};
  ::ClientToScreen(wnd_.get(), &screen);
  return ::WindowFromPoint(screen) != wnd_.get();
}

void CTarnList::EndHover(bool releaseCapture, bool keepText, bool repaintRow) {
  if (repaintRow && HotItem > 0) {
    const std::int32_t pos = HotItem - 1;
    HotItem = 0;
    const int row = pos - TopPos();
    if (wnd_ && IsValidPos(pos) && row >= 0 && row < Painter.Layout.GetPageLineCount()) {
      Painter.PaintRows(row, row, false);
      Painter.InvalidateList(true);
    }
  }
  if (releaseCapture && !PaneDragActive()) {
    // A band owns the capture while it runs.
    const bool release = hoverCaptured_ && settings::HighlightHoveredItems == 1 && !bandPending_ && !bandActive_ &&
                         wnd_ && ::GetCapture() == wnd_.get();
    hoverCaptured_ = false;
    if (release) ::ReleaseCapture();
    MouseInList = false;
    if (TrackingPane() == this) TrackingPane() = nullptr;
  }
  if (!keepText) HoverText.clear();
}

void CTarnList::UpdateHotItem() {
  if (!wnd_) return;
  POINT pt;
  ::GetCursorPos(&pt);
  ::ScreenToClient(wnd_.get(), &pt);
  SetHotFromPoint(pt.x, pt.y);
}

void CTarnList::SetHotFromPoint(int x, int y) {
  if (!wnd_ || settings::HighlightHoveredItems != 1 || RenameBoxOpen() || PaneDragActive() || FlyVisible() ||
      !IsTopLevelInFront(wnd_.get()))
    return;
  if (IsOutsideRows(x, y)) return;
  const std::int32_t row = Painter.Layout.RowAt(y);
  const std::int32_t pos = row < 0 ? -1 : TopPos() + row;
  if (pos + 1 == HotItem) return;
  EndHover(false, false, true);
  if (!IsValidPos(pos) || (ViewMode <= 1 && ColumnAtX(x) < 0)) return;
  HotItem = pos + 1;
  Painter.PaintRows(row, row, false);
  Painter.InvalidateList(true);
}

void CTarnList::LeaveList(int x, int y) {
  EndHover(true, false, true);
  std::int16_t button = 0, shift = ShiftState();
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  ev_.MouseLeave(button, shift, fx, fy);
}

bool CTarnList::PastDragThreshold(int x, int y) const {
  // More than 8 pixels (at 96 DPI) from the press in either direction.
  const int limit = static_cast<int>(std::nearbyint(8 * DpiScale));
  return std::abs(x - downPt_.x) > limit || std::abs(y - downPt_.y) > limit;
}

void CTarnList::NoteMouseOverHost(int x, int y, bool buttonDown) {
  MouseOverHost = false;
  if (!buttonDown && !IsTopLevelInFront(wnd_.get())) {
    // In the background a press on an item may start a drag without
    // activating the program; remember who was in front meanwhile.
    if (settings::AllowDraggingFromBack == 1 && settings::DisallowDraggingOptions[1] == 0) {
      HWND& remembered = BackgroundDragForeground();
      if (HitTest(x, y).OnItemArea) {
        if (!remembered) remembered = ::GetForegroundWindow();
      } else {
        remembered = nullptr;
      }
    }
    return;
  }
  POINT screen{x, y};
  ::ClientToScreen(wnd_.get(), &screen);
  MouseOverHost = ::WindowFromPoint(screen) == wnd_.get();
  PaneClickFlag() = false;
}

void CTarnList::TrackPointer(int x, int y, std::int16_t shift) {
  (void)shift;
  if (!NoticeText.empty() && Count() == 0) return;  // the notice replaces the rows
  const bool moved = x != lastMove_.x || y != lastMove_.y;
  lastMove_ = POINT{x, y};
  if (Count() > 0 && moved) SetHotFromPoint(x, y);
  const bool outside = IsOutsideRows(x, y);
  if (outside) {
    if (MouseInList) LeaveList(x, y);
    return;
  }
  if (RenameBoxOpen() || !IsTopLevelInFront(wnd_.get())) return;
  if (!MouseInList) {
    MouseInList = true;
    TrackingPane() = this;
  }
  // The capture (or the system's leave notice) tells when the pointer goes.
  if (settings::HighlightHoveredItems == 1 && !FlyVisible()) {
    if (!hoverCaptured_ && !::GetCapture()) {
      ::SetCapture(wnd_.get());
      hoverCaptured_ = true;
    }
  } else if (!leaveTracked_) {
    TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, wnd_.get(), 0};
    leaveTracked_ = ::TrackMouseEvent(&tme) != FALSE;
  }
}

void CTarnList::OnKeyUp(UINT vk, std::int16_t shift) {
  const bool modifierOrEsc = vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_ESCAPE;
  if (MouseInList) {
    if (!modifierOrEsc) EndHover(true, false, true);
  } else if (bandActive_) {
    BandEnd();
  }
  std::int32_t key = static_cast<std::int32_t>(vk);
  if (modifierOrEsc && !AnyButtonDown() && Preview && Preview->IsShown()) {
    Preview->Close();
    PreviewShown = false;
    key = 0;  // the key only closed the preview
  }
  // The context-menu key and Shift+F10: the menu of the selection, or of the
  // list when nothing is selected.
  if (vk == VK_APPS || (vk == VK_F10 && (shift & 1))) {
    if (!RenameBoxOpen() && !bandActive_)
      ev_.ContextMenuRequest(1, shift, selCount_ > 0 ? kHitItem : kHitNone, 0, true, false);
    key = 0;
  }
  if (key == 0) return;
  std::int16_t s = shift;
  ev_.PaneKeyUp(key, s);
}

}  // namespace nv
