// Breadcrumb attachment, font, height and metrics, navigation buttons,
// measuring and shortening segments, colours and painting.
#include "util/look/ModifyHsl.h"
#include "controls/forms/SystemFonts.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "controls/ux/CUx.h"
#include "mainwindow/crumb/CCrumb.h"
#include "toolbar/smooth/SmoothDraw.h"
#include "mainwindow/tabbar/BarColors.h"
#include "mainwindow/tabbar/BarImages.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include "controls/dialogs/CaptionText.h"
#include "controls/edit/EditSupport.h"
#include "util/paths/LocationIcon.h"
#include "util/paths/LocationTables.h"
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
    // A pressed label or button is drawn pressed until the button is up again.
    host_->events().mouseDown = [this](int button, unsigned, int x, int y) {
      if (button != 1) return;
      int segment = -1, navButton = -1;
      HitElement(x, y, segment, navButton);
      if (segment != -1 && segments[static_cast<size_t>(segment)].isArrow) segment = -1;
      pressedSegment_ = segment;
      pressedButton_ = navButton;
      if (segment != -1 || navButton != -1) RepaintElement(segment, navButton, true);
    };
    host_->events().mouseMove = [this](unsigned buttons, unsigned, int x, int y) {
      if (buttons == 0) ReleasePressedElement();
      if (!hoverTracking || buttons != 0) return;
      int segment = -1, button = -1;
      HitElement(x, y, segment, button);
      SetHotElement(segment, button);
    };
    host_->events().mouseLeave = [this] {
      ReleasePressedElement();
      SetHotElement(-1, -1);
    };
    CreateBarToolTip(toolTip_, host_->hwnd());
  }
  LayoutNavButtons();
}

void CCrumb::SetFont(HFONT font, bool apply) {
  LOGFONTW lf = LogFontOr(font);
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
  else
    inactiveColors.back = static_cast<Color>(
        ModifyHSL(ToRgb(activeColors.back), kKeepHsl, kKeepHsl, kKeepHsl, 0, 0, 0, -1, 42, 92, -1, -1, -1));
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



namespace {

struct NavGlyphRow {
  int maxText, tipY, tipX, head, shaftWidth, shaftLength, shaftY, shaftX;
};
constexpr NavGlyphRow kNavGlyphs[] = {{17, 4, 4, 5, 3, 3, 3, 3},   {23, 5, 5, 6, 3, 4, 4, 4},
                                      {28, 6, 6, 7, 5, 5, 4, 4},   {36, 6, 7, 8, 5, 6, 4, 5},
                                      {48, 8, 9, 10, 7, 8, 5, 6},  {INT_MAX, 10, 11, 12, 9, 10, 6, 7}};

// GDI+ line caps: chevrons end square, so their tips and ends stay full;
// the arrow shafts end flat at their given ends.
constexpr int kFlatCaps = 0, kSquareCaps = 1;

void Stroke(HDC dc, int x1, int y1, int x2, int y2, Color c) { Ux().FillRectXY(dc, x1, y1, x2, y2, c, false, 1); }

// An anti-aliased chevron of size s at (px, py) with square caps; direction
// 0 right, 1 down, 2 left, 3 up.
void SmoothChevron(HDC dc, int px, int py, int s, int direction, Color c, int alpha, float pen) {
  DrawSmoothLine(dc, px, py, s, direction, ToRgb(c), alpha, pen, kSquareCaps, true);
}

}  // namespace

// Hot looks: a lighter or darker background, chosen so the text stays readable.
static void CalcHotColor(Color text, Color& back) {
  int lb = LumaOfColor(back), lt = LumaOfColor(text);
  int delta = lb < lt && lb > 50 ? -40 : lb > 235 ? -12 : 30;
  // The amounts are on the 0..255 grey scale; AdjustLightness counts 0..100.
  back = AdjustLightness(back, delta * 100 / 255);
}

void CCrumb::CalcCrumbColors() {
  const CrumbColorSet& set = pane == BarPanes().activePane ? activeColors : inactiveColors;
  backColor = set.back;
  textColor = set.text;
  dimColor = set.dim;
}

static void DrawArrowGlyph(HDC dc, int x, int y, int a, Color c, int kind) {
  int g = 2 * a - 1;
  if (kind == 1) {  // down
    x -= 3;
    y += 1;
    for (int i = 0; i < a; ++i) Stroke(dc, x + i, y + i, x + g - 1 - i, y + i, c);
  } else if (kind == 2) {  // overflow: tip at the left
    x -= 3;
    for (int i = 0; i < a; ++i) Stroke(dc, x + a - i, y + i, x + a - i, y + g - 1 - i, c);
  } else {
    for (int i = 0; i < a; ++i) Stroke(dc, x + i, y + i, x + i, y + g - 1 - i, c);
  }
}

static void DrawNavGlyph(HDC dc, int id, int x, int y, Color c, int textHeight, bool smooth) {
  const NavGlyphRow* r = &kNavGlyphs[0];
  for (const NavGlyphRow& row : kNavGlyphs)
    if (textHeight <= row.maxText) {
      r = &row;
      break;
    }
  int h = r->head, L = r->shaftLength, w = r->shaftWidth;
  if (smooth && id >= 0 && id <= 3) {
    constexpr float kPen = 1.501f;
    const int s = 2 * h - 1;
    auto stroke = [&](int x1, int y1, int x2, int y2) { Ux().DrawSmoothStroke(dc, x1, y1, x2, y2, c, kPen, 250, kFlatCaps);
    };
    int mh = static_cast<int>(std::nearbyint(y + h - 0.501)), mv = static_cast<int>(std::nearbyint(x + h - 0.501));
    switch (id) {
      case 0: SmoothChevron(dc, x, y, s, 2, c, 250, kPen); stroke(x + 1, mh, x + h + L + 1, mh); break;
      case 1: SmoothChevron(dc, x + L + 1, y, s, 0, c, 250, kPen); stroke(x - 1, mh, x + h + L, mh); break;
      case 2: SmoothChevron(dc, x, y, s, 3, c, 250, kPen); stroke(mv, y, mv, y + h + L + 1); break;
      default: SmoothChevron(dc, x, y + L + 1, s, 1, c, 250, kPen); stroke(mv, y - 1, mv, y + h + L); break;
    }
    return;
  }
  switch (id) {
    case 0:
      for (int i = 0; i < h; ++i) Stroke(dc, x + i, y + r->tipY - i, x + i, y + r->tipY + i, c);
      for (int j = 0; j < w; ++j) Stroke(dc, x + h, y + r->shaftY + j, x + h + L, y + r->shaftY + j, c);
      break;
    case 1:
      for (int j = 0; j < w; ++j) Stroke(dc, x, y + r->shaftY + j, x + L, y + r->shaftY + j, c);
      for (int i = 0; i < h; ++i) Stroke(dc, x + L + h - i, y + r->tipY - i, x + L + h - i, y + r->tipY + i, c);
      break;
    case 2:
      for (int i = 0; i < h; ++i) Stroke(dc, x + r->tipX - i, y + i, x + r->tipX + i, y + i, c);
      for (int j = 0; j < w; ++j) Stroke(dc, x + r->shaftX + j, y + h, x + r->shaftX + j, y + h + L, c);
      break;
    case 3:
      for (int j = 0; j < w; ++j) Stroke(dc, x + r->shaftX + j, y, x + r->shaftX + j, y + L, c);
      for (int i = 0; i < h; ++i) Stroke(dc, x + r->tipX - i, y + L + h - i, x + r->tipX + i, y + L + h - i, c);
      break;
    default: {  // the menu: three bars
      int width = 2 * r->tipX + 1, gap = std::max(2, (2 * r->tipY + 1) / 3);
      for (int k = 0; k < 3; ++k) Stroke(dc, x, y + 1 + k * gap, x + width - 1, y + 1 + k * gap, c);
    }
  }
}

void CCrumb::RedrawCrumbBar() {
  ++PaintCount;
  if (!host_ || !host_->hwnd()) return;
  host_->Redraw();
  ::UpdateWindow(host_->hwnd());
}

// The whole bar: background, border, navigation buttons, location icon,
// then the visible segments in the pane's colours; the trail dimmed.
void CCrumb::Paint(HDC dc) {
  if (barRect.right == 0) return;
  CalcCrumbColors();
  SelectCanvasFont(dc);
  ::SetBkMode(dc, TRANSPARENT);
  RECT all{0, 0, barRect.right, barRect.bottom};
  Ux().FillRectColor(dc, all, backColor);
  int h = barRect.bottom;
  if (settings::CrumbShowBorder == 1 && borderWidth > 0) {
    // The visual style's edit frame, with only its side edges inside the bar.
    RECT frame{0, -borderWidth, barRect.right, h + borderWidth};
    if (borderStyle == 0 && !IsDarkModeOn() && Ux().DrawEditFrame(dc, frame)) {
      RECT inside{borderWidth, 0, barRect.right - borderWidth, h};
      Ux().FillRectColor(dc, inside, backColor);
    } else {
      Ux().FrameRectXY(dc, 0, -borderWidth, barRect.right - 1, h - 1 + borderWidth,
                       ThemeColor(borderColor, ColorRole::Back, !InterfaceColorsConfig().darkAdaptive));
    }
  }

  if (settings::CrumbNav == 1 || settings::CrumbHamburgerShow == 1) {
    bool atRoot = displayPath == SpecialNs(kSfQuickRoot) || displayPath == SpecialNs(kSfThisPC) ||
                  displayPath == SpecialNs(kSfNetwork);
    navButtons[2].disabled = atRoot || navButtons[2].disabled;
    navButtons[3].disabled = !showTrail;
    for (int i = 0; i < 5 && navButtonCount > 0; ++i) PaintSegment(dc, -1, i, false, false);
  }
  if (segmentCount == 0) return;

  if (settings::CrumbIcon == 1) {
    if (locationIcon == -3) locationIcon = displayPath.empty() ? 0 : GetLocationIconIndex(displayPath);
    if (!locationIconKey.empty()) {
      DrawBarImage(locationIconKey, dc, navWidth + iconLeft, iconTop, 16);
    } else if (locationIcon > 0 && imageList) {
      ::ImageList_DrawEx(imageList, locationIcon, dc, navWidth + iconLeft + iconGap, iconTop, iconSize, iconSize,
                         CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
    }
  }
  for (int i = firstVisible; i < segmentCount; ++i)
    PaintSegment(dc, i, -1, false, false);
}

// One segment (segmentIndex >= 0) or one navigation button (buttonIndex >=
// 0) over what is already painted; open draws it pressed (one pixel right
// and down, an arrow pointing down). update shows the result at once.
void CCrumb::PaintSegment(HDC dc, int segmentIndex, int buttonIndex, bool update, bool open) {
  const int shiftOpen = open ? 1 : 0;
  if (buttonIndex >= 0 && buttonIndex < 5) {
    const CrumbNavButton& b = navButtons[static_cast<size_t>(buttonIndex)];
    if (!b.visible) return;
    RECT rc{b.left, b.top, b.right, b.bottom};
    Color back = backColor;
    if (hotButton == buttonIndex) CalcHotColor(textColor, back);
    if (hotButton == buttonIndex || clearFirst_) Ux().FillRectColor(dc, rc, back);
    const int dx = hotButton == 4 ? 0 : shiftOpen;
    DrawNavGlyph(dc, b.id, b.left + navPadX + dx, b.top + navGlyphTop + shiftOpen, b.disabled ? dimColor : textColor,
                 textHeight, pathStyle == 2);
  } else if (segmentIndex >= 0 && segmentIndex < segmentCount) {
    const int i = segmentIndex;
    const CrumbSegment& s = segments[static_cast<size_t>(i)];
    Color text = textColor, back = backColor;
    bool hot = i == hotSegment || i == dropDownSegment;
    if (hot) CalcHotColor(textColor, back);
    RECT area{s.left - scrollX, s.top, s.right - scrollX, s.bottom};
    if (hot || clearFirst_) Ux().FillRectColor(dc, area, back);
    if (showTrail && i >= trailStart) text = dimColor;
    if (hot && std::abs(LumaOfColor(back) - LumaOfColor(text)) < 32)
      text = AdjustLightness(text, LumaOfColor(text) <= 128 ? 32 : -32);
    const bool opened = open || i == menuOwner;
    int shift = opened ? 1 : 0;
    if (s.isArrow) {
      if (pathStyle == 0 || pathStyle == 2) {
        int kind = opened ? 1 : (scrollX > 0 && i == firstVisible) ? 2 : 0;
        int x = s.left - scrollX + arrowPad + shift, y = s.top + arrowTop + shift;
        if (pathStyle == 2) {
          static constexpr int kChevronDirection[] = {0, 1, 2};  // right, down (open), left (overflow)
          int o = kind == 1 ? static_cast<int>(std::nearbyint(arrowSize / 2.0)) : 0;
          SmoothChevron(dc, x - o, y, 2 * arrowSize - 1, kChevronDirection[kind], text, 255,
                        settings::CrumbBold == 1 ? 1.6f : 1.55f);
        } else {
          DrawArrowGlyph(dc, x, y, arrowSize, text, kind);
        }
      } else if (pathStyle != 1) {
        ::SetTextColor(dc, ToRgb(text));
        ::TextOutW(dc, s.left - scrollX + arrowPad + shift, textTop + shift, L"\\", 1);
      }
    } else {
      ::SetTextColor(dc, ToRgb(text));
      std::wstring caption = (EditOptions().obfuscationMode & 1) ? ObfuscateText(s.shownCaption) : s.shownCaption;
      RECT rc{s.left - scrollX + textPad + shift, textTop + shift, s.right - scrollX, textTop + shift + textHeight};
      ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rc, DT_SINGLELINE | DT_NOPREFIX);
    }
    ::SetTextColor(dc, ToRgb(textColor));
  } else {
    return;
  }
  if (update && host_ && host_->hwnd()) ::InvalidateRect(host_->hwnd(), nullptr, FALSE);
}

void CCrumb::ReleasePressedElement() {
  if (pressedSegment_ == -1 && pressedButton_ == -1) return;
  const int segment = pressedSegment_, navButton = pressedButton_;
  pressedSegment_ = pressedButton_ = -1;
  if (segment < segmentCount) RepaintElement(segment, navButton, false);
}

void CCrumb::HitElement(int x, int y, int& segment, int& button) const {
  segment = button = -1;
  for (int i = 0; i < navButtonCount && i < static_cast<int>(navButtons.size()); ++i) {
    const CrumbNavButton& b = navButtons[static_cast<size_t>(i)];
    if (b.visible && !b.disabled && x >= b.left && x < b.right && y >= b.top && y < b.bottom) {
      button = i;
      return;
    }
  }
  if (y < 0 || y >= barRect.bottom) return;
  const int count = std::min<int>(segmentCount, static_cast<int>(segments.size()));
  for (int i = firstVisible; i < count; ++i) {
    const CrumbSegment& s = segments[static_cast<size_t>(i)];
    if (x >= s.left - scrollX && x < s.right - scrollX) {
      segment = i;
      return;
    }
  }
}

// A single element repainted into the bar's picture after its hover or
// press state changed, and shown; the rest stays as painted.
void CCrumb::RepaintElement(int segmentIndex, int buttonIndex, bool open) {
  if (!host_ || !host_->hwnd() || barRect.right == 0) return;
  HDC dc = host_->bufferDC();
  CalcCrumbColors();
  SelectCanvasFont(dc);
  ::SetBkMode(dc, TRANSPARENT);
  clearFirst_ = true;
  PaintSegment(dc, segmentIndex, buttonIndex, false, open);
  clearFirst_ = false;
  ++SingleElementPaintCount;
  RECT r{0, 0, barRect.right, barRect.bottom};
  if (buttonIndex >= 0 && buttonIndex < 5) {
    const CrumbNavButton& b = navButtons[static_cast<size_t>(buttonIndex)];
    r = {b.left, b.top, b.right, b.bottom};
  } else if (segmentIndex >= 0 && segmentIndex < segmentCount) {
    const CrumbSegment& s = segments[static_cast<size_t>(segmentIndex)];
    r = {s.left - scrollX, s.top, s.right - scrollX, s.bottom};
  }
  ::InvalidateRect(host_->hwnd(), &r, FALSE);
  ::UpdateWindow(host_->hwnd());
}

// The element under the mouse becomes hot: the one that lost the hover and
// the one that gained it are repainted alone.
void CCrumb::SetHotElement(int segmentIndex, int buttonIndex) {
  if (segmentIndex == hotSegment && buttonIndex == hotButton) return;
  const int oldSegment = hotSegment, oldButton = hotButton;
  hotSegment = segmentIndex;
  hotButton = buttonIndex;
  if (oldSegment != -1 && oldSegment != segmentIndex) RepaintElement(oldSegment, -1, false);
  if (oldButton != -1 && oldButton != buttonIndex) RepaintElement(-1, oldButton, false);
  if (segmentIndex != -1 && segmentIndex != oldSegment) RepaintElement(segmentIndex, -1, false);
  if (buttonIndex != -1 && buttonIndex != oldButton) RepaintElement(-1, buttonIndex, false);
}

}  // namespace nv
