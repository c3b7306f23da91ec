#pragma once
// Visual-style drawing: themed parts through uxtheme, with plain GDI fills
// and frames through two cached brushes. Every themed operation reports
// whether the part was drawn so that callers can fall back to a plain look.
#include "controls/ux/Colors.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include <string>

namespace nv {

// The uxtheme calls CUx makes. The real functions are the default; tests
// give a stand-in (for example one whose OpenThemeData fails, as with
// visual styles off).
struct ThemeApi {
  BOOL(WINAPI* isAppThemed)() = ::IsAppThemed;
  BOOL(WINAPI* isThemeActive)() = ::IsThemeActive;
  DWORD(WINAPI* getThemeAppProperties)() = ::GetThemeAppProperties;
  HTHEME(WINAPI* openThemeData)(HWND, LPCWSTR) = ::OpenThemeData;
  HRESULT(WINAPI* closeThemeData)(HTHEME) = ::CloseThemeData;
  HRESULT(WINAPI* drawThemeBackground)(HTHEME, HDC, int, int, const RECT*, const RECT*) =
      ::DrawThemeBackground;
  HRESULT(WINAPI* getThemePartSize)(HTHEME, HDC, int, int, RECT*, THEMESIZE, SIZE*) =
      ::GetThemePartSize;
  HRESULT(WINAPI* getThemeColor)(HTHEME, int, int, int, COLORREF*) = ::GetThemeColor;
};

class CUx {
public:
  explicit CUx(ThemeApi api = {}) : api_(api) {}
  ~CUx();
  CUx(const CUx&) = delete;
  CUx& operator=(const CUx&) = delete;

  void CheckThemed() { themed_ = IsThemed(false); }
  bool Themed() const { return themed_; }
  void ResetThemes();
  void SetHwnd(HWND hwnd) { hwnd_ = hwnd; }

  bool DrawPart(HDC dc, const RECT& rc, const RECT& clip, const wchar_t* cls, int part, int state);
  bool DrawMenuPart(HDC dc, const RECT& rc, int state);
  bool DrawItemsViewPart(HDC dc, const RECT& rc, int state);
  bool DrawListViewItemBack(HDC dc, const RECT& rc, int state);
  bool DrawListViewBack(HDC dc, const RECT& item, const RECT& clip, HBRUSH brush, int state);
  bool DrawTreeViewItemBack(HDC dc, const RECT& rc, int state);
  void SetToolbarBackColor(Color c) { toolbarColor_ = AdjustLightness(c, 5); }
  bool DrawToolbarButton(HDC dc, const RECT& rc, int state);
  bool DrawHeaderItem(HDC dc, const RECT& rc, int state, int part);
  void FillRectColor(HDC dc, const RECT& rc, Color c, Color overrideColor = -1, bool frame = false);
  int GetButtonPartSize(HDC dc);
  Color GetButtonThemeColor();
  bool DrawButtonPart(HDC dc, const RECT& rc);
  // Check-box glyph; a rectangle whose right edge is 0 is completed from
  // the glyph's own size (measured once).
  bool DrawButtonGlyph(HDC dc, RECT& rc, int state);
  bool DrawThemeBackgroundRect(HDC dc, const RECT& rc, const RECT& clip, int state, int part);
  bool GradientFillRect(HDC dc, const RECT& rc, Color c1, Color c2, int mode);
  bool DrawEditFrame(HDC dc, const RECT& rc);
  // A cross glyph (x) in a square of `width`, on an optional background
  // square (rounded when radius > 0), drawn anti-aliased.
  void DrawRoundFrame(HDC dc, int x, int y, int width, int height, Color back, Color cross, bool withBack,
                      int alpha, int radius);
  // An anti-aliased filled rectangle: radius in the low 16 bits, the corners
  // to round in the high 16 bits (1 top left, 2 top right, 4 bottom left,
  // 8 bottom right; none given rounds all four); border kNoColor draws none.
  // Plain GDI when GDI+ is not available.
  // An anti-aliased straight line of penWidth pixels (plain GDI without GDI+).
  // caps: the GDI+ line cap of both ends (0 flat, 1 square, 2 round).
  void DrawSmoothStroke(HDC dc, int x1, int y1, int x2, int y2, Color c, float penWidth, int alpha, int caps = 0);
  void DrawSmoothRoundRect(HDC dc, const RECT& rc, Color fill, Color border, int alpha, float penWidth,
                           int radiusAndCorners);
  // (x, y, a, b): a and b are right and bottom, or width and height with
  // sizeMode; `extra` is added to both.
  void FillRectXY(HDC dc, int x, int y, int a, int b, Color c, bool sizeMode = false, int extra = 1,
                  Color overrideColor = -1);
  void FrameRectXY(HDC dc, int x, int y, int a, int b, Color c, bool sizeMode = false, int extra = 1);
  void FrameRectColor(HDC dc, const RECT& rc, Color c);

  // For tests: how many times a theme handle was opened.
  int themeOpens() const { return opens_; }

private:
  bool IsThemed(bool recheck);
  bool DrawThemed(HDC dc, const RECT& rc, const RECT& clip, const wchar_t* cls, int part, int state,
                  bool force);
  bool DrawFresh(HDC dc, const RECT& rc, const wchar_t* cls, int part, int state);
  bool GetPartSize(HDC dc, RECT& rc, const wchar_t* cls, int part, int state);
  HTHEME Open(const wchar_t* cls);
  void CloseCached();

  ThemeApi api_;
  bool themed_ = false;
  HWND hwnd_ = nullptr;
  HTHEME cached_ = nullptr;
  std::wstring cachedClass_;
  Color toolbarColor_ = 0;
  UniqueBrush fillBrush_;
  Color fillColor_ = 0;
  UniqueBrush frameBrush_;
  Color frameColor_ = 0;
  int themeState_ = 0;  // 0 unknown, 1 not themed, -1 themed
  int glyphW_ = 0, glyphH_ = 0;
  int opens_ = 0;
};

// The program's one drawing object, created on first use.
CUx& Ux();

}  // namespace nv
