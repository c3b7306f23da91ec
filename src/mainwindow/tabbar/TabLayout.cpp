// Tab bar metrics, row height and the place of every tab and bar button.
#include "controls/forms/Scale.h"
#include "controls/forms/SystemFonts.h"
#include "controls/ux/CUx.h"
#include "mainwindow/tabbar/CTabLite.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/PathText.h"
#include <algorithm>
#include <cmath>

namespace nv {

namespace {
int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }
bool VistaOrLater() { return true; }
bool Windows10OrLater() {
  OSVERSIONINFOW v{};
  v.dwOSVersionInfoSize = sizeof v;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  ::GetVersionExW(&v);
#pragma GCC diagnostic pop
  return v.dwMajorVersion >= 10;
}
int TabOption(int n) { return settings::TabBarOptions[n]; }
int SmallIconSize() { return ::GetSystemMetrics(SM_CXSMICON); }
}  // namespace

HDC CTabLite::MeasureDC() {
  if (host_ && host_->hwnd()) return host_->bufferDC();
  if (!measureDC_) measureDC_.reset(::CreateCompatibleDC(nullptr));
  return measureDC_.get();
}

void CTabLite::ApplyBarFont(HFONT font, bool redraw) {
  LOGFONTW lf = LogFontOr(font);
  lf.lfWeight = FW_NORMAL;
  font_.reset(::CreateFontIndirectW(&lf));
  lf.lfWeight = FW_BOLD;
  boldFont_.reset(::CreateFontIndirectW(&lf));
  if (LayoutTabBar(false) && redraw) PaintTabBar(true, false);
}

void CTabLite::SelectBold(HDC dc, bool bold) {
  if (!font_) ApplyBarFont(nullptr);
  ::SelectObject(dc, bold ? boldFont_.get() : font_.get());
}

void CTabLite::ApplyTabBarMetrics(int style) {
  TabStyle = style;
  if (style == 0 && !Ux().Themed()) TabStyle = 1;
  CaptionPadRight = Scaled(4);
  IconLeftMargin = Round(settings::AirPixels * 0.5 + 5 * ScreenScale());
  TabCornerRadius = 0;
  MatchCrumbColors = settings::TabCrumbMatchOptions[0] == 1;
  if (TabStyle == 1) {
    ActiveTabGrow = Scaled(2);
    TabBottomExtra = 0;
    ActiveTabRaiseExtra = 0;
    ActiveTabShift = 1;
    NeighbourOverlap = 0;
    ClassicBaseInset = Scaled(2);
    ClassicTabInset = Scaled(2);
    IconTop = (TabRowHeight - IconSize) / 2 + 1;
    CaptionTop = (TabRowHeight - UnderlineOffset) / 2 + 1;
  } else if (TabStyle == 0 || TabStyle == 2 || TabStyle == 3) {
    TabsLeftMargin = 0;
    ActiveTabGrow = Scaled(1);
    TabBottomExtra = Scaled(2);
    ActiveTabRaiseExtra = Scaled(1);
    ActiveTabShift = 0;
    NeighbourOverlap = -1;
    ClassicBaseInset = Scaled(2);
    ClassicTabInset = 0;
    ThemeTabPart = Windows10OrLater() ? 2 : 1;
    IconTop = (TabRowHeight - IconSize) / 2 + 2;
    CaptionTop = (TabRowHeight - UnderlineOffset) / 2 + (ScreenScale() > 1.0 && VistaOrLater() ? 1 : 2);
    if (TabStyle != 0) {
      TabsLeftMargin = Scaled(5);
      IconLeftMargin = Round(IconLeftMargin * 1.5);
      CaptionPadRight = Round(CaptionPadRight * 1.5);
      MatchCrumbColors = true;
    }
    if (TabStyle == 3) TabCornerRadius = 0x30000 + Round(TabRowHeight / 2.0 * TabOption(12) / 100.0);
  }
  if (TabStyle == 1) {
    LayoutTabBar(true);
    CalcTabBarHeight();
  }
  BarButtonWidth = BarHeightBase + 2 * NeighbourOverlap;
}

bool CTabLite::LayoutTabBar(bool force) {
  HDC dc = MeasureDC();
  SelectBold(dc, false);
  TEXTMETRICW tm{};
  ::GetTextMetricsW(dc, &tm);
  int h = tm.tmHeight;
  if (h == UnderlineOffset && !force) return false;
  UnderlineOffset = h;
  int pad = ScreenScale() > 1.0 && VistaOrLater() ? Scaled(2) : 5;
  TabRowHeight = std::max(SmallIconSize(), UnderlineOffset + settings::TabHeightAdd + pad + settings::AirPixels);
  if (host_ && host_->hwnd()) {
    RECT rc{};
    ::GetWindowRect(host_->hwnd(), &rc);
    HWND parent = ::GetParent(host_->hwnd());
    if (parent) ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rc), 2);
    host_->Move(rc.left, rc.top, rc.right - rc.left, TabsTopMargin + ActiveTabRaise + TabRowHeight + ClassicBaseInset);
  }
  if (TabStyle == 1) {
    IconTop = (TabRowHeight - IconSize) / 2 + 1;
    CaptionTop = (TabRowHeight - UnderlineOffset) / 2 + 1;
  } else if (TabStyle == 0 || TabStyle == 2 || TabStyle == 3) {
    IconTop = (TabRowHeight - IconSize) / 2 + 2;
    CaptionTop = (TabRowHeight - UnderlineOffset) / 2 - ClassicTabInset +
                 (ScreenScale() > 1.0 && VistaOrLater() ? 1 : 2);
  }
  if (TabStyle == 3) TabCornerRadius = 0x30000 + Round(TabRowHeight / 2.0 * TabOption(12) / 100.0);
  if (force) RefreshTabBar(true);
  return true;
}

void CTabLite::CalcTabBarHeight() {
  if (!host_ || !host_->hwnd()) return;
  RECT rc{};
  ::GetClientRect(host_->hwnd(), &rc);
  BarRect.right = rc.right;
  BarRect.bottom = rc.bottom;
}

int CTabLite::CloseButtonMinWidth(int tab) const {
  int withClose = Round(TabWidthSmall + CloseButtonSize + 20 * ScreenScale());
  switch (settings::TabXClose) {
    case 0: return TabWidthSmall;
    case 1: return tab == ActiveTab ? withClose : TabWidthSmall;
    default: return withClose;
  }
}

void CTabLite::CalcTabPositions(bool force) {
  int k = Scaled(3);
  int available = BarRect.right - BarRect.left - ActiveTabShift;
  bool work = available != LayoutWidth || LastTabIndex != LayoutLastTab || force ||
              (LastTabIndex >= 0 && Tabs[0].TabRect.right == 0);
  if (!work || LastTabIndex < 0) return;
  LayoutWidth = available;
  LayoutLastTab = LastTabIndex;
  int W = available;

  int reserved = 0;
  if (TabListButtonVisible) reserved = BarButtonWidth - k - 2;
  if (NewTabButtonVisible) reserved += BarButtonWidth - 2;
  if (TabListButtonVisible && NewTabButtonVisible) reserved += 1;
  reserved += settings::TabBarKeepEmpty;
  W -= reserved;

  int count = LastTabIndex + 1;
  int nIcon = static_cast<int>(std::count_if(Tabs.begin(), Tabs.end(), [](const TabEntry& t) { return t.IconOnly; }));
  if (nIcon > 0) W -= nIcon * (BarHeightBase + NeighbourOverlap);
  int nFree = count - nIcon;

  if (TabStyle == 1) {
    CloseButtonSize = 12;
  } else {
    int c = Round(UnderlineOffset * 0.8);
    c = ((c + 1) / 2) * 2;
    if (TabStyle == 2 || TabStyle == 3) c = std::min(Round(c * 1.5), Round(TabRowHeight * 0.7));
    CloseButtonSize = c;
  }

  std::vector<int> widths(static_cast<size_t>(count), 0), excess(static_cast<size_t>(count), 0);
  std::vector<std::wstring> texts(static_cast<size_t>(count));
  int shrinkable = 0, excessSum = 0;
  double ratio = 0;
  bool lastMeasured = false;
  bool dontShrinkNamed = TabOption(4) == 1;
  auto named = [&](int t) {
    const std::wstring& c = Tabs[static_cast<size_t>(t)].CaptionTemplate;
    return !c.empty() && c.front() != L'|';
  };

  if (FitToCaptions) {
    HDC dc = MeasureDC();
    for (int t = 0; t < count; ++t) {
      if (Tabs[static_cast<size_t>(t)].IconOnly) continue;
      texts[static_cast<size_t>(t)] = GetTabTooltip(t, false, false, false, true, 0, true);
      bool bold = TabOption(1) == 1 && t == ActiveTab;
      SelectBold(dc, bold);
      SIZE sz{};
      const std::wstring& s = texts[static_cast<size_t>(t)];
      ::GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &sz);
      int w = sz.cx + BarHeightBase + IconLeftMargin + CaptionPadLeft + CaptionPadRight;
      if (TabOption(0) != 1) w -= IconSize;
      switch (settings::TabXClose) {
        case 2: w += CloseButtonSize; break;
        case 3:
          if (w < TabWidthLarge) w = std::min(w + CloseButtonSize, TabWidthLarge);
          break;
        case 1:
          if (t == ActiveTab) w += CloseButtonSize;
          break;
        default: break;
      }
      if (!(named(t) && dontShrinkNamed)) {
        if (TabWidthMax > 0) w = std::min(TabWidthMax, w);
        shrinkable += w;
      }
      widths[static_cast<size_t>(t)] = w;
      lastMeasured = t == LastTabIndex;
      W -= w + NeighbourOverlap;
      --nFree;
    }
    for (int t = 0; t < count; ++t)
      widths[static_cast<size_t>(t)] = Round(widths[static_cast<size_t>(t)] + settings::AirPixels * 0.5);
    SelectBold(dc, false);
  }

  if (FitToCaptions && W < 0 && shrinkable > 0) {
    for (int t = 0; t < count; ++t) {
      const TabEntry& e = Tabs[static_cast<size_t>(t)];
      if ((dontShrinkNamed && named(t)) || e.IconOnly) continue;
      int w = widths[static_cast<size_t>(t)];
      if (w > TabWidthMedium && (t != ActiveTab || !IsDriveRoot(texts[static_cast<size_t>(t)]))) {
        excess[static_cast<size_t>(t)] = w - TabWidthMedium;
        excessSum += w - TabWidthMedium;
      }
    }
    if (excessSum > 0) {
      ratio = std::max(0.0, 1.0 - static_cast<double>(-W) / excessSum);
      for (int t = 0; t < count; ++t)
        if (excess[static_cast<size_t>(t)] > 0)
          widths[static_cast<size_t>(t)] = TabWidthMedium + static_cast<int>(std::floor(excess[static_cast<size_t>(t)] * ratio));
    }
    W = 0;
  }

  int share = 0, rest = 0;
  if (nFree > 0) {
    share = W / nFree;
    if (TabWidthMax > 0) share = std::min(share, TabWidthMax);
    share -= 1;
    rest = TabWidthMax == 0 ? W % nFree : 0;
  }

  int c = 0;
  for (int t = 0; t < count; ++t) {
    TabEntry& e = Tabs[static_cast<size_t>(t)];
    RECT& r = e.TabRect;
    r.left = t == 0 ? TabsLeftMargin + ActiveTabShift : Tabs[static_cast<size_t>(t - 1)].TabRect.right + NeighbourOverlap;
    if (e.IconOnly) {
      r.right = r.left + BarHeightBase;
    } else if (widths[static_cast<size_t>(t)] > 0) {
      r.right = r.left + widths[static_cast<size_t>(t)];
    } else {
      r.right = r.left + share;
      ++c;
      if (c == count - nIcon) r.right += rest;
    }
    if (!e.IconOnly) r.right = std::max<LONG>(r.right, r.left + CloseButtonMinWidth(t));
    r.top = TabsTopMargin + ActiveTabRaise;
    r.bottom = r.top + TabRowHeight + TabBottomExtra + ClassicTabInset;
  }

  TabEntry& L = Tabs[static_cast<size_t>(LastTabIndex)];
  if (lastMeasured) {
    if (W <= 0) L.TabRect.right = std::max<LONG>(BarRect.right - reserved, L.TabRect.left + CloseButtonMinWidth(LastTabIndex));
  } else {
    int r = std::max<int>(BarRect.right - reserved - ActiveTabShift, L.TabRect.left + TabWidthSmall);
    if (L.IconOnly) r = L.TabRect.left + BarHeightBase;
    else if (TabWidthMax > 0) r = std::min<int>(r, L.TabRect.left + TabWidthMax);
    L.TabRect.right = r;
  }

  int pos = TabOption(8);
  bool atStart = pos == 1 || (pos == 0 && FitToCaptions && excessSum > 0 && ratio == 0) ||
                 (!FitToCaptions && TabWidthSmall * 1.5 > share);

  RECT& nb = NewTabButton.TabRect;
  if (NewTabButtonVisible) {
    nb = L.TabRect;
    nb.left = L.TabRect.right + NeighbourOverlap;
    nb.right = nb.left + BarButtonWidth - 1;
    nb.bottom = nb.bottom - ClassicTabInset + 1;
    NewTabGlyphX = (nb.right - nb.left - 16) / 2;
    NewTabGlyphY = (nb.bottom - nb.top - 16) / 2 + 1;
  }
  ButtonsAtStart = false;
  RECT& lb = TabListButton.TabRect;
  auto shiftAll = [&](int d, bool withNew, bool withList) {
    for (TabEntry& e : Tabs) OffsetRect(&e.TabRect, d, 0);
    if (withNew) OffsetRect(&nb, d, 0);
    if (withList) OffsetRect(&lb, d, 0);
  };
  if (TabListButtonVisible) {
    lb = L.TabRect;
    lb.left = NewTabButtonVisible ? nb.right + NeighbourOverlap + 1 : L.TabRect.right + NeighbourOverlap;
    lb.right = lb.left + BarButtonWidth - 1 - k;
    lb.bottom = lb.bottom - ClassicTabInset + 1;
    if (atStart) {
      int d = BarButtonWidth - k + 2 * NeighbourOverlap;
      ButtonsAtStart = true;
      shiftAll(d, true, false);
      lb.left = ActiveTabShift;
      lb.right = lb.left + BarButtonWidth - 1 - k;
    } else if (pos == 3) {
      lb.right = LayoutWidth;
      lb.left = LayoutWidth - (BarButtonWidth - 1 - k);
    }
    TabListGlyphX = (lb.right - lb.left - 12) / 2;
    TabListGlyphY = (lb.bottom - lb.top - 16) / 2 + 1;
  }
  if (NewTabButtonVisible) {
    if (atStart) {
      int d = BarButtonWidth - 1;
      shiftAll(d, false, true);
      nb.left = ActiveTabShift;
      nb.right = d;
      ButtonsAtStart = true;
    } else if (pos == 3) {
      nb.left = TabListButtonVisible ? lb.left - (BarButtonWidth - 1) : LayoutWidth - (BarButtonWidth - 1);
      nb.right = nb.left + BarButtonWidth - 1;
    }
  }

  // Scroll whole tabs out at the left until the active tab fits.
  int first = Tabs[0].TabRect.left;
  if (ActiveTab >= 0 && ActiveTab <= LastTabIndex && Tabs[static_cast<size_t>(ActiveTab)].TabRect.right > LayoutWidth) {
    int over = Tabs[static_cast<size_t>(ActiveTab)].TabRect.right - LayoutWidth;
    int s = 0;
    for (int t = 0; t < LastTabIndex; ++t) {
      s += Tabs[static_cast<size_t>(t + 1)].TabRect.left - Tabs[static_cast<size_t>(t)].TabRect.left;
      if (s >= over || t == ActiveTab - 1) break;
    }
    if (s > 0) {
      for (TabEntry& e : Tabs) {
        OffsetRect(&e.TabRect, -s, 0);
        if (e.TabRect.right >= 0 && e.TabRect.left < first) e.TabRect.left = e.TabRect.right = -1;
      }
      RECT& a = Tabs[static_cast<size_t>(ActiveTab)].TabRect;
      if (a.left == first) a.left = first + 1;
    }
  }
}

}  // namespace nv
