#pragma once
// Small helpers shared by the list's source files.
#include "platform/Win.h"
#include <cmath>
#include <string>

namespace nv {

// Dots per inch of the screen over 96.
inline double DisplayScale() {
  HDC dc = ::GetDC(nullptr);
  int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
  ::ReleaseDC(nullptr, dc);
  return dpi > 0 ? dpi / 96.0 : 1.0;
}

// Rounds halves to the even neighbour, as every pixel value of the list does.
inline long RoundEven(double x) { return static_cast<long>(std::nearbyint(x)); }

// The zero-based cell of a text split at `sep`; empty when there are fewer.
std::wstring CellOf(const std::wstring& text, const std::wstring& sep, long column);

}  // namespace nv
