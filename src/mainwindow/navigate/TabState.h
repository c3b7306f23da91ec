#pragma once
// Small routines on a tab's stored state: its data file, its list type and
// the pane's live filter pattern kept with the active tab.
#include "mainwindow/navigate/TabNavigation.h"
#include <string>

namespace nv {

// The data file of a tab ("tab_<id><suffix>.ini") in the pane's data folder
// or its "t\" subfolder. probe (readers): the "t\" file when it exists, else
// the folder's own. Writers get "t\" (created) when tabsets may revert
// across sessions.
std::wstring TabIniPath(const NavTabs& tabs, int pane, int position, bool probe, const std::wstring& suffix = {});

// The tab's stored list type is `mode` or `secondMode` (-1: none).
bool TabListModeIs(const NavTabs& tabs, int position, int32_t mode, int32_t secondMode = -1);

// The pane's live filter pattern; the active tab is marked as keeping one.
void SetPanePatternText(TabNavigator& nav, int pane, const std::wstring& text);

}  // namespace nv
