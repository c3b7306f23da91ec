// The cross glyph of CUx, drawn with GDI+ for anti-aliasing.
#include "controls/ux/CUx.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include <gdiplus.h>
#include <algorithm>
#include <cmath>

namespace nv {
namespace {
namespace gp = Gdiplus::DllExports;

// GDI+ is started once per process, on first use, and kept.
bool GdiplusReady() {
  static const bool ready = [] {
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput in;
    return Gdiplus::GdiplusStartup(&token, &in, nullptr) == Gdiplus::Ok;
  }();
  return ready;
}

Gdiplus::ARGB Argb(Color c, int alpha) {
  COLORREF v = ToRgb(c);
  return (static_cast<Gdiplus::ARGB>(alpha & 0xFF) << 24) | (GetRValue(v) << 16) | (GetGValue(v) << 8) | GetBValue(v);
}

// Graphics on a device context, anti-aliased, released on scope exit.
struct Graphics {
  Gdiplus::GpGraphics* g = nullptr;
  explicit Graphics(HDC dc) {
    if (GdiplusReady() && gp::GdipCreateFromHDC(dc, &g) == Gdiplus::Ok) {
      gp::GdipSetSmoothingMode(g, Gdiplus::SmoothingModeAntiAlias);
      gp::GdipSetPixelOffsetMode(g, Gdiplus::PixelOffsetModeHalf);
    }
  }
  ~Graphics() {
    if (g) gp::GdipDeleteGraphics(g);
  }
};

// corners: 1 top left, 2 top right, 4 bottom right, 8 bottom left.
void RoundRectPath(Gdiplus::GpPath* path, float x, float y, float w, float h, float r, int corners) {
  float d = 2 * r;
  if (corners & 1) gp::GdipAddPathArc(path, x, y, d, d, 180, 90);
  else gp::GdipAddPathLine(path, x, y, x, y);
  if (corners & 2) gp::GdipAddPathArc(path, x + w - d, y, d, d, 270, 90);
  else gp::GdipAddPathLine(path, x + w, y, x + w, y);
  if (corners & 4) gp::GdipAddPathArc(path, x + w - d, y + h - d, d, d, 0, 90);
  else gp::GdipAddPathLine(path, x + w, y + h, x + w, y + h);
  if (corners & 8) gp::GdipAddPathArc(path, x, y + h - d, d, d, 90, 90);
  else gp::GdipAddPathLine(path, x, y + h, x, y + h);
  gp::GdipClosePathFigure(path);
}

void FillRoundRect(Gdiplus::GpGraphics* g, float x, float y, float w, float h, float r, Gdiplus::ARGB c,
                   int corners = 15) {
  Gdiplus::GpPath* path = nullptr;
  if (gp::GdipCreatePath(Gdiplus::FillModeAlternate, &path) != Gdiplus::Ok) return;
  RoundRectPath(path, x, y, w, h, r, corners);
  Gdiplus::GpSolidFill* brush = nullptr;
  if (gp::GdipCreateSolidFill(c, &brush) == Gdiplus::Ok) {
    gp::GdipFillPath(g, brush, path);
    gp::GdipDeleteBrush(brush);
  }
  gp::GdipDeletePath(path);
}
}  // namespace

void CUx::DrawRoundFrame(HDC dc, int x, int y, int width, int height, Color back, Color cross, bool withBack,
                         int alpha, int radius) {
  Graphics gr(dc);
  if (withBack) {
    if (radius > 0 && gr.g) FillRoundRect(gr.g, float(x), float(y), float(width), float(height), float(radius), Argb(back, 255));
    else FillRectXY(dc, x, y, width - 1, height - 1, back, true, 1, -1);
  }
  if (!gr.g) return;
  int o = static_cast<int>(std::nearbyint(width / 3.6));
  float pen = width >= 40 ? 4.0f : width >= 32 ? 3.0f : width >= 24 ? 2.0f : width >= 20 ? 1.85f : width >= 15 ? 1.55f : 1.0f;
  if (Luminance(cross) < 128) pen *= 0.8f;
  Gdiplus::GpPen* p = nullptr;
  if (gp::GdipCreatePen1(Argb(cross, alpha), pen, Gdiplus::UnitPixel, &p) != Gdiplus::Ok) return;
  gp::GdipSetPenStartCap(p, Gdiplus::LineCapSquare);
  gp::GdipSetPenEndCap(p, Gdiplus::LineCapSquare);
  float a = float(x + o), b = float(y + o), c = float(x + width - o - 1), d = float(y + width - o - 1);
  gp::GdipDrawLine(gr.g, p, a, b, c, d);
  gp::GdipDrawLine(gr.g, p, c, b, a, d);
  gp::GdipDeletePen(p);
}

void CUx::DrawSmoothStroke(HDC dc, int x1, int y1, int x2, int y2, Color c, float penWidth, int alpha, int caps) {
  Graphics gr(dc);
  Gdiplus::GpPen* p = nullptr;
  if (!gr.g || gp::GdipCreatePen1(Argb(c, alpha), penWidth, Gdiplus::UnitPixel, &p) != Gdiplus::Ok) {
    int w = std::max(1, static_cast<int>(std::lround(penWidth)));
    UniquePen pen(::CreatePen(PS_SOLID, w, ToRgb(c)));
    SelectGuard keep(dc, pen.get());
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
    return;
  }
  if (caps != 0) {
    gp::GdipSetPenStartCap(p, static_cast<Gdiplus::GpLineCap>(caps));
    gp::GdipSetPenEndCap(p, static_cast<Gdiplus::GpLineCap>(caps));
  }
  gp::GdipDrawLineI(gr.g, p, x1, y1, x2, y2);
  gp::GdipDeletePen(p);
}

void CUx::DrawSmoothRoundRect(HDC dc, const RECT& rc, Color fill, Color border, int alpha, float penWidth,
                              int radiusAndCorners) {
  int radius = radiusAndCorners & 0xFFFF;
  int corners = (radiusAndCorners >> 16) & 15;
  if (corners == 0) corners = 15;
  float w = float(rc.right - rc.left), h = float(rc.bottom - rc.top);
  if (w <= 0 || h <= 0) return;
  float r = std::min({float(radius), w / 2, h / 2});
  Graphics gr(dc);
  if (!gr.g || r <= 0) {
    if (fill != kNoColor) FillRectColor(dc, rc, fill);
    if (border != kNoColor) FrameRectColor(dc, rc, border);
    return;
  }
  if (fill != kNoColor) FillRoundRect(gr.g, float(rc.left), float(rc.top), w, h, r, Argb(fill, alpha), corners);
  if (border == kNoColor) return;
  Gdiplus::GpPath* path = nullptr;
  if (gp::GdipCreatePath(Gdiplus::FillModeAlternate, &path) != Gdiplus::Ok) return;
  float half = penWidth / 2;
  RoundRectPath(path, rc.left + half, rc.top + half, w - penWidth, h - penWidth, r, corners);
  Gdiplus::GpPen* p = nullptr;
  if (gp::GdipCreatePen1(Argb(border, alpha), penWidth, Gdiplus::UnitPixel, &p) == Gdiplus::Ok) {
    gp::GdipDrawPath(gr.g, p, path);
    gp::GdipDeletePen(p);
  }
  gp::GdipDeletePath(path);
}

}  // namespace nv
