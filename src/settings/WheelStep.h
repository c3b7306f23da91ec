#pragma once
// How far one notch of the mouse wheel scrolls: the system's wheel-scroll
// lines, unless the "WheelScrollLines" setting names its own amounts.
#include <cstdint>
#include <string>

namespace nv {

// [0] lines per notch when scrolling vertically (-1: one page per notch),
// [1] amount per notch when scrolling horizontally. Read by the list pane
// and the scroll-bar wrapper.
inline std::int32_t WheelScrollStep[2] = {3, 1};

// The system's wheel-scroll lines; 0 becomes 3, -1 (a page) is kept.
int SystemWheelScrollLines();

// Fills WheelScrollStep from the setting text ("5;2", "5" or empty) and the
// system value: a number that is missing or 0 falls back to the system
// value (vertical) or 1 (horizontal).
void WheelStepFromSetting(const std::wstring& setting, int systemLines);

// Returns the system value; with apply also fills WheelScrollStep from the
// setting and hands the vertical step to the scroll-bar wrapper.
int LoadWheelScrollLines(bool apply);

}  // namespace nv
