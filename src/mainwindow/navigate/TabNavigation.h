#pragma once
// Which tab a navigation of the active pane lands in: reuse of a tab that
// already shows the location, locked tabs and home zones, new and background
// tabs, and the pane's tab limit.
#include "mainwindow/navigate/NavTabs.h"
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace nv {

// Per-pane flags set by the tab rules for the browse that follows.
struct PaneTabState {
  bool TabRedirected = false;  // went to another tab because of a lock
  bool TabReused = false;      // went to a tab that already showed the location
  bool DefaultTabUsed = false; // went to the pane's default tab
  // What a typed location prepares for the browse that follows.
  int32_t LocationKind = 0;          // 3: the pane shows (or is to show) a web page
  bool FilterFromLocation = false;   // the browse keeps the filters set here
  bool FilterFromFolderView = false; // the browse empties the visual filter
  std::wstring FilterFolder, FilterLocationText;
  std::wstring VisualFilterText, PatternText;  // the visual filter and the live filter
};

// Modifier bits as the key-state helpers report them.
inline constexpr int kShift = 1, kCtrl = 2, kAlt = 4;

struct TabNavigator {
  std::array<NavTabs*, 2> panes{};  // pane 1 and pane 2 (0-based index)
  int activePane = 0;
  std::array<PaneTabState, 2> paneState{};

  // Settings ("TabReuseTabs", "TabBinding", "MaxNumTabs", per-pane "IDDefaultTab").
  bool reuseTabs = false;
  bool tabBinding = false;
  std::int32_t maxTabs = 0;
  std::array<std::int32_t, 2> defaultTabId{};

  // Life-cycle and command flags.
  bool startupComplete = true;
  bool tabSwitching = false, searchRunning = false, historyMoving = false, levelMoving = false;
  bool tabRelocating = false, treeFollowing = false, goingToShortcutTarget = false;
  bool newTabRequested = false, backgroundTabRequested = false;
  int modifiersUsedByCommand = 0;

  // Outside services; each has a plain default.
  std::function<int()> modifiers;                                  // keys held now
  std::function<bool()> scriptRunning;                             // false
  std::function<std::wstring(const std::wstring&)> resolve;        // as is
  std::function<void(int pane)> activateOtherPane;                 // sets activePane
  std::function<void(const std::wstring& location)> browseActive;  // browse in the active tab
  std::function<void(const std::wstring& text)> message;          // the tab-limit message

  NavTabs& Active() const { return *panes[activePane]; }

  // The active tab's lock refuses `path`. A locked tab keeps its own location
  // (a refresh of it is accepted); a home-zone tab with a home keeps to it.
  bool TabLockForbids(const std::wstring& path) const;

  struct OpenArgs {
    bool activate = true;
    std::wstring location;
    int sourceTab = -1;
    bool resetListMode = false;
    bool deferBrowse = false;
    bool appendAtEnd = false;
    bool dropVisualFilter = false;
    bool reuseSameLocation = false;
  };
  // Opens a location in a tab of the active pane; the tab's index, or -1
  // when none could be used (tab limit reached and every tab locked).
  int OpenLocationInTab(const OpenArgs& args);

  // Applies the tab rules before the active pane browses `path`. True: the
  // caller browses in the (possibly newly activated) active tab.
  bool CheckTabLock(const std::wstring& path, bool useModifiers, bool& switchedTab, bool& openedNewTab,
                    bool& openedBackgroundTab);

private:
  int HeldModifiers() const;
  std::wstring Resolve(const std::wstring& location) const;
  int FindHomeZoneTab(const NavTabs& tabs, const std::wstring& path) const;
};

// The tab-limit message with the limit filled in.
std::wstring TabLimitMessage(std::int32_t maxTabs);

}  // namespace nv
