#pragma once
// Spans of time and ages as text ("2 years  3 months", "1min 30s"), and two
// small text helpers of the item layer.
#include "util/dates/DateCore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace nv {

// maximumUnits 0: no limit; with a limit the units shown are consecutive,
// zeros included. compact: unit letters ("y", "m", "d", "h", "min", "s",
// "ms") instead of the translated words.
std::wstring FormatTimeSpan(double milliseconds, std::wstring_view separator, int32_t maximumUnits, bool compact,
                            bool withMilliseconds, bool round);

// The time since the date (local time) in words, at most two units, rounded.
std::wstring FormatAge(Date date);

// The text right-aligned in width blanks; unchanged when not shorter.
std::wstring PadLeft(std::wstring_view text, int32_t width);

// The part after the last "." of the name; "" when there is none.
std::wstring GetNameExtension(std::wstring_view name, bool lowerCase);

}  // namespace nv
