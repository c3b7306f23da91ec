// The one way a change of the catalog becomes visible: lay the rows out
// again, set up the scroll bar (a second pass when the bar came or went,
// since it changes the row width) and repaint the host.
#include "catalog/pane/CListCatalog.h"

namespace nv {

void CListCatalog::Refresh(bool recalc, bool refreshHost, bool force) {
  if (ListRect.right == 0 && !force) return;
  if (InRefresh || NodeCount == 0) return;
  InRefresh = true;
  const bool hadVBar = VBarShown;
  std::fill(NodeRow.begin(), NodeRow.end(), -1);
  for (int pass = 0; pass < 2; ++pass) {
    if (Nodes[0].ChildCount == 0 || !Nodes[0].Expanded) {
      // Nothing to show: no rows and no scroll bars.
      RowNode.clear();
      TotalRows = 0;
      ContentWidth = 0;
      UpdateScrollBars(true);
      break;
    }
    LayoutPass();
    UpdateScrollBars(recalc);
    if (FullCaptions || VBarShown == hadVBar) break;
  }
  InRefresh = false;
  if (Host.hwnd()) {
    Host.Redraw();
    if (refreshHost) ::UpdateWindow(Host.hwnd());
  }
}

}  // namespace nv
