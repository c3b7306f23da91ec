// The tree's border: its style (width, whether the host draws its own),
// the frame drawn into the back buffer and the clip region that keeps rows
// inside it.
#include "controls/forms/Theme.h"
#include "controls/ux/CUx.h"
#include "controls/ux/Colors.h"
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"

namespace nv {

namespace {
struct BorderKind {
  int32_t width;   // pixels on every side
  bool hostBorder; // the host window draws a plain border itself
};
// Indexed by border style 0..5.
constexpr BorderKind kBorderKinds[] = {
    {2, false},  // 0 themed edit-box frame
    {0, true},   // 1 the host's own plain border
    {2, false},  // 2 frame in the border colour
    {1, false},  // 3 thin frame in the border colour
    {1, false},  // 4 thin frame in the window colour
    {0, false},  // 5 none
};
}  // namespace

std::function<bool()>& TreeVisualStylesAvailable() {
  static std::function<bool()> available = [] { return ::IsThemeActive() != FALSE; };
  return available;
}

void CTarnTree::SetBorderStyle(int32_t style, int32_t color, bool apply) {
  if (!apply) return;
  if (IsDarkModeOn() && style == 1) style = 0;
  BorderColor = color;
  if (!TreeVisualStylesAvailable()()) style = 1;
  if (style < 0 || style > 5) style = 5;
  BorderStyleValue = style;
  BorderWidth = kBorderKinds[style].width;
  if (style == 4) BorderColor = SysColorValue(COLOR_WINDOW);
  if (HWND h = Host.hwnd()) {
    const LONG old = ::GetWindowLongW(h, GWL_STYLE);
    const LONG wanted = kBorderKinds[style].hostBorder ? (old | WS_BORDER) : (old & ~WS_BORDER);
    if (wanted != old) {
      ::SetWindowLongW(h, GWL_STYLE, wanted);
      ::SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
  }
  if (!Nodes.empty()) Move(-1, -1, -1, -1, true, false);
  else SetClipAndBorder(true);
}

void CTarnTree::DrawBorder(HDC dc) {
  if (BorderStyleValue < 0 || BorderWidth <= 0 || !dc || !Host.hwnd()) return;
  RECT rc{};
  ::GetClientRect(Host.hwnd(), &rc);
  ::SelectClipRgn(dc, nullptr);
  bool drawn = false;
  if (BorderStyleValue == 0) {
    CUx ux;
    ux.SetHwnd(Host.hwnd());
    ux.CheckThemed();
    drawn = ux.Themed() && ux.DrawEditFrame(dc, rc);
  }
  if (!drawn) {
    ::SetBkColor(dc, ToRgb(BackColor));
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
    const COLORREF frame =
        ToRgb(BorderStyleValue == 0 ? SysColorValue(COLOR_WINDOWFRAME) : ThemeColor(BorderColor, ColorRole::Back));
    UniqueBrush brush(::CreateSolidBrush(frame));
    RECT r = rc;
    for (int32_t i = 0; i < BorderWidth; ++i) {
      ::FrameRect(dc, &r, brush.get());
      ::InflateRect(&r, -1, -1);
    }
  }
  if (ClipRegion) ::SelectClipRgn(dc, ClipRegion.get());
}

void CTarnTree::SetClipAndBorder(bool drawBorder) {
  if (BorderStyleValue < 0 || !Host.hwnd()) return;
  HDC dc = Host.bufferDC();
  if (dc) ::SelectClipRgn(dc, nullptr);
  ClipRegion.reset();
  RECT rc{};
  ::GetClientRect(Host.hwnd(), &rc);
  if (BorderWidth > 0) {
    ClipRegion.reset(::CreateRectRgn(rc.left + BorderWidth, rc.top + BorderWidth, rc.right - BorderWidth,
                                     rc.bottom - BorderWidth));
    if (drawBorder) DrawBorder(dc);
    else if (dc && ClipRegion) ::SelectClipRgn(dc, ClipRegion.get());
  }
  ReadClientRect();
}

}  // namespace nv
