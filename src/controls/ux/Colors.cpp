#include "controls/ux/Colors.h"
#include "controls/dialogs/DarkColor.h"
#include "controls/forms/Theme.h"
#include <algorithm>
#include <cmath>

namespace nv {

COLORREF ToRgb(Color c) {
  auto u = static_cast<uint32_t>(c);
  if (c == kDefaultColor) return ::GetSysColor(COLOR_WINDOW);
  if (u & 0x80000000u) return ::GetSysColor(static_cast<int>(u & 0xFF));
  return u & 0xFFFFFF;
}

int Luminance(Color c) {
  COLORREF v = ToRgb(c);
  return (GetRValue(v) * 299 + GetGValue(v) * 587 + GetBValue(v) * 114) / 1000;
}

Color AdjustLightness(Color c, int points) {
  Hsl hsl = RGBToHSL(ToRgb(c));
  hsl.l = std::clamp(hsl.l + points, 0.0, 100.0);
  return static_cast<Color>(HSLToRGB(hsl));
}

Color ShadeColor(Color c, double percent) {
  COLORREF v = ToRgb(c);
  // Above 100 a channel moves toward white by the excess per cent; at or
  // below 100 it is scaled, so 104 lightens a light colour too.
  auto ch = [&](int x) {
    double v = percent > 100.0 ? x + (255 - x) * (percent - 100.0) / 100.0 : x * percent / 100.0;
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
  };
  return static_cast<Color>(RGB(ch(GetRValue(v)), ch(GetGValue(v)), ch(GetBValue(v))));
}

Color ThemeColor(Color c, ColorRole role, bool asGiven) {
  Color rgb = static_cast<Color>(ToRgb(c));
  if (asGiven || !IsDarkModeOn()) return rgb;
  // Dark mode: light backs become dark and dark texts light, hue kept.
  int lum = Luminance(rgb);
  if (role == ColorRole::Back && lum > 128) return AdjustLightness(rgb, -(lum * 100 / 255) + 12);
  if (role == ColorRole::Text && lum < 128) return AdjustLightness(rgb, 85 - lum * 100 / 255);
  return rgb;
}

}  // namespace nv
