#include "controls/dialogs/DarkColor.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include <algorithm>
#include <cmath>

namespace nv {
namespace {
int gDarkContrast = 15;

double HueToChannel(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 0.5) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

// Greys in dark mode: lightness mirrored, so black text turns light.
COLORREF ThemeGrey(COLORREF c) {
  int g = 255 - GetRValue(c);
  return RGB(g, g, g);
}
}  // namespace

int DarkContrast() { return gDarkContrast; }
void SetDarkContrast(int value) { gDarkContrast = value; }

Hsl RGBToHSL(COLORREF c) {
  double r = GetRValue(c) / 255.0, g = GetGValue(c) / 255.0, b = GetBValue(c) / 255.0;
  double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  double l = (mx + mn) / 2, h = 0, s = 0;
  if (mx != mn) {
    double d = mx - mn;
    s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    if (mx == r) h = std::fmod((g - b) / d + 6, 6);
    else if (mx == g) h = (b - r) / d + 2;
    else h = (r - g) / d + 4;
    h *= 60;
  }
  return {h, s * 100, l * 100};
}

COLORREF HSLToRGB(const Hsl& hsl) {
  double s = std::clamp(hsl.s, 0.0, 100.0) / 100, l = std::clamp(hsl.l, 0.0, 100.0) / 100;
  double h = std::fmod(hsl.h, 360) / 360;
  if (h < 0) h += 1;
  auto byte = [](double v) { return static_cast<BYTE>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  if (s == 0) return RGB(byte(l), byte(l), byte(l));
  double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
  return RGB(byte(HueToChannel(p, q, h + 1.0 / 3)), byte(HueToChannel(p, q, h)),
             byte(HueToChannel(p, q, h - 1.0 / 3)));
}

COLORREF DarkColor(COLORREF color) {
  if (DarkModeSetting() == 0) return color;
  Hsl hsl = RGBToHSL(color);
  if (hsl.s == 0) return ThemeGrey(color);
  const bool greenBand = hsl.h >= 60 && hsl.h <= 180;
  hsl.s = greenBand ? 65 : 100;
  hsl.l = RoundToInt((gDarkContrast - 15) * 0.5 + (greenBand ? 45 : 70));
  return HSLToRGB(hsl);
}

}  // namespace nv
