// A tab dragged on its bar: reordered there, or released over the other
// pane's bar, which takes it (moved, or copied with Ctrl).
#include "app/ErrorReport.h"
#include "mainwindow/events/MainHosts.h"
#include "mainwindow/events/PaneBarEvents.h"
#include "mainwindow/tabbar/BarPathText.h"
#include "mainwindow/tabs/CopyTabToBar.h"
#include "mainwindow/tabs/TabDropRules.h"
#include "util/locations/ResolveLocation.h"
#include "util/paths/ExistTests.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/shell/DragData.h"
#include "settings/keys/SettingVars.h"
#include "settings/tracking/SettingsChanges.h"
#include "util/shell/ControlText.h"

namespace nv {

namespace {
// The handlers report a failure through the central error report and end.
template <class F>
void Reported(const wchar_t* tag, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(tag, 1);
  }
}
}  // namespace

std::function<bool(POINT&)>& TabDragCursorPos() {
  static std::function<bool(POINT&)> pos = [](POINT& p) { return ::GetCursorPos(&p) != FALSE; };
  return pos;
}

TabItemsDropHandler& TabItemsDrop() {
  static TabItemsDropHandler handler;
  return handler;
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
  Reported(L"TabDragEnd", [&] {
    SetScreenPointer(false, kPointerMove);
    CTabLite& bar = bars_.Tabs(pane);
    POINT at{};
    CTabLite* other = OtherTabBarAt(pane, at);
    const int otherPane = pane == 0 ? 1 : 0;
    if (!other) {
      bars_.Tabs(otherPane).HideDropMarker();
      if (bar.DragMovedTab) SettingsChanges().NoteSettingsChange(kCompTabs, true, true);  // the order is saved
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
  });
}

void frmMain::TabBarDragOver(int pane, int tab, IDataObject* data, std::int32_t& effect, std::int32_t allowed,
                             int button, unsigned shift, int state) {
  Reported(L"TabBarDragOver", [&] {
    CTabLite& bar = bars_.Tabs(pane);
    TabDropSession& d = tabDrop_;
    const std::int32_t proposed = effect;
    std::wstring target;
    if (state == 0) {
      // Entering: the first dragged item decides what the tab offers.
      effect = 0;
      d = {};
      const std::vector<std::wstring> first = DroppedFiles(data, true);
      if (!first.empty()) {
        d.items = first.front();
        d.fromDevice = IsDeviceIdPath(d.items);  // paper folders do not take device items
        d.canOpen = settings::TabBarOptions[5] == 1 && LocationExists(d.items);
        d.itemsParent = ParentLocation(MapSpecialRootPath(d.items));
      }
      d.cursor = kDragCursorNoDrop;
    } else if (state == 1) {
      d.cursor = kDragCursorNone;
    } else if (tab == -1) {
      d.cursor = settings::TabBarOptions[5] == 1 && d.canOpen ? kDragCursorNewTab : kDragCursorNoDrop;
      d.hoverTab = -1;
    } else {
      target = ResolveLocation(bar.GetTabLocation(tab));
      const std::uint32_t now = ::GetTickCount();
      if (tab != d.hoverTab) {
        d.hoverExists = LocationExists(target);
        d.hoverTab = tab;
        d.hoverSince = now;
      } else if (tab != bar.ActiveTabIndex() && settings::TabAutoSelectOptions[0] == 1 &&
                 (settings::TabAutoSelectOptions[1] != 0 || pane == ActivePane) &&
                 now - d.hoverSince >= static_cast<std::uint32_t>(std::max(0, settings::DelaySelectHoveredTab))) {
        bar.ActivateTab(tab);  // resting on a tab selects it
      }
      TabDragCursorInput in;
      in.target = target;
      in.targetExists = d.hoverExists;
      in.items = d.items;
      in.itemsParent = d.itemsParent;
      in.fromDevice = d.fromDevice;
      in.button = button;
      in.shift = shift;
      in.proposedEffect = proposed;
      d.cursor = TabDragCursor(in);
      // Nothing can carry out a drop on a tab yet: say so before the drop.
      if (!TabItemsDrop() && d.cursor != kDragCursorNoDrop) d.cursor = kDragCursorNoDrop;
    }
    (void)allowed;
    if (state != 0) effect = d.cursor == kDragCursorNone ? 0 : EffectOfDragCursor(d.cursor, proposed);
  });
}

void frmMain::TabBarDragDrop(int pane, int dropTab, int targetTab, IDataObject* data, std::int32_t& effect) {
  Reported(L"TabBarDragDrop", [&] {
    CTabLite& bar = bars_.Tabs(pane);
    const std::vector<std::wstring> items = DroppedFiles(data, false);
    if (items.empty()) {
      effect = 0;
      return;
    }
    if (targetTab == -1) {
      if (tabDrop_.cursor != kDragCursorNewTab) {
        effect = 0;
        return;
      }
      // The first dropped location opens in a new tab of the bar's pane.
      const int was = ActivePane;
      if (pane != ActivePane) SetActivePane(pane);
      TabNavigator::OpenArgs args;
      args.location = items.front();
      args.sourceTab = bar.ActiveTabIndex();
      if (Navigating([&] { return nav_.tabs.OpenLocationInTab(args); }) >= 0) {
        bar.RefreshTabBar(true);
        ShowActiveTab(pane);
      }
      if (was != pane) SetActivePane(was);
      return;
    }
    const std::wstring target = ResolveLocation(bar.GetTabLocation(dropTab >= 0 ? dropTab : targetTab));
    if (!TabItemsDrop() || !TabItemsDrop()(pane, target, items, effect, tabDrop_.cursor)) effect = 0;
  });
}

}  // namespace nv
