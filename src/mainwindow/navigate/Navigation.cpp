#include "mainwindow/navigate/Navigation.h"
#include "mainwindow/navigate/HiddenLocation.h"
#include "mainwindow/navigate/TabState.h"
#include "app/diag/Logs.h"
#include "app/access/AccessChecks.h"
#include "app/ErrorReport.h"
#include "app/util/MsgBox.h"
#include "platform/Win.h"
#include "util/locations/TypedLocations.h"
#include "util/paths/ExistTests.h"
#include "util/paths/FileQueries.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include "util/text/Split.h"
#include "util/text/TextEnv.h"
#include "util/vars/ExpandLocation.h"
#include "settings/keys/SettingVars.h"
#include "settings/GeneralMoreVars.h"
#include "util/locations/Junctions.h"
#include "util/locations/NetworkChecks.h"
#include "util/locations/PathStrings.h"
#include "util/locations/SpecialPlaces.h"
#include "util/locations/SpecialRoots.h"
#include "util/paths/Extensions.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/LocationTables.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LongPathCase.h"
#include "util/shell/ControlText.h"
#include "util/text/TextCore.h"
#include <optional>
#include <stdexcept>

namespace nv {

namespace {
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\x3000'; }

std::wstring TrimBlanks(std::wstring s) {
  while (!s.empty() && IsBlank(s.front())) s.erase(s.begin());
  while (!s.empty() && IsBlank(s.back())) s.pop_back();
  return s;
}

bool StartsWithDriveRoot(const std::wstring& s) {
  return s.size() >= 3 && iswalpha(s[0]) && s[1] == L':' && s[2] == L'\\';
}

}  // namespace

std::wstring MapShownSpecialFolderPath(const std::wstring& path, bool enabled) {
  if (!enabled) return path;
  if (FindSpecialFolder(path, true, false) || !IsSpecialFolderPath(path)) return path;
  const auto& sf = SpecialFolders();
  const std::wstring withSlash = AddBackslash(path);
  for (int kind = kSfLinks; kind <= kSfUserFolder && kind < static_cast<int>(sf.size()); ++kind) {
    if (settings::ShowSpecFolderOptions[kind] == 0 || sf[kind].nsForm.empty()) continue;
    const std::wstring form = AddBackslash(sf[kind].nsForm);
    if (withSlash.size() >= form.size() && EqualsText(withSlash.substr(0, form.size()), form))
      return MapSpecialRootPath(path);
  }
  return path;
}

namespace {
// The tree hides the special folder of this kind.
bool TreeHides(int kind) { return settings::ShowSpecFolderOptions[kind] == 0; }

bool IsEntryForm(int kind, const std::wstring& path) {
  const auto& sf = SpecialFolders();
  return kind < static_cast<int>(sf.size()) && !sf[kind].nsForm.empty() &&
         EqualsText(StripTrailing(path, L'\\'), sf[kind].nsForm);
}
}  // namespace

int32_t BrowseListType(const std::wstring& real, const std::wstring& display) {
  if (IsEntryForm(kSfThisPC, real)) return 2;
  if (IsEntryForm(kSfNetwork, real) || IsUncServer(StripTrailing(real, L'\\'))) return 3;
  if (IsEntryForm(kSfRecycleBin, real)) return 4;
  if (IsEntryForm(kSfQuickRoot, real)) return 5;
  if (IsPortableDeviceRoot(display)) return 8;
  if (FindPortableDevice(display)) return 6;
  return 0;
}

void Navigation::ApplyFilterRules(int pane, const std::wstring& real) {
  PaneTabState& st = tabs.paneState[pane];
  const std::wstring listed = listPath ? listPath(pane) : std::wstring();
  const bool same = IsSamePath(real, listed);
  const bool busy = quickSearchRepeat || tabs.searchRunning || tabs.tabSwitching;
  if (!busy && !(listIsVirtual && listIsVirtual(pane))) {
    if (st.FilterFromFolderView) {
      st.VisualFilterText.clear();
    } else if (!(vfPersistAcrossFolders && !same && !st.TabRedirected) && !st.FilterFromLocation) {
      st.VisualFilterText.clear();
    }
  }
  st.FilterFromFolderView = false;
  if (!busy && !st.FilterFromLocation && !same && tabs.startupComplete && (!liveFilterPersist || st.TabRedirected))
    SetPanePatternText(tabs, pane, L"");
}

bool Navigation::doGoPath(std::wstring folder, bool knownToExist, bool bypassTree, bool noJunctionResolve) {
  bool notFound = false;
  bool result = false;
  int statement = 0;
  std::optional<BusyPointerScope> busy;  // the arrow with hourglass while a network location is tested
  try {
    statement = 1;
    bool s = false, o = false, bg = false;
    // Entries of the Links folder are opened or selected, never browsed.
    const std::wstring& linksFs = SpecialFolders()[kSfLinks].fsPath;
    const bool inLinks = IsInSpecialFolder(kSfLinks, folder, true) ||
                         (!linksFs.empty() && IsPathUnder(linksFs, folder) && !IsSamePath(linksFs, folder));
    if (inLinks) {
      if (IsLnkFile(folder)) {
        if (openLinksShortcut) openLinksShortcut(folder);
      } else if (selectTreeNode) {
        selectTreeNode(StripTrailing(folder, L'\\') + L".lnk");
      }
      return false;
    }
    statement = 2;
    if (IsPaperPath(folder)) {
      std::wstring real;
      if (treeHasNode && treeHasNode(folder)) {
        knownToExist = LocationFolderExists(folder, real) || PaperFolderExists(folder);
      } else {
        if (!knownToExist) notFound = !PaperFolderExists(folder);
        if (notFound && LocationFolderExists(folder, real) && !real.empty() && FolderExists(real)) {
          folder = real;
          notFound = false;
        } else {
          if (tabs.CheckTabLock(folder, true, s, o, bg)) DB(folder, notFound);
          if (lockTree && lockedTreeLocation) lockedTreeLocation(true, folder);
          if (settings::TabRememberTreeScrollPosition == 1 && scrollTreeTo) {
            NavTabs& bar = tabs.Active();
            const std::wstring stored = bar.Value(kTabTreeScroll, bar.ActiveTab());
            if (!stored.empty()) scrollTreeTo(static_cast<int32_t>(std::wcstol(stored.c_str(), nullptr, 10)) - 1);
          }
          return true;
        }
      }
    }
    statement = 3;
    if (IsViPath(folder)) {
      if (!(treeHasNode && treeHasNode(folder))) {
        folder = FixTrailingBackslash(folder, false);
        if (tabs.CheckTabLock(folder, true, s, o, bg)) DB(folder, false);
        return true;
      }
      knownToExist = true;
    }
    if (!knownToExist) {
      statement = 4;
      folder = NormalizePath(folder);
      statement = 5;
      if (!noJunctionResolve && !tabs.tabSwitching && tabs.startupComplete && !IsSpecialFolderPath(folder) &&
          !IsPathUnder(SpecialFolders()[kSfOneDrive].nsForm, folder, true)) {
        bool changed = false;
        const std::wstring real = ResolveJunctions(folder, true, settings::ResolveNestedJunctions == 1, changed, false);
        if (changed && !real.empty()) folder = real;
      }
      statement = 6;
      if (IsUNC(folder)) busy.emplace();
      notFound = !LocationExists(folder);
      statement = 7;
      if (notFound && IsDriveRoot(folder)) {
        if (reconnectDriveRoot && reconnectDriveRoot(folder)) notFound = !LocationExists(folder);
      } else if (notFound && IsNetworkLocation(folder, false)) {
        if (connectNetworkLocation && connectNetworkLocation(folder)) notFound = false;
      } else if (!notFound && lockTree && IsUncServer(folder)) {
        if (connectNetworkLocation && !connectNetworkLocation(folder)) notFound = true;
      }
      knownToExist = !notFound;
    }
    statement = 8;
    if (lockTree) {
      folder = FixTrailingBackslash(folder, false);
      if (!notFound) {
        folder = GetLongPathCase(folder, false, false, true);
        if (!tabs.CheckTabLock(folder, true, s, o, bg)) return false;
      }
      if (lockedTreeLocation) lockedTreeLocation(true, folder);
      const int pane = ActivePane();
      const std::wstring shown = listPath ? listPath(pane) : std::wstring();
      // A branch view stays on across folders: it runs again on the new one.
      const bool keepBranch = general::FlatPersistAcrossFolders == 1 && !tabs.searchRunning && !tabs.tabSwitching &&
                              ListTypeOf(pane) == 1 && listIsBranchView && listIsBranchView(pane) &&
                              !IsSamePath(folder, shown) && rerunBranchView;
      if (keepBranch) rerunBranchView(folder);
      else if (notFound || !IsSamePath(shown, folder) || tabs.paneState[pane].TabRedirected || tabs.searchRunning ||
               tabs.tabSwitching || ListTypeOf(pane) == 1)  // search results give way to the folder
        DB(folder, notFound);
      auto& st = tabs.paneState[ActivePane()];
      st.TabRedirected = st.TabReused = st.DefaultTabUsed = false;
      return true;
    }
    statement = 10;
    if (lockedTreeLocation) lockedTreeLocation(false, L"");
    if (!bypassTree && HiddenSpecialFolderRule == 1) {
      bypassTree = (TreeHides(kSfNetwork) && (IsUNC(folder) || IsEntryForm(kSfNetwork, folder))) ||
                   (TreeHides(kSfRecycleBin) && IsEntryForm(kSfRecycleBin, folder)) ||
                   (TreeHides(kSfQuickRoot) && IsEntryForm(kSfQuickRoot, folder));
    }
    statement = 11;
    // Only what the tree leaves out is browsed past it.
    if (bypassTree && !HiddenLocationRule(folder, true)) bypassTree = false;
    statement = 12;
    folder = MapShownSpecialFolderPath(folder, settings::MiniTree == 0);
    statement = 13;
    bool notInTree = false, direct = bypassTree || !treeBrowseTo;
    bool done = false, ok = false;
    if (!direct && tabs.startupComplete && !tabs.tabSwitching && treeScroll) {
      // The tab remembers the tree's position (restored for paper folders).
      NavTabs& bar = tabs.Active();
      bar.SetValue(kTabTreeScroll, bar.ActiveTab(), std::to_wstring(treeScroll() + 1));
    }
    const bool treeSkipsUnc = settings::MiniTree == 0 && TreeHides(kSfNetwork) && IsUNC(folder);
    if (!direct && !notFound && !treeSkipsUnc) {
      done = true;
      ok = treeBrowseTo(folder, notInTree, direct);
    }
    if (notInTree) {
      if (tabs.CheckTabLock(folder, true, s, o, bg)) DB(folder, true);
      return false;
    }
    if ((done && ok) || (!done && direct && !notFound)) {
      if (direct) {
        if (!tabs.CheckTabLock(folder, true, s, o, bg)) return false;
        DB(folder, false);
      }
      return true;
    }
    statement = 14;
    if (IsNetworkLocation(folder, false)) {
      bool unavailable = false;
      if (!CheckNetworkLocation(folder, settings::NetworkPrecheckServers != 0, false, false, true, true, unavailable) ||
          unavailable) {
        if (tabs.CheckTabLock(folder, true, s, o, bg)) DB(folder, true);
        return false;
      }
    }
    const std::wstring shown = listPath ? listPath(ActivePane()) : std::wstring();
    if (!notFound && IsSamePath(shown, folder)) return false;  // nothing to do
    if (!tabs.CheckTabLock(folder, true, s, o, bg)) return false;
    if (!notFound && FolderExists(folder)) {
      DB(folder, false);
      result = true;
    } else {
      DB(folder, true);
    }
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"doGoPath@", statement,
                L": Folder=" + folder + L", PathNotFound=" + (notFound ? L"True" : L"False"));
  }
  return result;
}

std::wstring Navigation::TypedToPath(const std::wstring& typed, const std::wstring& base) {
  std::wstring text = typed;
  if (size_t bars = text.find(L"||"); bars != std::wstring::npos) text.resize(bars);
  text = TrimBlanks(text);
  if (text.empty()) return text;
  if (text.size() >= 2 && (text.front() == L'"' || text.front() == L'\'')) text = Unquote(text, false, true);
  if (IsViPath(text)) return text;
  text = ExpandLocation(text);
  if (!StartsWithDriveRoot(text) && !IsUNC(text) && !base.empty()) {
    text = ResolvePath(text, AddBackslash(base));
  } else {
    text = ResolvePath(text);
  }
  return NormalizePath(TrimBlanks(text));
}

}  // namespace nv
