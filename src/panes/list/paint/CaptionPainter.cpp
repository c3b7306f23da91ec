#include "panes/list/paint/CaptionPainter.h"
#include "controls/ux/CUx.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"

namespace nv {
namespace {

void FillShape(HDC dc, const RECT& r, COLORREF colour, bool rounded, int radius) {
  if (!rounded) {
    UniqueBrush brush(::CreateSolidBrush(colour));
    ::FillRect(dc, &r, brush.get());
    return;
  }
  UniqueBrush brush(::CreateSolidBrush(colour));
  UniquePen pen(::CreatePen(PS_SOLID, 1, colour));
  SelectGuard b(dc, brush.get());
  SelectGuard p(dc, pen.get());
  ::RoundRect(dc, r.left, r.top, r.right, r.bottom, radius * 2, radius * 2);
}

void FrameShape(HDC dc, const RECT& r, COLORREF colour, bool rounded, int radius) {
  UniquePen pen(::CreatePen(PS_SOLID, 1, colour));
  SelectGuard p(dc, pen.get());
  SelectGuard b(dc, ::GetStockObject(NULL_BRUSH));
  if (rounded) ::RoundRect(dc, r.left, r.top, r.right, r.bottom, radius * 2, radius * 2);
  else ::Rectangle(dc, r.left, r.top, r.right, r.bottom);
}

}  // namespace

COLORREF PaintCaption(HDC dc, const ListColors& c, const RECT& caption, const std::wstring& text,
                      const CaptionState& s, int padLeft, int padRight) {
  const bool rounded = s.selectionStyle == 2;
  COLORREF textColour = s.cutMark == 1 ? c.dimmedText : s.textColor != CLR_INVALID ? s.textColor : c.text;
  const bool showSelection = s.selected || s.dropTarget;
  if (showSelection && caption.right > caption.left && !s.fullRowDetails) {
    // The theme's list item look first; plain fills where there is no theme.
    const int themeState = !(s.listHasFocus || s.dropTarget) ? 5 : s.focusedInMultiSelection ? 6 : 3;
    if (s.selectionStyle == 0 && Ux().DrawListViewItemBack(dc, caption, themeState)) {
    } else if (s.listHasFocus || s.dropTarget) {
      COLORREF fill = c.selectionFocus;
      if (s.focusedInMultiSelection) fill = ShadeColor(fill, RGB(255, 255, 255), 60);
      FillShape(dc, caption, fill, rounded, s.radius);
    } else {
      FillShape(dc, caption, c.selectionNoFocus, rounded, s.radius);
    }
  }
  if (s.cutMark != 0) {
    // A bar at the left edge marks items on the clipboard.
    const RECT bar{caption.left, caption.top + 2, caption.left + 2, caption.bottom - 2};
    UniqueBrush brush(::CreateSolidBrush(s.cutMark == 1 ? c.markFull : c.markFill));
    ::FillRect(dc, &bar, brush.get());
  }
  RECT t{caption.left + padLeft, caption.top, caption.right - padRight, caption.bottom};
  if (!text.empty() && t.right > t.left) {
    ::SetTextColor(dc, textColour);
    ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &t,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | (s.rightAligned ? DT_RIGHT : DT_LEFT));
  }
  const bool frame = s.focused && s.listHasFocus && !s.fullRowDetails &&
                     (s.focusedInMultiSelection || !s.selected) && t.right > t.left;
  if (frame) {
    if (s.focusRect == 0 && s.selectionStyle == 0 && Ux().DrawItemsViewPart(dc, caption, 1)) {
    } else if (s.focusRect == 0) {
      FrameShape(dc, caption, ShadeColor(c.selectionFocus, RGB(0, 0, 0), 90), rounded, s.radius);
    }
    else if (s.focusRect == 1) ::DrawFocusRect(dc, &caption);
  }
  return textColour;
}

}  // namespace nv
