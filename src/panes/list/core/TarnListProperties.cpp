// Colours and the smaller public properties of the list pane.
#include "panes/list/core/CTarnList.h"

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

void CTarnList::SetBackColor(COLORREF colour, bool repaint) {
  if (colour == backColorRaw_) return;
  backColorRaw_ = colour;
  ListColors& c = Painter.Colors;
  c.back = colour;
  c.backBrush.reset(::CreateSolidBrush(colour));
  c.dimmedText = ShadeColor(c.text, c.back, 142);
  c.changed = true;
  Painter.TextsChanged();
  if (repaint && wnd_) pList(kPaintRelayout | kPaintRefresh);
}

void CTarnList::SetForeColor(COLORREF colour, bool repaint) {
  if (colour == foreColorRaw_) return;
  foreColorRaw_ = colour;
  ListColors& c = Painter.Colors;
  c.text = colour;
  c.dimmedText = ShadeColor(colour, c.back, 142);
  c.changed = true;
  Painter.TextsChanged();
  if (repaint && wnd_) pList(kPaintRefresh);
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

}  // namespace nv
