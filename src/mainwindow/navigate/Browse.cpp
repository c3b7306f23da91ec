// DB: the browse of the active pane every navigation ends in, with the
// start-up rules, the folder view rules and the sync browse of the other pane.
#include "mainwindow/navigate/Navigation.h"
#include "mainwindow/navigate/BrowseEvents.h"
#include "mainwindow/navigate/RecentFolder.h"
#include "mainwindow/navigate/TabIcon.h"
#include "mainwindow/navigate/TabState.h"
#include "app/ErrorReport.h"
#include "app/access/AccessChecks.h"
#include "app/diag/Logs.h"
#include "mainwindow/crumb/LocationMapping.h"
#include "settings/GeneralMoreVars.h"
#include "settings/keys/SettingVars.h"
#include "util/listing/LocationItems.h"
#include "util/locations/DriveState.h"
#include "util/locations/NetworkChecks.h"
#include "util/locations/Shortcuts.h"
#include "util/locations/SpecialRoots.h"
#include "util/paths/Extensions.h"
#include "util/paths/ExistTests.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/LocationIcon.h"
#include "util/paths/LocationTables.h"
#include "util/paths/LongPathCase.h"
#include "util/paths/PathText.h"
#include "lang/Translate.h"
#include "util/locations/PathStrings.h"
#include "util/paths/FileQueries.h"
#include "util/text/TextCore.h"
#include <algorithm>
#include <stdexcept>

namespace nv {

struct Navigation::BrowseCall {
  int pane = 0;
  std::wstring display, displayOrig, real, oldListPath;
  bool notFound = false;
  bool linksShortcut = false;
  std::wstring selectName;
  uint32_t fillFlags = 0;
  int tab = -1;
  int32_t oldListMode = 0;
  std::wstring sortText;
  bool showNetworkNotice = false, restoreFindTab = false, noticeShown = false;
  bool syncBrowse = false;
  std::wstring syncTarget, syncCaption;
};

namespace {
bool IsSearchListType(int32_t t) { return t == 1 || t == 7; }

// A shortcut inside the Links folder stands for its target.
bool ResolveLinksEntry(std::wstring& location) {
  if (!IsLnkFile(location)) return false;
  const std::wstring& linksFs = SpecialFolders()[kSfLinks].fsPath;
  const bool inLinks = IsInSpecialFolder(kSfLinks, location, true) ||
                       (!linksFs.empty() && IsPathUnder(linksFs, location) && !IsSamePath(linksFs, location));
  if (!inLinks) return false;
  bool wasShortcut = false, isFolder = false;
  std::wstring arguments, working;
  const std::wstring target = ResolveLinkPath(MapSpecialRootPath(location), wasShortcut, isFolder, arguments, working);
  if (!wasShortcut || target.empty()) return false;
  location = target;
  return true;
}

constexpr wchar_t kHiddenDriveText[] = L"This drive is hidden by user settings.";
constexpr wchar_t kNotAllowedText[] = L"Location not allowed by Access Control.";
constexpr wchar_t kSyncRefusedText[] = L"cannot sync browse this location";
}  // namespace

bool Navigation::IsSyncBrowseActive() const {
  const auto id = [this](int pane) {
    const NavTabs* bar = tabs.panes[pane];
    return bar && bar->ActiveTab() >= 0 ? bar->TabID(bar->ActiveTab()) : -1;
  };
  return nv::IsSyncBrowseActive(sync, id(0), id(1), IsFeatureDisabled(kFeatDualPane));
}

void Navigation::SwitchSyncBrowse(bool on) {
  sync.browseOn = on;
  if (!on) return;
  for (int pane = 0; pane < 2; ++pane) {
    const NavTabs* bar = tabs.panes[pane];
    const int tab = bar ? bar->ActiveTab() : -1;
    sync.tabIds[pane] = tab >= 0 ? bar->TabID(tab) : -1;
    sync.base[pane] = listPath ? listPath(pane) : std::wstring();
    if (sync.base[pane].empty() && tab >= 0) sync.base[pane] = bar->Location(tab);
  }
}

bool Navigation::FolderViewMayApply(const std::wstring& location) const {
  const int pane = ActivePane();
  if (activeFolderView[pane] == -1) return false;
  const PaneTabState& st = tabs.paneState[pane];
  bool held = st.TabReused || tabs.tabSwitching;
  if (!held) {
    const std::wstring shown = listPath ? listPath(pane) : std::wstring();
    held = (!location.empty() && !IsSamePath(location, shown)) ? false : (!st.DefaultTabUsed && st.TabRedirected);
  }
  if (ListTypeOf(pane) == 1 || held) return false;
  if (startPathPending || tabs.startupComplete) return true;
  return paneSetupBusy && (settings::SaveMRULists == 0 || (settings::SavedMRULists & 2) == 0);
}

void Navigation::RememberPaneLocation(const std::wstring& location) {
  const int pane = ActivePane();
  PaneLocationRecord& last = lastLocation[pane];
  last.item.clear();
  const NavTabs& bar = tabs.Active();
  const int32_t tabId = bar.ActiveTab() >= 0 ? bar.TabID(bar.ActiveTab()) : 0;
  const int32_t type = ListTypeOf(pane);
  if (last.location.empty() || !EqualsText(last.location, location) || last.pane != pane || last.listType != type ||
      last.tabId != tabId) {
    previousLocation[pane] = last;
    last.pane = pane;
    last.listType = type;
    last.tabId = tabId;
    last.location = location;
  }
}

// Steps 1 to 5 of the start-up rules: the active tab's filters, a search
// tab to restore, the start location placed in a tab, a held-back network
// location.
void Navigation::StartupRules(BrowseCall& b) {
  NavTabs& bar = tabs.Active();
  PaneTabState& st = tabs.paneState[b.pane];
  st.VisualFilterText = bar.Value(kTabVisualFilter, b.tab);
  const int flags = TabFlags(bar, b.tab);
  if (liveFilterPersist && (flags & kTabHasPattern)) {
    SetPanePatternText(tabs, b.pane, bar.Value(kTabPatternText, b.tab));
  } else {
    bar.SetValue(kTabFlags, b.tab, std::to_wstring(flags & ~kTabHasPattern));
  }
  b.restoreFindTab = TabListModeIs(bar, b.tab, 1, 7) && !(!paneSetupBusy && startPathPending);
  if (b.restoreFindTab) {
    if ((flags & kTabHasPattern) && settings::FindCacheResults == 1 && !liveFilterPersist)
      SetPanePatternText(tabs, b.pane, bar.Value(kTabPatternText, b.tab));
  } else if (!b.notFound && (pendingNetworkLocation.empty() || paneSetupBusy)) {
    const std::wstring own = tabs.resolve ? tabs.resolve(bar.Location(b.tab)) : bar.Location(b.tab);
    if (!IsSamePath(b.display, own)) {
      TabNavigator::OpenArgs open;
      open.location = b.display;
      open.deferBrowse = true;  // this browse goes on in the tab
      if (!paneSetupBusy && startPathPending) {
        const bool inPlace = !tabs.TabLockForbids(settings::StartPathPerm) &&
                             (settings::OpenStartPathInNewTab == 0 || IsSamePath(b.display, settings::StartPathPerm));
        if (inPlace) {
          bar.SetLocation(b.tab, b.display);
        } else {
          open.reuseSameLocation = settings::OpenStartPathInNewTab == 0;
          tabs.OpenLocationInTab(open);
        }
      } else {
        tabs.OpenLocationInTab(open);
      }
      b.tab = bar.ActiveTab();
    }
  }
  if (!pendingNetworkLocation.empty() && !paneSetupBusy) {
    b.showNetworkNotice = true;
    b.real = b.display = pendingNetworkLocation;
    bar.SetLocation(b.tab, b.display);
    pendingNetworkLocation.clear();
  }
}

// Which folder view the folder gets, the sort order it hands to the fill,
// a remembered sort and the path column of paper folders.
void Navigation::FolderViewRules(BrowseCall& b) {
  const int pane = b.pane;
  const PaneTabState& st = tabs.paneState[pane];
  const NavTabs& bar = tabs.Active();
  const bool fromSearch = IsSearchListType(b.oldListMode) && !tabs.searchRunning && !tabs.tabSwitching;
  const bool hadView = activeFolderView[pane] != -1 || fromSearch;
  const bool starTab = bar.Location(b.tab) == L"*";
  FolderViewServices* fv = folderViews;
  const bool viewsOn = settings::FolderSpecificSettings == 1 && fv;
  if (viewsOn) {
    const int oldView = activeFolderView[pane];
    activeFolderView[pane] = starTab ? -1 : fv->Find(b.real, ListTypeOf(pane));
    if (activeFolderView[pane] != oldView || ListTypeOf(pane) != b.oldListMode) fv->UpdateFolderViewButton();
  } else {
    activeFolderView[pane] = -1;
  }
  if (viewsOn && !starTab && !quickSearchRepeat && !tabs.searchRunning) {
    const int view = activeFolderView[pane];
    if (FolderViewMayApply(b.real)) {
      if (!hadView && b.oldListMode == 0) fv->StoreListStateAsDefault();
      fv->Apply(view, false);
      b.sortText = fv->SortTextOf(view);
    } else if (fv->Count() > 0 && tabs.startupComplete) {
      const std::wstring shown = listPath ? listPath(pane) : std::wstring();
      if (view == -1 && hadView) {
        if (!tabs.tabSwitching) fv->Apply(-1, true);
      } else if (view == -1 && st.TabRedirected) {
        fv->Apply(-1, true);
      } else if (view != -1 && !hadView && tabs.tabSwitching) {
        fv->RestoreTabListSettings(bar.ActiveTab());
      } else if (listNoticeShown && listNoticeShown(pane) && FolderViewMayApply(shown)) {
        fv->Apply(-1, true);
      }
    }
  }
  if (settings::HistoryRetainsSortOrder == 1 && rememberedSort.set && rememberedSort.listType == ListTypeOf(pane) &&
      setSortText)
    setSortText(pane, rememberedSort.text);
  const int view = activeFolderView[pane];
  const bool paperNow = IsPaperPath(b.real), paperBefore = IsPaperPath(b.oldListPath);
  const bool defaultView = fv && view != -1 && view == fv->DefaultFor(ListTypeOf(pane)) && paperNow;
  if (settings::PFForcePathColumn == 1 && tabs.startupComplete && (view == -1 || defaultView) && setPathColumn) {
    if (paperNow) {
      setPathColumn(pane, true);
    } else if (ListTypeOf(pane) != b.oldListMode || paperNow != paperBefore) {
      setPathColumn(pane, paperNow);
    } else if (st.TabRedirected) {
      setPathColumn(pane, false);
    }
  }
}

// Where the other pane goes; an empty caption means it cannot follow.
void Navigation::SyncBrowseTarget(BrowseCall& b) {
  b.syncBrowse = true;
  const int other = 1 - b.pane;
  const std::wstring& base = sync.base[b.pane];
  const std::wstring& otherBase = sync.base[other];
  if (EqualsText(base, otherBase)) {
    b.syncTarget = b.real;
    b.syncCaption = b.display;
    return;
  }
  b.syncTarget = SyncBrowseTargetPath(base, otherBase, b.real);
  if (b.syncTarget.empty()) return;
  if (general::SyncBrowseAutoCreatesFolders == 1 && !FolderExists(b.syncTarget))
    makePath ? makePath(b.syncTarget) : MakePathOnDisk(b.syncTarget);
  if (FolderExists(b.syncTarget)) b.syncCaption = b.syncTarget;
}

bool Navigation::GoToOtherPane(const std::wstring& location, int32_t flags) {
  const auto flip = [this] {
    if (switchToOtherPane) switchToOtherPane();
    else tabs.activePane = 1 - tabs.activePane;
  };
  const bool wasBusy = paneSetupBusy;
  paneSetupBusy = true;
  flip();
  bool result = false;
  try {
    std::wstring resolved;
    bool relative = false, replaced = false;
    result = doGoLocation(location, flags, resolved, relative, replaced);
  } catch (...) {
    flip();
    paneSetupBusy = wasBusy;
    throw;
  }
  flip();
  paneSetupBusy = wasBusy;
  return result;
}

void Navigation::DB(const std::wstring& display, bool notFound) {
  BrowseCall b;
  b.pane = ActivePane();
  b.display = display;
  b.notFound = notFound;
  int statement = 0;
  try {
    statement = 1;
    b.displayOrig = display;
    b.oldListPath = listPath ? listPath(b.pane) : std::wstring();
    statement = 2;
    if (((settings::AutoSizeColumnsSkips & 4) && !tabs.startupComplete) ||
        ((settings::AutoSizeColumnsSkips & 1) && tabs.tabSwitching))
      b.fillFlags = kFillNoAutosize;
    statement = 3;
    // A virtual folder's items come from its location; a paper folder keeps its own.
    if (!IsPaperPath(b.display) && setVirtualFolder) setVirtualFolder(b.pane, L"");
    statement = 4;
    if (IsViPath(b.display)) {
      b.real = b.display;
    } else {
      statement = 5;
      b.linksShortcut = ResolveLinksEntry(b.display);
      if (b.linksShortcut) {
        b.real = b.display;
        b.display = UnmapSpecialRootPath(b.real, {}, true);
        if (FileExists(b.real)) {
          b.selectName = TailAfterLast(b.real, L"\\");
          b.real = HeadThruLast(b.real, L"\\");
        }
      } else {
        b.real = MapSpecialRootPath(b.display, true);
      }
      b.real = FixTrailingBackslash(b.real, false);
      b.display = FixTrailingBackslash(b.display, false);
    }
    statement = 6;
    if (!b.notFound && IsHiddenDrive(b.real, true)) b.notFound = true;
    statement = 7;
    if (tabs.startupComplete && !b.notFound && IsDriveOrUNC(b.real)) {
      const bool precheck = settings::NetworkPrecheckServers == 1;
      bool unavailable = false;
      const bool held = IsNetworkLocation(b.real, false, precheck) &&
                        !CheckNetworkLocation(b.real, precheck, true, false, true, true, unavailable);
      if (!held) b.real = GetLongPathCase(b.real, false, false, true);
    }
    statement = 8;
    b.real = MapLocationPath(b.real);
    statement = 9;
    PaneTabState& st = tabs.paneState[b.pane];
    if (!st.TabRedirected && !tabs.tabSwitching)
      RaiseBrowseEvents(settings::CEAActions[kEventBeforeBrowse] == 1, false, false, b.oldListPath, b.real, b.display);
    statement = 11;
    b.oldListMode = ListTypeOf(b.pane);

    statement = 12;
    if (b.notFound) {
      if (!tabs.tabSwitching && !IsSamePath(b.oldListPath, b.real) && tabs.TabLockForbids(b.real)) {
        bool s = false, o = false, bg = false;
        tabs.CheckTabLock(b.real, true, s, o, bg);
      }
      if (!paneSetupBusy && treeMissingLocation) treeMissingLocation(b.real);
    }

    statement = 13;
    NavTabs& bar = tabs.Active();
    b.tab = bar.ActiveTab();
    statement = 14;
    bool iconCheck = false;
    if ((tabs.startupComplete || startupTabMarker[b.pane] == 0) && !(tabs.tabSwitching && !tabCommandRunning)) {
      if (!b.display.empty() && bar.Location(b.tab) != L"*") bar.SetLocation(b.tab, b.display);
      bar.SetValue(kTabFilterText, b.tab, L"");
      iconCheck = true;  // on a tab switch the tab keeps its icon
    }
    statement = 15;
    if (iconCheck && b.tab >= 0) {
      std::int32_t icon = 0;
      if (b.notFound) {
        icon = IsNetworkLocation(b.display, false, true) && !IsDriveRoot(b.display)
                   ? -1
                   : std::max(0, GetLocationIconIndex(b.display, {.dontTouch = true}));
      } else {
        icon = UpdateTabIcon(bar, b.tab, L"", false, tabs.startupComplete);
      }
      bar.SetIconIndex(b.tab, icon);
    }
    statement = 17;
    if (!IsPaperPath(b.real) && !IsViPath(b.real))
      bar.SetValue(kTabSearchFrom, b.tab, b.linksShortcut ? b.displayOrig : b.display);

    statement = 18;
    if (tabs.startupComplete && !tabs.tabSwitching && !paneSetupBusy && !EqualsText(b.real, b.oldListPath) &&
        savePaperFolder)
      savePaperFolder(b.pane);
    statement = 19;
    ApplyFilterRules(b.pane, b.real);

    bool filled = false;
    auto fill = [&](int32_t type) {
      ListFill f;
      f.listType = type;
      f.real = b.real;
      f.display = b.display;
      f.flags = type == 0 ? b.fillFlags : 0;
      f.sortText = type == 0 ? b.sortText : std::wstring();
      return fillList ? fillList(b.pane, f) : true;
    };
    auto changeMode = [&](int32_t type) {
      if (changeListMode) changeListMode(b.pane, type);
    };
    auto notice = [&](const std::wstring& message) {
      if (showMissing) showMissing(b.pane, b.display, message);
      b.noticeShown = true;
    };
    auto mark = [&] {
      if (!paneSetupBusy && markTreeLocation) markTreeLocation(b.display);
    };

    enum class End { Filled, Final, NetworkNotice } end = End::Final;
    statement = 20;
    if (!IsLocationAllowed(b.real)) {
      if (IsSearchListType(ListTypeOf(b.pane))) changeMode(0);
      notice(Translate(kNotAllowedText));
      mark();
    } else {
      statement = 21;
      if (!tabs.startupComplete) StartupRules(b);
      statement = 23;
      if (settings::FolderSpecificSettings == 1 && tabs.startupComplete && !tabs.tabSwitching && !tabCommandRunning &&
          folderViews)
        folderViews->UpdateAutoFolderView();
      statement = 24;
      const bool networkAtStart = !tabs.startupComplete && settings::NoNetworkOnStartup == 1;
      const int32_t type = b.notFound ? 0 : BrowseListType(b.real, b.display);
      if (b.showNetworkNotice) {
        // The network location held back at start-up: not read.
        changeMode(IsUncServer(b.real) ? 3 : 0);
        end = End::NetworkNotice;
      } else if (b.restoreFindTab) {
        if (restoreTabSearch) restoreTabSearch(b.pane, b.tab);
        end = End::Filled;
      } else if (b.notFound) {
        statement = 25;
        changeMode(0);
        mark();
        std::wstring message;
        if ((IsHiddenDrive(b.display, false) && settings::ShowHiddenDrives == 0) || IsHiddenDrive(b.display, true))
          message = IsDriveReady(b.display, false) ? Translate(kHiddenDriveText) : std::wstring();
        notice(message);
        // A missing drive keeps its drive's icon; anything else shows as unavailable.
        if (b.tab >= 0) {
          if (IsDriveRoot(b.real)) bar.SetIconIndex(b.tab, std::max(0, GetLocationIconIndex(b.real, {.dontTouch = true})));
          else if (bar.IconIndex(b.tab) != -1) bar.SetIconIndex(b.tab, -1);
        }
      } else if (type == 2 || type == 4 || type == 5 || type == 8) {
        statement = 26;
        changeMode(type);
        filled = fill(type);
        end = End::Filled;
      } else if (type == 3) {
        const bool networkFolder = EqualsText(b.real, SpecialFolders()[kSfNetwork].nsForm);
        changeMode(3);
        if (networkAtStart && !(networkFolder && settings::CacheServers == 1)) {
          b.showNetworkNotice = true;
          end = End::NetworkNotice;
        } else if (iconCheck && b.tab >= 0 && bar.IconIndex(b.tab) == -1) {
          // The tab's check just found that the network does not answer: no
          // read that would only wait for it. (Icon 0 is a real icon, not a refusal.)
          mark();
          notice(L"");
        } else if (!fill(3)) {
          mark();
          notice(L"");
        } else {
          end = End::Filled;
        }
      } else if (type == 6) {
        if (ListTypeOf(b.pane) != 6) changeMode(6);
        filled = fill(6);
        end = End::Filled;
      } else if (networkAtStart && IsNetworkLocation(b.real, false, true)) {
        changeMode(0);
        b.showNetworkNotice = true;
        end = End::NetworkNotice;
      } else {
        statement = 27;
        changeMode(0);
        FolderViewRules(b);
        statement = 28;
        if (IsSyncBrowseActive() && !tabs.tabSwitching && !paneSetupBusy) SyncBrowseTarget(b);
        statement = 30;
        // The Recent folder reached by its own names lists what its shortcuts point to.
        if (setVirtualFolder && IsRecentFolderBrowse(b.displayOrig, b.display, b.real))
          setVirtualFolder(b.pane, RecentFolderTargets());
        statement = 31;
        if (!paneSetupBusy && tabs.startupComplete && statusReading) statusReading(b.pane);
        statement = 32;
        LogTiming(L"List " + std::to_wstring(b.pane + 1) + L" Browse: " + b.real);
        statement = 33;
        filled = fill(0);
        if (!filled) notice(L"");
        statement = 35;
        if (filled && !b.selectName.empty() && selectItem) selectItem(b.pane, b.selectName);
        statement = 36;
        if (b.syncBrowse) {
          if (!b.syncCaption.empty()) {
            paneSetupBusy = true;
            struct Back {
              Navigation& n;
              ~Back() {
                n.paneSetupBusy = false;
              }
            } back{*this};
            const auto flip = [this] {
              if (switchToOtherPane) switchToOtherPane();
              else tabs.activePane = 1 - tabs.activePane;
            };
            flip();
            DB(b.syncCaption, false);
            flip();
          } else if (statusText) {
            statusText(Translate(kSyncRefusedText));
          }
        }
        statement = 37;
        // A "*" tab takes its icon from the folder it shows.
        if (filled && tabs.startupComplete && !tabCommandRunning && b.tab >= 0 && bar.Location(b.tab) == L"*" &&
            !IsDriveRoot(b.display)) {
          const std::wstring shown = listDisplayPath ? listDisplayPath(b.pane) : b.display;
          bar.SetIconIndex(b.tab, UpdateTabIcon(bar, b.tab, shown.empty() ? b.display : shown, false, true));
        }
        statement = 38;
        if (!lockTree && !b.linksShortcut && filled) mark();
        end = filled ? End::Filled : End::Final;
      }
    }

    statement = 39;
    if (end == End::Filled && settings::FolderSpecificSettings != 1 && !tabs.startupComplete && folderViews)
      folderViews->UpdateFolderViewButton();

    if (end != End::NetworkNotice) {
      statement = 45;
      if (!IsSearchListType(ListTypeOf(b.pane))) RememberPaneLocation(b.display);
      if (locationShown) locationShown(b.pane, b.display);
    } else {
      statement = 47;
      if (showNetworkNotice) showNetworkNotice(b.pane, b.real, b.display);
      b.noticeShown = true;
    }

    statement = 48;
    if (settings::AutoSelectMRUSubfolder == 1 && selectMRUOnBrowse && selectMRUSubfolder &&
        (!selectedCount || selectedCount(b.pane) == 0))
      selectMRUSubfolder(b.pane, b.display);
    statement = 49;
    if (tabs.startupComplete && settings::ListAutoSelectFirst == 1 && !keepSelectionOnBrowse && !b.noticeShown &&
        !b.notFound && !paneSetupBusy && !tabs.tabSwitching && !tabs.searchRunning && focusFirstItem &&
        (!selectedCount || selectedCount(b.pane) == 0))
      focusFirstItem(b.pane);
    statement = 50;
    if (tabs.startupComplete && !b.noticeShown)
      RaiseBrowseEvents(settings::CEAActions[kEventAfterPaint] == 1, true, true, b.oldListPath, b.real, b.display);
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"DB@", statement,
                L", sPathDisplayOrig=" + b.displayOrig + L", sPathDisplay=" + b.display + L", sPathReal=" + b.real +
                    L", fPathNotFound=" + (b.notFound ? L"True" : L"False"));
  }
}

}  // namespace nv
