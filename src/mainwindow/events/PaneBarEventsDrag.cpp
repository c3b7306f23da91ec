// A tab dragged on its bar: reordered there, or released over the other
// pane's bar, which takes it (moved, or copied with Ctrl).
#include "mainwindow/events/MainHosts.h"
#include "mainwindow/events/PaneBarEvents.h"
#include "mainwindow/tabs/CopyTabToBar.h"
#include "settings/keys/SettingVars.h"
#include "settings/tracking/SettingsChanges.h"
#include "util/shell/ControlText.h"

namespace nv {

std::function<bool(POINT&)>& TabDragCursorPos() {
  static std::function<bool(POINT&)> pos = [](POINT& p) { return ::GetCursorPos(&p) != FALSE; };
  return pos;
}

CTabLite* frmMain::OtherTabBarAt(int pane, POINT& point) {
  if (!layout_.settings.DP) return nullptr;
  if (!TabDragCursorPos() || !TabDragCursorPos()(point)) return nullptr;
  CTabLite& other = bars_.Tabs(pane == 0 ? 1 : 0);
  RECT r{};
  if (!other.hWnd() || !::GetWindowRect(other.hWnd(), &r)) return nullptr;
  return ::PtInRect(&r, point) ? &other : nullptr;
}

void frmMain::TabDragMove(int pane) {
  POINT at{};
  int position = -1;
  if (CTabLite* other = OtherTabBarAt(pane, at)) other->DropPosFromScreen(at, position);
  else bars_.Tabs(pane == 0 ? 1 : 0).HideDropMarker();
}

void frmMain::TabDragEnd(int pane, int tab, unsigned shift) {
  SetScreenPointer(false, kPointerMove);
  CTabLite& bar = bars_.Tabs(pane);
  POINT at{};
  CTabLite* other = OtherTabBarAt(pane, at);
  const int otherPane = pane == 0 ? 1 : 0;
  if (!other) {
    bars_.Tabs(otherPane).HideDropMarker();
    SettingsChanges().NoteSettingsChange(kCompTabs, true, true);  // the order is saved
    return;
  }
  int position = -1;
  other->DropPosFromScreen(at, position);
  other->HideDropMarker();
  CopyTabRequest request;
  request.index = tab;
  request.position = position;
  request.move = (shift & 2) == 0;  // Ctrl keeps the tab on its own bar
  request.maxTabs = settings::MaxNumTabs;
  request.sourceDefaultTabId = DefaultTabId[pane];
  request.promptOnCloseLocked = settings::TabBarOptions[10] == 1;
  const int added = CopyTabToBar(bar, *other, request);
  if (added < 0) return;
  // The other pane becomes active on the tab it took.
  SetActivePane(otherPane);
  other->ActivateTab(added);
  bar.RefreshTabBar(true);
  SettingsChanges().NoteSettingsChange(kCompTabs, true, true);
}

}  // namespace nv
