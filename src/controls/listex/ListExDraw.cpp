#include "controls/listex/ListExDraw.h"
#include "controls/listex/ListExUtil.h"
#include "settings/FontKeys.h"
#include "settings/keys/SettingVars.h"
#include "toolbar/smooth/SmoothDraw.h"
#include "controls/ux/CUx.h"
#include <algorithm>
#include <cmath>

namespace nv {

SelectionSettings& GetSelectionSettings() {
  static SelectionSettings s;
  return s;
}

int LineNumFontPercent() { return FontPercents[1]; }

int EffectiveSelectionStyle() {
  int s = GetSelectionSettings().selectionStyle;
  return (s == 0 && !Ux().Themed()) ? 1 : s;
}

Color SelectionTextColor(bool noVisualStyle, bool usedAsGiven) {
  const auto& s = GetSelectionSettings();
  Color c;
  if (EffectiveSelectionStyle() == 0 && !noVisualStyle) c = static_cast<Color>(::GetSysColor(COLOR_WINDOWTEXT));
  else if (s.useSelFocusColors) c = s.selFocusText;
  else c = static_cast<Color>(::GetSysColor(COLOR_HIGHLIGHTTEXT));
  return usedAsGiven ? c : ThemeColor(c, ColorRole::Text, !s.darkAdaptive);
}

Color SelectionBackColor(bool noVisualStyle, bool usedAsGiven) {
  const auto& s = GetSelectionSettings();
  Color c;
  if (EffectiveSelectionStyle() == 0 && !noVisualStyle) c = static_cast<Color>(::GetSysColor(COLOR_HIGHLIGHT));
  else if (s.useSelFocusColors) c = s.selFocusBack;
  else c = static_cast<Color>(::GetSysColor(COLOR_HIGHLIGHT));
  return usedAsGiven ? c : ThemeColor(c, ColorRole::Back, !s.darkAdaptive);
}

long ColorBrightness(Color c) {
  uint32_t v = static_cast<uint32_t>(c) & 0xFFFFFF;
  double r = v & 0xFF, g = (v >> 8) & 0xFF, b = (v >> 16) & 0xFF;
  return std::lrint(std::sqrt(0.299 * r * r + 0.587 * g * g + 0.114 * b * b) * 100 / 255);
}

Color GrayscaleColor(Color c) {
  long v = c;
  long y = ((v & 0xFF) * 77 + ((v & 0xFF00) * 150) / 256 + ((v & 0xFF0000) * 28LL) / 65536) / 255;
  return static_cast<Color>(y * 0x10101);
}

int SelectionRadius(const RECT& rc) {
  const double half = (rc.bottom - rc.top) / 2.0;
  return std::min(RoundEven(6 * DisplayScale()), RoundEven((10 + settings::ColorFilterOptions[6]) * half / 100));
}

namespace {
void RoundedBox(HDC dc, const RECT& rc, COLORREF fill, COLORREF border) {
  DrawSmoothRoundRectRc(dc, rc, fill, border, 255, 1.0f, RoundRadius(SelectionRadius(rc)));
}
}  // namespace

void FillSelection(HDC dc, const RECT& rc, Color c) {
  if (EffectiveSelectionStyle() == 2) RoundedBox(dc, rc, ToRgb(c), kNoColour);
  else Ux().FillRectColor(dc, rc, c);
}

void OutlineSelection(HDC dc, const RECT& rc, Color c) {
  if (EffectiveSelectionStyle() == 2) RoundedBox(dc, rc, kNoColour, ToRgb(c));
  else Ux().FrameRectColor(dc, rc, c);
}

void DrawSelectionBox(HDC dc, const RECT& rc, Color c, bool fill, bool frame, bool inner, bool underline) {
  long bright = ColorBrightness(c);
  bool dark = bright <= 92;
  if (fill) FillSelection(dc, rc, dark ? AdjustLightness(c, 5) : AdjustLightness(c, -2));
  if (frame) {
    if (bright > 66) dark = false;
    Color fc = dark ? AdjustLightness(c, 20) : (bright <= 95 ? AdjustLightness(c, -30) : AdjustLightness(c, -12));
    if (EffectiveSelectionStyle() == 2) {
      OutlineSelection(dc, rc, fc);  // a rounded box has no underline or inner frame
      return;
    }
    if (underline) Ux().FillRectXY(dc, rc.left, rc.bottom - 1, rc.right - 1, rc.bottom - 1, fc);
    else Ux().FrameRectColor(dc, rc, fc);
    if (inner) {
      RECT in = rc;
      ::InflateRect(&in, -1, -1);
      Ux().FrameRectColor(dc, in, c);
    }
  }
}

void DrawAppIcon(HDC dc, int x, int y, int size, const wchar_t* iconName) {
  static const int kSizes[] = {128, 96, 64, 48, 32, 24, 20, 16};
  int px = 16;
  if (size == 256) px = 256;
  else
    for (int s : kSizes)
      if (size >= s) { px = s; break; }
  const wchar_t* name = iconName && *iconName ? iconName : (size == 256 ? L"AAA256" : L"AAA");
  HICON icon = static_cast<HICON>(
      ::LoadImageW(::GetModuleHandleW(nullptr), name, IMAGE_ICON, px, px, LR_LOADTRANSPARENT));
  if (!icon) return;
  ::DrawIconEx(dc, x, y, icon, px, px, 0, nullptr, DI_NORMAL);
  ::DestroyIcon(icon);
}

}  // namespace nv
