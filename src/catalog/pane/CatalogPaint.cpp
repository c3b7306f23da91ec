// Painting the catalog's rows into the host's back buffer: background,
// category separator, hot and selection looks, include mark, caption,
// expander glyph and icon column.
#include "catalog/pane/CListCatalog.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "controls/listex/ListExDraw.h"
#include "controls/ux/CUx.h"
#include "controls/ux/Colors.h"
#include "lang/Translate.h"
#include "mainwindow/tabbar/BarColors.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include "toolbar/imgpool/CImgPool.h"
#include "toolbar/smooth/SmoothDraw.h"
#include "util/look/ColorChip.h"
#include <algorithm>

namespace nv {

namespace {

int Nearest(double v) { return RoundToInt(v); }

void Fill(HDC dc, const RECT& r, Color c) {
  ::SetBkColor(dc, ToRgb(c));
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

void FrameBox(HDC dc, const RECT& r, Color c) {
  UniqueBrush brush(::CreateSolidBrush(ToRgb(c)));
  ::FrameRect(dc, &r, brush.get());
}

void HLine(HDC dc, int x, int y, int length, Color c) { Fill(dc, RECT{x, y, x + length, y + 1}, c); }
void VLine(HDC dc, int x, int y, int length, Color c) { Fill(dc, RECT{x, y, x + 1, y + length}, c); }

constexpr Color kWhite = 0xFFFFFF;

}  // namespace

bool CListCatalog::ShowsCheckBoxes(int32_t index) const {
  return IsValidIndex(index) && (Node(index).ItemFlags & kCatSearchCategory) != 0;
}

bool CListCatalog::InCheckBoxCategory(int32_t index) const {
  return IsValidIndex(index) && ShowsCheckBoxes(Node(index).ParentID);
}

void CListCatalog::GetNodeColors(int32_t index, int32_t& text, int32_t& back) const {
  if (!Enabled) {
    text = static_cast<int32_t>(::GetSysColor(COLOR_GRAYTEXT));
    back = ThemeColor(SysColorValue(COLOR_WINDOW), ColorRole::Back);
    return;
  }
  const CatalogNode& n = Node(index);
  const CatalogNode& root = Nodes[0];
  if (n.OwnColors) {
    text = n.TextColor;
    back = n.BackColor;
  } else if (n.ParentID > 0 && IsValidIndex(n.ParentID) && Node(n.ParentID).OwnColors) {
    text = Node(n.ParentID).ItemTextColor;
    back = Node(n.ParentID).ItemBackColor;
  } else if (n.NodeType == kCatCategory) {
    text = root.TextColor;
    back = root.BackColor;
  } else {
    text = root.ItemTextColor;
    back = root.ItemBackColor;
  }
}

void CListCatalog::PaintAll(HDC dc) {
  if (!Redraw || NodeCount == 0 || ListRect.right <= ListRect.left) return;
  const RECT area{ListRect.left, ListRect.top, ListRect.right - VBarWidth, ListRect.bottom - HBarHeight};
  Fill(dc, area, ThemeColor(Nodes[0].ItemBackColor, ColorRole::Back));
  if (Nodes[0].ChildCount == 0) {
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ToRgb(ThemeColor(SysColorValue(COLOR_GRAYTEXT), ColorRole::Text)));
    if (Font) ::SelectObject(dc, Font);
    RECT t{ListRect.left + TextGap, ListRect.top + TextTop, ListRect.right - RightMargin, ListRect.top + RowHeight};
    const std::wstring hint = Translate(L"Catalog. Right-click for options.");
    ::DrawTextW(dc, hint.c_str(), static_cast<int>(hint.size()), &t, CaptionFormat | DT_END_ELLIPSIS);
    return;
  }
  SavedDC saved(dc);
  ::IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  for (int32_t row = ScrollTop; row < TotalRows && row < static_cast<int32_t>(RowNode.size()); ++row) {
    if (!IsRowVisible(row)) break;
    PaintRow(dc, RowNode[static_cast<size_t>(row)], false, false);
  }
}

void CListCatalog::PaintRow(HDC dc, int32_t index, bool asDropTarget, bool forEditing) {
  if (!dc || !IsValidIndex(index)) return;
  CatalogNode& n = Node(index);
  const int32_t indent = LevelIndentX(n.Level);
  const int32_t top = RowTop(index);
  const RECT r{ListRect.left, top, ListRect.right - VBarWidth, top + RowHeight};
  const bool noIcons = (settings::CatalogFlags & 0x80) != 0;
  const int32_t iconColumn = noIcons ? 0 : IconSize;
  RECT t{LeftMargin + indent + iconColumn + TextGap + 1, r.top + TextTop, r.right - RightMargin, r.bottom};
  RECT s = t;
  s.left = t.left - 3;
  int32_t iconOffset = 0;

  int32_t text = 0, back = 0;
  if (asDropTarget) {
    text = SelectionTextColor(true, false);
    back = SelectionBackColor(true, false);
  } else {
    GetNodeColors(index, text, back);
  }
  const Color window = SysColorValue(COLOR_WINDOW), windowText = SysColorValue(COLOR_WINDOWTEXT);
  Color textColor = ToRgb(text) == ToRgb(windowText) ? ThemeColor(windowText, ColorRole::Text)
                                                      : ThemeColor(text, ColorRole::Text, !IsDarkModeOn());
  const Color b = ToRgb(back) == ToRgb(window) ? ThemeColor(window, ColorRole::Back)
                                               : ThemeColor(back, ColorRole::Back, !IsDarkModeOn());
  Fill(dc, r, b);

  const bool hot = index == HotNode - 1 && !SuppressHotLook;
  RECT h = r;
  h.left = n.NodeType == kCatCategory ? r.left + 2 : indent + LeftMargin - 3;
  const Color hotBack = ShadeColor(SelectionBackColor(true, false), 185);
  if (hot) {
    Fill(dc, h, hotBack);
    FrameBox(dc, h, ShadeColor(SelectionBackColor(true, false), 140));
  }

  bool checkBoxMode = false;
  if (n.NodeType == kCatCategory) {
    HLine(dc, r.left, r.top, r.right - r.left, ThemeColor(ShadeColor(back, 92), ColorRole::Back));
    t.left = Nearest(ListRect.left + LeftMargin + GlyphSize + TextGap + 3 * ScreenScale());
    if (n.IconIndex == kIconUnresolved) ResolveItemIcon(index, false);
    if (ShowsCheckBoxes(index) && n.IconKey.empty() && n.IconIndex <= 0) n.IconKey = L"qns";
    if (!n.IconKey.empty() || n.IconIndex > 0) {
      t.left += iconColumn + 6;
      iconOffset = 3;
    } else {
      n.IconIndex = kIconKeyOnly;
    }
    s.left = t.left - 4;
    DrawExpander(dc, index);
  } else if (InCheckBoxCategory(index)) {
    checkBoxMode = true;
    if (noIcons) t.left += IconSize;
    t.left += 5;
    s.left = t.left - 3;
  }

  const bool focused = HasFocus;
  if (index == CurrentID && Enabled) {
    const int style = EffectiveSelectionStyle();
    if (!forEditing) {
      if (style == 0) {
        CUx ux;
        ux.SetHwnd(Host.hwnd());
        ux.CheckThemed();
        if (!ux.Themed() || !ux.DrawListViewItemBack(dc, s, focused ? 6 : 5))
          FillSelection(dc, s, focused ? SelectionBackColor(true, false) : ShadeColor(SelectionBackColor(true, false), 170));
      } else if (SelBoxFocusOnly) {
        if (focused) FillSelection(dc, RECT{s.left, s.top, s.right, s.bottom}, SelectionBackColor(true, false));
      } else if (SelBoxAlways) {
        if (focused) {
          FillSelection(dc, s, SelectionBackColor(true, false));
        } else {
          FillSelection(dc, s, ThemeColor(SysColorValue(COLOR_BTNFACE), ColorRole::Back));
          OutlineSelection(dc, s, ThemeColor(SysColorValue(COLOR_BTNSHADOW), ColorRole::Back));
        }
      }
    }
    if (SelMarkerBar)
      DrawSmoothRoundRect(dc, r.left + 2, r.top + 2, 4, RowHeight - 4, ToRgb(ShadeColor(textColor, 160)),
                          ToRgb(ShadeColor(textColor, 160)), 255, 0, RoundRadius(2));
    if (!forEditing) {
      if (style == 0) textColor = SelectionTextColor(false, false);
      else if (SelBoxFocusOnly) textColor = focused ? SelectionTextColor(true, false) : textColor;
      else if (SelBoxAlways)
        textColor = focused ? SelectionTextColor(true, false) : ThemeColor(SysColorValue(COLOR_BTNTEXT), ColorRole::Text);
      else textColor = ThemeColor(text, ColorRole::Text);
    }
  }
  if (n.IncludeID > 0) DrawIncludeMark(dc, index, r, t);

  HFONT font = Font ? Font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  const bool bold = Nodes[0].Bold ? false : n.Bold;
  ::SelectObject(dc, bold && BoldFont ? BoldFont.get() : font);
  if (!forEditing) {
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ToRgb(textColor));
    if (FullCaptions) {
      const std::wstring caption = GetItemCaption(index);
      RECT tr = t;
      tr.left -= ScrollX;
      ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &tr, CaptionFormat);
    } else {
      CompactPathText(dc, index, t);
    }
  }
  if (ShowIcons) PaintItem(dc, index, indent + LeftMargin + iconOffset, r.top + IconTop, checkBoxMode);
  if (hot && EffectiveSelectionStyle() != 0) FrameBox(dc, h, ShadeColor(SelectionBackColor(true, false), 140));
}

void CListCatalog::CompactPathText(HDC dc, int32_t index, RECT t) {
  const std::wstring caption = GetItemCaption(index);
  const size_t slash = caption.find_last_of(L'\\');
  const std::wstring tail = slash == std::wstring::npos ? caption : caption.substr(slash + 1);
  const std::wstring probe = L"...\\" + tail;
  SIZE size{};
  ::GetTextExtentPoint32W(dc, probe.c_str(), static_cast<int>(probe.size()), &size);
  std::wstring shown = size.cx > t.right - t.left ? tail : caption;
  const UINT format = size.cx > t.right - t.left ? CaptionFormat | DT_END_ELLIPSIS
                                                  : CaptionFormat | DT_PATH_ELLIPSIS | DT_END_ELLIPSIS;
  ::DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &t, format);
}

void CListCatalog::DrawIncludeMark(HDC dc, int32_t index, const RECT& r, RECT& text) {
  const int32_t z = Nearest(8 * MetricScale);
  const int32_t left = Nearest(r.right - z - 2 * MetricScale);
  const int32_t top = r.top + (RowHeight - z) / 2;
  const int32_t id = Node(index).IncludeID;
  const Color c = PaletteCount > 0 ? Palette[static_cast<size_t>((id - 1) % PaletteCount)] : 0x808080;
  Fill(dc, RECT{left, top, left + z, top + z}, ThemeColor(c, ColorRole::Back, !IsDarkModeOn()));
  FrameBox(dc, RECT{left + 1, top + 1, left + z - 1, top + z - 1}, ThemeColor(kWhite, ColorRole::Text));
  text.right = Nearest(text.right - z - 2 * MetricScale);
}

void CListCatalog::DrawExpander(HDC dc, int32_t index) {
  const CatalogNode& n = Node(index);
  if (n.ChildCount == 0) return;
  const RECT e = GetExpanderRect(index);
  const bool open = n.Expanded;
  const Color shadow = ThemeColor(SysColorValue(COLOR_BTNSHADOW), ColorRole::Back);
  const Color white = ThemeColor(kWhite, ColorRole::Back);
  switch (settings::TreeExpansionIcon) {
    case 0:
      if (CImgPool* pool = ImgPool()) {
        const wchar_t* key = open ? (LargeGlyph ? L"ovMinusL" : L"ovMinus") : (LargeGlyph ? L"ovPlusL" : L"ovPlus");
        pool->DrawImage(key, dc, LargeGlyph ? e.left - 2 : e.left, LargeGlyph ? e.top - 3 : e.top, 0, 1.0, 0, false);
      }
      break;
    case 1: {
      Fill(dc, RECT{e.left + 1, e.top + 1, e.right, e.bottom}, white);
      FrameBox(dc, RECT{e.left, e.top, e.right + 1, e.bottom + 1}, shadow);
      const Color sign = ThemeColor(0x3F3F3F, ColorRole::Text);
      const int w = e.right - e.left, hgt = e.bottom - e.top;
      const int midY = Nearest(e.top + w / 2.0), midX = Nearest(e.left + w / 2.0);
      HLine(dc, e.left + 2, midY, w - 3, sign);
      if (!open) VLine(dc, midX, e.top + 2, hgt - 3, sign);
      break;
    }
    case 2: {
      const Color c = ThemeColor(0x777777, ColorRole::Back);
      for (int i = 0; i <= 4; ++i) {
        if (open) HLine(dc, e.left + i, e.top + 4 + i, 9 - 2 * i, c);
        else VLine(dc, e.left + 4 + i, e.top + i, 9 - 2 * i, c);
      }
      break;
    }
    case 3:
    case 4:
      Fill(dc, RECT{e.left, e.top, e.right + 1, e.bottom + 1}, shadow);
      if (open && settings::TreeExpansionIcon == 3) Fill(dc, RECT{e.left + 2, e.top + 2, e.right - 1, e.bottom - 1}, white);
      if (open && settings::TreeExpansionIcon == 4)
        for (int i = 0; i <= 5; ++i) HLine(dc, e.left + 7 - i, e.top + 2 + i, i + 1, white);
      break;
    case 5:
      if (open) {
        const int size = std::max<int>(11, static_cast<int>(std::max(e.right - e.left, e.bottom - e.top)) | 1);
        POINT outer[] = {{e.left + size / 2, e.top}, {e.left + size, e.top + size / 2}, {e.left + size / 2, e.top + size},
                         {e.left, e.top + size / 2}};
        UniqueBrush sb(::CreateSolidBrush(ToRgb(shadow)));
        UniquePen none(::CreatePen(PS_NULL, 0, 0));
        SelectGuard g1(dc, sb.get()), g2(dc, none.get());
        ::Polygon(dc, outer, 4);
      } else {
        Fill(dc, RECT{e.left + 1, e.top + 1, e.right, e.bottom}, shadow);
      }
      break;
    case 6: {
      const Color c = LargeGlyph ? shadow : ThemeColor(SysColorValue(COLOR_WINDOWTEXT), ColorRole::Text);
      const int size = LargeGlyph ? 11 : (ContentHeight <= 16 ? 7 : 9);
      const float pen = LargeGlyph ? 2.0f : 1.0f;
      CUx ux;
      if (open) {
        const int x = LargeGlyph ? e.left - 1 : e.left, y = LargeGlyph ? e.top + 1 : e.top + 2;
        ux.DrawSmoothStroke(dc, x, y + size / 4, x + size / 2, y + size / 4 + size / 2, c, pen, 255);
        ux.DrawSmoothStroke(dc, x + size / 2, y + size / 4 + size / 2, x + size - 1, y + size / 4, c, pen, 255);
      } else {
        const int x = LargeGlyph ? e.left + 1 : e.left + 2, y = LargeGlyph ? e.top - 1 : e.top;
        ux.DrawSmoothStroke(dc, x + size / 4, y, x + size / 4 + size / 2, y + size / 2, c, pen, 255);
        ux.DrawSmoothStroke(dc, x + size / 4 + size / 2, y + size / 2, x + size / 4, y + size - 1, c, pen, 255);
      }
      break;
    }
    default:
      break;
  }
}

RECT CListCatalog::CheckBoxRect(int32_t x, int32_t y) {
  int32_t d = Nearest(5 * ScreenScale()), e = Nearest(3 * ScreenScale());
  if (settings::TouchScreenMode == 1) {
    const int32_t grow = Nearest((IconSize - ::GetSystemMetrics(SM_CXSMICON)) / 2.0);
    d += grow;
    e += grow;
  }
  const int32_t glyph = Scaled(13);
  RECT box{x + d + 3, y + e, x + d + 3 + glyph, y + e + glyph};
  CheckHitLeft = Nearest(box.left - 2 * ScreenScale());
  CheckHitRight = Nearest(box.left + glyph + 2 * ScreenScale());
  return box;
}

void CListCatalog::PaintItem(HDC dc, int32_t index, int32_t x, int32_t y, bool checkBoxMode) {
  CatalogNode& n = Node(index);
  if (checkBoxMode) {
    const RECT box = CheckBoxRect(x, y);
    CUx ux;
    ux.SetHwnd(Host.hwnd());
    ux.CheckThemed();
    if (!(ThemedCheckBoxes && ux.Themed() &&
          ux.DrawPart(dc, box, box, L"BUTTON", 3 /* check box */, n.Checked ? 5 : 1))) {
      UINT state = DFCS_BUTTONCHECK | DFCS_FLAT | (n.Checked ? DFCS_CHECKED : 0);
      RECT b = box;
      ::DrawFrameControl(dc, &b, DFC_BUTTON, state);
    }
    return;
  }
  if ((settings::CatalogFlags & 0x80) || !ShowIcons) return;
  const size_t marker = n.Caption.find(L"*#");
  if (marker != std::wstring::npos) {
    const std::wstring markerText = n.Caption.substr(marker + 2);
    DrawColorMarkers(dc, x, y, IconSize, markerText.substr(0, markerText.find(L'|')));
  }
  if (n.IconIndex == kIconUnresolved) ResolveItemIcon(index, false);
  if (n.NodeType == kCatCategory) {
    x = Nearest(GlyphSize + x + 4 * ScreenScale());
    y = Nearest(y + 1 * ScreenScale());
  }
  CImgPool* pool = ImgPool();
  if (!n.IconKey.empty()) {
    if (n.ItemKind == 5) {  // a label item shows the label's chip
      const int label = _wtoi(n.IconKey.c_str());
      if (label > 0) DrawLabel(dc, label, x, y, IconSize, IconSize, IconSize / 16.0, L"", false);
      return;
    }
    if (pool) {
      const bool isFile = n.IconKey.find(L'\\') != std::wstring::npos || n.IconKey.find(L'.') != std::wstring::npos;
      if (isFile) pool->DrawIconSpec(n.IconKey, dc, x, y, IconSize);
      else if (pool->FindKey(n.IconKey) >= 0)
        pool->DrawImage(n.IconKey, dc, x, y, 0, IconSize > 16 ? IconSize / 16.0 : 1.0, 0, false);
    }
  } else if (n.ItemFlags & kCatIconOwned) {
    ::DrawIconEx(dc, x, y, reinterpret_cast<HICON>(static_cast<INT_PTR>(n.IconIndex)), IconSize, IconSize, 0, nullptr,
                 DI_NORMAL);
  } else if (n.IconIndex != kIconKeyOnly && n.IconIndex >= 0 && ImageList) {
    ::ImageList_DrawEx(ImageList, n.IconIndex, dc, x, y, IconSize, IconSize, CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
  }
  if (n.NodeType != kCatCategory && (n.ItemFlags & kCatHasFilterMark)) {
    const Color c = 0x2F9F2F;
    Fill(dc, RECT{x + IconSize - 5, y + IconSize - 5, x + IconSize, y + IconSize}, c);
  }
}

void CListCatalog::DrawColorMarkers(HDC dc, int32_t x, int32_t y, int32_t size, const std::wstring& text) {
  if (text.empty()) return;
  const Color c = HexToColor(text);
  const size_t comma = text.find(L',');
  std::wstring second = comma == std::wstring::npos ? L"" : text.substr(comma + 1);
  if (const size_t next = second.find(L','); next != std::wstring::npos) second.resize(next);
  if (second == L"r" || second == L"R") {
    Fill(dc, RECT{x, y, x + size + 1, y + size + 1}, c);
  } else {
    DrawSmoothEllipse(dc, x, y, size - 1, size - 1, ToRgb(c), 255, true, 1.0f, true);
  }
}

bool CListCatalog::IsForeground() const {
  HWND top = ::GetAncestor(Host.hwnd(), GA_ROOT);
  if (ForegroundTest) return ForegroundTest(top);
  return top && ::GetForegroundWindow() == top;
}

bool CListCatalog::TrackHotRow() {
  if (settings::HighlightHoveredItems != 1 || !Host.hwnd() || !IsForeground()) return false;
  POINT p{};
  ::GetCursorPos(&p);
  ::ScreenToClient(Host.hwnd(), &p);
  if (p.x < ListRect.left || p.x >= ListRect.right - VBarWidth || p.y < ListRect.top ||
      p.y >= ListRect.bottom - HBarHeight)
    return false;
  ClearHotRow(false);
  bool onIcon = false;
  int32_t row = -1;
  const int32_t node = NodeFromPoint(static_cast<float>(p.x), static_cast<float>(p.y), onIcon, row);
  if (!IsValidIndex(node)) return false;
  HotNode = node + 1;
  if (Redraw) {
    PaintRow(Host.bufferDC(), node, false, false);
    ::InvalidateRect(Host.hwnd(), nullptr, FALSE);
  }
  return true;
}

void CListCatalog::ClearHotRow(bool releaseCapture) {
  if (settings::HighlightHoveredItems != 1) return;
  if (HotNode > 0) {
    SuppressHotLook = true;
    if (Redraw && IsValidIndex(HotNode - 1) && IsMappedNode(HotNode - 1) && Host.hwnd()) {
      PaintRow(Host.bufferDC(), HotNode - 1, false, false);
      ::InvalidateRect(Host.hwnd(), nullptr, FALSE);
    }
    SuppressHotLook = false;
    HotNode = 0;
  }
  if (releaseCapture) {
    if (HoverTracking && Host.hwnd() && ::GetCapture() == Host.hwnd()) ::ReleaseCapture();
    HoverTracking = false;
    LastTipNode = 0;
  }
}

}  // namespace nv
