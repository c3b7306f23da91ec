// The paint pass: rows numbered in pre-order over the shown nodes, the
// visible ones drawn into the host's back buffer; row geometry and hit tests.
#include "controls/listex/ListExDraw.h"
#include "controls/ux/Colors.h"
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include <algorithm>
#include <cmath>

namespace nv {

namespace {
int32_t RootNode() {
  auto& t = SpecialFolders();
  return t.empty() ? 0 : std::max(0, t[0].nodeIndex);
}

void FillSolid(HDC dc, const RECT& rc, COLORREF color) {
  ::SetBkColor(dc, color);
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
}
}  // namespace

// --- geometry ---

int32_t CTarnTree::LevelX(int32_t level) const {
  int32_t x = ClientLeft - HScrollPos + Indent * (level + 1) + IndentExtra + settings::TreePaddingLeft + 2;
  if (OptionsBits & kOptNarrow) x -= 5;
  return x;
}

int32_t CTarnTree::NodeX(int32_t node) const { return LevelX(Nodes[node].Level); }

int32_t CTarnTree::RowTop(int32_t node) const {
  return TopMargin + RowHeight * (NodeRow[node] - TopIndex) + ClientTop;
}

RECT CTarnTree::RowRect(int32_t node) const {
  const int32_t top = RowTop(node);
  return RECT{ClientLeft, top, ClientRight, top + RowHeight};
}

RECT CTarnTree::CaptionRect(int32_t node) const {
  const int32_t left = NodeX(node) + ((OptionsBits & kOptIcons) ? IconWidth + IconGap : 0);
  const int32_t top = RowTop(node);
  return RECT{left, top, left + TextPadLeft + Nodes[node].CaptionWidth + TextPadRight, top + RowHeight};
}

RECT CTarnTree::GlyphRect(int32_t node) const {
  const int32_t left = LevelX(Nodes[node].Level) - Indent + GlyphCenterX - GlyphWidth / 2;
  const int32_t top = RowTop(node) + GlyphCenterY - GlyphHeight / 2;
  return RECT{left, top, left + GlyphWidth - 1, top + GlyphHeight - 1};
}

bool CTarnTree::IsRowVisible(int32_t row) const {
  return row >= TopIndex && row <= TopIndex + VisibleRows + (HScrollVisible ? 1 : 0);
}

void CTarnTree::UpdateContentWidth(int32_t node) {
  const auto& n = Nodes[node];
  const int32_t extent =
      LevelX(n.Level) + IconGap + TextPadLeft + n.CaptionWidth + TextPadRight + HScrollPos - ClientLeft;
  ContentWidth = std::max(ContentWidth, extent);
}

// --- passes ---

void CTarnTree::PaintNode(HDC dc, int32_t node, int32_t& row, bool countOnly) {
  TreeNodeRecord& n = Nodes[node];
  if (node != RootNode()) {
    if (n.Detached) return;
    if (static_cast<int32_t>(RowNode.size()) <= row) RowNode.resize(row + 1);
    RowNode[row] = node;
    NodeRow[node] = row;
    UpdateContentWidth(node);
    if (!countOnly) {
      const bool visible = IsRowVisible(row);
      PaintSectionAndBox(dc, node, visible);
      if (visible) PaintRow(dc, node);
      TraceNode(dc, node, visible);  // the tracing state follows every row, marks only visible ones
      if (visible && (OptionsBits & kOptIcons)) DrawNodeIcon(dc, node, NodeX(node), RowTop(node) + IconTop);
      if (visible) DrawClipboardMark(dc, node);
    }
    ++row;
  }
  if (!n.Expanded) return;
  if (n.ChildCount > 0 && n.NeedsSort) {
    SortChildren(n.Children);
    n.NeedsSort = false;
  }
  // Children are read by index: painting never adds or removes nodes.
  for (int32_t i = 1; i <= Nodes[node].ChildCount; ++i) PaintNode(dc, Nodes[node].Children[i], row, countOnly);
}

void CTarnTree::PaintPass(HDC dc, bool countOnly) {
  if (Nodes.empty()) return;
  if (Font) ::SelectObject(dc, Font);
  if (!countOnly) {
    RECT rc{ClientLeft, ClientTop, ClientRight, ClientBottomEdge};
    FillSolid(dc, rc, static_cast<COLORREF>(ToRgb(BackColor)));
  }
  if (settings::HighlightHoveredItems == 0) HotRowPlus1 = 0;
  if (!countOnly && (OptionsBits & kOptPathTracing)) {
    RebuildRowMap();  // the tracing metrics ask which nodes are shown
    UpdateTracedPath(true);
    CalcTrackingMetrics();
  }
  RowNode.clear();
  int32_t row = 0;
  PaintNode(dc, RootNode(), row, countOnly);
  if (countOnly) return;
  if (OptionsBits & kOptLines) DrawTreeLines(dc, RootNode());
  if (OptionsBits & kOptGlyphs) DrawExpansionGlyphs(dc);
  if (OptionsBits & kOptPins) DrawRecentLocationPins(dc);
  if (GliderNode != -1) GliderPlace(dc, -1, -1, true);  // a shown glider is drawn again
}

void CTarnTree::RebuildRowMap() {
  if (Nodes.empty()) return;
  RowNode.clear();
  int32_t row = 0;
  PaintNode(nullptr, RootNode(), row, true);
}

void CTarnTree::Refresh(bool immediate, bool, bool) {
  if (Nodes.empty() || !LayoutReady) return;
  if (NoPaint) {
    RebuildRowMap();
    return;
  }
  // The pass draws in the host's paint event; the row maps are renewed now
  // so that hit tests between passes see the same rows.
  RebuildRowMap();
  if (!Host.hwnd()) return;
  Host.Redraw();
  if (immediate) ::UpdateWindow(Host.hwnd());
}

void CTarnTree::Redraw(int32_t flags) {
  AddedSinceRedraw = 0;
  if (Nodes.empty()) return;
  EndLabelEdit();
  int32_t offset = 0;
  const bool keep = (flags & kRedrawKeepOffset) && IsValidNode(SelNode);
  if (keep) offset = NodeRow[SelNode] - TopIndex;
  if ((flags & kRedrawClipMarks) && TreeClipboardMarkersWanted() && TreeClipboardMarkersWanted()())
    UpdateClipboardMarks(true, true, false, 0);
  for (int pass = 0; pass < 2; ++pass) {
    const bool hadVBar = VScrollVisible;
    ContentWidth = 0;
    RebuildRowMap();
    if (OptionsBits & kOptIcons) ContentWidth += IconWidth;
    UpdateScrollBars(flags);
    if (!(hadVBar && !VScrollVisible)) break;
  }
  if (keep) SetTopRow(NodeRow[SelNode] - offset);
  if (!LayoutReady || NoPaint || !Host.hwnd()) return;
  Host.Redraw();
  if (flags & kRedrawNow) ::UpdateWindow(Host.hwnd());
}

void CTarnTree::RepaintNode(int32_t node) {
  if (!IsValidNode(node) || !IsNodeShown(node) || !LayoutReady || NoPaint || !Host.hwnd()) return;
  if (!IsRowVisible(NodeRow[node])) return;
  HDC dc = Host.bufferDC();
  if (!dc) return;
  if (Font) ::SelectObject(dc, Font);
  // The row right of its lines and glyph is painted again into the back
  // buffer and only that strip is shown.
  RECT row = RowRect(node);
  row.left = std::max<LONG>(ClientLeft, NodeX(node) - 2);
  int32_t back = BackColor;
  if ((OptionsBits & kOptSections) && !settings::TreeSectionColors.empty()) back = SectionColor(node, false, false);
  int32_t boxColor = 0, owner = -1;
  if ((OptionsBits & kOptHighlights) && FindBoxedBranch(node, boxColor, owner)) back = boxColor;
  FillSolid(dc, row, static_cast<COLORREF>(ToRgb(back)));
  PaintRow(dc, node);
  if (OptionsBits & kOptIcons) DrawNodeIcon(dc, node, NodeX(node), RowTop(node) + IconTop);
  DrawClipboardMark(dc, node);
  ::InvalidateRect(Host.hwnd(), &row, FALSE);
  ::UpdateWindow(Host.hwnd());
}

// --- rows ---

void CTarnTree::PaintRow(HDC dc, int32_t node) {
  auto& n = Nodes[node];
  // Bold favourites are measured in bold while their row is painted.
  HFONT bold = nullptr;
  HGDIOBJ oldFont = nullptr;
  if ((OptionsBits & kOptBoldFavorites) && n.Favorite) {
    LOGFONTW lf{};
    ::GetObjectW(::GetCurrentObject(dc, OBJ_FONT), sizeof lf, &lf);
    lf.lfWeight = FW_BOLD;
    bold = ::CreateFontIndirectW(&lf);
    oldFont = ::SelectObject(dc, bold);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, n.Caption.c_str(), static_cast<int>(n.Caption.size()), &size);
    n.CaptionWidth = size.cx;
  }
  if (node == GliderNode) FillSolid(dc, GliderMarkRect(node), static_cast<COLORREF>(ToRgb(ShadeColor(GliderColor, 80))));
  const RECT cap = CaptionRect(node);
  // Hover mark.
  RECT hot{};
  const bool hovered = settings::HighlightHoveredItems == 1 && HotRowPlus1 - 1 == node;
  if (hovered) {
    hot = (OptionsBits & kOptFullRow) ? RowRect(node) : cap;
    if (!(OptionsBits & kOptFullRow)) hot.right += CaptionTail + 2;
    hot.left -= 2;
    if ((OptionsBits & kOptIcons) && !(OptionsBits & kOptFullRow)) hot.left -= IconWidth + IconGap;
    DrawSelectionBox(dc, hot, BackColor, true, true, false, false);
  }
  COLORREF text = static_cast<COLORREF>(ToRgb(ForeColor));
  if ((OptionsBits & kOptSections) && !settings::TreeSectionColors.empty())
    text = static_cast<COLORREF>(ToRgb(SectionColor(node, true, false)));
  // Highlighted captions.
  if ((OptionsBits & kOptHighlights) && n.Highlighted) {
    int32_t back = n.HasHiliteColors ? (n.HiliteBackOwn ? n.HiliteBackOwn : -1) : HiliteColor;
    if (n.HasHiliteColors && n.HiliteTextOwn) text = static_cast<COLORREF>(ToRgb(n.HiliteTextOwn));
    else text = static_cast<COLORREF>(ToRgb(ForeColorRaw));
    if (back != -1) {
      RECT rc{cap.left, cap.top, cap.right + 3, cap.bottom};
      FillSolid(dc, rc, static_cast<COLORREF>(ToRgb(ThemeColor(back, ColorRole::Back))));
    }
  }
  // Selection looks.
  RECT sel = cap;
  if ((OptionsBits & kOptFullRow) && (node == SelNode || node == PrevSelNode)) sel = RowRect(node);
  const bool focused = Focused || (Host.hwnd() && ::GetFocus() == Host.hwnd());
  auto inactiveLook = [&] {
    FillSolid(dc, sel, static_cast<COLORREF>(ToRgb(ThemeColor(static_cast<int32_t>(::GetSysColor(COLOR_BTNFACE)),
                                                               ColorRole::Back))));
    text = ::GetSysColor(COLOR_BTNTEXT);
  };
  if (node == SelNode && ShowSelection) {
    if (focused) {
      FillSolid(dc, sel, static_cast<COLORREF>(ToRgb(SelectionBackColor(true, false))));
      text = static_cast<COLORREF>(ToRgb(SelectionTextColor(true, false)));
    } else {
      inactiveLook();
    }
  }
  if (n.Missing && node != SelNode) text = ::GetSysColor(COLOR_GRAYTEXT);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, text);
  RECT tr{cap.left + TextPadLeft, cap.top + TextTop, cap.right, cap.bottom};
  if (!n.Caption.empty())
    ::DrawTextW(dc, n.Caption.c_str(), static_cast<int>(n.Caption.size()), &tr, static_cast<UINT>(TextFormat));
  // Focus mark on the committed selection while the cursor is elsewhere.
  if (SelNode != PrevSelNode && node == PrevSelNode && focused) {
    if (settings::FocusRect == 1) {
      ::DrawFocusRect(dc, &sel);
    } else if (settings::FocusRect == 0) {
      HBRUSH frame = ::CreateSolidBrush(static_cast<COLORREF>(ToRgb(SelectionBackColor(true, false))));
      ::FrameRect(dc, &cap, frame);
      ::DeleteObject(frame);
    }
  }
  if (hovered) DrawSelectionBox(dc, hot, BackColor, false, true, false, false);
  ::SetTextColor(dc, static_cast<COLORREF>(ToRgb(ForeColor)));
  if (bold) {
    ::SelectObject(dc, oldFont);
    ::DeleteObject(bold);
  }
}

// --- lines and glyphs ---

void CTarnTree::DrawVLine(HDC dc, int32_t x, int32_t y1, int32_t y2) {
  const COLORREF c = static_cast<COLORREF>(ToRgb(LineColor));
  if (OptionsBits & kOptSolidLines) {
    if (y2 <= y1) return;
    RECT rc{LargeGlyphs ? x - 1 : x, LargeGlyphs ? y1 + 1 : y1, x + 1, y2 + 1};
    FillSolid(dc, rc, c);
    return;
  }
  if (LargeGlyphs) {
    for (int32_t y = std::max(y1 + 1, 0); y <= std::min(y2, ClientBottom); y += 4) {
      RECT rc{x - 1, y - 1, x + 1, y + 1};
      FillSolid(dc, rc, c);
    }
    return;
  }
  for (int32_t y = std::max(y1, 0); y <= std::min(y2, ClientBottom); y += 2) ::SetPixelV(dc, x, y, c);
}

void CTarnTree::DrawHLine(HDC dc, int32_t y, int32_t x, int32_t length) {
  const COLORREF c = static_cast<COLORREF>(ToRgb(LineColor));
  if (OptionsBits & kOptSolidLines) {
    RECT rc{x, LargeGlyphs ? y - 1 : y, x + length + 1, y + 1};
    FillSolid(dc, rc, c);
    return;
  }
  if (LargeGlyphs) {
    for (int32_t xx = x + 2; xx <= x + length; xx += 4) {
      RECT rc{xx - 1, y - 1, xx + 1, y + 1};
      FillSolid(dc, rc, c);
    }
    return;
  }
  for (int32_t xx = x; xx <= x + length; xx += 2) ::SetPixelV(dc, xx, y, c);
}

void CTarnTree::DrawTreeLines(HDC dc, int32_t node) {
  const int32_t k = (OptionsBits & kOptSolidLines) ? (LargeGlyphs ? 0 : 1) : 2;
  const TreeNodeRecord& n = Nodes[node];
  if (n.ChildCount == 0 || !n.Expanded) return;
  int32_t last = -1;
  if (n.Level == 0) {
    for (int32_t i = n.ChildCount; i >= 1 && last == -1; --i)
      if (!Nodes[n.Children[i]].Detached) last = n.Children[i];
  } else {
    last = n.Children[n.ChildCount];
  }
  if (last == -1 || Nodes[last].Detached) return;
  const int32_t x = LevelX(n.Level) + GlyphCenterX;
  const int32_t y1 = std::max(TopMargin + ClientTop, RowTop(node) + RowHeight - IconTop);
  const int32_t y2 = RowTop(last) + GlyphCenterY;
  DrawVLine(dc, x, y1, y2);
  for (int32_t i = 1; i <= n.ChildCount; ++i) {
    const int32_t c = n.Children[i];
    if (Nodes[c].Detached) continue;
    const int32_t y = RowTop(c) + GlyphCenterY;
    if (TopMargin + ClientTop < y && y < ClientBottom) DrawHLine(dc, y, x + k, GlyphArm - 5);
  }
  for (int32_t i = 1; i <= n.ChildCount; ++i) {
    const int32_t c = n.Children[i];
    if (Nodes[c].Detached) continue;
    if (NodeRow[c] - TopIndex >= VisibleRows) break;
    DrawTreeLines(dc, c);
  }
}

void CTarnTree::DrawExpansionGlyphs(HDC dc) {
  const int style = (OptionsBits & kOptLockExpansion) ? 3 : settings::TreeExpansionIcon;
  const bool mini = settings::MiniTree == 1;
  COLORREF frame = static_cast<COLORREF>(ToRgb(mini ? 0xBBA08C : LineColor));
  COLORREF fill = 0xFFFFFF, sign = 0x3F3F3F, tri = 0x777777;
  if (style >= 3 && style <= 5) {
    fill = ::GetSysColor(COLOR_BTNSHADOW);
    sign = 0xFFFFFF;
  }
  if (mini) {
    fill = 0xBBA08C;
    sign = 0xFFFFFF;
  }
  fill = static_cast<COLORREF>(ToRgb(ThemeColor(static_cast<int32_t>(fill), ColorRole::Back)));
  sign = static_cast<COLORREF>(ToRgb(ThemeColor(static_cast<int32_t>(sign), ColorRole::Text)));
  tri = static_cast<COLORREF>(ToRgb(ThemeColor(static_cast<int32_t>(tri), ColorRole::Text)));
  const int32_t lastRow = std::min<int32_t>(RowCount() - 1, TopIndex + VisibleRows + 1);
  auto fillBox = [dc](int32_t l, int32_t t, int32_t r, int32_t b, COLORREF c) {
    RECT rc{l, t, r + 1, b + 1};
    FillSolid(dc, rc, c);
  };
  for (int32_t r = TopIndex; r <= lastRow; ++r) {
    const int32_t node = RowNode[r];
    const auto& n = Nodes[node];
    if (n.ChildCount == 0 && !n.ChildrenPending) continue;
    const RECT g = GlyphRect(node);
    const int32_t l = g.left, t = g.top, rr = g.right, b = g.bottom;
    if (n.Level == 0 && l < -6) continue;
    const bool e = n.Expanded;
    switch (style) {
      case 0:
      case 1:
        if (LargeGlyphs) {
          fillBox(l - 3, t - 3, rr + 2, b + 2, frame);
          fillBox(l - 2, t - 2, rr + 1, b + 1, fill);
          fillBox(l, t + 3, l + 7, t + 4, sign);
          if (!e) fillBox(l + 3, t, l + 4, t + 7, sign);
        } else {
          fillBox(l, t, rr, b, frame);
          fillBox(l + 1, t + 1, rr - 1, b - 1, fill);
          fillBox(l + 2, t + 4, l + 6, t + 4, sign);
          if (!e) fillBox(l + 4, t + 2, l + 4, t + 6, sign);
        }
        break;
      case 2: {
        const int32_t a = LargeGlyphs ? 7 : 5, len = LargeGlyphs ? 13 : 9, off = LargeGlyphs ? 2 : 0;
        for (int32_t i = 0; i < a; ++i) {
          if (e) fillBox(l - off + i, t + 4 + i, l - off + len - 1 - i, t + 4 + i, tri);
          else fillBox(l + 4 + i, t - off + i, l + 4 + i, t - off + len - 1 - i, tri);
        }
        break;
      }
      case 3:
        if (LargeGlyphs) {
          fillBox(l - 2, t - 2, rr + 1, b + 1, fill);
          if (e) fillBox(l, t, rr - 1, b - 1, sign);
        } else {
          fillBox(l, t, rr, b, fill);
          if (e) fillBox(l + 2, t + 2, rr - 2, b - 2, sign);
        }
        break;
      case 4:
        fillBox(l, t, rr, b, fill);
        if (e)
          for (int32_t i = 0; i <= 5; ++i) fillBox(l + 7 - i, t + 2 + i, l + 7, t + 2 + i, sign);
        break;
      case 5:
        if (e) {
          for (int32_t i = 0; i <= 5; ++i) fillBox(l + 4 - i, t - 1 + i, l + 4 + i, t - 1 + i, fill);
          for (int32_t i = 0; i <= 4; ++i) fillBox(l + i, t + 5 + i, l + 8 - i, t + 5 + i, fill);
        } else {
          fillBox(l + 1, t + 1, rr - 1, b - 1, fill);
        }
        break;
      case 6: {
        const COLORREF v = static_cast<COLORREF>(ToRgb(ShadeColor(LineColor, 70)));
        HPEN pen = ::CreatePen(PS_SOLID, LargeGlyphs ? 2 : 1, v);
        HGDIOBJ old = ::SelectObject(dc, pen);
        const int32_t nsz = (LargeGlyphs ? 11 : 9) - (ContentHeight <= 16 ? 2 : 0);
        const int32_t d = (nsz % 2) ? 1 : 0;
        const int32_t shift = ContentHeight <= 16 ? 1 : 0;
        POINT pts[3];
        if (e) {
          const int32_t x = l + shift, y = t + 2 + shift;
          pts[0] = {x, y};
          pts[1] = {x + nsz / 2, y + nsz / 2};
          pts[2] = {x + nsz - d, y};
        } else {
          const int32_t x = l + 2 + shift, y = t + shift;
          pts[0] = {x, y};
          pts[1] = {x + nsz / 2, y + nsz / 2};
          pts[2] = {x, y + nsz - d};
        }
        ::Polyline(dc, pts, 3);
        ::SelectObject(dc, old);
        ::DeleteObject(pen);
        break;
      }
      default:
        break;
    }
  }
}

// --- hit testing ---

int32_t CTarnTree::HitTest(float x, float y, int32_t part, bool* onText, bool textOnly) const {
  const int32_t ix = static_cast<int32_t>(std::lround(x)), iy = static_cast<int32_t>(std::lround(y));
  if (ix < ClientLeft || ix >= ClientRight || iy < ClientTop || iy >= ClientBottomEdge) return -1;
  if (RowHeight <= 0 || iy - TopMargin - ClientTop < 0) return -1;
  const int32_t r = (iy - TopMargin - ClientTop) / RowHeight + TopIndex;
  if (!IsValidRow(r)) return -1;
  const int32_t node = RowNode[r];
  const RECT cap = CaptionRect(node);
  const POINT pt{ix, iy};
  if (textOnly) return ::PtInRect(&cap, pt) ? r : -1;
  RECT mark = cap;
  mark.left = NodeX(node);
  if (::PtInRect(&mark, pt)) {
    if (onText) *onText = ::PtInRect(&cap, pt) != 0;
    return r;
  }
  if (OptionsBits & kOptFullRow) {
    RECT row = RowRect(node);
    if (part == 2) row.left = NodeX(node);
    if (::PtInRect(&row, pt)) return r;
  }
  return -1;
}

void CTarnTree::HitTestPath(float x, float y, bool realPath, int32_t& row, int32_t& node, std::wstring& path) const {
  row = HitTest(x, y, 1, nullptr, false);
  node = IsValidRow(row) ? RowNode[row] : -1;
  path.clear();
  if (node == -1) return;
  path = NodePath(node);
  if (realPath) path = MapSpecialRootPath(path);
  path = FixTrailingBackslash(path, false);
}

}  // namespace nv
