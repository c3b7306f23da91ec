#include "mainwindow/panes/PaneTabStore.h"
#include "mainwindow/tabbar/CTabLite.h"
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

void LoadTabsIntoBar(int pane, CTabLite& bar) {
  const TabListModel model = LoadTabModel(pane);
  bar.RemoveAllTabs();
  for (const TabListModel::Tab& tab : model.tabs) {
    const int index = bar.InsertTab(tab.location, tab.id > 0 ? tab.id : bar.NewTabID(), false, false, -1, -1, false, -1);
    for (int f = 0; f < kTabFieldCount; ++f)
      if (!tab.fields[f].empty()) bar.SetTabValue(f, index, tab.fields[f]);
  }
  const PaneSnapshot loaded = SnapshotFromLoadedTabs(pane);
  for (size_t i = 0; i < loaded.tabs.size() && i < static_cast<size_t>(bar.TabCount()); ++i) {
    if (!loaded.tabs[i].caption.empty()) bar.SetTabCaptionTemplate(static_cast<int>(i), loaded.tabs[i].caption);
    for (int back = 0; back < 2; ++back)
      if (!loaded.tabs[i].colorText[back].empty())
        bar.SetTabColorHex(static_cast<int>(i), back == 1, loaded.tabs[i].colorText[back]);
  }
  if (!loaded.mruOrder.empty()) bar.SetMRUOrder(loaded.mruOrder);
  bar.ActivateTab(std::max(0, model.active), false, false, true, false, false, true);
}

TabListModel ModelOfBar(const CTabLite& bar) {
  TabListModel model;
  for (int i = 0; i < bar.TabCount(); ++i) {
    TabListModel::Tab tab;
    tab.location = bar.GetTabLocation(i);
    tab.id = bar.GetTabID(i);
    for (int f = 0; f < kTabFieldCount; ++f) tab.fields[f] = bar.GetTabValue(f, i);
    model.tabs.push_back(std::move(tab));
  }
  model.active = bar.ActiveTabIndex();
  return model;
}

PaneSnapshot SnapshotOfBar(int pane, const CTabLite& bar) {
  PaneSnapshot snap = SnapshotOf(pane, ModelOfBar(bar));
  for (size_t i = 0; i < snap.tabs.size(); ++i) {
    snap.tabs[i].caption = bar.GetTabCaptionTemplate(static_cast<int>(i));
    for (int back = 0; back < 2; ++back) snap.tabs[i].colorText[back] = bar.GetTabColorHex(static_cast<int>(i), back == 1);
  }
  snap.mruOrder = bar.GetMRUOrder();
  return snap;
}

}  // namespace nv
