#pragma once
// Accent colours that stay readable on the dark background of dark mode.
#include "platform/Win.h"

namespace nv {

// The "DarkContrast" setting.
int DarkContrast();
void SetDarkContrast(int value);

struct Hsl { double h, s, l; };  // hue in degrees, saturation and lightness 0..100
Hsl RGBToHSL(COLORREF c);
COLORREF HSLToRGB(const Hsl& hsl);

// Unchanged in light mode; in dark mode greys go to the theme's colour
// and other colours get a fixed saturation and a contrast-dependent lightness.
COLORREF DarkColor(COLORREF color);

}  // namespace nv
