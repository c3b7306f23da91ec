#pragma once
// Duration texts of media columns ("1:02:03.5", "3:07", "45").
#include <string_view>

namespace nv {

// Milliseconds of a duration text: the part after the last ":" counts as
// seconds, the parts before it as minutes and hours; a fraction after "."
// is a fraction of a second ("1:02:03.5" is 3,723,500 ms). "" gives 0.
double ParseDurationText(std::wstring_view text);

}  // namespace nv
