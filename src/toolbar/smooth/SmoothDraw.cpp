#include "toolbar/smooth/SmoothDraw.h"

#include "controls/forms/Scale.h"
#include "toolbar/smooth/GdipOwners.h"
#include "util/text/NumberFormat.h"

#include <algorithm>

namespace nv {
namespace G = Gdiplus::DllExports;

namespace {
// Rounding of the drawing geometry: halves go to the even neighbour.
int32_t Round(double v) { return static_cast<int32_t>(RoundHalfEven(v)); }

void SetCaps(Gdiplus::GpPen* pen, int32_t cap) {
  G::GdipSetPenStartCap(pen, static_cast<Gdiplus::LineCap>(cap));
  G::GdipSetPenEndCap(pen, static_cast<Gdiplus::LineCap>(cap));
}

// Both lines of a chevron with one graphics object and one pen.
void DrawPolyline(HDC dc, const POINT* points, int count, COLORREF colour, int32_t alpha, float width, int32_t cap,
                  bool antialias) {
  gdip::Graphics g = gdip::GraphicsOn(dc);
  if (!g) return;
  if (antialias) G::GdipSetSmoothingMode(g.get(), Gdiplus::SmoothingModeAntiAlias);
  gdip::Pen pen = gdip::MakePen(ColorToARGB(colour, alpha), width);
  if (!pen) return;
  SetCaps(pen.get(), cap);
  for (int i = 0; i + 1 < count; ++i)
    G::GdipDrawLineI(g.get(), pen.get(), points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
}
}  // namespace

int InitGdiplus(bool shutdown) {
  if (!shutdown) return props::StartGdiplus();
  props::EndGdiplus();
  return 0;
}

bool GdiplusRunning() { return props::EnsureGdiplus(); }

uint32_t ColorToARGB(COLORREF colour, int32_t alpha) {
  return (static_cast<uint32_t>(alpha & 0xFF) << 24) | SwapRedBlue(colour);
}

COLORREF SwapRedBlue(COLORREF colour) {
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

int16_t HiWordSigned(int32_t value) { return static_cast<int16_t>(static_cast<uint32_t>(value) >> 16); }

RECT InflateRectXY(RECT rc, int32_t dx, int32_t dy) { return RECT{rc.left - dx, rc.top - dy, rc.right + dx, rc.bottom + dy}; }

RECT OffsetRectXY(RECT rc, int32_t dx, int32_t dy) { return RECT{rc.left + dx, rc.top + dy, rc.right + dx, rc.bottom + dy}; }

void DrawSmoothSegment(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF colour, int32_t alpha,
                       float width, int32_t cap, bool antialias) {
  const POINT points[2] = {{x1, y1}, {x2, y2}};
  DrawPolyline(dc, points, 2, colour, alpha, width, cap, antialias);
}

std::array<POINT, 3> ChevronPoints(int32_t x, int32_t y, int32_t size, int32_t direction) {
  const int32_t h = size / 2, end = size - size % 2;
  switch (direction) {
    case 1: return {{{x, y}, {x + h, y + h}, {x + end, y}}};
    case 2: return {{{x + h, y}, {x, y + h}, {x + h, y + end}}};
    case 3: return {{{x, y + h}, {x + h, y}, {x + end, y + h}}};
    default: return {{{x, y}, {x + h, y + h}, {x, y + end}}};
  }
}

void DrawSmoothLine(HDC dc, int32_t x, int32_t y, int32_t size, int32_t direction, COLORREF colour, int32_t alpha,
                    float width, int32_t cap, bool antialias) {
  const std::array<POINT, 3> p = ChevronPoints(x, y, size, direction);
  DrawPolyline(dc, p.data(), 3, colour, alpha, width, cap, antialias);
}

bool DrawPolygonPoints(HDC dc, const std::vector<POINT>& points, COLORREF colour, int32_t alpha, bool fill,
                       int32_t width, bool antialias) {
  // The one drawing call that starts GDI+ itself when asked to draw.
  if (points.empty() || InitGdiplus(false) != 0) return false;
  gdip::Graphics g = gdip::GraphicsOn(dc);
  if (!g) return false;
  if (antialias) {
    G::GdipSetSmoothingMode(g.get(), Gdiplus::SmoothingModeAntiAlias);
    G::GdipSetInterpolationMode(g.get(), Gdiplus::InterpolationModeHighQualityBicubic);
  } else {
    G::GdipSetPixelOffsetMode(g.get(), Gdiplus::PixelOffsetModeHighSpeed);
  }
  std::vector<Gdiplus::Point> pts;
  pts.reserve(points.size());
  for (const POINT& p : points) pts.emplace_back(p.x, p.y);
  const int count = static_cast<int>(pts.size());
  if (fill) {
    gdip::Brush brush = gdip::MakeSolidBrush(ColorToARGB(colour, alpha));
    return brush && G::GdipFillPolygonI(g.get(), brush.get(), pts.data(), count, Gdiplus::FillModeWinding) == Gdiplus::Ok;
  }
  gdip::Pen pen = gdip::MakePen(ColorToARGB(colour, alpha), static_cast<float>(width));
  return pen && G::GdipDrawPolygonI(g.get(), pen.get(), pts.data(), count) == Gdiplus::Ok;
}

std::array<POINT, 4> DiamondPoints(int32_t x, int32_t y, int32_t width, int32_t height, bool fill, bool antialias,
                                   int32_t shape, int32_t offset) {
  const double w = width - 1, h = height - 1;
  POINT top{Round(x + w / 2), y}, right{x + width - 1, Round(y + h / 2)};
  POINT bottom{Round(x + w / 2), y + height - 1}, left{x, Round(y + h / 2)};
  switch (shape) {
    case 1: bottom.y = left.y - offset; break;
    case 2:
      left.x = bottom.x + offset;
      --top.x, --top.y, --bottom.x, ++bottom.y, --left.x;
      break;
    case 3: top.y = right.y + offset; break;
    case 4:
      right.x = bottom.x - offset;
      ++top.x, --top.y, ++right.x, ++bottom.x, ++bottom.y;
      break;
    default:
      // Without smoothing a filled diamond comes out a pixel short.
      if (!antialias && fill) --top.y, ++right.x, ++bottom.y;
      break;
  }
  return {top, right, bottom, left};
}

void DrawSmoothDiamond(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, COLORREF colour, int32_t alpha,
                       bool fill, int32_t penWidth, bool antialias, int32_t shape, int32_t offset) {
  if (!GdiplusRunning()) return;
  const std::array<POINT, 4> p = DiamondPoints(x, y, width, height, fill, antialias, shape, offset);
  DrawPolygonPoints(dc, std::vector<POINT>(p.begin(), p.end()), colour, alpha, fill, penWidth, antialias);
}

SmoothBadgePlan PlanSmoothPolygon(int32_t x, int32_t y, int32_t size, bool plainGreen, bool greenArrow, bool redArrow,
                                  double scale) {
  SmoothBadgePlan plan;
  int32_t d = Round(size / 1.777);
  if (d % 2 == 0) ++d;
  y += size - d;
  x = (plainGreen || greenArrow || redArrow) ? Round(x - 3 * scale) : Round(x + (size - d) + 2 * scale);
  plan.x = x, plan.y = y, plan.d = d;
  int32_t p = size >= 32 ? 5 : size >= 24 ? 3 : 2;
  int32_t q = size >= 32 ? 2 : 1;
  auto body = [&](COLORREF fill, COLORREF outline, bool withOutline) {
    plan.diamonds.push_back({x, y, d, fill, true, 1});
    if (withOutline) plan.diamonds.push_back({x, y, d, outline, false, q});
  };
  // The arrow mark: from the top middle to the right middle to the bottom middle.
  auto arrow = [&] {
    const int32_t cx = Round(x + d / 2.0), cy = Round(y + d / 2.0);
    plan.chevrons.push_back({{{cx, y + p}, {x + d - p, cy}, {cx, y + d - p}}});
  };
  if (plainGreen) {
    body(0x4ACE52, 0x399C42, true);
    plan.diamonds.push_back({x + p, y + p, d - 2 * p, 0xFFFFFF, false, q});
  } else if (greenArrow) {
    body(0x31A537, 0, false);
    --d, ++q;
    plan.markColour = 0x00FFFF;
    arrow();
  } else if (redArrow) {
    body(0xFFFFFF, 0xCC854A, true);
    --d, ++p, ++q;
    plan.markColour = 0x3A5EEE;
    arrow();
  } else {
    body(0xFFFFFF, 0xD69408, true);
    --d;
    plan.markColour = 0xD69408;
    const int32_t cx = Round(x + d / 2.0), cy = Round(y + d / 2.0);
    for (int pass = 0; pass < 2; ++pass, ++p)
      plan.chevrons.push_back({{{x + p, cy}, {cx, y + d - p}, {x + d - p, cy}}});
  }
  plan.markWidth = q;
  return plan;
}

void DrawSmoothPolygon(HDC dc, int32_t x, int32_t y, int32_t size, bool plainGreen, bool greenArrow, bool redArrow) {
  if (!GdiplusRunning()) return;
  const SmoothBadgePlan plan = PlanSmoothPolygon(x, y, size, plainGreen, greenArrow, redArrow, ScreenScale());
  for (const auto& k : plan.diamonds)
    DrawSmoothDiamond(dc, k.x, k.y, k.size, k.size, k.colour, 255, k.fill, k.penWidth, false, 0, 0);
  for (const auto& c : plan.chevrons)
    DrawPolyline(dc, c.data(), 3, plan.markColour, 255, static_cast<float>(plan.markWidth), 1, false);
}

void DrawSmoothEllipse(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, COLORREF colour, int32_t alpha,
                       bool fill, float penWidth, bool highQuality, Gdiplus::GpGraphics* graphics) {
  if (!GdiplusRunning()) return;
  gdip::Graphics own;
  if (!graphics) {
    own = gdip::GraphicsOn(dc);
    graphics = own.get();
  }
  if (!graphics) return;
  G::GdipSetSmoothingMode(graphics, Gdiplus::SmoothingModeAntiAlias);
  G::GdipSetPixelOffsetMode(graphics,
                            highQuality ? Gdiplus::PixelOffsetModeHighQuality : Gdiplus::PixelOffsetModeHighSpeed);
  const uint32_t argb = ColorToARGB(colour, alpha);
  if (fill) {
    if (gdip::Brush brush = gdip::MakeSolidBrush(argb))
      G::GdipFillEllipse(graphics, brush.get(), float(x), float(y), float(width), float(height));
    return;
  }
  // The stroke stays inside the box: the pen is at most half the smaller side.
  const float pw = std::min({penWidth, width / 2.0f, height / 2.0f});
  if (gdip::Pen pen = gdip::MakePen(argb, pw))
    G::GdipDrawEllipse(graphics, pen.get(), x + pw / 2, y + pw / 2, width - pw, height - pw);
}

}  // namespace nv
