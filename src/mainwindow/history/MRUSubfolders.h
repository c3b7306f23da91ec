#pragma once
// The child of a folder through which the user last went deeper, looked up
// in the pane's history and the recent locations, and the deepest folder
// reached by following such children.
#include "mainwindow/history/LocationHistory.h"
#include <cstdint>
#include <string>

namespace nv {

struct MRUSubfolder {
  std::wstring location;  // the child's full location ("" none)
  std::wstring name;      // what to select in the list: its name, a server, a drive
};

// tabId: with per-tab histories the pane's current tab (-1: every record
// counts). includeNewest: the records from the current history position on
// (and the newest recent location) count too. mapSpecial: special locations
// are compared in one form.
MRUSubfolder FindMRUSubfolder(const PaneHistories& histories, const RecentLocations& recent,
                              const std::wstring& location, int pane, std::int32_t tabId, bool includeNewest,
                              bool mapSpecial);
std::wstring FindDeepestMRUSubfolder(const PaneHistories& histories, const RecentLocations& recent,
                                     const std::wstring& location, int pane, std::int32_t tabId, bool mapSpecial);

// The ring entry at "Latest" + offset (wrapping once past the last entry).
std::wstring RecentLocationAt(const RecentLocations& recent, std::int32_t offset);

}  // namespace nv
