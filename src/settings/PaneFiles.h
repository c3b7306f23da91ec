#pragma once
// The settings file of each list pane, "pane.ini" in the pane's data folder
// (or a tabset folder), with an optional working copy in its "t\" subfolder:
// the view settings of the nine list types, the pane's tabs, its location
// and its location history.
#include "settings/ListViewSettings.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

// One saved tab as the file holds it.
struct PaneTabRecord {
  std::int32_t I = 0;    // tab number
  std::wstring C;        // caption
  std::wstring D;        // location
  std::wstring A;        // data items 0..19 joined by Tab
  std::wstring H;        // data item 21
  std::wstring M;        // data item 22
  std::wstring B;        // the tab's own view settings (text form) or empty
  std::wstring Colors;   // the two colour texts joined by ","
  bool operator==(const PaneTabRecord&) const = default;
};

struct PaneHistoryEntry {
  std::wstring location;
  std::int32_t number = 0;
  bool operator==(const PaneHistoryEntry&) const = default;
};

// Per-pane state (index 0: pane 1, index 1: pane 2).
extern std::wstring PaneDataFolder[2];
extern std::wstring PaneLocation[2];
extern std::int32_t DefaultTabId[2];
extern std::int32_t PaneLastTab[2];
extern std::wstring PaneTabMRU[2];
extern std::vector<PaneHistoryEntry> PaneHistory[2];  // entries 1..n; 0 unused
extern std::int32_t PaneHistoryPos[2];
extern std::int32_t PaneTabCount[2];
extern std::vector<PaneTabRecord> PaneTabs[2];        // tabs 1..n; 0 unused
extern std::int32_t TabsFormatVersion;                // of the tab keys; 3 is current

// What a save needs of a pane's live tab bar and list. The caller copies it
// out first, so a save never changes the live tabs.
struct SavedTab {
  std::int32_t number = 0;
  std::wstring caption;
  std::wstring location;
  std::array<std::wstring, 23> data;  // numbered data items 0..22
  std::wstring colorText[2];
  ListViewSettings viewSettings;
};
struct PaneSnapshot {
  std::wstring location;   // the pane's location as the active tab shows it
  std::int32_t activeTab = 0;
  std::wstring mruOrder;   // one letter per tab, "A" + position
  std::vector<SavedTab> tabs;
};

// A snapshot made from the tabs a load left in PaneTabs (used when no live
// tab bar gives one): saving it writes the same tabs back.
PaneSnapshot SnapshotFromLoadedTabs(int paneIndex);

inline constexpr wchar_t kPaneFileName[] = L"pane.ini";

// Loads (load true) or saves one pane's file. `pane` is read on save only.
// folder empty: the pane's PaneDataFolder. Returns true when the file was
// loaded or written; errorText receives the reason of a failure.
bool IniWRPane(bool load, int paneIndex, bool useWorkingCopy, bool forceWorkingCopy,
               const PaneSnapshot& pane, PaneViewSettingsSet& viewSettings,
               const std::wstring& folder, std::int32_t& tabCount,
               std::vector<PaneTabRecord>& tabs, std::wstring& usedFolder,
               std::wstring& errorText);

}  // namespace nv
