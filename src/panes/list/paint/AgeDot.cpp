#include "panes/list/paint/AgeDot.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include <cmath>

namespace nv {

std::vector<AgeRange>& AgeRanges() {
  static std::vector<AgeRange> ranges;
  return ranges;
}

AgeDotGeometry GetAgeDotGeometry(int left, int top, int height) {
  const int d = static_cast<int>(std::nearbyint(height * 0.5)) - 1;
  const int w = static_cast<int>(std::nearbyint(height * 0.525)) - 1;
  return {d, left + (w - d) / 2, top + (height - d) / 2};
}

namespace {
void Circle(HDC dc, int x, int y, int d, COLORREF colour, bool filled, int penWidth) {
  UniquePen pen(::CreatePen(PS_SOLID, penWidth, colour));
  UniqueBrush fill(filled ? ::CreateSolidBrush(colour) : nullptr);
  SelectGuard p(dc, pen.get());
  SelectGuard b(dc, filled ? static_cast<HGDIOBJ>(fill.get()) : ::GetStockObject(NULL_BRUSH));
  ::Ellipse(dc, x, y, x + d, y + d);
}
}  // namespace

bool PaintAgeDot(HDC dc, std::uint64_t date, int left, int top, int height, bool darkMode, double scale,
                 const std::vector<AgeRange>& ranges) {
  const AgeRange* range = nullptr;
  for (const AgeRange& r : ranges) {
    if (r.accepts && r.accepts(date)) {
      range = &r;
      break;
    }
  }
  if (!range || range->suppress) return false;
  const int ring = static_cast<int>(std::nearbyint(range->ringWidth * scale));
  const AgeDotGeometry g = GetAgeDotGeometry(left, top, height);
  if (g.diameter <= 0) return false;
  if (!darkMode) Circle(dc, g.x - 2, g.y - 2, g.diameter + 4, RGB(255, 255, 255), true, 1);
  Circle(dc, g.x, g.y, g.diameter, range->colour, ring == 0, ring == 0 ? 1 : ring);
  return true;
}

}  // namespace nv
