#pragma once
// Display scale: design sizes are pixels at 96 dots per inch.
#include "platform/Win.h"
#include "util/text/NumberFormat.h"

namespace nv {

// Screen DPI / 96, read once; tests may override it.
double ScreenScale();
void SetScreenScaleForTesting(double scale);  // 0 restores the measured value
// Twips per pixel at the current scale (15 at 96 DPI).
int TwipsPerPixel();

// The text services' RoundHalfEven (halves to even: 4.5 -> 4, 7.5 -> 8) as an int.
inline int RoundToInt(double v) { return static_cast<int>(RoundHalfEven(v)); }
// A design value at 96 DPI scaled to the screen: RoundToInt(v * ScreenScale()).
int Scaled(double v);

}  // namespace nv
