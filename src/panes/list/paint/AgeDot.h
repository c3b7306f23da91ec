#pragma once
// The age graphic: a coloured dot telling how old an item's date is, by the
// first age range whose condition accepts the date.
#include "platform/Win.h"
#include <cstdint>
#include <functional>
#include <vector>

namespace nv {

struct AgeRange {
  COLORREF colour = 0;
  std::function<bool(std::uint64_t fileTime)> accepts;  // the range's date condition
  bool suppress = false;  // the range shows no dot
  int ringWidth = 0;      // 0 a filled dot, else an outline of that width
};

// The program's age ranges, in the order they are tried (filled by the
// configuration; empty: no dots).
std::vector<AgeRange>& AgeRanges();

// Draws the dot for `date` into a box of `height` at (left, top): a white
// halo first in light mode. Returns false when no range gives a dot.
bool PaintAgeDot(HDC dc, std::uint64_t date, int left, int top, int height, bool darkMode, double scale,
                 const std::vector<AgeRange>& ranges = AgeRanges());

// Where the dot lies in its box: diameter and offsets.
struct AgeDotGeometry {
  int diameter, x, y;
};
AgeDotGeometry GetAgeDotGeometry(int left, int top, int height);

}  // namespace nv
