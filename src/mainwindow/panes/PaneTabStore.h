#pragma once
// A pane's tabs between the pane file and the live tab list: the tabs a
// load left behind become the tab list the pane starts with, and a save
// writes the live tabs back with everything the file held for them.
#include "mainwindow/navigate/NavTabs.h"
#include "settings/PaneFiles.h"

namespace nv {
class CTabLite;
}

namespace nv {

// The loaded tabs of a pane (at least one tab: the pane's location).
TabListModel LoadTabModel(int pane);

// What a save writes for the pane: the live tabs, each with the data the
// loaded tab of the same number carried.
PaneSnapshot SnapshotOf(int pane, const TabListModel& tabs);

// The loaded tabs of a pane onto its tab bar (the bar's tabs are replaced;
// the saved active tab becomes active without a browse).
void LoadTabsIntoBar(int pane, CTabLite& bar);
// The bar's tabs as the in-memory list (locations, data fields, IDs).
TabListModel ModelOfBar(const CTabLite& bar);
// What a save writes for the pane from its live tab bar.
PaneSnapshot SnapshotOfBar(int pane, const CTabLite& bar);

}  // namespace nv
