#include "panes/list/columns/Durations.h"
#include "panes/list/sort/SortNumber.h"
#include <cmath>

namespace nv {

double ParseDurationText(std::wstring_view text) {
  if (text.empty()) return 0;
  double ms = 0;
  if (const std::size_t dot = text.find(L'.'); dot != text.npos) {
    // The fraction is of a second: ".5" is 500 ms, ".05" is 50 ms.
    double scale = 100;
    for (std::size_t i = dot + 1; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
      ms += (text[i] - L'0') * scale;
      scale /= 10;
    }
    ms = std::round(ms * 1000) / 1000;
    text = text.substr(0, dot);
  }
  static constexpr double kUnits[] = {1000.0, 60000.0, 3600000.0};
  int unit = 0;
  while (true) {
    const std::size_t colon = text.rfind(L':');
    const std::wstring_view part = colon == text.npos ? text : text.substr(colon + 1);
    ms += SortNumberValue(part) * kUnits[unit];
    if (colon == text.npos) break;
    text = text.substr(0, colon);
    if (unit < 2) ++unit;
  }
  return ms;
}

}  // namespace nv
