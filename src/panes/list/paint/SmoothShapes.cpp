#include "panes/list/paint/SmoothShapes.h"
#include "util/props/GdiplusSession.h"
#include <algorithm>

namespace nv {

using namespace Gdiplus::DllExports;

namespace {

// The outline of a box with rounded corners (the right ones square when asked).
Gdiplus::GpPath* RoundRectPath(float x, float y, float w, float h, float r, bool leftOnly) {
  Gdiplus::GpPath* path = nullptr;
  if (GdipCreatePath(Gdiplus::FillModeAlternate, &path) != Gdiplus::Ok) return nullptr;
  const float d = 2 * r;
  GdipAddPathArc(path, x, y, d, d, 180, 90);
  if (leftOnly) {
    GdipAddPathLine(path, x + w, y, x + w, y + h);
  } else {
    GdipAddPathArc(path, x + w - d, y, d, d, 270, 90);
    GdipAddPathArc(path, x + w - d, y + h - d, d, d, 0, 90);
  }
  GdipAddPathArc(path, x, y + h - d, d, d, 90, 90);
  GdipClosePathFigure(path);
  return path;
}

}  // namespace

bool DrawSmoothShapes(HDC dc, const std::vector<SmoothShape>& shapes) {
  if (shapes.empty()) return true;
  if (!props::EnsureGdiplus()) return false;
  Gdiplus::GpGraphics* g = nullptr;
  if (GdipCreateFromHDC(dc, &g) != Gdiplus::Ok) return false;
  GdipSetSmoothingMode(g, Gdiplus::SmoothingModeAntiAlias);
  for (const SmoothShape& s : shapes) {
    const Gdiplus::ARGB argb = (static_cast<Gdiplus::ARGB>(s.alpha & 0xFF) << 24) |
                               (static_cast<Gdiplus::ARGB>(GetRValue(s.colour)) << 16) |
                               (static_cast<Gdiplus::ARGB>(GetGValue(s.colour)) << 8) | GetBValue(s.colour);
    if (s.pen <= 0) {
      Gdiplus::GpSolidFill* brush = nullptr;
      if (GdipCreateSolidFill(argb, &brush) != Gdiplus::Ok) continue;
      const int r = std::min({s.radius, s.w / 2, s.h / 2});
      if (s.kind == SmoothShape::kEllipse) {
        GdipFillEllipseI(g, brush, s.x, s.y, s.w, s.h);
      } else if (s.kind == SmoothShape::kRoundRect && r > 0) {
        if (Gdiplus::GpPath* path = RoundRectPath(static_cast<float>(s.x), static_cast<float>(s.y),
                                                  static_cast<float>(s.w), static_cast<float>(s.h),
                                                  static_cast<float>(r), s.leftCornersOnly)) {
          GdipFillPath(g, brush, path);
          GdipDeletePath(path);
        }
      } else {
        GdipFillRectangleI(g, brush, s.x, s.y, s.w, s.h);
      }
      GdipDeleteBrush(brush);
    } else {
      Gdiplus::GpPen* pen = nullptr;
      if (GdipCreatePen1(argb, static_cast<Gdiplus::REAL>(s.pen), Gdiplus::UnitPixel, &pen) != Gdiplus::Ok) continue;
      // The outline lies inside the shape's box.
      const Gdiplus::REAL half = static_cast<Gdiplus::REAL>(s.pen / 2);
      const Gdiplus::REAL x = s.x + half, y = s.y + half, w = s.w - 2 * half, h = s.h - 2 * half;
      if (s.kind == SmoothShape::kEllipse) GdipDrawEllipse(g, pen, x, y, w, h);
      else GdipDrawRectangle(g, pen, x, y, w, h);
      GdipDeletePen(pen);
    }
  }
  GdipDeleteGraphics(g);
  return true;
}

}  // namespace nv
