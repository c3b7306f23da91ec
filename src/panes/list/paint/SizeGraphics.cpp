#include "panes/list/paint/SizeGraphics.h"
#include "controls/dialogs/DarkColor.h"
#include "controls/ux/Colors.h"
#include <algorithm>
#include <cmath>

namespace nv {
namespace {

constexpr double kKiB = 1024.0, kMiB = kKiB * 1024, kGiB = kMiB * 1024, kTiB = kGiB * 1024, kPiB = kTiB * 1024;

int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }
int RoundAway(double v) { return static_cast<int>(std::round(v)); }

COLORREF MainColour(bool folder) { return folder ? RGB(0xA1, 0x7B, 0x22) : RGB(0x00, 0x88, 0xEE); }
COLORREF EmptyBoxColour(bool folder) { return folder ? RGB(0xDD, 0xCC, 0xBB) : RGB(0xBB, 0xCC, 0xDD); }
int BaseAlpha(const SizeGraphicInputs& in) { return 92 + (in.dark ? 2 * in.darkContrast : 0); }

COLORREF WithLightness(COLORREF c, double lightness) {
  Hsl hsl = RGBToHSL(c);
  hsl.l = lightness;
  return HSLToRGB(hsl);
}
COLORREF Lighter(COLORREF c, double points) {
  Hsl hsl = RGBToHSL(c);
  hsl.l = std::min(100.0, hsl.l + points);
  return HSLToRGB(hsl);
}

}  // namespace

int GetSizeGraphicWidth(int kind, int contentHeight, int rowAir, bool touch) {
  switch (kind) {
    case kSizeDots: return 12 + 4 * ((contentHeight + rowAir) / 5);
    case kSizeBars: return touch ? 108 : 58;
    default: return 0;
  }
}

std::vector<SmoothShape> PlanSizeDots(const SizeGraphicInputs& in, int x, int y) {
  std::vector<SmoothShape> out;
  const int u = (in.contentHeight + in.rowAir) / 5;
  const int h = in.contentHeight + in.rowAir;
  const double v = in.size;
  const COLORREF c = MainColour(in.folder);
  auto disc = [&](int d, COLORREF colour, int alpha, double pen) {
    out.push_back({SmoothShape::kEllipse, x + (4 * u - d) / 2, y + (h - d) / 2, d, d, colour, alpha, pen});
  };
  int d;
  double pen = 0;
  if (v == -1) d = 3 * u, pen = u;
  else if (v == 0) d = RoundEven(2 * in.screenScale + u), pen = in.screenScale;
  else if (v < 1024) d = u;
  else if (v < 10240) d = 2 * u;
  else if (v < 102400) d = 3 * u;
  else d = 4 * u;
  if (!(d == 4 * u && v >= kGiB)) {
    if (in.selectedFullRow) disc(d, RGB(0xFF, 0xFF, 0xFF), in.dark ? 127 : 255, pen);
    disc(d, c, BaseAlpha(in), pen);
  }
  if (d != 4 * u) return out;
  int d2 = v < kMiB ? 0 : v < 10 * kMiB ? u : v < 100 * kMiB ? 2 * u : v < kGiB ? 3 * u : 4 * u;
  if (d2 > 0 && d2 % 2 == 1) ++d2;
  if (d2 > 0) disc(d2, c, 208, 0);
  if (d2 != 4 * u) return out;
  const int d3 = v < 10 * kGiB ? u : v < 100 * kGiB ? 2 * u : v < kTiB ? 3 * u : 4 * u;
  disc(d3, WithLightness(c, 23), 224, 0);
  return out;
}

std::vector<SmoothShape> PlanSizeBars(const SizeGraphicInputs& in, int x, int y) {
  std::vector<SmoothShape> out;
  int s = in.touch ? 20 : 10;
  const double v = in.size;
  if (v == -1 || v < 0) return out;
  int n;
  double L = 0;
  if (v == 0) n = 0;
  else if (v < kKiB) n = 1, L = std::log(v) / std::log(2.0);
  else if (v < kMiB) n = 2, L = std::log(v / kKiB) / std::log(2.0);
  else if (v < kGiB) n = 3, L = std::log(v / kMiB) / std::log(2.0);
  else if (v < kTiB) n = 4, L = std::log(v / kGiB) / std::log(2.0);
  else if (v < kPiB) n = 5, L = std::log(v / kTiB) / std::log(2.0), s = RoundEven(s * 0.7);
  else return out;
  const int h = in.contentHeight + in.rowAir;
  int b = RoundEven(4.0 * s / 5);
  b = 2 * (b / 2);
  const double p = std::clamp(L * 10, 0.0, 100.0);
  const int f = RoundAway(s * p / 100);
  const int W = s + 2, H = b + 2;
  const int y0 = y + RoundAway((h - H) / 2.0);
  COLORREF c = MainColour(in.folder), c2 = EmptyBoxColour(in.folder);
  int a = BaseAlpha(in);
  if (in.selectedFullRow && (in.selectionStyle == 1 || in.selectionStyle == 2)) {
    if (in.hasFocus) {
      if (Luminance(static_cast<Color>(in.selectionColour)) < 180) {
        const double points = in.dark ? 28 : 42;
        c = Lighter(c, points);
        c2 = Lighter(c2, points);
        a = 235;
      }
    } else {
      a = in.dark ? 172 : 128;
    }
  }
  if (n == 0) {
    out.push_back({SmoothShape::kRect, x, y0, W, H, c2, a, 1.0});
    return out;
  }
  for (int k = 0; k <= n - 2; ++k) out.push_back({SmoothShape::kRect, x + k * (W + 1), y0, W, H, c, a, 0});
  const int left = x + (n - 1) * (W + 1);
  out.push_back({SmoothShape::kRect, left, y0, W, H, c, a, 1.0});
  if (f > 0) out.push_back({SmoothShape::kRect, left + 1, y0 + 1, f, H - 2, c, a, 0});
  return out;
}

}  // namespace nv
