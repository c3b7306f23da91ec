#include "mainwindow/tabbar/BarToolTip.h"
#include "controls/forms/Scale.h"

namespace nv {

void CreateBarToolTip(CBalloonToolTip& tip, HWND host) {
  if (tip.hWnd() || !host) return;
  tip.InitialDelay(500);
  HWND form = ::GetAncestor(host, GA_ROOT);
  tip.CreateToolTip(host, form ? form : host);
  tip.SetMaxWidth(50, Scaled(800));
  tip.SetMargins(4, 3, 4, 3);
}

}  // namespace nv
