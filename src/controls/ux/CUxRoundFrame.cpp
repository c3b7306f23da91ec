// The cross glyph and the smooth shapes of CUx, drawn by the program's
// smooth-drawing module (plain GDI where GDI+ is not running).
#include "controls/ux/CUx.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include "toolbar/smooth/SmoothDraw.h"
#include <algorithm>
#include <cmath>

namespace nv {

void CUx::DrawRoundFrame(HDC dc, int x, int y, int width, int height, Color back, Color cross, bool withBack,
                         int alpha, int radius) {
  if (withBack) {
    if (radius > 0 && GdiplusRunning())
      nv::DrawSmoothRoundRect(dc, x, y, width, height, ToRgb(back), kNoColour, 255, 1.0f, RoundRadius(radius));
    else FillRectXY(dc, x, y, width - 1, height - 1, back, true, 1, -1);
  }
  int o = static_cast<int>(std::nearbyint(width / 3.6));
  float pen = width >= 40 ? 4.0f : width >= 32 ? 3.0f : width >= 24 ? 2.0f : width >= 20 ? 1.85f : width >= 15 ? 1.55f : 1.0f;
  if (Luminance(cross) < 128) pen *= 0.8f;
  const int a = x + o, b = y + o, c = x + width - o - 1, d = y + width - o - 1;
  DrawSmoothSegment(dc, a, b, c, d, ToRgb(cross), alpha, pen, 1, true);
  DrawSmoothSegment(dc, c, b, a, d, ToRgb(cross), alpha, pen, 1, true);
}

void CUx::DrawSmoothStroke(HDC dc, int x1, int y1, int x2, int y2, Color c, float penWidth, int alpha, int caps) {
  if (!GdiplusRunning()) {
    int w = std::max(1, static_cast<int>(std::lround(penWidth)));
    UniquePen pen(::CreatePen(PS_SOLID, w, ToRgb(c)));
    SelectGuard keep(dc, pen.get());
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
    return;
  }
  DrawSmoothSegment(dc, x1, y1, x2, y2, ToRgb(c), alpha, penWidth, caps, true);
}

void CUx::DrawSmoothRoundRect(HDC dc, const RECT& rc, Color fill, Color border, int alpha, float penWidth,
                              int radiusAndCorners) {
  if (rc.right <= rc.left || rc.bottom <= rc.top) return;
  if (!GdiplusRunning()) {
    if (fill != kNoColor) FillRectColor(dc, rc, fill);
    if (border != kNoColor) FrameRectColor(dc, rc, border);
    return;
  }
  DrawSmoothRoundRectRc(dc, rc, fill == kNoColor ? kNoColour : ToRgb(fill),
                        border == kNoColor ? kNoColour : ToRgb(border), alpha, penWidth, radiusAndCorners);
}

}  // namespace nv
