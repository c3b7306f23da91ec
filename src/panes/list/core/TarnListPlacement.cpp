// Placing the pane on its host: position, minimum size, the border and
// the overhang at the container's right edge. The border lies in the
// window's non-client area, so the client area is the list area.
#include "panes/list/core/CTarnList.h"
#include "platform/Scoped.h"
#include <algorithm>

namespace nv {

namespace {

struct BorderStyleRow {
  int width, extra;
  DWORD style, exStyle;  // what the window itself draws
  bool flatFrame;        // the pane draws a flat frame of `width` pixels
};

// By style 0 .. 5: themed edit frame, host's own single border, three flat
// frames, and no border at all.
constexpr BorderStyleRow kBorderStyles[] = {
    {2, 0, 0, WS_EX_CLIENTEDGE, false},
    {0, 2, WS_BORDER, 0, false},
    {2, 0, 0, 0, true},
    {1, 0, 0, 0, true},
    {1, 0, 0, 0, true},
    {0, 0, 0, 0, false},
};

}  // namespace

RECT CTarnList::Bounds() const {
  RECT rc{};
  if (!wnd_) return rc;
  ::GetWindowRect(wnd_.get(), &rc);
  ::MapWindowPoints(nullptr, ::GetParent(wnd_.get()), reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

void CTarnList::SetExtendAtParentEdge(bool on) {
  ExtendAtParentEdge = on;
  EdgeOverhang = BorderWidth + BorderExtra;
}

std::int32_t CTarnList::OuterWidth() const {
  const RECT rc = Bounds();
  return (rc.right - rc.left) - appliedOverhang_;
}

void CTarnList::Move(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, bool repaint) {
  if (!wnd_) return;
  const RECT now = Bounds();
  if (left == -1) left = now.left;
  if (top == -1) top = now.top;
  if (width != -1) {
    RECT container{};
    ::GetClientRect(::GetParent(wnd_.get()), &container);
    // Only a pane that reaches the edge grows; one further in keeps its width.
    appliedOverhang_ = ExtendAtParentEdge && left + width == container.right ? EdgeOverhang : 0;
    width = std::max(width + appliedOverhang_, MinimumSize);
    InnerWidth = width - 2 * BorderWidth;
  } else {
    width = now.right - now.left;
  }
  if (height != -1) {
    height = std::max(height, MinimumSize);
    InnerHeight = height - 2 * BorderWidth;
  } else {
    height = now.bottom - now.top;
  }
  ::MoveWindow(wnd_.get(), left, top, width, height, FALSE);
  AutoMaxNameColumn();
  if (repaint) pList(kPaintRelayout | kPaintRefresh);
}

bool CTarnList::SetBoundsRect(const RECT& rc, bool repaint) {
  const RECT now = Bounds();
  if (::EqualRect(&now, &rc)) return false;
  Move(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, repaint);
  return true;
}

void CTarnList::SetBorderStyle(std::int32_t style, COLORREF color, bool force) {
  if (style < 0 || style > 5) return;
  if (style == BorderStyle && color == BorderColor && !force) return;
  BorderColor = style == 4 ? ::GetSysColor(COLOR_WINDOW) : color;
  BorderStyle = style;
  const BorderStyleRow& row = kBorderStyles[style];
  BorderWidth = row.width;
  BorderExtra = row.extra;
  EdgeOverhang = BorderWidth + BorderExtra;
  if (!wnd_) return;
  const HWND w = wnd_.get();
  ::SetWindowLongPtrW(w, GWL_STYLE, (::GetWindowLongPtrW(w, GWL_STYLE) & ~WS_BORDER) | row.style);
  ::SetWindowLongPtrW(w, GWL_EXSTYLE, (::GetWindowLongPtrW(w, GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE) | row.exStyle);
  const RECT now = Bounds();
  Move(-1, -1, OuterWidth(), now.bottom - now.top, false);
  ::SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  pList(kPaintRelayout | kPaintRefresh);
}

bool CTarnList::HandleBorder(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (BorderStyle < 0 || !kBorderStyles[BorderStyle].flatFrame) return false;
  const HWND w = wnd_.get();
  if (msg == WM_NCCALCSIZE) {
    result = ::DefWindowProcW(w, msg, wp, lp);
    RECT& rc = wp ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lp)->rgrc[0] : *reinterpret_cast<RECT*>(lp);
    ::InflateRect(&rc, -BorderWidth, -BorderWidth);
    return true;
  }
  if (msg == WM_NCPAINT) {
    result = ::DefWindowProcW(w, msg, wp, lp);  // the scroll bars
    HDC dc = ::GetWindowDC(w);
    RECT rc;
    ::GetWindowRect(w, &rc);
    ::OffsetRect(&rc, -rc.left, -rc.top);
    UniqueBrush brush(::CreateSolidBrush(BorderColor));
    for (int i = 0; i < BorderWidth; ++i) {
      ::FrameRect(dc, &rc, brush.get());
      ::InflateRect(&rc, -1, -1);
    }
    ::ReleaseDC(w, dc);
    return true;
  }
  return false;
}

}  // namespace nv
