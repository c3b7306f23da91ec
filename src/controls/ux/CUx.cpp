#include "controls/ux/CUx.h"
#include <vssym32.h>

namespace nv {

CUx& Ux() {
  static CUx ux;
  static const bool checked = (ux.CheckThemed(), true);
  (void)checked;
  return ux;
}

CUx::~CUx() { CloseCached(); }

bool CUx::IsThemed(bool recheck) {
  if (themeState_ == 0 || recheck) {
    if (!api_.isAppThemed() || !api_.isThemeActive() ||
        (api_.getThemeAppProperties() & STAP_ALLOW_CONTROLS) == 0)
      themeState_ = 1;
    else
      themeState_ = -1;
  }
  return themeState_ == -1;
}

void CUx::ResetThemes() {
  CloseCached();
  themed_ = IsThemed(true);
}

HTHEME CUx::Open(const wchar_t* cls) {
  ++opens_;
  return api_.openThemeData(hwnd_, cls);
}

void CUx::CloseCached() {
  if (cached_) api_.closeThemeData(cached_);
  cached_ = nullptr;
}

bool CUx::DrawThemed(HDC dc, const RECT& rc, const RECT& clip, const wchar_t* cls, int part,
                     int state, bool force) {
  // Class names are compared ignoring case: theme classes are case-blind.
  if (!cached_ || force || _wcsicmp(cachedClass_.c_str(), cls) != 0) {
    CloseCached();
    cached_ = Open(cls);
    cachedClass_ = cls;
  }
  if (!cached_) return false;
  return api_.drawThemeBackground(cached_, dc, part, state, &rc, &clip) == S_OK;
}

bool CUx::DrawFresh(HDC dc, const RECT& rc, const wchar_t* cls, int part, int state) {
  HTHEME h = Open(cls);
  if (!h) return false;
  RECT clip = rc;
  bool ok = api_.drawThemeBackground(h, dc, part, state, &rc, &clip) == S_OK;
  api_.closeThemeData(h);
  return ok;
}

bool CUx::GetPartSize(HDC dc, RECT& rc, const wchar_t* cls, int part, int state) {
  HTHEME h = Open(cls);
  if (!h) return false;
  SIZE sz{};
  bool ok = api_.getThemePartSize(h, dc, part, state, nullptr, TS_TRUE, &sz) == S_OK;
  rc.right = rc.left + sz.cx;
  rc.bottom = rc.top + sz.cy;
  api_.closeThemeData(h);
  return ok;
}

bool CUx::DrawPart(HDC dc, const RECT& rc, const RECT& clip, const wchar_t* cls, int part, int state) {
  return DrawThemed(dc, rc, clip, cls, part, state, true);
}
bool CUx::DrawMenuPart(HDC dc, const RECT& rc, int state) {
  return DrawThemed(dc, rc, rc, L"Menu", 14, state, false);
}
bool CUx::DrawItemsViewPart(HDC dc, const RECT& rc, int state) {
  return DrawThemed(dc, rc, rc, L"ItemsView", 3, state, false);
}
bool CUx::DrawListViewItemBack(HDC dc, const RECT& rc, int state) {
  RECT n = rc;
  ::InflateRect(&n, -1, 0);
  FillRectColor(dc, n, 0xFFFFFF);
  return DrawThemed(dc, rc, rc, L"ListView", 1, state, false);
}
bool CUx::DrawListViewBack(HDC dc, const RECT& item, const RECT& clip, HBRUSH brush, int state) {
  if (brush) ::FillRect(dc, &clip, brush);
  else FillRectColor(dc, clip, 0xFFFFFF);
  return DrawThemed(dc, item, clip, L"ListView", 1, state, false);
}
bool CUx::DrawTreeViewItemBack(HDC dc, const RECT& rc, int state) {
  RECT n = rc;
  ::InflateRect(&n, -1, 0);
  FillRectColor(dc, n, 0xFFFFFF);
  return DrawThemed(dc, rc, rc, L"TreeView", 1, state, false);
}
bool CUx::DrawToolbarButton(HDC dc, const RECT& rc, int state) {
  RECT n = rc;
  ::InflateRect(&n, 0, -1);
  FillRectColor(dc, n, 0xFFFFFF);
  return DrawThemed(dc, n, n, L"Toolbar", 1, state, false);
}
bool CUx::DrawHeaderItem(HDC dc, const RECT& rc, int state, int part) {
  if (DrawThemed(dc, rc, rc, L"Header", part, state, false)) return true;
  if (DrawThemed(dc, rc, rc, L"Header", part, state, true)) return true;
  // Plain look: a raised button face.
  RECT r = rc;
  ::DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH);
  return false;
}

void CUx::FillRectColor(HDC dc, const RECT& rc, Color c, Color overrideColor, bool frame) {
  if (overrideColor != -1) c = overrideColor;
  if (!fillBrush_ || fillColor_ != c) {
    fillBrush_.reset(::CreateSolidBrush(ToRgb(c)));
    fillColor_ = c;
  }
  ::FillRect(dc, &rc, fillBrush_.get());
  if (frame) {
    Color fc = Luminance(c) >= 128 ? AdjustLightness(c, -5) : AdjustLightness(c, 7);
    RECT f{rc.left - 1, rc.top - 1, rc.right, rc.bottom};
    FrameRectColor(dc, f, fc);
  }
}

void CUx::FrameRectColor(HDC dc, const RECT& rc, Color c) {
  if (!frameBrush_ || frameColor_ != c) {
    frameBrush_.reset(::CreateSolidBrush(ToRgb(c)));
    frameColor_ = c;
  }
  ::FrameRect(dc, &rc, frameBrush_.get());
}

void CUx::FillRectXY(HDC dc, int x, int y, int a, int b, Color c, bool sizeMode, int extra,
                     Color overrideColor) {
  if (overrideColor != -1) c = overrideColor;
  RECT r;
  if (sizeMode) ::SetRect(&r, x, y, x + a + extra, y + b + extra);
  else ::SetRect(&r, x, y, a + extra, b + extra);
  FillRectColor(dc, r, c);
}

void CUx::FrameRectXY(HDC dc, int x, int y, int a, int b, Color c, bool sizeMode, int extra) {
  RECT r;
  if (sizeMode) ::SetRect(&r, x, y, x + a + extra, y + b + extra);
  else ::SetRect(&r, x, y, a + extra, b + extra);
  FrameRectColor(dc, r, c);
}

int CUx::GetButtonPartSize(HDC dc) {
  RECT r{};
  return GetPartSize(dc, r, L"Button", BP_CHECKBOX, CBS_CHECKEDNORMAL) ? r.right - r.left : 0;
}

Color CUx::GetButtonThemeColor() {
  HTHEME h = Open(L"Button");
  if (!h) return 0;
  COLORREF c = 0;
  bool ok = api_.getThemeColor(h, BP_PUSHBUTTON, 0, TMT_TEXTCOLOR, &c) == S_OK;
  api_.closeThemeData(h);
  return ok ? static_cast<Color>(c) : 0;
}

bool CUx::DrawButtonPart(HDC dc, const RECT& rc) { return DrawFresh(dc, rc, L"Button", BP_GROUPBOX, 1); }
bool CUx::DrawEditFrame(HDC dc, const RECT& rc) { return DrawFresh(dc, rc, L"Edit", EP_EDITTEXT, 1); }

bool CUx::DrawButtonGlyph(HDC dc, RECT& rc, int state) {
  if (rc.right == 0) {
    if (glyphW_ == 0) {
      RECT m = rc;
      if (GetPartSize(dc, m, L"Button", BP_CHECKBOX, state)) {
        glyphW_ = m.right - m.left;
        glyphH_ = m.bottom - m.top;
      }
    }
    rc.right = rc.left + glyphW_;
    rc.bottom = rc.top + glyphH_;
  }
  return DrawThemed(dc, rc, rc, L"Button", BP_CHECKBOX, state, false);
}

bool CUx::DrawThemeBackgroundRect(HDC dc, const RECT& rc, const RECT& clip, int state, int part) {
  HTHEME h = Open(L"Tab");
  if (!h) return false;
  bool ok = api_.drawThemeBackground(h, dc, part, state, &rc, &clip) == S_OK;
  api_.closeThemeData(h);
  return ok;
}

bool CUx::GradientFillRect(HDC dc, const RECT& rc, Color c1, Color c2, int mode) {
  auto ch16 = [](int v) { return static_cast<COLOR16>(v << 8); };
  COLORREF a = ToRgb(c1), b = ToRgb(c2);
  TRIVERTEX v[2] = {{rc.left, rc.top, ch16(GetRValue(a)), ch16(GetGValue(a)), ch16(GetBValue(a)), 0},
                    {rc.right, rc.bottom, ch16(GetRValue(b)), ch16(GetGValue(b)), ch16(GetBValue(b)), 0}};
  GRADIENT_RECT g{0, 1};
  ::GradientFill(dc, v, 2, &g, 1, mode ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
  return true;
}

}  // namespace nv
