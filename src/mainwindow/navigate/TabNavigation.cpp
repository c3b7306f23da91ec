#include "mainwindow/navigate/TabNavigation.h"
#include "controls/dialogs/MsgBoxTr.h"
#include "platform/Win.h"
#include "util/paths/Extensions.h"
#include "util/paths/PathText.h"

namespace nv {

namespace {
constexpr wchar_t kTabLimitText[] =
    L"The maximum number of tabs (<$n>) is reached, and\n"
    L"there's no unlocked tab left that could be overwritten.\n\n"
    L"To increase that value go to Configuration | Tabs and Panes | Tabs.";

// The compare form: one trailing backslash removed, drive roots keep theirs.
std::wstring CompareForm(const std::wstring& path) {
  return FixTrailingBackslash(AddBackslash(path), false);
}
}  // namespace

std::wstring TabLimitMessage(std::int32_t maxTabs) {
  std::wstring text = kTabLimitText;
  const std::wstring mark = L"<$n>";
  text.replace(text.find(mark), mark.size(), std::to_wstring(maxTabs));
  return text;
}

int TabNavigator::HeldModifiers() const {
  if (scriptRunning && scriptRunning()) return 0;
  return modifiers ? modifiers() : 0;
}

std::wstring TabNavigator::Resolve(const std::wstring& location) const {
  return resolve ? resolve(location) : location;
}

bool TabNavigator::TabLockForbids(const std::wstring& path) const {
  const NavTabs& tabs = Active();
  const int tab = tabs.ActiveTab();
  if (TabHasFlag(tabs, tab, kTabLocked)) return !IsSamePath(Resolve(tabs.Location(tab)), path);
  if (TabHasFlag(tabs, tab, kTabHomeZoneLocked)) {
    const std::wstring home = tabs.Value(kTabHome, tab);
    return !home.empty() && !IsPathUnder(Resolve(home), path, true);
  }
  return false;
}

int TabNavigator::FindHomeZoneTab(const NavTabs& tabs, const std::wstring& path) const {
  for (int i = 0; i < tabs.TabCount(); ++i) {
    if (IsSearchResultsTab(tabs, i) || !TabHasFlag(tabs, i, kTabHomeZoneLocked) || TabHasFlag(tabs, i, kTabLocked))
      continue;
    const std::wstring home = tabs.Value(kTabHome, i);
    if (!home.empty() && IsPathUnder(Resolve(home), path, true)) return i;
  }
  return -1;
}

int TabNavigator::OpenLocationInTab(const OpenArgs& args) {
  NavTabs& tabs = Active();
  int source = args.sourceTab;
  bool sourceDiffers = false;
  if (source == -1) source = tabs.ActiveTab();
  else sourceDiffers = source != tabs.ActiveTab();

  std::wstring location = args.location;
  std::wstring selectName;
  if (!location.empty() && !IsViPath(location) && location.find_first_of(L"?*|") == std::wstring::npos) {
    location = Resolve(location);
    const DWORD attrs = ::GetFileAttributesW(location.c_str());
    if (attrs != INVALID_FILE_ATTRIBUTES && !(attrs & FILE_ATTRIBUTE_DIRECTORY)) {
      selectName = TailAfterLast(location, L"\\");
      location = HeadThruLast(location, L"\\");
    }
    location = FixTrailingBackslash(location, false);
  } else if (location.empty() && sourceDiffers) {
    location = tabs.Location(source);
  }

  int position = -1;
  if (!args.appendAtEnd) position = tabs.ActiveTab() + 1;  // next to the current tab

  if (args.reuseSameLocation && !location.empty()) {
    for (int i = 0; i < tabs.TabCount(); ++i) {
      if (!IsSamePath(tabs.Location(i), location)) continue;
      if (args.activate) {
        tabs.Activate(i);
        if (!args.deferBrowse && browseActive) browseActive(location);
      }
      return i;
    }
  }

  int tab = -1;
  if (maxTabs > 0 && tabs.TabCount() >= maxTabs) {
    for (int i = tabs.TabCount() - 1; i >= 0 && tab < 0; --i)
      if (!TabHasFlag(tabs, i, kTabLocked | kTabHomeZoneLocked)) tab = i;
    if (tab < 0) {
      // Every tab is locked: none is overwritten. With a limit of one tab the
      // refusal is silent.
      if (maxTabs != 1) {
        if (message) message(TabLimitMessage(maxTabs));
        else MsgBoxTr(kTabLimitText, MB_OK | MB_ICONINFORMATION, {}, kMainWindowOwner, std::to_wstring(maxTabs));
      }
      return -1;
    }
    if (!location.empty()) tabs.SetLocation(tab, location);
    if (args.activate) tabs.Activate(tab);
  } else {
    tab = tabs.Insert(location, args.activate, source, position);
  }

  if (args.resetListMode && IsSearchResultsTab(tabs, tab)) {
    tabs.SetValue(kTabListType, tab, L"0");
    tabs.SetValue(kTabFilterText, tab, L"");
    if (location.empty()) location = tabs.Value(kTabSearchFrom, tab);
  }
  // A new tab starts fresh: no home, no lock.
  tabs.SetValue(kTabHome, tab, L"");
  tabs.SetValue(kTabFlags, tab, L"");
  if (IsSearchResultsTab(tabs, tab) && (!args.activate || sourceDiffers)) tabs.SetValue(kTabListType, tab, L"0");
  if (args.dropVisualFilter) tabs.SetValue(kTabVisualFilter, tab, L"");

  if (args.activate) {
    if (!location.empty() && !args.deferBrowse && browseActive) browseActive(location);
  } else {
    tabs.SetValue(kTabSelectFirst, tab, L"");
    tabs.SetValue(kTabSelectList, tab, L"");
    tabs.SetValue(kTabFilterText, tab, L"");
    tabs.SetValue(kTabListType, tab, L"0");
  }
  if (!selectName.empty() && !args.activate) {
    tabs.SetValue(kTabSelectList, tab, L"1>|" + selectName + L"|");
    tabs.SetValue(kTabSelectFirst, tab, L"+" + selectName);
  }
  return tab;
}

bool TabNavigator::CheckTabLock(const std::wstring& targetPath, bool useModifiers, bool& switchedTab,
                                bool& openedNewTab, bool& openedBackgroundTab) {
  switchedTab = false;
  if (!startupComplete) return true;
  if (!newTabRequested && (tabSwitching || tabRelocating || treeFollowing || searchRunning)) return true;

  std::wstring path = targetPath;
  int mods = useModifiers ? HeldModifiers() : 0;
  mods &= ~modifiersUsedByCommand;

  if (!newTabRequested) {
    NavTabs& tabs = Active();
    const int activeTab = tabs.ActiveTab();
    if (IsViPath(tabs.Location(activeTab)) && TabHasFlag(tabs, activeTab, kTabHomeZoneLocked)) {
      if (browseActive) browseActive(tabs.Location(activeTab));
      return false;
    }

    int foundTab = -1, foundPane = activePane;
    bool foundByReuse = false;
    if (reuseTabs && !historyMoving && !levelMoving) {
      const std::wstring form = CompareForm(path);
      if (IsSamePath(tabs.Location(activeTab), form) && !IsSearchResultsTab(tabs, activeTab)) {
        foundTab = activeTab;
      } else {
        for (int i = 0; i < tabs.TabCount() && foundTab < 0; ++i)
          if (i != activeTab && !IsSearchResultsTab(tabs, i) && IsSamePath(tabs.Location(i), form)) foundTab = i;
      }
      foundByReuse = foundTab >= 0;
    }

    if (foundTab < 0 && TabLockForbids(path)) {
      if (mods != (kCtrl | kAlt)) {
        for (int i = 0; i < tabs.TabCount() && foundTab < 0; ++i)
          if (!IsSearchResultsTab(tabs, i) && IsSamePath(Resolve(tabs.Location(i)), path)) foundTab = i;
        if (foundTab < 0 && !(mods & kShift) && tabBinding) {
          for (int p = 0; p < 2 && foundTab < 0; ++p) {
            if (!panes[p]) continue;
            foundTab = FindHomeZoneTab(*panes[p], path);
            if (foundTab >= 0) foundPane = p;
          }
        }
        if (foundTab < 0 && defaultTabId[activePane] > 0) {
          for (int i = 0; i < tabs.TabCount() && foundTab < 0; ++i)
            if (tabs.TabID(i) == defaultTabId[activePane]) foundTab = i;
          if (foundTab >= 0) paneState[activePane].DefaultTabUsed = true;
        }
      }
      if (foundTab < 0) newTabRequested = true;
    }

    if (foundTab >= 0) {
      if (foundPane != activePane) {
        if (activateOtherPane) activateOtherPane(foundPane);
        activePane = foundPane;
      }
      NavTabs& now = Active();
      if (foundTab != now.ActiveTab()) {
        paneState[activePane].TabRedirected = !foundByReuse;
        paneState[activePane].TabReused = foundByReuse;
        now.Activate(foundTab);
        switchedTab = true;
      }
    }
  }

  if (newTabRequested) {
    if (mods == (kCtrl | kAlt)) newTabRequested = false;
  } else if (mods & kShift) {
    newTabRequested = true;
  }

  if (!newTabRequested) return true;
  newTabRequested = false;
  OpenArgs args;
  args.dropVisualFilter = true;
  if (backgroundTabRequested) {
    backgroundTabRequested = false;
    args.activate = false;
    args.location = path;
    openedBackgroundTab = OpenLocationInTab(args) > -1;
    return false;
  }
  if (goingToShortcutTarget && mods == 0) {
    args.location = path;
    args.resetListMode = true;
  }
  if (OpenLocationInTab(args) == -1) return false;
  openedNewTab = true;
  return true;
}

}  // namespace nv
