// Breadcrumb attachment, font, height and metrics, navigation buttons,
// measuring and shortening segments, colours and painting.
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "controls/ux/CUx.h"
#include "mainwindow/crumb/CCrumb.h"
#include "mainwindow/tabbar/BarColors.h"
#include "mainwindow/tabbar/BarImages.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include "controls/dialogs/CaptionText.h"
#include <algorithm>
#include <cmath>

namespace nv {

namespace {
int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

struct GlyphRow {
  int maxText, arrowSize, arrowGlyph, navGlyph;
};
constexpr GlyphRow kGlyphs[] = {{17, 4, 7, 9}, {23, 5, 9, 11}, {28, 6, 11, 13},
                                {36, 7, 13, 15}, {48, 9, 17, 19}, {INT_MAX, 11, 21, 23}};

RECT HostRect(HWND h) {
  RECT rc{};
  if (!h) return rc;
  ::GetWindowRect(h, &rc);
  if (HWND parent = ::GetParent(h)) ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

COLORREF Half(Color a, Color b) {
  COLORREF x = ToRgb(a), y = ToRgb(b);
  auto m = [](int p, int q) { return static_cast<BYTE>(std::lround(p * 0.5 + q * 0.5)); };
  return RGB(m(GetRValue(x), GetRValue(y)), m(GetGValue(x), GetGValue(y)), m(GetBValue(x), GetBValue(y)));
}
}  // namespace

HDC CCrumb::CanvasDC() {
  HDC dc;
  if (host_ && host_->hwnd()) {
    dc = host_->bufferDC();
  } else {
    if (!measureDC_) measureDC_.reset(::CreateCompatibleDC(nullptr));
    dc = measureDC_.get();
  }
  SelectCanvasFont(dc);
  return dc;
}

void CCrumb::SelectCanvasFont(HDC dc) {
  if (!font_) SetFont(nullptr, false);
  ::SelectObject(dc, font_.get());
}

int CCrumb::TextWidth(HDC dc, const std::wstring& s) {
  SIZE sz{};
  ::GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &sz);
  return sz.cx;
}

void CCrumb::AttachCrumbBar(HostWindow* host, int size) {
  host_ = host;
  iconSize = size;
  if (host_) {
    host_->SetBackColor(ToRgb(InterfaceColors().defaultBack));
    host_->events().paint = [this](HDC dc, const RECT&) { Paint(dc); };
    if (host_->hwnd()) toolTip_.Create(host_->hwnd(), 500, 0);
  }
  LayoutNavButtons();
}

void CCrumb::SetFont(HFONT font, bool apply) {
  LOGFONTW lf{};
  if (!font || !::GetObjectW(font, sizeof lf, &lf)) {
    NONCLIENTMETRICSW ncm{};
    ncm.cbSize = sizeof ncm;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
    lf = ncm.lfMessageFont;
  }
  if (fontSize > 0) {
    HDC screen = ::GetDC(nullptr);
    lf.lfHeight = -::MulDiv(static_cast<int>(std::lround(fontSize * 10)), ::GetDeviceCaps(screen, LOGPIXELSY), 720);
    ::ReleaseDC(nullptr, screen);
  }
  lf.lfWeight = settings::CrumbBold == 1 ? FW_BOLD : FW_NORMAL;
  font_.reset(::CreateFontIndirectW(&lf));
  if (apply) {
    LayoutCrumbBar(false);
    if (!displayPath.empty()) {
      SplitPathSegments();
      RedrawCrumbBar();
    }
  }
}

bool CCrumb::LayoutCrumbBar(bool force) {
  HDC dc = CanvasDC();
  TEXTMETRICW tm{};
  ::GetTextMetricsW(dc, &tm);
  int th = tm.tmHeight;
  if (th == textHeight && !force) return false;
  textHeight = th;
  int frame = settings::CrumbShowBorder == 1 ? 3 : 1;
  int H = std::max(frame + th + padTop + padBottom - 1, iconSize + 4) + settings::CrumbHeightAdd + settings::AirPixels;
  int h = H;
  if (host_ && host_->hwnd()) {
    RECT rc = HostRect(host_->hwnd());
    host_->Move(rc.left, rc.top, rc.right - rc.left, H);
  }
  textTop = (h - th) / 2;
  iconTop = (h - iconSize) / 2;
  navPadX = Round(settings::AirPixels * 0.5 + 5 * ScreenScale());
  for (const GlyphRow& g : kGlyphs) {
    if (th <= g.maxText) {
      arrowSize = g.arrowSize;
      arrowGlyph = g.arrowGlyph;
      navGlyphWidth = navGlyphHeight = g.navGlyph;
      break;
    }
  }
  arrowTop = (h - arrowGlyph + 1) / 2;
  navGlyphTop = (h - navGlyphHeight + 1) / 2;
  barRect.bottom = h;
  LayoutNavButtons();
  UpdateCrumbBar();
  return true;
}

void CCrumb::LayoutNavButtons() {
  if (settings::CrumbNav == 0 && settings::CrumbHamburgerShow == 0) {
    navButtonCount = 0;
    navWidth = 0;
    return;
  }
  navButtonCount = 5;
  int h = barRect.bottom;
  if (host_ && host_->hwnd()) {
    RECT rc{};
    ::GetClientRect(host_->hwnd(), &rc);
    h = rc.bottom;
  }
  int x = navLeft, w = navGlyphWidth + 2 * navPadX;
  for (int i = 0; i < 5; ++i) {
    CrumbNavButton& b = navButtons[static_cast<size_t>(i)];
    int gap = 0;
    b.visible = (i <= 3 && settings::CrumbNav == 1) || (i == 4 && settings::CrumbHamburgerShow == 1);
    if (i == 4 && b.visible) gap = 4;
    if (b.visible) {
      b.left = x + gap;
      b.right = b.left + w;
      b.bottom = h;
      x = b.right;
    }
    b.id = i;
  }
  navWidth = x + 4;
}

void CCrumb::CalcSegmentMetrics() {
  if (pathStyle == 0 || pathStyle == 2) {
    arrowPad = Round(settings::AirPixels * 0.5 + 7 * ScreenScale());
    textPad = Round(settings::AirPixels * 0.5 + 3 * ScreenScale());
    arrowWidth = 2 * arrowPad + arrowSize;
  } else if (pathStyle != 1) {
    arrowPad = textPad = Round(settings::AirPixels * 0.5 + 2 * ScreenScale());
    arrowWidth = 2 * arrowPad + TextWidth(CanvasDC(), L"\\");
  }
}

void CCrumb::MeasureSegments() {
  if (segmentCount == 0 || barRect.right == 0) return;
  if (settings::CrumbIcon == 1) segmentsLeft = iconLeft + iconSize + 2 * iconGap;
  else if (pathStyle == 0 || pathStyle == 2) segmentsLeft = 0;
  else segmentsLeft = iconLeft + iconGap;
  segmentsLeft += navWidth;
  CalcSegmentMetrics();
  HDC dc = CanvasDC();
  int W = barRect.right;
  int E;
  CrumbSegment& last = segments[static_cast<size_t>(segmentCount - 1)];
  if (last.right > 0) {
    E = last.right + savedWidth - W;
  } else {
    int T = segmentsLeft;
    for (int i = 0; i < segmentCount; ++i) {
      const CrumbSegment& s = segments[static_cast<size_t>(i)];
      T += s.isArrow ? arrowWidth : TextWidth(dc, s.caption) + 2 * textPad;
    }
    E = T - W;
  }
  savedWidth = 0;
  int x = segmentsLeft;
  for (int i = 0; i < segmentCount; ++i) {
    CrumbSegment& s = segments[static_cast<size_t>(i)];
    s.top = 0;
    s.bottom = barRect.bottom;
    if (!s.isArrow) {
      int len = static_cast<int>(s.caption.size());
      if (E > 0 && len > 12) {
        int w0 = TextWidth(dc, s.caption), n = 12, saved = 0;
        do {
          s.shownCaption = TruncateWithSuffix(s.caption, n, L"...");
          saved = w0 - TextWidth(dc, s.shownCaption);
          ++n;
        } while (E - saved < 0 && n < len);
        if (E - saved > 0) {
          n -= 2;
          s.shownCaption = TruncateWithSuffix(s.caption, n, L"...");
          saved = w0 - TextWidth(dc, s.shownCaption);
        }
        E -= saved;
        savedWidth += saved;
      } else {
        s.shownCaption = s.caption;
      }
    }
    s.left = x;
    s.right = s.left + (s.isArrow ? arrowWidth : TextWidth(dc, s.shownCaption) + 2 * textPad);
    x = s.right;
  }
  int edge = trailStart != -1 && trailStart > 0 ? segments[static_cast<size_t>(trailStart - 1)].right : x;
  int O = edge - W;
  firstVisible = 0;
  scrollX = 0;
  if (O > 0) {
    for (int i = 0; i <= segmentCount - 4; ++i) {
      const CrumbSegment& s = segments[static_cast<size_t>(i)];
      scrollX += s.right - s.left;
      firstVisible = std::min(i + 1, segmentCount - 1);
      if (scrollX >= O) break;
    }
    const CrumbSegment& f = segments[static_cast<size_t>(firstVisible)];
    if (!f.isArrow && firstVisible < segmentCount - 1) {
      scrollX += f.right - f.left;
      ++firstVisible;
    }
  }
}

void CCrumb::ScaleCrumbMetrics() {
  if (!host_ || !host_->hwnd()) return;
  RECT rc{};
  ::GetClientRect(host_->hwnd(), &rc);
  barRect.right = rc.right;
  barRect.bottom = rc.bottom;
}

void CCrumb::UpdateCrumbBar() {
  ScaleCrumbMetrics();
  if (visible) {
    MeasureSegments();
    RedrawCrumbBar();
  }
}

void CCrumb::Move(int left, int top, int width, int height) {
  RECT rc = HostRect(hWnd());
  if (left == -1) left = rc.left;
  if (top == -1) top = rc.top;
  if (width == -1) width = rc.right - rc.left;
  if (height == -1) height = rc.bottom - rc.top;
  width = std::max(16, width);
  height = std::max(16, height);
  if (host_) host_->Move(left, top, width, height);
  UpdateCrumbBar();
}

bool CCrumb::MoveToRect(const RECT& r, bool onlyIfChanged) {
  RECT rc = HostRect(hWnd());
  if (onlyIfChanged && rc.left == r.left && rc.top == r.top && rc.right == r.right && rc.bottom == r.bottom) return false;
  Move(r.left, r.top, r.right - r.left, r.bottom - r.top);
  return true;
}

int CCrumb::Left() const { return HostRect(hWnd()).left; }
int CCrumb::Top() const { return HostRect(hWnd()).top; }
int CCrumb::Height() const {
  RECT rc = HostRect(hWnd());
  return rc.bottom - rc.top;
}
int CCrumb::Width() const {
  RECT rc = HostRect(hWnd());
  return rc.right - rc.left;
}

void CCrumb::SetVisible(bool v) {
  visible = v;
  if (HWND h = hWnd()) ::ShowWindow(h, v ? SW_SHOWNA : SW_HIDE);
  if (v) UpdateCrumbBar();
}

void CCrumb::SetHostEnabled(bool v) {
  if (HWND h = hWnd()) ::EnableWindow(h, v ? TRUE : FALSE);
}

void CCrumb::SetCrumbBackColors(Color back, Color inactiveBack, bool keep) {
  bool noAdapt = !InterfaceColorsConfig().darkAdaptive;
  activeColors.back = ThemeColor(back, ColorRole::Back, keep || noAdapt);
  if (inactiveBack != -1) inactiveColors.back = ThemeColor(inactiveBack, ColorRole::Back, noAdapt);
  else inactiveColors.back = AdjustLightness(activeColors.back, -4);
}

void CCrumb::SetCrumbTextColors(Color text, Color inactiveText, bool keep) {
  bool noAdapt = !InterfaceColorsConfig().darkAdaptive;
  activeColors.text = ThemeColor(text, ColorRole::Text, keep || noAdapt);
  if (inactiveText != -1) inactiveColors.text = ThemeColor(inactiveText, ColorRole::Text, noAdapt);
  activeColors.dim = static_cast<Color>(Half(activeColors.text, activeColors.back));
  inactiveColors.dim = static_cast<Color>(Half(inactiveColors.text, inactiveColors.back));
}

void CCrumb::SetBorder(int style, Color color, bool redraw) {
  borderStyle = style;
  borderColor = color;
  borderWidth = style > 0 ? 1 : 0;
  navLeft = borderWidth;
  if (redraw) RedrawCrumbBar();
}

void CCrumb::CalcCrumbColors() {
  const CrumbColorSet& set = pane == BarPanes().activePane ? activeColors : inactiveColors;
  backColor = set.back;
  textColor = set.text;
  dimColor = set.dim;
}

void CCrumb::RedrawCrumbBar() {
  ++PaintCount;
  if (!host_ || !host_->hwnd()) return;
  host_->Redraw();
  ::UpdateWindow(host_->hwnd());
}

// A plain picture of the bar: background, location icon, segments with
// their arrows or separators, the trail dimmed, navigation glyphs, border.
void CCrumb::Paint(HDC dc) {
  CalcCrumbColors();
  SelectCanvasFont(dc);
  ::SetBkMode(dc, TRANSPARENT);
  RECT all{0, 0, barRect.right, barRect.bottom};
  Ux().FillRectColor(dc, all, backColor);
  int h = barRect.bottom;
  // Navigation buttons: back, forward, up, down as chevrons; the menu as three bars.
  for (const CrumbNavButton& b : navButtons) {
    if (!b.visible || navButtonCount == 0) continue;
    COLORREF c = ToRgb(b.disabled ? dimColor : textColor);
    UniquePen pen(::CreatePen(PS_SOLID, 2, c));
    SelectGuard keep(dc, pen.get());
    int cx = (b.left + b.right) / 2, cy = h / 2, k = navGlyphWidth / 3;
    switch (b.id) {
      case 0: ::MoveToEx(dc, cx + k / 2, cy - k, nullptr); ::LineTo(dc, cx - k / 2, cy); ::LineTo(dc, cx + k / 2, cy + k); break;
      case 1: ::MoveToEx(dc, cx - k / 2, cy - k, nullptr); ::LineTo(dc, cx + k / 2, cy); ::LineTo(dc, cx - k / 2, cy + k); break;
      case 2: ::MoveToEx(dc, cx - k, cy + k / 2, nullptr); ::LineTo(dc, cx, cy - k / 2); ::LineTo(dc, cx + k, cy + k / 2); break;
      case 3: ::MoveToEx(dc, cx - k, cy - k / 2, nullptr); ::LineTo(dc, cx, cy + k / 2); ::LineTo(dc, cx + k, cy - k / 2); break;
      default:
        for (int r = -1; r <= 1; ++r) {
          ::MoveToEx(dc, cx - k, cy + r * k * 2 / 3, nullptr);
          ::LineTo(dc, cx + k, cy + r * k * 2 / 3);
        }
    }
  }
  if (segmentCount > 0 && settings::CrumbIcon == 1) {
    int x = navWidth + iconLeft + iconGap;
    if (!locationIconKey.empty() && DrawBarImage(locationIconKey, dc, x, iconTop, iconSize)) {
    } else if (locationIcon > 0 && imageList) {
      ::ImageList_DrawEx(imageList, locationIcon, dc, x, iconTop, iconSize, iconSize, CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
    }
  }
  for (int i = firstVisible; i < segmentCount; ++i) {
    const CrumbSegment& s = segments[static_cast<size_t>(i)];
    RECT rc{s.left - scrollX, 0, s.right - scrollX, h};
    bool dim = showTrail && trailStart != -1 && i >= trailStart;
    if (i == hotSegment || i == dropDownSegment) Ux().FillRectColor(dc, rc, AdjustLightness(backColor, -8));
    COLORREF c = ToRgb(dim ? dimColor : textColor);
    if (s.isArrow) {
      UniqueBrush brush(::CreateSolidBrush(c));
      UniquePen pen(::CreatePen(PS_SOLID, 1, c));
      SelectGuard b(dc, brush.get()), p(dc, pen.get());
      int x = rc.left + arrowPad, y = arrowTop;
      if (pathStyle == 0 || pathStyle == 2) {
        if (i == menuOwner) {  // open: pointing down
          POINT tri[3] = {{x, y + arrowSize}, {x + arrowGlyph - 1, y + arrowSize}, {x + arrowSize - 1, y + arrowGlyph - 1}};
          ::Polygon(dc, tri, 3);
        } else {
          POINT tri[3] = {{x, y}, {x, y + arrowGlyph - 1}, {x + arrowSize - 1, y + arrowSize - 1}};
          ::Polygon(dc, tri, 3);
        }
      } else {
        ::SetTextColor(dc, c);
        RECT t = rc;
        ::DrawTextW(dc, L"\\", 1, &t, DT_SINGLELINE | DT_NOPREFIX | DT_CENTER | DT_VCENTER);
      }
    } else {
      ::SetTextColor(dc, c);
      RECT t{rc.left + textPad, textTop, rc.right - textPad, textTop + textHeight};
      std::wstring text = s.shownCaption;
      ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &t, DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  if (borderWidth > 0) Ux().FrameRectColor(dc, all, borderColor);
}

}  // namespace nv
