#pragma once
// Colour values of the owner-drawn controls: 0x00BBGGRR, -1 = "use the
// default", values with the high bit set are system colour indexes.
#include "platform/Win.h"
#include <cstdint>

namespace nv {

using Color = int32_t;
constexpr Color kDefaultColor = -1;
constexpr Color kNoColor = static_cast<Color>(0x80000000);  // "none" for fills and borders

// A system colour index as a colour value (0x80000000 | COLOR_xxx).
constexpr Color SysColorValue(int index) { return static_cast<Color>(0x80000000u | static_cast<uint32_t>(index)); }

// The RGB value to paint with: system colour indexes are looked up.
COLORREF ToRgb(Color c);

// Perceived luminance 0..255.
int Luminance(Color c);

// Lightness moved by `points` on a 0..100 scale (HSL), clamped.
Color AdjustLightness(Color c, int points);

// Above 100 each channel moves toward 255 by (percent - 100) %; otherwise
// each channel is scaled by percent/100. Clamped to 0..255.
Color ShadeColor(Color c, double percent);

// Adapts a colour to the interface mode (IsDarkModeOn of controls/forms/
// Theme.h); `asGiven` keeps the colour unchanged.
enum class ColorRole { Text, Back };
Color ThemeColor(Color c, ColorRole role, bool asGiven = false);

}  // namespace nv
