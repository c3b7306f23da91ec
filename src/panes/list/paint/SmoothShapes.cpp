#include "panes/list/paint/SmoothShapes.h"
#include "util/props/GdiplusSession.h"

namespace nv {

using namespace Gdiplus::DllExports;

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
      if (s.kind == SmoothShape::kEllipse) GdipFillEllipseI(g, brush, s.x, s.y, s.w, s.h);
      else GdipFillRectangleI(g, brush, s.x, s.y, s.w, s.h);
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
