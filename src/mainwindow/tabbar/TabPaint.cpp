// Painting the tab bar: background and frame, every tab (the active one last,
// over its neighbours), captions, close buttons, the bar buttons and the
// smoothed corners of the rounded style. Everything goes into the host's
// back buffer and is shown at once.
#include "controls/edit/EditSupport.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "controls/ux/CUx.h"
#include "mainwindow/tabbar/BarColors.h"
#include "mainwindow/tabbar/BarImages.h"
#include "mainwindow/tabbar/CTabLite.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include "toolbar/smooth/SmoothDraw.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"
#include "controls/dialogs/CaptionText.h"
#include "controls/dialogs/DarkColor.h"
#include "util/look/ModifyHsl.h"
#include <algorithm>
#include <cmath>

namespace nv {

namespace {

bool Dark() { return IsDarkModeOn(); }
int TabOption(int n) { return settings::TabBarOptions[n]; }
bool Obfuscating() { return (EditOptions().obfuscationMode & 1) != 0; }
std::wstring Shown(const std::wstring& s) { return Obfuscating() ? ObfuscateText(s) : s; }

int TextWidth(HDC dc, const std::wstring& s) {
  SIZE sz{};
  ::GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &sz);
  return sz.cx;
}

void DrawTextIn(HDC dc, const std::wstring& s, RECT rc, UINT flags) {
  if (s.empty()) return;
  // Wine asserts on path and end ellipsis together; a text with a backslash
  // takes the path ellipsis, any other the end ellipsis, as Windows would.
  if ((flags & DT_PATH_ELLIPSIS) && (flags & DT_END_ELLIPSIS))
    flags &= s.find(L'\\') != std::wstring::npos ? ~static_cast<UINT>(DT_END_ELLIPSIS) : ~static_cast<UINT>(DT_PATH_ELLIPSIS);
  std::wstring copy = s;  // DT_PATH_ELLIPSIS may write into the text
  copy.resize(copy.size() + 4);
  ::DrawTextW(dc, copy.data(), static_cast<int>(s.size()), &rc, flags | DT_SINGLELINE | DT_NOPREFIX);
}

COLORREF Blend(COLORREF c, COLORREF p, double a) {
  auto ch = [a](int x, int y) { return static_cast<BYTE>(std::lround(x * a + y * (1 - a))); };
  return RGB(ch(GetRValue(c), GetRValue(p)), ch(GetGValue(c), GetGValue(p)), ch(GetBValue(c), GetBValue(p)));
}

void FillXY(HDC dc, int x1, int y1, int x2, int y2, Color c, Color overrideColor = -1) {
  Ux().FillRectXY(dc, x1, y1, x2, y2, c, false, 1, overrideColor);
}

void Fill(HDC dc, const RECT& rc, Color c, Color overrideColor = -1) { Ux().FillRectColor(dc, rc, c, overrideColor); }

void Line(HDC dc, int x1, int y1, int x2, int y2, Color c) { FillXY(dc, x1, y1, x2, y2, c); }

// A rounded fill (radius in the low 16 bits) on an optional backdrop.
void FillTabShape(HDC dc, const RECT& rc, Color colour, int radius, Color backdrop, bool square) {
  if (square || (radius & 0xFFFF) == 0) {
    Fill(dc, rc, colour);
    return;
  }
  if (backdrop != kNoColor) Fill(dc, rc, backdrop);
  int r = (radius & 0xFFFF) * 2;
  UniqueBrush brush(::CreateSolidBrush(ToRgb(colour)));
  UniquePen pen(::CreatePen(PS_SOLID, 1, ToRgb(colour)));
  SelectGuard b(dc, brush.get()), p(dc, pen.get());
  // The mask in the high bits selects rounded corners; the tabs round the top two.
  ::RoundRect(dc, rc.left, rc.top, rc.right, rc.bottom + r, r, r);
}

}  // namespace

void CTabLite::RefreshTabBar(bool forceLayout) {
  CalcTabBarHeight();
  if (BarShown) PaintTabBar(forceLayout, false);
}

void CTabLite::PaintTabBar(bool forceLayout, bool force) {
  if (!force && !BarShown) return;
  CalcTabPositions(forceLayout);
  // The rectangles the tabs are painted in: the active tab grows over its
  // neighbours and is raised.
  for (int i = 0; i <= LastTabIndex; ++i) {
    TabEntry& t = Tabs[static_cast<size_t>(i)];
    RECT rc = t.TabRect;
    if (i != ActiveTab) {
      if (TabStyle == 1) rc.bottom = rc.bottom - ClassicTabInset + 1;
      t.HitRect = rc;
      continue;
    }
    if (i == 0) {
      ActiveTabLeftAdjust = TabStyle == 1 ? ActiveTabShift : -ActiveTabShift;
    } else {
      ActiveTabLeftAdjust = -ActiveTabShift;
      rc.left -= ActiveTabGrow;
    }
    if (i == LastTabIndex) {
      ActiveTabRightAdjust = TabStyle == 1 ? -2 : 0;
    } else {
      ActiveTabRightAdjust = 0;
      rc.right += ActiveTabGrow;
    }
    rc.top -= ActiveTabRaise + ActiveTabRaiseExtra;
    if (TabStyle == 1) {
      rc.bottom = rc.bottom - ClassicTabInset + 1;
    } else {
      rc.left += ActiveTabLeftAdjust;
      rc.right += ActiveTabRightAdjust;
      rc.bottom += 1;
    }
    t.HitRect = rc;
  }
  ++PaintCount;
  if (host_ && host_->hwnd()) {
    host_->Redraw();
    ::UpdateWindow(host_->hwnd());
  }
}

void CTabLite::DrawBar(HDC dc) {
  ::SetBkMode(dc, TRANSPARENT);
  RECT bar = BarRect;
  if (Dark() || !BarColorSpec.empty()) Fill(dc, bar, BarBackColor);
  else ::DrawEdge(dc, &bar, BDR_SUNKENOUTER, BF_MIDDLE);
  if (TabStyle == 1) {
    RECT rc = BarRect;
    rc.bottom = rc.bottom - ClassicBaseInset + ClassicTabInset;
    if (!BarColorSpec.empty()) {
    } else if (Dark()) {
      Ux().FrameRectColor(dc, rc, LineColor);
      Line(dc, rc.left, rc.top, rc.right - 2, rc.top, ShadeColor(LineColor, 35));
      Line(dc, rc.left, rc.top, rc.left, rc.bottom - 2, ShadeColor(LineColor, 35));
    } else {
      ::DrawEdge(dc, &rc, BDR_SUNKENOUTER, BF_RECT | BF_MIDDLE);
    }
  } else {
    FillBarBackground(dc, BarRect);
  }
  for (int i = 0; i <= LastTabIndex; ++i) {
    if (i == ActiveTab) continue;
    FrameClassicTab(dc, i);
    PaintTabs(dc, i, 0, 0);
  }
  if (ActiveTab >= 0 && ActiveTab <= LastTabIndex) {
    FrameClassicTab(dc, ActiveTab);
    PaintTabs(dc, ActiveTab, 0, 0);
  }
  if (NewTabButtonVisible) PaintTabButtons(dc, false);
  if (TabListButtonVisible) PaintTabButtons(dc, true);
}

void CTabLite::FrameClassicTab(HDC dc, int index) {
  if (TabStyle != 1) return;
  RECT rc = Tabs[static_cast<size_t>(index)].HitRect;
  if (Dark()) {
    Ux().FrameRectColor(dc, rc, LineColor);
    Line(dc, rc.right - 1, rc.top, rc.right - 1, rc.bottom - 1, ShadeColor(LineColor, 35));
  } else {
    ::DrawEdge(dc, &rc, BDR_RAISEDINNER, BF_LEFT | BF_TOP | BF_RIGHT);
  }
}

// One tab repainted on its own into the bar's picture (its hover or close
// button state changed) and shown; the rest of the bar stays as painted.
void CTabLite::PaintTabAlone(int index, int closeState, int neighbourMode) {
  if (index < 0 || index > LastTabIndex || !BarShown || !host_ || !host_->hwnd()) return;
  HDC dc = host_->bufferDC();
  ::SetBkMode(dc, TRANSPARENT);
  FrameClassicTab(dc, index);
  PaintTabs(dc, index, closeState, neighbourMode);
  ++SingleTabPaintCount;
  // The corner curves of the active tab reach a few pixels into the neighbours.
  const TabEntry& t = Tabs[static_cast<size_t>(index)];
  RECT r{std::min(t.TabRect.left, t.HitRect.left) - 8, std::min(t.TabRect.top, t.HitRect.top) - 3,
         std::max(t.TabRect.right, t.HitRect.right) + 8, std::max(t.TabRect.bottom, t.HitRect.bottom) + 1};
  ::InvalidateRect(host_->hwnd(), &r, FALSE);
  ::UpdateWindow(host_->hwnd());
}

bool CTabLite::HighlightsActiveTab() const {
  const BarPaneState& panes = BarPanes();
  return !panes.dualPane || settings::TabHiliteSelOnInactivePane == 1 ||
         (Pane == panes.activePane && !panes.paneSetupBusy);
}

CTabLite::TabCrumbColors CTabLite::CrumbColorsOfPane() const {
  InterfaceColorSet ic = InterfaceColors();
  int pi = Pane == 2 ? 1 : 0;
  bool asGiven = !ic.darkAdaptive;
  return {ThemeColor(ic.crumbActiveBack[pi], ColorRole::Back, asGiven),
          ThemeColor(ic.crumbActiveText[pi], ColorRole::Text, asGiven),
          ThemeColor(ic.crumbInactiveBack[pi], ColorRole::Back, asGiven),
          ThemeColor(ic.crumbInactiveText[pi], ColorRole::Text, asGiven)};
}

// The tab's own colours; on the pane that is not active they are paler.
void CTabLite::OwnTabColors(const TabEntry& t, Color& back, Color& text) const {
  bool asGiven = !InterfaceColorsConfig().darkAdaptive;
  bool otherPane = Pane != BarPanes().activePane;
  if (!t.TabTextColorHex.empty()) {
    text = ThemeColor(HexToColor(t.TabTextColorHex), ColorRole::Text, asGiven);
    if (otherPane) text = static_cast<Color>(ModifyHSL(ToRgb(text), kKeepHsl, kKeepHsl, kKeepHsl, 0, 0, 0, -1, 75, 98, -1, -1, -1));
  }
  if (!t.TabBackColorHex.empty()) {
    back = ThemeColor(HexToColor(t.TabBackColorHex), ColorRole::Back, asGiven);
    if (otherPane) back = static_cast<Color>(ModifyHSL(ToRgb(back), kKeepHsl, kKeepHsl, kKeepHsl, 0, 0, 0, -1, 42, 92, -1, -1, -1));
  }
}

bool CTabLite::HostAtLeftEdge() const {
  HWND h = hWnd();
  if (!h) return true;
  RECT r{};
  ::GetWindowRect(h, &r);
  HWND parent = ::GetParent(h);
  if (parent) ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
  return r.left == 0;
}

// The visual style's tab background; without visual styles (Wine by
// default, classic Windows) the tab is filled with its own colour and given
// a one-pixel outline so that it still reads as a tab.
void CTabLite::DrawThemedTab(HDC dc, const RECT& hit, const RECT& clip, int part, int state, Color fallback) {
  SavedDC saved(dc);
  ::IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
  bool drawn = ThemedTabBackground ? ThemedTabBackground(dc, hit, clip, part, state)
                                   : Ux().DrawThemeBackgroundRect(dc, hit, clip, state, part);
  if (drawn) return;
  RECT r{std::max(hit.left, clip.left), std::max(hit.top, clip.top), std::min(hit.right, clip.right),
         std::min(hit.bottom, clip.bottom)};
  if (r.right <= r.left || r.bottom <= r.top) return;
  Fill(dc, r, fallback);
  FillXY(dc, r.left, r.top, r.right - 1, r.top, LineColor);
  FillXY(dc, r.left, r.top, r.left, r.bottom - 1, LineColor);
  FillXY(dc, r.right - 1, r.top, r.right - 1, r.bottom - 1, LineColor);
}

// Background of a tab in the themed and flat styles (0, 2, 3) and the
// caption colour that goes with it.
void CTabLite::PaintTabBack(HDC dc, int index, Color back, Color& captionColor, int neighbourMode) {
  TabEntry& entry = Tabs[static_cast<size_t>(index)];
  const bool active = index == ActiveTab, highlighted = active && HighlightsActiveTab();
  const bool dark = Dark(), square = TabStyle == 0, flat = TabStyle != 0;
  const bool custom = settings::TabUseCustomColors == 1;
  InterfaceColorSet ic = InterfaceColors();
  const bool tint = (ic.mask & 2) != 0;
  const TabCrumbColors cc = CrumbColorsOfPane();
  const int R = TabCornerRadius;
  auto smooth = [&](const RECT& r, Color c) { Ux().DrawSmoothRoundRect(dc, r, c, kNoColor, 255, 1.0f, R); };

  if (index == 0 && TabsLeftMargin == 0 && entry.HitRect.left == 0 &&
      (HostAtLeftEdge() || (active && MatchCrumbColors)))
    entry.HitRect.left = -1;
  const RECT hit = entry.HitRect;
  RECT rc = hit, inner = rc;
  ::InflateRect(&inner, -1, -1);

  if (active) {
    if (highlighted) {
      if (dark) {
        if (back != -1) FillTabShape(dc, rc, ShadeColor(back, 128), R, BarBackColor, square);
        else if (MatchCrumbColors && TabStyle == 3) Fill(dc, rc, BarBackColor);
        else if (MatchCrumbColors) FillTabShape(dc, rc, ShadeColor(cc.activeBack, 128), R, BarBackColor, square);
        else FillTabShape(dc, rc, ShadeColor(TabTintColor, 128), R, BarBackColor, square);
      } else {
        if (flat) Fill(dc, hit, BarBackColor);
        else DrawThemedTab(dc, hit, rc, 1, 3, ActiveTabColor);
        if (!MatchCrumbColors) {
          if (back != -1) FillTabShape(dc, rc, back, R, kNoColor, square);
          else if (tint) FillTabShape(dc, inner, TabTintColor, R, kNoColor, square);
        }
      }
      if (square && MatchCrumbColors) Ux().FrameRectColor(dc, rc, ShadeColor(cc.activeBack, 128));
      if (MatchCrumbColors) {
        if (flat) smooth(rc, back != -1 ? back : cc.activeBack);
        else Fill(dc, inner, cc.activeBack, back);
        captionColor = cc.activeText;
      } else if (custom || dark) {
        if (flat) smooth(rc, back != -1 ? back : ActiveTabColor);
        else Fill(dc, inner, ActiveTabColor, back);
      }
    } else {
      if (dark && square) {
        Fill(dc, rc, TabTintColor);
      } else {
        if (flat) Fill(dc, rc, BarBackColor);
        else DrawThemedTab(dc, hit, rc, ThemeTabPart, 1, InactiveTabColor);
        RECT r2 = inner;
        if (flat) ::InflateRect(&r2, 1, 0);
        if (back != -1) FillTabShape(dc, r2, back, R, kNoColor, square);
        else if (tint) FillTabShape(dc, r2, TabTintColor, R, kNoColor, square);
      }
      if (MatchCrumbColors) {
        if (flat) smooth(rc, back != -1 ? back : cc.inactiveBack);
        else Fill(dc, inner, cc.inactiveBack, back);
        captionColor = cc.inactiveText;
      } else if (custom) {
        Color m = static_cast<Color>(ModifyHSL(ToRgb(ActiveTabColor), kKeepHsl, kKeepHsl, kKeepHsl, 0, -25, 0, -1, -1, -1, -1, -1, -1));
        if (flat) smooth(inner, back != -1 ? back : m);
        else Fill(dc, inner, m, back);
      }
    }
    if (!MatchCrumbColors) captionColor = ActiveTextColor;
    if (!dark && square) {
      RECT row{hit.left, hit.bottom - 1, hit.right, hit.bottom};
      ::DrawEdge(dc, &row, BDR_SUNKENOUTER, BF_MIDDLE);
    }
    return;
  }

  const bool leftNeighbour = index == ActiveTab - 1, rightNeighbour = index == ActiveTab + 1;
  if (leftNeighbour) rc.right = inner.right = rc.right - ActiveTabGrow - 1;
  if (rightNeighbour) rc.left = inner.left = rc.left + ActiveTabGrow - NeighbourOverlap;
  inner.bottom += 1;
  auto lighter = [](Color c) {
    return static_cast<Color>(ModifyHSL(ToRgb(c), kKeepHsl, kKeepHsl, kKeepHsl, 0, 0, 4, -1, -1, -1, -1, -1, -1));
  };
  if (index == HighlightedTab && (flat || dark || custom)) {
    Color h;
    if (back != -1) h = lighter(back);
    else if (flat) h = AdjustLightness(InactiveTabColor, LumaOfColor(InactiveTabColor) >= 128 ? -10 : 40);
    else h = AdjustLightness(InactiveTabColor, dark ? 13 : 40);
    if (flat) {
      RECT r2 = inner;
      if (back == -1) {
        if (leftNeighbour) r2.right -= 1;
        if (rightNeighbour) r2.left += 1;
        ::InflateRect(&r2, 1, 0);
      }
      FillTabShape(dc, r2, h, R, BarBackColor, false);
    } else {
      Fill(dc, inner, h);
    }
    captionColor = dark ? static_cast<Color>(0xF7F7F7) : InactiveTextColor;
    return;
  }
  if (index == HighlightedTab) {
    DrawThemedTab(dc, hit, rc, ThemeTabPart, 2, AdjustLightness(InactiveTabColor, 40));
    if (back != -1) Fill(dc, inner, lighter(back));
    captionColor = ic.textThemed;
    return;
  }
  if (square) {
    if (dark) Fill(dc, rc, TabTintColor);
    else DrawThemedTab(dc, hit, rc, ThemeTabPart, 1, InactiveTabColor);
    if (!dark) {
      if (back != -1) Fill(dc, inner, back);
      else if (tint) Fill(dc, inner, TabTintColor);
    }
  } else {
    // A tab repainted alone after losing the hover starts from the bar's back.
    if (neighbourMode == -1) FillXY(dc, rc.left, rc.top, rc.right - 1, rc.bottom, BarBackColor);
    if (back == -1) {
      // Separators between plain tabs; none beside a tab with its own colour.
      int y1 = static_cast<int>(std::lround(rc.top + TabRowHeight / 4.0));
      int y2 = static_cast<int>(std::lround(rc.bottom - TabRowHeight / 4.0));
      bool previousOwn = index > 0 && !Tabs[static_cast<size_t>(index - 1)].TabBackColorHex.empty();
      if (neighbourMode == -1 && index > 0 && !previousOwn && !rightNeighbour)
        Line(dc, rc.left, y1, rc.left, y2, LineColor);
      bool nextOwn = index < LastTabIndex && !Tabs[static_cast<size_t>(index + 1)].TabBackColorHex.empty();
      if (index != LastTabIndex && !nextOwn && !leftNeighbour) Line(dc, rc.right - 1, y1, rc.right - 1, y2, LineColor);
    }
    if (back != -1) smooth(inner, back);
    else if (tint) smooth(inner, TabTintColor);
  }
  if (square && (custom || dark)) {
    inner.bottom = rc.bottom;
    Fill(dc, inner, InactiveTabColor, back);
    captionColor = InactiveTextColor;
  } else {
    captionColor = ic.textThemed;
  }
}

void CTabLite::PaintTabs(HDC dc, int index, int closeState, int neighbourMode) {
  if (index < 0 || index > LastTabIndex) return;
  const TabEntry t = Tabs[static_cast<size_t>(index)];
  bool active = index == ActiveTab;
  bool highlighted = active && HighlightsActiveTab();
  int raise = active ? ActiveTabRaise - 1 : 0;
  Color back = -1, text = -1;
  bool crumbPrio = settings::TabCrumbMatchOptions[1] != 0 || settings::TabCrumbMatchOptions[2] != 0;
  if (!(active && MatchCrumbColors && !crumbPrio)) OwnTabColors(t, back, text);
  const TabCrumbColors cc = CrumbColorsOfPane();
  Color crumbActiveBack = cc.activeBack, crumbActiveText = cc.activeText;
  Color crumbInactiveBack = cc.inactiveBack, crumbInactiveText = cc.inactiveText;
  Color captionColor = InactiveTextColor;
  const RECT& tr = t.TabRect;

  if (TabStyle == 1) {
    int x1 = tr.left + ActiveTabLeftAdjust, x2 = tr.right + ActiveTabRightAdjust;
    int y1 = tr.top + 1 - ActiveTabRaise - ActiveTabRaiseExtra, y2 = tr.bottom;
    if (active && highlighted) {
      FillXY(dc, x1, y1, x2 - 2, y2, MatchCrumbColors ? crumbActiveBack : ActiveTabColor, back);
      captionColor = MatchCrumbColors ? crumbActiveText : ActiveTextColor;
      if (AccentLineOn) {
        FillXY(dc, x1 - 1, tr.top - 2, x2 - 1, tr.top, AccentColor);
        FillXY(dc, x1 - 1, tr.top - 2, x1 - 1, tr.top, ShadeColor(AccentColor, 120));
        FillXY(dc, x2 - 1, tr.top - 2, x2 - 1, tr.top, ShadeColor(AccentColor, 80));
      }
    } else if (active) {
      FillXY(dc, x1, y1, x2 - 2, y2, MatchCrumbColors ? crumbInactiveBack : InactiveTabColor, back);
      captionColor = MatchCrumbColors ? crumbInactiveText : InactiveTextColor;
    } else if (index == ActiveTab - 1) {
      FillXY(dc, tr.left + 1, tr.top + 1, tr.right - ActiveTabRaise - 1, tr.bottom - ClassicBaseInset, InactiveTabColor, back);
    } else if (index == ActiveTab + 1) {
      FillXY(dc, tr.left + ActiveTabRaise, tr.top + 1, tr.right - 2, tr.bottom - ClassicBaseInset, InactiveTabColor, back);
    } else {
      FillXY(dc, tr.left + 1, tr.top + 1, tr.right - 2, tr.bottom - ClassicBaseInset, InactiveTabColor, back);
    }
  } else {
    PaintTabBack(dc, index, back, captionColor, neighbourMode);
  }

  // Icon and badges.
  int iconWidth = -IconGap;
  if (TabOption(0) == 1 || t.IconOnly) {
    int x = t.IconOnly ? static_cast<int>(std::lround(tr.left + (tr.right - tr.left - IconSize) / 2.0))
                       : tr.left + IconLeftMargin;
    int y = tr.top + IconTop - raise;
    if (t.IconHandle) ::DrawIconEx(dc, x, y, t.IconHandle, IconSize, IconSize, 0, nullptr, DI_NORMAL);
    else if (!t.IconSpec.empty() && t.IconIndex == -5) DrawBarImage(t.IconSpec, dc, x, y, IconSize);
    else if (t.IconIndex > 0 && ImageList)
      ::ImageList_DrawEx(ImageList, t.IconIndex, dc, x, y, IconSize, IconSize, CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
    if (PendingTabID == t.ID) DrawSmoothPolygon(dc, x, y, IconSize, true, false, false);
    if (!t.FilterPattern.empty() || t.FilterBadge) DrawSmoothPolygon(dc, x, y, IconSize, false, false, false);
    iconWidth = IconSize;
  }
  RECT cap{tr.left + CaptionPadLeft + iconWidth + IconLeftMargin + IconGap, tr.top + CaptionTop - raise,
           tr.right - CaptionPadRight, tr.bottom};
  Color textColor = text != -1 ? text : captionColor;
  ::SetTextColor(dc, ToRgb(textColor));

  // Close button.
  bool wanted = false;
  switch (settings::TabXClose) {
    case 1: wanted = active; break;
    case 2: case 5: wanted = true; break;
    case 3: case 4: wanted = index == HotTab; break;
    default: break;
  }
  bool closeShown = LastTabIndex >= 1 && !t.IconOnly && wanted &&
                    CloseButtonSize + TabWidthSmall + 20 * ScreenScale() <= tr.right - tr.left;
  int cx = 0, cy = 0, lift = 0;
  if (closeShown) {
    lift = active && TabStyle != 1 ? ActiveTabRaise : 0;
    cap.right -= 16;
    const RECT& h = t.HitRect;
    if (TabStyle == 1) {
      cx = h.right - (active ? 19 : 18);
      cy = h.top + (active ? 3 : 2);
    } else {
      cx = h.right - CloseButtonSize - 3;
      cy = h.top + (active ? 5 : 3);
    }
  }
  if (!t.IconOnly) PaintTabCaption(dc, index, cap, textColor);
  if (closeShown) {
    static const Color kBack[3] = {0xC3C3C3, 0x4343E0, 0x8000C0};
    int state = std::clamp(closeState, 0, 2);
    int size = TabStyle == 1 ? 12 : CloseButtonSize;
    int radius = TabStyle == 3 ? static_cast<int>(std::lround(size / 2.0 * TabOption(12) / 100.0)) : 0;
    int y = std::max(static_cast<int>(std::lround(ScreenScale())), cy - lift);
    if (TabStyle == 1) { cx += 2; y += 2; }
    Ux().DrawRoundFrame(dc, cx, y, size, size, ThemeColor(kBack[state], ColorRole::Back),
                        state == 0 ? textColor : static_cast<Color>(0xFFFFFF), state != 0, 255, radius);
  }
  DrawTabCorner(dc, index, neighbourMode);
}

void CTabLite::PaintTabCaption(HDC dc, int index, const RECT& R, Color /*textColor*/) {
  const TabEntry& t = Tabs[static_cast<size_t>(index)];
  bool active = index == ActiveTab;
  bool bold = TabOption(1) == 1 && active &&
              (TabStyle != 1 || settings::TabUseCustomColors == 1 || Pane == BarPanes().activePane);
  LOGFONTW lf{};
  if (!font_) ApplyBarFont(nullptr);
  ::GetObjectW(bold ? boldFont_.get() : font_.get(), sizeof lf, &lf);
  lf.lfUnderline = t.CaptionUnderline ? TRUE : FALSE;
  UniqueFont font(::CreateFontIndirectW(&lf));
  SelectGuard keep(dc, font.get());
  int w = R.right - R.left;
  std::wstring caption = Shown(BuildTabCaption(index));
  std::wstring drawn = caption;
  std::wstring filterText;
  if (t.FilterPattern.empty()) {
    std::wstring shortText;
    if (TextWidth(dc, caption) > w) {
      if (IsDriveRoot(caption)) {
        caption = caption.substr(0, 1);
      } else if (IsUncServer(caption)) {
        caption = caption.substr(2);
      } else {
        shortText = TailAfterLast(caption, L"\\");
        if (shortText == caption) shortText = Trim(TailAfterLast(caption, L":"));
        shortText = L"...\\" + shortText;
        if (TextWidth(dc, shortText) > w) shortText.clear();
      }
    }
    if (IconSize + IconLeftMargin + t.TabRect.left < R.right && (TabStyle == 2 || TabStyle == 3)) {
      if (!shortText.empty()) caption = shortText;
      DrawTextIn(dc, caption, R, 0);
      int f = static_cast<int>(std::lround(TabRowHeight / 3.0));
      if (TextWidth(dc, caption) > w && f > 0) {
        COLORREF c = ::GetPixel(dc, t.TabRect.left + (t.TabRect.right - t.TabRect.left) / 2, t.TabRect.bottom - 1);
        if (c != CLR_INVALID) {
          for (int x = R.right - f; x < R.right; ++x) {
            double a = std::min(1.0, (1.0 + f - (R.right - x)) / f);
            for (int y = R.top + 2; y <= R.bottom - 3; ++y) ::SetPixelV(dc, x, y, Blend(c, ::GetPixel(dc, x, y), a));
          }
        }
      }
      drawn = caption;
    } else if (!shortText.empty()) {
      DrawTextIn(dc, shortText, R, DT_END_ELLIPSIS);
      drawn = shortText;
    } else {
      DrawTextIn(dc, caption, R, DT_END_ELLIPSIS | DT_PATH_ELLIPSIS);
      drawn = caption;
    }
  } else {
    COLORREF saved = ::GetTextColor(dc);
    InterfaceColorSet ic = InterfaceColors();
    Color fc;
    if (active && MatchCrumbColors) {
      const BarPaneState& panes = BarPanes();
      int pi = Pane == 2 ? 1 : 0;
      bool lit = !panes.dualPane || (Pane == panes.activePane && !panes.paneSetupBusy);
      Color text = lit ? ic.crumbActiveText[pi] : ic.crumbInactiveText[pi];
      Color back = lit ? ic.crumbActiveBack[pi] : ic.crumbInactiveBack[pi];
      fc = ShadeColor(back, LumaOfColor(text) < LumaOfColor(back) ? 70 : 165);
    } else {
      fc = static_cast<Color>(DarkColor(ToRgb(ic.markedText)));
    }
    std::wstring tail = TailAfterLast(caption, L"\\");
    filterText = L"|" + Shown(TruncateWithSuffix(t.FilterPattern, 20, L"..."));
    RECT A = R, B = R;
    int wa = TextWidth(dc, caption), wb = TextWidth(dc, filterText);
    if (wa + wb <= w) {
      DrawTextIn(dc, caption, A, DT_END_ELLIPSIS | DT_PATH_ELLIPSIS);
      B.left = R.left + wa;
    } else {
      int half = w / 2;
      A.right = wa < half ? R.left + wa : wb < half ? R.right - wb : R.left + half;
      if (!tail.empty() && TextWidth(dc, L"...\\" + tail) > A.right - A.left) {
        int wt = TextWidth(dc, tail);
        DrawTextIn(dc, tail, R, DT_END_ELLIPSIS);
        B.left = R.left + wt;
      } else {
        DrawTextIn(dc, caption, A, DT_END_ELLIPSIS | DT_PATH_ELLIPSIS);
        B.left = A.right;
      }
    }
    ::SetTextColor(dc, ToRgb(ThemeColor(fc, ColorRole::Text)));
    DrawTextIn(dc, filterText, B, DT_END_ELLIPSIS | DT_PATH_ELLIPSIS);
    ::SetTextColor(dc, saved);
  }
  if (t.DottedUnderline) {
    COLORREF colour = ::GetTextColor(dc);
    int y = std::min<int>(R.top + UnderlineOffset, R.bottom - 1);
    int xTo = std::min<int>(R.left + TextWidth(dc, drawn + filterText), R.right - 3);
    for (int x = R.left; x <= xTo; x += 2) ::SetPixelV(dc, x, y, colour);
  }
}

void CTabLite::DrawTabCorner(HDC dc, int index, int neighbourMode) {
  if (TabStyle != 3 || ActiveTab < 0 || ActiveTab > LastTabIndex) return;
  // A full paint draws both curves with the active tab; a lone repaint of a
  // neighbour redraws only the curve that lies over it.
  bool left = false, right = false;
  if (neighbourMode == 0) left = right = index == ActiveTab;
  else if (index == ActiveTab - 1) left = true;
  else if (index == ActiveTab + 1) right = true;
  if (!left && !right) return;
  const TabEntry& a = Tabs[static_cast<size_t>(ActiveTab)];
  COLORREF c = ::GetPixel(dc, a.TabRect.left + (a.TabRect.right - a.TabRect.left) / 2, a.TabRect.bottom - 1);
  if (c == CLR_INVALID) return;
  static const wchar_t* const kTables[3] = {L"88| 60| 25 80| 0 25 60 88", L"90| 67| 36| 1 50| 0 1 36 67 90",
                                            L"92| 72| 44| 11 69| 0 22 69| 0 0 11 44 72 92"};
  static const int kRows[3] = {4, 5, 6};
  int r = static_cast<short>(TabCornerRadius & 0xFFFF);
  int which = r <= 4 ? 0 : r == 5 ? 1 : 2;
  std::wstring table = kTables[which];
  int xLeft = a.HitRect.left - 1, xRight = a.TabRect.right + 1, y = a.TabRect.bottom - kRows[which], column = 0;
  size_t pos = 0;
  while (pos < table.size()) {
    size_t end = table.find(L' ', pos);
    if (end == std::wstring::npos) end = table.size();
    std::wstring token = table.substr(pos, end - pos);
    pos = end + 1;
    double share = (100 - _wtoi(token.c_str())) * 0.01;
    if (left) ::SetPixelV(dc, xLeft - column, y, Blend(c, ::GetPixel(dc, xLeft - column, y), share));
    if (right) ::SetPixelV(dc, xRight + column, y, Blend(c, ::GetPixel(dc, xRight + column, y), share));
    if (token.find(L'|') != std::wstring::npos) {
      column = 0;
      ++y;
    } else {
      ++column;
    }
  }
}

void CTabLite::PaintTabButtons(HDC dc, bool tabList) {
  const RECT rc = tabList ? TabListButton.TabRect : NewTabButton.TabRect;
  int gx = tabList ? TabListGlyphX : NewTabGlyphX, gy = tabList ? TabListGlyphY : NewTabGlyphY;
  bool hot = tabList ? TabListButtonHot : NewTabButtonHot;
  if (TabStyle == 1) {
    RECT r = rc;
    if (Dark()) {
      Ux().FrameRectColor(dc, r, LineColor);
      Line(dc, r.right - 1, r.top, r.right - 1, r.bottom - 1, ShadeColor(LineColor, 35));
    } else {
      ::DrawEdge(dc, &r, BDR_RAISEDINNER, BF_LEFT | BF_TOP | BF_RIGHT | BF_MIDDLE);
    }
    if (Dark() || (settings::TabUseCustomColors == 1 && settings::TabUseCustomColorsIncludePlus == 1))
      FillXY(dc, rc.left + 1, rc.top + 1, rc.right - 2, rc.bottom - ClassicBaseInset + 1, InactiveTabColor);
  } else {
    RECT r2 = rc;
    if (tabList) {
      if (ButtonsAtStart) r2.right -= 1;
      else if (!NewTabButtonVisible) r2.left += 1;
    } else if (!ButtonsAtStart) {
      r2.left += 1;
    }
    RECT inner = rc;
    ::InflateRect(&inner, -1, -1);
    if (hot && TabStyle != 0)
      FillTabShape(dc, inner, AdjustLightness(InactiveTabColor, LumaOfColor(InactiveTabColor) >= 128 ? -10 : 40),
                   TabCornerRadius, BarBackColor, false);
    else if (hot)
      Fill(dc, inner, AdjustLightness(BarBackColor, Dark() ? 13 : -8));
    else
      Fill(dc, r2, BarBackColor);
  }
  int x = rc.left + gx, y = rc.top + gy;
  if (tabList) DrawDropArrowGlyph(dc, x, y, hot);
  else if (TabStyle != 1 || !BarColorSpec.empty()) DrawPlusGlyph(dc, x, y, hot);
  else if (!DrawBarImage(hot ? L"tabpluson" : L"tabplus", dc, x, y, 16)) DrawPlusGlyph(dc, x, y, hot);
}

void CTabLite::DrawPlusGlyph(HDC dc, int x, int y, bool hot) {
  Color c = Dark() && hot ? AdjustLightness(GlyphColor, 40) : GlyphColor;
  if (ScreenScale() == 1.0) {
    x += 4;
    y += 4;
    FillXY(dc, x, y + 3, x + 7, y + 4, c);
    FillXY(dc, x + 3, y, x + 4, y + 7, c);
  } else {
    x += 2;
    y += 2;
    FillXY(dc, x, y + 5, x + 12, y + 7, c);
    FillXY(dc, x + 5, y, x + 7, y + 12, c);
  }
}

void CTabLite::DrawDropArrowGlyph(HDC dc, int x, int y, bool hot) {
  Color c = Dark() && hot ? AdjustLightness(GlyphColor, 40) : GlyphColor;
  double scale = ScreenScale();
  int width, rows;
  if (scale == 1.0) {
    width = 9;
    rows = 5;
    x += 2;
    y += 6;
  } else {
    width = scale == 1.5 ? 11 : 13;
    rows = scale == 1.5 ? 6 : 7;
    y = (BarRect.bottom - BarRect.top) / 2;
  }
  for (int i = 0; i < rows; ++i) FillXY(dc, x + i, y + i, x + width - 1 - i, y + i, c);
}

}  // namespace nv
