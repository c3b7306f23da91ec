#pragma once
// How full a drive is, as a bar: a light track over the whole width and the
// used part in blue, red from 90 per cent, purple when the drive is full.
#include "panes/list/paint/ListColors.h"
#include "panes/list/paint/SmoothShapes.h"
#include <string>
#include <vector>

namespace nv {

// The fill level of a Full % cell ("45.3 %", or "45,3 %" where the locale
// writes a comma): 0.453. 0 when the cell does not start with a number.
double GetFullFraction(const std::wstring& cell, const std::wstring& decimalSeparator);

inline constexpr COLORREF kCapacityFullColour = RGB(0x60, 0x40, 0x80);

// The shapes of a bar in box. rounded: the rounded selection style, whose
// corners take a fixed 20 per cent of half the text height. A selected
// item's track reaches one pixel beyond the box on every side.
std::vector<SmoothShape> PlanCapacityBar(const RECT& box, double fraction, bool selected, bool rounded,
                                         int textHeight, const ListColors& colors);

}  // namespace nv
