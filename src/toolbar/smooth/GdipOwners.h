#pragma once
// Owners of the GDI+ objects a drawing call makes and releases at once, and
// the graphics object on a device context.
#include "util/props/GdiplusSession.h"

#include <memory>

namespace nv::gdip {

struct GraphicsFree { void operator()(Gdiplus::GpGraphics* g) const { Gdiplus::DllExports::GdipDeleteGraphics(g); } };
struct PenFree { void operator()(Gdiplus::GpPen* p) const { Gdiplus::DllExports::GdipDeletePen(p); } };
struct BrushFree { void operator()(Gdiplus::GpBrush* b) const { Gdiplus::DllExports::GdipDeleteBrush(b); } };
struct PathFree { void operator()(Gdiplus::GpPath* p) const { Gdiplus::DllExports::GdipDeletePath(p); } };
struct AttrFree {
  void operator()(Gdiplus::GpImageAttributes* a) const { Gdiplus::DllExports::GdipDisposeImageAttributes(a); }
};
using Graphics = std::unique_ptr<Gdiplus::GpGraphics, GraphicsFree>;
using Pen = std::unique_ptr<Gdiplus::GpPen, PenFree>;
using Brush = std::unique_ptr<Gdiplus::GpBrush, BrushFree>;
using Path = std::unique_ptr<Gdiplus::GpPath, PathFree>;
using Attributes = std::unique_ptr<Gdiplus::GpImageAttributes, AttrFree>;

// A graphics object on dc; empty when GDI+ is not running or dc is unusable.
inline Graphics GraphicsOn(HDC dc) {
  Gdiplus::GpGraphics* g = nullptr;
  if (!dc || !props::EnsureGdiplus() || Gdiplus::DllExports::GdipCreateFromHDC(dc, &g) != Gdiplus::Ok) return {};
  return Graphics(g);
}

// A pen of `width` pixels; empty on failure.
inline Pen MakePen(uint32_t argb, float width) {
  Gdiplus::GpPen* p = nullptr;
  if (Gdiplus::DllExports::GdipCreatePen1(argb, width, Gdiplus::UnitPixel, &p) != Gdiplus::Ok) return {};
  return Pen(p);
}

inline Brush MakeSolidBrush(uint32_t argb) {
  Gdiplus::GpSolidFill* b = nullptr;
  if (Gdiplus::DllExports::GdipCreateSolidFill(argb, &b) != Gdiplus::Ok) return {};
  return Brush(b);
}

}  // namespace nv::gdip
