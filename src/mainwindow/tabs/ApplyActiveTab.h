#pragma once
// ApplyActiveTab: makes a pane show its tab bar's active tab (location, list
// settings, search, tree, view state); MatchCrumbToTabColors gives the
// pane's breadcrumb bar the active tab's colours.
#include <string>

namespace nv {

struct PaneFlags;

// The pane whose list and tab bar are given, as the tab switch needs them.
class TabSwitchHost {
public:
  virtual ~TabSwitchHost() = default;
  virtual int ActiveTab() = 0;
  virtual int TabBarPane() = 0;                  // 0 or 1
  virtual int TabListMode(int pos) = 0;          // 1 and 7: search results
  virtual std::wstring TabLocation(int pos) = 0; // resolved against the list's location
  virtual std::wstring TabItem(int pos, int item) = 0;
  virtual std::wstring ListPath() = 0;
  virtual std::wstring FileSystemForm(const std::wstring& location) = 0;

  virtual void FireLocationChangeEvents(const std::wstring& oldPath, const std::wstring& fsPath,
                                        const std::wstring& location) = 0;
  virtual void ApplyTabListSettings(int pos) = 0;
  virtual void MatchCrumbColors(bool redraw) = 0;
  virtual bool BrowseOnTabActivate() = 0;
  virtual bool TabActivatedByNavigation() = 0;
  virtual bool TabSwitchInProgress() = 0;

  virtual void LoadFindSettings(int pos) = 0;
  virtual void RerunTabSearch() = 0;
  virtual void SetNavigationLocation(const std::wstring& display) = 0;

  virtual std::wstring AdjustForTree(const std::wstring& location) { return location; }
  virtual void NotifyLocationStarting() {}
  virtual bool IsViPath(const std::wstring&) = 0;
  virtual bool IsSpecialFolder(const std::wstring&) = 0;
  virtual bool LocationExists(const std::wstring&) = 0;
  // notFound: tell the browse that the location is missing.
  virtual void BrowseLocation(const std::wstring& location, bool notFound) = 0;
  virtual void GoPath(const std::wstring& location, int treeScrollPos) = 0;
  virtual void AfterBrowse(int /*pos*/) {}       // tab icon and tree selection
  virtual void RestoreViewState(int pos, const std::wstring& oldPath) = 0;
  virtual void NotifyLocationDone(bool forced, const std::wstring& oldPath) = 0;
  virtual void SyncHistoryToTab(int pos) = 0;
  virtual void UpdateHomeButton(int pos) = 0;
};

void ApplyActiveTab(TabSwitchHost& host, const PaneFlags& flags, bool browse, bool verifyExists);

// A drive ("C:") or UNC location ("\\server\share") browsed as a folder.
std::wstring WithRootBackslash(const std::wstring& location);

// Breadcrumb colours for a pane's active tab: the tab's own colours when it
// has them, else the pane's crumb colour settings. -1 leaves a colour alone.
struct CrumbColors {
  long activeBack, inactiveBack, activeText, inactiveText;
};
struct PaneCrumbColors {
  long activeBack, inactiveBack, activeText, inactiveText;
};
// tabBack/tabText are the tab's hexadecimal "RRGGBB" texts (empty: none).
CrumbColors CrumbColorsForTab(const std::wstring& tabBack, const std::wstring& tabText,
                              const PaneCrumbColors& pane);

// True while synchronised scrolling is on and both panes still show the tabs
// it was switched on for.
bool SyncScrollStillValid(bool syncScroll, int activeId1, int activeId2, int recordedId1,
                          int recordedId2, bool dualPaneDisabled);

}  // namespace nv
