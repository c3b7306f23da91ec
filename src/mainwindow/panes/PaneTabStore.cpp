#include "mainwindow/panes/PaneTabStore.h"
#include <algorithm>

namespace nv {

TabListModel LoadTabModel(int pane) {
  TabListModel model;
  const PaneSnapshot loaded = SnapshotFromLoadedTabs(pane);
  for (const SavedTab& saved : loaded.tabs) {
    TabListModel::Tab tab;
    tab.location = saved.location;
    tab.id = saved.number;
    for (int f = 0; f < kTabFieldCount; ++f) tab.fields[f] = saved.data[f];
    model.tabs.push_back(std::move(tab));
  }
  if (model.tabs.empty()) {
    model.Insert(PaneLocation[pane], true, -1, -1);
  } else {
    model.active = std::clamp(loaded.activeTab, 0, model.TabCount() - 1);
  }
  return model;
}

PaneSnapshot SnapshotOf(int pane, const TabListModel& tabs) {
  const PaneSnapshot loaded = SnapshotFromLoadedTabs(pane);
  PaneSnapshot snap;
  snap.activeTab = std::max(0, tabs.active);
  snap.location = tabs.Location(tabs.active);
  snap.mruOrder = loaded.mruOrder;
  for (const TabListModel::Tab& tab : tabs.tabs) {
    SavedTab saved;
    auto same = std::find_if(loaded.tabs.begin(), loaded.tabs.end(),
                             [&](const SavedTab& t) { return t.number == tab.id; });
    if (same != loaded.tabs.end()) saved = *same;
    saved.number = tab.id;
    saved.location = tab.location;
    for (int f = 0; f < kTabFieldCount; ++f) saved.data[f] = tab.fields[f];
    snap.tabs.push_back(std::move(saved));
  }
  // The order of use names tabs by position; it stays valid only while no tab was added.
  if (snap.tabs.size() != loaded.tabs.size()) snap.mruOrder.clear();
  return snap;
}

}  // namespace nv
