#include "mainwindow/tabs/CopyTabToBar.h"
#include "controls/dialogs/MsgBoxTr.h"
#include "mainwindow/tabbar/CTabLite.h"
#include "mainwindow/tabs/TabClosing.h"

namespace nv {

int CopyTabToBar(CTabLite& source, CTabLite& target, const CopyTabRequest& r) {
  if (r.index < 0 || r.index >= source.TabCount()) return -1;
  if (r.maxTabs > 0 && target.TabCount() >= r.maxTabs) {
    MsgBoxTr(L"The maximum number of tabs (" + std::to_wstring(r.maxTabs) + L") is reached.\n\n" +
                 L"To increase that value go to Configuration | Tabs and Panes | Tabs.",
             MB_OK | MB_ICONINFORMATION);
    return -1;
  }
  const int at = target.InsertTabCopy(source.Tab(r.index), r.position, false, true);
  // The last tab of a pane stays: a move from a bar with one tab is a copy.
  if (r.move && source.TabCount() > 1)
    CloseTab(source, r.index, !r.promptOnCloseLocked, r.sourceDefaultTabId);
  return at;
}

}  // namespace nv
