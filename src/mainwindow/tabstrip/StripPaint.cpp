// The second tab strip's colours and painting: the tab-row background, the
// frame of the page area, each tab's body in one of five styles and the
// captions, all drawn into the host's back buffer.
#include "controls/dialogs/DarkColor.h"
#include "controls/forms/Placement.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "controls/ux/CUx.h"
#include "mainwindow/tabbar/BarColors.h"
#include "mainwindow/tabbar/BarImages.h"
#include "mainwindow/tabstrip/CTab2008.h"
#include "settings/GeneralMoreVars.h"
#include "settings/keys/SettingVars.h"
#include "toolbar/smooth/GdipOwners.h"
#include "toolbar/smooth/SmoothDraw.h"
#include "util/shell/ControlText.h"
#include <algorithm>

namespace nv {

namespace {

Color Shade(Color c, double percent) { return ShadeColor(c, percent); }
Color Theme(Color c) { return ThemeColor(c, ColorRole::Back); }
Color SystemShadowColor() { return static_cast<Color>(::GetSysColor(COLOR_BTNSHADOW)); }

// A one-pixel line from (x1, y1) to (x2, y2), both ends included.
void Line(HDC dc, int x1, int y1, int x2, int y2, Color c) { Ux().FillRectXY(dc, x1, y1, x2, y2, c); }

// The accent bar over a current tab: three rows from (left, top) to
// (right - 1, top + 2), its end columns shaded.
void AccentBar(HDC dc, int left, int top, int right, Color accent) {
  Ux().FillRectXY(dc, left, top, right - 1, top + 2, accent);
  Line(dc, left, top, left, top + 2, Shade(accent, 120));
  Line(dc, right - 1, top, right - 1, top + 2, Shade(accent, 80));
}

// The dark-mode look of a raised box: filled, framed and shaded on its right.
void DarkRaisedBox(HDC dc, const RECT& r, Color face, Color frame) {
  Ux().FillRectColor(dc, r, face);
  Ux().FrameRectColor(dc, r, frame);
  Line(dc, r.right - 1, r.top, r.right - 1, r.bottom - 1, Shade(frame, 35));
}

}  // namespace

void DrawCornerArc(HDC dc, int x, int y, int mask, int radius, Color colour, int opacity, float penWidth, int cap) {
  if (!GdiplusRunning()) return;
  gdip::Graphics g = gdip::GraphicsOn(dc);
  if (!g) return;
  Gdiplus::DllExports::GdipSetSmoothingMode(g.get(), Gdiplus::SmoothingModeAntiAlias);
  gdip::Pen pen = gdip::MakePen(ColorToARGB(ToRgb(colour), opacity), penWidth);
  if (!pen) return;
  if (cap != 0) {
    Gdiplus::DllExports::GdipSetPenStartCap(pen.get(), static_cast<Gdiplus::LineCap>(cap));
    Gdiplus::DllExports::GdipSetPenEndCap(pen.get(), static_cast<Gdiplus::LineCap>(cap));
  }
  // Corner bit -> start angle, clockwise from the positive x axis.
  constexpr struct { int bit; float start; } kCorners[] = {{1, 180.f}, {2, 270.f}, {4, 90.f}, {8, 0.f}};
  for (const auto& c : kCorners)
    if (mask & c.bit)
      Gdiplus::DllExports::GdipDrawArcI(g.get(), pen.get(), x, y, 2 * radius, 2 * radius, c.start, 90.f);
}

// --- colours ---

void CTab2008::SetStripColors(Color currentBack, Color otherBack) {
  const InterfaceColorSet ic = InterfaceColors();
  if (settings::TabIPUseCustomColors == 1) {
    // An unset colour (-1) stands for the face colour.
    CurBackColor = currentBack == kDefaultColor ? ic.faceThemed : currentBack;
    OtherBackColor = otherBack == kDefaultColor ? ic.faceThemed : otherBack;
  } else {
    CurBackColor = OtherBackColor = ic.faceThemed;
    CurTextColor = OtherTextColor = ic.textThemed;
  }
  switch (Style) {
    case 0:
      LineColor = Shade(ic.face, 85);
      TabToneColor = Shade(CurBackColor, 85);
      FrameColor = Shade(OtherBackColor, 85);
      BackTopColor = Shade(OtherBackColor, 94);
      BackBottomColor = Shade(OtherBackColor, 99);
      CurCapEndColor = Shade(CurBackColor, 100);
      CurCapStartColor = Shade(CurBackColor, 118);
      break;
    case 1:
      LineColor = TabToneColor = SystemShadowColor();
      FrameColor = IsDarkModeOn() ? Theme(ic.line) : SystemShadowColor();
      break;
    case 2: case 3: case 4:
      LineColor = ic.line;
      TabToneColor = Shade(ic.face, 98);
      break;
    default: break;  // the colours keep their earlier values
  }
  LineColor = Theme(LineColor);
  TabToneColor = Theme(TabToneColor);
}

void CTab2008::SetStripTextColors(Color currentText, Color otherText, bool redraw) {
  if (settings::TabIPUseCustomColors == 1) {
    const Color text = InterfaceColors().textThemed;
    CurTextColor = ThemeColor(currentText == kDefaultColor ? text : currentText, ColorRole::Text);
    OtherTextColor = ThemeColor(otherText == kDefaultColor ? text : otherText, ColorRole::Text);
  } else {
    CurTextColor = OtherTextColor = InterfaceColors().textThemed;
  }
  if (redraw) PaintStrip(false, false);
}

// --- painting ---

void CTab2008::PaintStrip(bool repaintFrame, bool alwaysFrame) {
  if (!host_ || !host_->hwnd()) return;
  lastAlwaysFrame_ = alwaysFrame;
  DrawStrip(host_->bufferDC(), repaintFrame, alwaysFrame);
  SettlePages();
  ::InvalidateRect(host_->hwnd(), nullptr, FALSE);
  if (Style >= 2) ::UpdateWindow(host_->hwnd());
}

void CTab2008::DrawStrip(HDC dc, bool repaintFrame, bool alwaysFrame) {
  ++PaintCount;
  const int saved = ::SaveDC(dc);
  ::SetBkMode(dc, TRANSPARENT);
  PaintStripBack(dc);
  if ((!Borderless || alwaysFrame) && (!PageFrameValid || repaintFrame || alwaysFrame)) {
    PaintPageFrame(dc);
    PageFrameValid = Style != 1;  // style 1 draws its frame on every paint
  }
  for (int i = LastTab; i >= 0; --i) {
    if (i == CurTab) continue;
    PaintStripTabBody(dc, i);
    PaintStripTabCaption(dc, i);
  }
  if (CurTab >= 0 && CurTab <= LastTab) {
    PaintStripTabBody(dc, CurTab);
    PaintStripTabCaption(dc, CurTab);
  }
  ::RestoreDC(dc, saved);
}

void CTab2008::SettlePages() {
  HWND current = Page(CurTab);
  if (FocusPageOnPaint && current && !::IsWindowVisible(current)) {
    ::ShowWindow(current, SW_SHOWNA);
    // Only a page the user can see takes the focus.
    if (::IsWindowVisible(current) && ::IsWindowEnabled(current)) ::SetFocus(current);
  }
  for (int i = 0; i <= LastTab; ++i) {
    HWND page = Tabs[static_cast<size_t>(i)].Page;
    const bool show = i == CurTab;
    if (page && ((::GetWindowLongPtrW(page, GWL_STYLE) & WS_VISIBLE) != 0) != show)
      ::ShowWindow(page, show ? SW_SHOWNA : SW_HIDE);
  }
}

void CTab2008::PaintPageFrame(HDC dc) {
  const Color face = InterfaceColors().faceThemed;
  const RECT& b = BodyRect;
  const int w = b.right, h = b.bottom;
  const bool dark = IsDarkModeOn();
  switch (Style) {
    case 0:
      Ux().FillRectXY(dc, b.left, b.top - 1, b.right - 1, b.bottom - 1, face);
      Ux().FrameRectXY(dc, b.left, b.top - 1, b.right - 1, b.bottom - 1, LineColor);
      break;
    case 1: {
      RECT r{0, 0, w, h};
      if (dark) {
        Ux().FrameRectColor(dc, r, FrameColor);
        Line(dc, r.left, r.top, r.right - 2, r.top, Shade(FrameColor, 35));
        Line(dc, r.left, r.top, r.left, r.bottom - 2, Shade(FrameColor, 35));
      } else {
        ::DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
      }
      r = {1, b.top - 1, w - 1, h - 1};
      if (dark) {
        Ux().FillRectColor(dc, r, face);
        Ux().FrameRectColor(dc, r, FrameColor);
        Line(dc, r.left, r.bottom - 1, r.right - 2, r.bottom - 1, Shade(FrameColor, 35));
        Line(dc, r.right - 1, r.top, r.right - 1, r.bottom - 1, Shade(FrameColor, 35));
      } else {
        ::DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
      }
      break;
    }
    default: break;  // styles 2 to 4 have no page frame
  }
}

void CTab2008::PaintStripBack(HDC dc) {
  const Color face = InterfaceColors().faceThemed;
  const int w = BodyRect.right;
  RECT r = BodyRect;
  int t = 0;
  if (Style == 0 && RaisedLook) {
    Ux().FillRectXY(dc, 0, 0, w - 1, TabBottom - 2, face);
    t = 2;
  }
  r.top = t;
  r.bottom = TabBottom;
  switch (Style) {
    case 0:
      if (Borderless && ExtendLeft) r.left -= 1;
      if (LastTab < 0) break;
      r.right = Tabs[static_cast<size_t>(LastTab)].Right;  // the gradient ends with the tabs
      Ux().GradientFillRect(dc, r, BackTopColor, BackBottomColor, 1);
      Ux().FrameRectXY(dc, r.left, r.top, r.right - 1, r.bottom - 1, LineColor);
      break;
    case 1:
      if (Borderless) {
        if (IsDarkModeOn()) {
          Ux().FillRectColor(dc, r, face);
          Ux().FrameRectColor(dc, r, FrameColor);
          Line(dc, r.left, r.top, r.right - 2, r.top, Shade(FrameColor, 35));
          Line(dc, r.left, r.top, r.left, r.bottom - 2, Shade(FrameColor, 35));
        } else {
          ::DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_MIDDLE);
        }
      } else {
        Ux().FillRectXY(dc, r.left + 1, r.top + 1, r.right - 2, r.bottom, face);
      }
      break;
    case 2: {
      Ux().FillRectColor(dc, r, face);
      // The base line: solid over four fifths of the width, then fading out.
      const int solid = RoundToInt(4.0 * w / 5.0);
      Ux().FillRectColor(dc, RECT{0, TabBottom - 1, solid, TabBottom}, LineColor);
      Ux().GradientFillRect(dc, RECT{solid, TabBottom - 1, w, TabBottom}, LineColor, face, 0);
      break;
    }
    case 3: {
      Ux().FillRectColor(dc, r, face);
      // PageRect is in the parent's units, which are pixels here.
      const int h = PageRect.bottom - PageRect.top;
      Ux().FillRectColor(dc, RECT{r.left, r.top, r.right, r.top + 1}, LineColor);
      if (!JoinTop) Ux().FillRectColor(dc, RECT{r.left, r.top, r.left + 1, r.bottom + h}, LineColor);
      Ux().FillRectColor(dc, RECT{r.right - 1, r.top, r.right, r.bottom + h}, LineColor);
      Ux().FillRectColor(dc, RECT{r.left, TabBottom - 1, r.right, TabBottom}, LineColor);
      break;
    }
    case 4:
      r.bottom -= 1;
      Ux().GradientFillRect(dc, r, Shade(TabToneColor, IsDarkModeOn() ? 103 : 98), TabToneColor, 1);
      break;
    default: break;
  }
}

void CTab2008::PaintStripTabBody(HDC dc, int index) {
  const StripTab& t = Tabs[static_cast<size_t>(index)];
  const bool current = index == CurTab;
  const Color face = InterfaceColors().faceThemed;
  const bool dark = IsDarkModeOn();
  switch (Style) {
    case 0:
      if (current) {
        const RECT s{t.Left - 1, t.Top - 1, t.Right + 1, t.Bottom - 1};
        Ux().FrameRectXY(dc, s.left, s.top, s.right - 1, s.bottom - 1, TabToneColor);
        const RECT cap{s.left + 1, s.top + 1, s.right - 1, s.top + 6};
        Ux().GradientFillRect(dc, cap, CurCapStartColor, CurCapEndColor, 1);
        Ux().FillRectXY(dc, cap.left, s.top + 6, cap.right - 1, t.Bottom - 2, Theme(CurBackColor));
        Line(dc, cap.left, t.Bottom - 1, cap.right - 1, t.Bottom - 1, face);  // the tab opens downwards
        if (AccentOn) AccentBar(dc, t.Left - 1, t.Top - 1, t.Right + 1, AccentColor);
        if (index > 0) DrawBarImage(L"shadleft", dc, s.left - 3, s.bottom - 19, 0);
        DrawBarImage(L"shadright", dc, s.right, s.bottom - 19, 0);
      } else if (index == LastTab) {
        Line(dc, t.Right, t.Top - 1, t.Right, t.Bottom - 2, face);
      } else {
        Line(dc, t.Right, t.Top + 4, t.Right, t.Bottom - 4, Theme(FrameColor));
      }
      break;
    case 1:
      if (current) {
        const RECT r{std::max(1, t.Left - ActiveGrow), t.Top, t.Right + ActiveGrow, t.Bottom - 1};
        if (dark) DarkRaisedBox(dc, r, face, FrameColor);
        else {
          RECT e = r;
          ::DrawEdge(dc, &e, BDR_RAISEDINNER, BF_LEFT | BF_TOP | BF_RIGHT | BF_MIDDLE);
        }
        Ux().FillRectXY(dc, r.left + 1, r.top + 1, r.right - 2, r.bottom, Theme(CurBackColor));
        if (AccentOn) AccentBar(dc, r.left, r.top, r.right, AccentColor);
        const Color shadow = Shade(OtherBackColor, 95);
        if (index > 0) Line(dc, r.left - 1, r.top + 1, r.left - 1, r.bottom - 1, shadow);
        Line(dc, r.right, r.top + 1, r.right, r.bottom - 1, shadow);
      } else {
        const RECT r{t.Left, t.Top + 1, t.Right, t.Bottom - 1};
        if (dark) DarkRaisedBox(dc, r, face, FrameColor);
        else {
          RECT e = r;
          ::DrawEdge(dc, &e, BDR_RAISEDINNER, BF_LEFT | BF_TOP | BF_RIGHT | BF_MIDDLE);
        }
        Ux().FillRectXY(dc, r.left + 1, r.top + 1, r.right - 2, r.bottom - 1, OtherBackColor);
      }
      break;
    case 2: case 3: {
      RECT r{t.Left, t.Top, t.Right + 1, t.Bottom};
      if (Borderless) r.bottom += 1;
      if (Style == 3 && JoinTop && index == 0) r.left -= 1;
      Ux().FrameRectColor(dc, r, LineColor);
      if (current) {
        if (!t.KeepBaseLine) Ux().FillRectColor(dc, RECT{r.left + 1, t.Bottom - 1, r.right - 1, t.Bottom}, face);
      } else {
        RECT q{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        if (Borderless) q.bottom -= 1;
        Ux().FillRectColor(dc, q, TabToneColor);
      }
      break;
    }
    case 4:
      if (current) {
        constexpr int k = 4;
        RECT r{t.Left, t.Top, t.Right, t.Bottom};
        if (JoinTop) r.top = RoundToInt(t.Top + 1.0 * ScreenScale());
        else r.bottom -= 1;
        DrawSmoothRoundRectRc(dc, RECT{r.left, r.top, r.right + 1, r.bottom}, ToRgb(face), kNoColour, 255, 1.0f,
                              RoundRadius(k, 3));
        Line(dc, r.left + k, r.top, r.right - k, r.top, LineColor);
        Line(dc, r.left, r.top + k, r.left, r.bottom - k - 1, LineColor);
        Line(dc, r.right, r.top + k, r.right, r.bottom - k - 1, LineColor);
        DrawCornerArc(dc, r.left, r.top, 1, k, LineColor, 255, 1.0f, 0);
        DrawCornerArc(dc, r.right - 2 * k, r.top, 2, k, LineColor, 255, 1.0f, 0);
        // The flares where the tab meets the base line.
        DrawCornerArc(dc, r.left - 2 * k - 1, r.bottom - 2 * k - 2, 8, k + 1, face, 255, 1.0f, 0);
        DrawCornerArc(dc, r.right - 1, r.bottom - 2 * k - 2, 4, k + 1, face, 255, 1.0f, 0);
        DrawCornerArc(dc, r.left - 2 * k, r.bottom - 2 * k - 1, 8, k, LineColor, 255, 1.0f, 0);
        DrawCornerArc(dc, r.right, r.bottom - 2 * k - 1, 4, k, LineColor, 255, 1.0f, 0);
        // PageRect is in the parent's units, which are pixels here.
        Line(dc, 0, r.bottom - 1, r.left - k, r.bottom - 1, LineColor);
        Line(dc, r.right + k, r.bottom - 1, PageRect.right, r.bottom - 1, LineColor);
      } else {
        const int shift = JoinTop ? 1 : 0;
        Line(dc, t.Right, t.Top + shift + 5, t.Right, t.Bottom + shift - 7, LineColor);
      }
      break;
    default: break;
  }
}

void CTab2008::PaintStripTabCaption(HDC dc, int index) {
  const StripTab& t = Tabs[static_cast<size_t>(index)];
  const bool current = index == CurTab;
  SelectBold(dc, current);
  Color colour = current ? CurTextColor : OtherTextColor;
  int dy = 0;
  if (Style == 1 || RaisedLook) {
    TEXTMETRICW tm{};
    ::GetTextMetricsW(dc, &tm);
    dy = RoundToInt(((t.Bottom - 1 - t.Top) - tm.tmHeight) / 2.0 - 1);
  }
  if (Style == 4 && JoinTop) dy += 1;
  // Tabs are measured bold: the regular captions of the other tabs are centred.
  const int x = current ? t.TextLeft : ((t.Right - t.Left) - GetTextExtentWidth(dc, t.Caption)) / 2 + t.Left;
  RECT rc{x, t.Top + TextTopPad + dy, t.Right, t.Bottom - 1};
  if (MarkedColoring && t.Marked) {
    const std::int32_t marked = general::clrMarkedText == -1 ? 0xCD6F10 : general::clrMarkedText;
    colour = static_cast<Color>(DarkColor(ToRgb(marked)));
  }
  ::SetTextColor(dc, ToRgb(colour));
  DrawTextStr(dc, t.Caption, rc, DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
}

}  // namespace nv
