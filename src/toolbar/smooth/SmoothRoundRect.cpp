// Rounded rectangles: each corner is filled or stroked on its own, so that
// any corner can stay square, and the straight parts are plain bands and
// lines that stay sharp.
#include "toolbar/smooth/SmoothDraw.h"

#include "toolbar/smooth/GdipOwners.h"
#include "util/text/NumberFormat.h"

#include <algorithm>

namespace nv {
namespace G = Gdiplus::DllExports;

namespace {
enum Corner { kTopLeft = 1, kTopRight = 2, kBottomLeft = 4, kBottomRight = 8 };
constexpr Corner kCorners[] = {kTopLeft, kTopRight, kBottomLeft, kBottomRight};

struct Box {
  int32_t x, y, w, h;
};

// The 2r x 2r box of a corner's ellipse or arc.
Box CornerBox(const Box& b, Corner c, int32_t r) {
  const int32_t d = 2 * r;
  switch (c) {
    case kTopLeft: return {b.x, b.y, d, d};
    case kTopRight: return {b.x + b.w - d, b.y, d, d};
    case kBottomLeft: return {b.x, b.y + b.h - d, d, d};
    default: return {b.x + b.w - d, b.y + b.h - d, d, d};
  }
}

// The r x r square a corner's own drawing is clipped to.
Box CornerSquare(const Box& b, Corner c, int32_t r) {
  switch (c) {
    case kTopLeft: return {b.x, b.y, r, r};
    case kTopRight: return {b.x + b.w - r, b.y, r, r};
    case kBottomLeft: return {b.x, b.y + b.h - r, r, r};
    default: return {b.x + b.w - r, b.y + b.h - r, r, r};
  }
}

float ArcStart(Corner c) {
  switch (c) {
    case kTopLeft: return 180;
    case kTopRight: return 270;
    case kBottomLeft: return 90;
    default: return 0;
  }
}

void Clip(Gdiplus::GpGraphics* g, const Box& b) {
  G::GdipSetClipRectI(g, b.x, b.y, b.w, b.h, Gdiplus::CombineModeReplace);
}

void FillRounded(Gdiplus::GpGraphics* g, const Box& b, int32_t r, int32_t mask, uint32_t argb) {
  gdip::Brush brush = gdip::MakeSolidBrush(argb);
  if (!brush) return;
  if (r <= 0) {
    G::GdipFillRectangleI(g, brush.get(), b.x, b.y, b.w, b.h);
    return;
  }
  for (Corner c : kCorners) {
    Clip(g, CornerSquare(b, c, r));
    const Box e = CornerBox(b, c, r);
    if (mask & c) G::GdipFillEllipseI(g, brush.get(), e.x, e.y, e.w, e.h);
    else G::GdipFillRectangleI(g, brush.get(), e.x, e.y, e.w, e.h);
  }
  G::GdipResetClip(g);
  G::GdipFillRectangleI(g, brush.get(), b.x + r, b.y, b.w - 2 * r, r);
  G::GdipFillRectangleI(g, brush.get(), b.x, b.y + r, b.w, b.h - 2 * r);
  G::GdipFillRectangleI(g, brush.get(), b.x + r, b.y + b.h - r, b.w - 2 * r, r);
}

void StrokeRounded(Gdiplus::GpGraphics* g, const Box& b, int32_t r, int32_t mask, uint32_t argb, float bw) {
  gdip::Pen pen = gdip::MakePen(argb, bw);
  if (!pen) return;
  const int32_t hw = static_cast<int32_t>(RoundHalfEven(bw / 2.0));
  if (r <= 0) {
    G::GdipDrawRectangle(g, pen.get(), float(b.x + hw), float(b.y + hw), b.w - bw, b.h - bw);
    return;
  }
  const bool thin = bw == 1.0f;
  for (Corner c : kCorners) {
    if (!(mask & c)) continue;
    if (thin) Clip(g, CornerSquare(b, c, r));
    const Box e = CornerBox(b, c, r);
    G::GdipDrawArcI(g, pen.get(), e.x, e.y, e.w, e.h, ArcStart(c), 90);
  }
  G::GdipResetClip(g);
  if (thin) {
    G::GdipSetSmoothingMode(g, Gdiplus::SmoothingModeHighSpeed);
    G::GdipSetPixelOffsetMode(g, Gdiplus::PixelOffsetModeHighSpeed);
  }
  // Square corners: the rectangle's outline, clipped to the corner.
  const int32_t x = b.x, y = b.y, w = b.w, h = b.h, d = 2 * r;
  const int32_t rightClip = x + std::max(static_cast<int32_t>(RoundHalfEven(w / 2.0)), w - r - hw);
  const int32_t side = r + 2 * hw;
  struct SquareCorner {
    Corner corner;
    Box clip;
    float rx, ry, rw, rh;
  };
  const SquareCorner squares[] = {
      {kTopLeft, {x - hw, y - hw, side, side}, float(x), float(y), w - bw, h - bw},
      {kTopRight,
       {rightClip, y - hw, side, hw + std::min(static_cast<int32_t>(RoundHalfEven(h / 2.0)), hw + r)},
       float(x + w - d - 1), float(y), float(d), float(d)},
      {kBottomLeft, {x - hw, y + h - r - hw, side, side}, float(x), float(y + h - d - 1), float(d), float(d)},
      {kBottomRight, {rightClip, y + h - r - hw, side, side}, float(x + w - d - 1), float(y + h - d - 1), float(d),
       float(d)},
  };
  for (const SquareCorner& s : squares) {
    if (mask & s.corner) continue;
    Clip(g, s.clip);
    G::GdipDrawRectangle(g, pen.get(), s.rx, s.ry, s.rw, s.rh);
  }
  G::GdipResetClip(g);
  if (d > w || d > h) return;
  auto line = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) { G::GdipDrawLineI(g, pen.get(), x1, y1, x2, y2); };
  if (thin) {
    line(x + r - 1, y, x + w - r, y);
    line(x + r - 1, y + h - 1, x + w - r, y + h - 1);
    line(x, y + r - 1, x, y + h - r);
    line(x + w - 1, y + r - 1, x + w - 1, y + h - r);
  } else {
    line(x + r - 1, y, x + w - r + 1, y);
    line(x + r - 1, y + h, x + w - r + 1, y + h);
    line(x, y + r - 1, x, y + h - r + 1);
    line(x + w, y + r - 1, x + w, y + h - r + 1);
  }
}
}  // namespace

void DrawSmoothRoundRect(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, COLORREF fill, COLORREF border,
                         int32_t alpha, float borderWidth, int32_t radiusAndMask) {
  if (width <= 0 || height <= 0 || !GdiplusRunning()) return;
  int32_t mask = HiWordSigned(radiusAndMask);
  if (mask == 0) mask = 15;
  int32_t r = static_cast<int16_t>(radiusAndMask & 0xFFFF);
  // A zero-width call fills with its border colour.
  if (borderWidth == 0.0f) {
    fill = border;
    border = kNoColour;
  }
  if (fill == kNoColour && border == kNoColour) return;
  gdip::Graphics g = gdip::GraphicsOn(dc);
  if (!g) return;
  if (r > 0) {
    r = std::min({r, width / 2, height / 2});
    G::GdipSetSmoothingMode(g.get(), Gdiplus::SmoothingModeAntiAlias);
    G::GdipSetPixelOffsetMode(g.get(), Gdiplus::PixelOffsetModeHighQuality);
  }
  const Box box{x, y, width, height};
  if (fill != kNoColour) FillRounded(g.get(), box, r, mask, ColorToARGB(fill, alpha));
  if (border != kNoColour) StrokeRounded(g.get(), box, r, mask, ColorToARGB(border, alpha), borderWidth);
}

void DrawSmoothRoundRectRc(HDC dc, const RECT& rc, COLORREF fill, COLORREF border, int32_t alpha, float borderWidth,
                           int32_t radiusAndMask) {
  DrawSmoothRoundRect(dc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, fill, border, alpha, borderWidth,
                      radiusAndMask);
}

}  // namespace nv
