#pragma once
// The main window's own tooltips: two per list pane (the information tip and
// a quick one with a short delay), one for the folder tree and one for the
// information panel. They exist as long as the main window.
#include "platform/Win.h"
#include "toolbar/tooltip/CBalloonToolTip.h"

namespace nv {

struct MainTips {
  CBalloonToolTip ListTip1, ListTipQuick1, ListTip2, ListTipQuick2, TreeTip, InfoPanelTip;
  // Destroys the six windows while their owner still exists.
  void Release();
};

// The windows the tips serve; a missing window leaves its tip without one.
struct MainTipHosts {
  HWND list1 = nullptr, list2 = nullptr, tree = nullptr, infoPanel = nullptr;
};

// The two tips of one list pane over its host window: `first` after the
// "InfoTipDelayInitial" delay, `second` after 200 ms.
void CreatePaneTips(HWND host, CBalloonToolTip& first, CBalloonToolTip& second);
// Both panes' tips, then the tree's and the information panel's.
void CreateMainTips(MainTips& tips, const MainTipHosts& hosts);
// The list and tree tips take the main font, the information panel's tip
// the interface font, each at "TooltipZoom" percent of its size.
void ApplyTipFonts(MainTips& tips);

}  // namespace nv
