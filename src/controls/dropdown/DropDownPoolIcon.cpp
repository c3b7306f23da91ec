#include "controls/dropdown/DropDownPoolIcon.h"

#include "platform/Win.h"

#include <algorithm>
#include <cmath>

namespace nv {

DropDownIconMetrics& DropDownIcons() {
  static DropDownIconMetrics metrics;
  return metrics;
}

DropDownIconMetrics EffectiveDropDownIcons() {
  DropDownIconMetrics m = DropDownIcons();
  if (m.systemIconSize <= 0) m.systemIconSize = ::GetSystemMetrics(SM_CXSMICON);
  if (m.iconSize <= 0) m.iconSize = m.systemIconSize;
  return m;
}

PoolIconPlace PlacePoolIcon(bool iconIsImage, double iconScale, const DropDownIconMetrics& m, long fieldHeight,
                            long frameInset, long x, long y) {
  if (iconIsImage) {
    if (m.zoom >= 2.0) return {x, y, m.iconSize / 24.0};
    const long shift = std::lrint(m.iconSize - 24 * iconScale) / 2;
    return {x + shift, y + shift, 1.0};
  }
  if (m.iconSize <= m.systemIconSize) return {x, y, 1.0};
  if (m.zoom >= 1.5) return {x, y, m.iconSize / 24.0};
  if (m.zoom >= 1.25) return {x, y, static_cast<double>(m.iconSize) / m.systemIconSize};
  const long room = std::min(24L, m.iconSize);
  return {x + (room - m.systemIconSize) / 2, (fieldHeight - 2 * frameInset - room) / 2, 1.0};
}

}  // namespace nv
