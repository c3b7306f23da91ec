#pragma once
// The bars' tooltip (tab bar, breadcrumb, status bar): the balloon tooltip
// over the bar's host window, with the bars' delay, width limit and margins.
#include "toolbar/tooltip/CBalloonToolTip.h"

namespace nv {

// Creates the tip for `host` unless it has a window already.
void CreateBarToolTip(CBalloonToolTip& tip, HWND host);

}  // namespace nv
