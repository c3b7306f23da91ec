// Colours and the smaller public properties of the list pane.
#include "panes/list/core/CTarnList.h"
#include <algorithm>
#include "controls/dialogs/DarkColor.h"
#include "controls/ux/Colors.h"
#include "settings/keys/SettingVars.h"
#include "util/look/DarkLook.h"

namespace nv {

void CTarnList::SetColors(COLORREF back, COLORREF text, COLORREF selectionBack) {
  ListColors& c = Painter.Colors;
  c.InitColors(true);
  if (back != CLR_INVALID) {
    c.back = back;
    c.backBrush.reset(::CreateSolidBrush(back));
  }
  if (text != CLR_INVALID) c.text = text;
  if (selectionBack != CLR_INVALID) {
    c.selectionFocus = selectionBack;
    c.selectionFocusBrush.reset(::CreateSolidBrush(selectionBack));
  }
  c.changed = true;
  Painter.TextsChanged();
  if (wnd_) pList(kPaintRefresh);
}

bool CTarnList::IsDarkMode() const { return Look().isDarkModeOn && Look().isDarkModeOn(); }

COLORREF CTarnList::AdaptColor(COLORREF colour, bool text, bool keepDark) const {
  if (keepDark && !DarkAdaptive && RGBToHSL(colour).l < 50) return colour;
  return Look().themeColor ? Look().themeColor(colour, text) : colour;
}

void CTarnList::SetBackColor(COLORREF colour, bool repaint) {
  if (colour == backColorRaw_) return;
  backColorRaw_ = colour;
  ListColors& c = Painter.Colors;
  c.rawBack = colour;
  c.back = AdaptColor(colour, false, true);
  c.backBrush.reset(::CreateSolidBrush(c.back));
  c.dimmedText = ForeColorShade;
  c.changed = true;
  Painter.TextsChanged();
  if (!repaint || !wnd_) return;
  if (Painter.NoPaint) Painter.PaintPending = true;  // the owner is changing the columns
  else pList(kPaintRelayout | kPaintNoStatus | kPaintRefresh);
}

void CTarnList::SetForeColor(COLORREF colour, bool repaint) {
  if (colour == foreColorRaw_) return;
  foreColorRaw_ = colour;
  ListColors& c = Painter.Colors;
  c.rawText = colour;
  c.text = AdaptColor(colour, true, false);
  ForeColorShade = static_cast<COLORREF>(nv::ShadeColor(static_cast<Color>(c.text), IsDarkMode() ? 80 : 142));
  c.dimmedText = ForeColorShade;
  c.changed = true;
  Painter.TextsChanged();
  if (repaint && wnd_) pList(kPaintNoStatus);
}

void CTarnList::SetHighlightColors(COLORREF focusRow, COLORREF selectionLine, COLORREF selection,
                                   COLORREF sortColumn) {
  ListColors& c = Painter.Colors;
  c.focusedRow = AdaptColor(focusRow, false, false);
  c.focusedRowBrush.reset(::CreateSolidBrush(c.focusedRow));
  c.selectedMarker = AdaptColor(selectionLine, false, false);
  c.selectedMarkerBrush.reset(::CreateSolidBrush(c.selectedMarker));
  SetSelectionColor(selection);
  SetSortColumnColor(sortColumn);
  // Selected rows of a pane without the focus.
  if (UseClrSelNoFocus == 1) {
    const COLORREF back = DarkAdaptive ? AdaptColor(ClrSelNoFocusBack, false, false)
                                       : static_cast<COLORREF>(ClrSelNoFocusBack);
    c.selectionNoFocus = back;
    c.selectionNoFocusBrush.reset(::CreateSolidBrush(back));
    InactiveSelTextColor = DarkAdaptive ? AdaptColor(ClrSelNoFocusText, true, false)
                                        : static_cast<COLORREF>(ClrSelNoFocusText);
  } else {
    InactiveSelTextColor = AdaptColor(::GetSysColor(COLOR_WINDOWTEXT), true, false);
  }
  c.changed = true;
}

void CTarnList::SetSelectionColor(COLORREF colour) {
  ListColors& c = Painter.Colors;
  c.selectionFocus = ShadeColor(colour, backColorRaw_ == CLR_INVALID ? c.back : backColorRaw_, 128);
  c.selectionFocusBrush.reset(::CreateSolidBrush(c.selectionFocus));
  c.changed = true;
}

void CTarnList::SetSortColumnColor(COLORREF colour) {
  ListColors& c = Painter.Colors;
  c.sortTint = AdaptColor(colour, false, false);
  c.sortTintBrush.reset(::CreateSolidBrush(c.sortTint));
}

void CTarnList::SetFocusRowColor(COLORREF colour) {
  ListColors& c = Painter.Colors;
  c.focusedRow = AdaptColor(colour, false, false);
  c.focusedRowBrush.reset(::CreateSolidBrush(c.focusedRow));
}

void CTarnList::SetAuxColors(COLORREF text, COLORREF fill1, COLORREF fill2, bool repaint) {
  const bool darkFill = ((GetRValue(fill1) * 299 + GetGValue(fill1) * 587 + GetBValue(fill1) * 114) / 1000) < 128;
  AuxTextColor = darkFill && !DarkAdaptive ? text : AdaptColor(text, true, false);
  AuxFill1 = AdaptColor(fill1, false, true);
  AuxFill2 = AdaptColor(fill2, false, true);
  Painter.Colors.shading = AuxFill1;
  Painter.Colors.shadingBrush.reset(::CreateSolidBrush(AuxFill1));
  Painter.Colors.changed = true;
  if (!repaint || !wnd_) return;
  if (Painter.NoPaint) Painter.PaintPending = true;
  else if ((PaneOptions & 0x20) && ViewMode <= 1) pList(kPaintNoStatus | kPaintNoCountEvent);
}

std::wstring CTarnList::GetItemsAsText(bool fullPaths, std::int32_t count, std::wstring_view separator) const {
  if (count < 0 || count > Count()) count = Count();
  std::wstring text;
  for (int pos = 0; pos < count; ++pos) {
    if (pos > 0) text += separator;
    text += fullPaths ? GetItemPath(pos) : NameAt(pos);
  }
  return text;
}

std::wstring CTarnList::ItemAtPoint(std::int32_t x, std::int32_t y, std::int32_t* pos) const {
  const HitInfo h = HitTest(x, y, 1);
  if (pos) *pos = h.PointPos;
  return h.OnItemArea && h.HitKind == kHitItem ? GetItemPath(h.HitPos) : std::wstring{};
}

bool CTarnList::IsCursorOverItem() const {
  if (!wnd_) return false;
  POINT pt;
  ::GetCursorPos(&pt);
  ::ScreenToClient(wnd_.get(), &pt);
  const HitInfo h = HitTest(pt.x, pt.y, 1);
  return h.OnItemArea && h.HitKind == kHitItem;
}

void CTarnList::SetHScrollPixels(std::int32_t pixels) {
  if (!HScrollOn()) return;
  const std::int32_t value = std::clamp(pixels, 0, ContentWidth() - Painter.Layout.width);
  if (value == Painter.Layout.hScroll) return;
  Painter.Layout.hScroll = value;
  if (wnd_) pList(kPaintHScrolled | kPaintRefresh);
}

}  // namespace nv
