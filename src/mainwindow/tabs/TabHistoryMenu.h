#pragma once
// The history menu of a pane: its visited locations newest first, the one
// the pane shows checked, optionally only those of one tab. An item's id is
// the entry's index in the pane's history.
#include "controls/menus/PopupMenu.h"
#include "mainwindow/history/LocationHistory.h"
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

inline constexpr int kHistoryMenuMaxItems = 32;

// tabId: only that tab's entries; -1 every entry. No entries: one disabled "Empty" item.
std::vector<PopupItem> HistoryMenuItems(const PaneHistories& histories, int pane, std::int32_t tabId);
// The caption of an entry: its location without a comment after " | " and
// without a trailing backslash, numbered when the settings ask for it.
std::wstring HistoryMenuCaption(const PaneHistories& histories, int pane, std::int32_t index);

}  // namespace nv
