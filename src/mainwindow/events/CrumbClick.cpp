#include "mainwindow/events/PaneBarEvents.h"
#include "mainwindow/crumb/CCrumb.h"
#include <algorithm>

namespace nv {

void CrumbClick(CCrumb& crumb, CrumbEvents& sink, int button, unsigned shift, int x, int y) {
  if (button != 1 && button != 4) return;
  for (int i = 0; i < crumb.navButtonCount && i < static_cast<int>(crumb.navButtons.size()); ++i) {
    const CrumbNavButton& b = crumb.navButtons[i];
    if (!b.visible || b.disabled) continue;
    if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) {
      std::int32_t id = b.id;
      std::int16_t btn = static_cast<std::int16_t>(button), sh = static_cast<std::int16_t>(shift);
      sink.NavButtonClick(id, btn, sh);
      return;
    }
  }
  const int count = std::min<int>(crumb.segmentCount, static_cast<int>(crumb.segments.size()));
  for (int i = crumb.firstVisible; i < count; ++i) {
    const CrumbSegment& s = crumb.segments[i];
    if (s.isArrow || s.path.empty()) continue;
    if (x >= s.left - crumb.scrollX && x < s.right - crumb.scrollX) {
      // Ctrl or the middle button: in a new tab.
      std::int32_t flags = 2 | ((shift & 2) || button == 4 ? 4 : 0);
      std::wstring path = s.path;
      sink.NavigateTo(path, flags);
      return;
    }
  }
}

}  // namespace nv
