#include "panes/list/paint/CapacityBar.h"
#include <cmath>
#include <algorithm>
#include <cwchar>

namespace nv {

double GetFullFraction(const std::wstring& cell, const std::wstring& decimalSeparator) {
  std::wstring s = cell;
  if (!decimalSeparator.empty() && decimalSeparator != L".")
    for (std::size_t p = s.find(decimalSeparator); p != std::wstring::npos; p = s.find(decimalSeparator, p + 1))
      s.replace(p, decimalSeparator.size(), L".");
  const std::size_t first = s.find_first_not_of(L' ');
  if (first == std::wstring::npos) return 0;
  s = s.substr(first);
  s = s.substr(0, s.find(L' '));
  wchar_t* end = nullptr;
  const double v = std::wcstod(s.c_str(), &end);
  if (end == s.c_str() || !std::isfinite(v)) return 0;
  return v / 100;
}

std::vector<SmoothShape> PlanCapacityBar(const RECT& box, double fraction, bool selected, bool rounded,
                                         int textHeight, const ListColors& colors) {
  std::vector<SmoothShape> shapes;
  const int width = box.right - box.left, height = box.bottom - box.top;
  if (width <= 0 || height <= 0) return shapes;
  const int radius = rounded ? static_cast<int>(std::nearbyint(textHeight / 2.0 * 20 / 100)) : 0;
  const SmoothShape::Kind kind = radius > 0 ? SmoothShape::kRoundRect : SmoothShape::kRect;
  SmoothShape track;
  track.kind = kind;
  track.radius = radius;
  const int grow = selected ? 1 : 0;
  track.x = box.left - grow;
  track.y = box.top - grow;
  track.w = width + 2 * grow;
  track.h = height + 2 * grow;
  track.colour = colors.markTrack;
  shapes.push_back(track);
  const double f = std::clamp(fraction, 0.0, 1.0);
  const int used = static_cast<int>(std::nearbyint(width * f));
  if (used <= 0) return shapes;
  SmoothShape fill;
  fill.kind = kind;
  fill.radius = radius;
  fill.x = box.left;
  fill.y = box.top;
  fill.w = used;
  fill.h = height;
  fill.leftCornersOnly = fraction < 1.0;
  fill.colour = fraction >= 1.0 ? kCapacityFullColour : fraction >= 0.9 ? colors.markFull : colors.markFill;
  shapes.push_back(fill);
  return shapes;
}

}  // namespace nv
