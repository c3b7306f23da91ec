#include "controls/ux/Colors.h"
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
  COLORREF v = ToRgb(c);
  double r = GetRValue(v) / 255.0, g = GetGValue(v) / 255.0, b = GetBValue(v) / 255.0;
  double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  double l = (mx + mn) / 2, h = 0, s = 0;
  if (mx != mn) {
    double d = mx - mn;
    s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    if (mx == r) h = (g - b) / d + (g < b ? 6 : 0);
    else if (mx == g) h = (b - r) / d + 2;
    else h = (r - g) / d + 4;
    h /= 6;
  }
  l = std::clamp(l + points / 100.0, 0.0, 1.0);
  auto hue = [](double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
  };
  double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
  auto ch = [](double x) { return static_cast<int>(std::lround(std::clamp(x, 0.0, 1.0) * 255)); };
  if (s == 0) return static_cast<Color>(RGB(ch(l), ch(l), ch(l)));
  return static_cast<Color>(RGB(ch(hue(p, q, h + 1.0 / 3)), ch(hue(p, q, h)), ch(hue(p, q, h - 1.0 / 3))));
}

Color ShadeColor(Color c, double percent) {
  COLORREF v = ToRgb(c);
  auto ch = [&](int x) { return std::clamp(static_cast<int>(std::lround(x * percent / 100.0)), 0, 255); };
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
