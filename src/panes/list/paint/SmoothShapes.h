#pragma once
// Anti-aliased discs, rings and boxes with alpha, drawn with GDI+ on a
// device context: the small shapes of the list's cell graphics.
#include "platform/Win.h"
#include <vector>

namespace nv {

struct SmoothShape {
  enum Kind { kEllipse, kRect, kRoundRect } kind = kEllipse;
  int x = 0, y = 0, w = 0, h = 0;
  COLORREF colour = 0;
  int alpha = 255;      // 0..255
  double pen = 0;       // 0: filled, else the outline's width
  int radius = 0;       // kRoundRect: corner radius
  bool leftCornersOnly = false;  // kRoundRect: square corners on the right
  bool operator==(const SmoothShape&) const = default;
};

// Draws the shapes in order; false when GDI+ is not available.
bool DrawSmoothShapes(HDC dc, const std::vector<SmoothShape>& shapes);

}  // namespace nv
