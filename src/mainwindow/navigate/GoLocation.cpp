// Going to a location that arrives as text: the special forms (a second
// location for the other pane, aliases, jumps, command lines, scripts,
// class-id folders, paper and virtual folders, web addresses, search and
// filter patterns) are taken apart first; what remains is resolved,
// classified and handed to the path browse.
#include "mainwindow/navigate/Aliases.h"
#include "mainwindow/navigate/HiddenLocation.h"
#include "mainwindow/navigate/NetworkGate.h"
#include "mainwindow/navigate/PaperFolders.h"
#include "mainwindow/navigate/Navigation.h"
#include "mainwindow/navigate/CommandPrompt.h"
#include "util/text/Templates.h"
#include "app/ErrorReport.h"
#include "app/diag/Logs.h"
#include "app/startup/WinVersion.h"
#include "app/util/MsgBox.h"
#include "platform/Win.h"
#include "util/locations/Junctions.h"
#include "util/locations/NetworkChecks.h"
#include "util/locations/PathStrings.h"
#include "util/locations/ResolveLocation.h"
#include "util/locations/SpecialRoots.h"
#include "util/locations/TypedLocations.h"
#include "util/paths/ExistTests.h"
#include "util/paths/Extensions.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/LongPathCase.h"
#include "util/paths/PathPatterns.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include "util/paths/ShellFolders.h"
#include "util/paths/UrlForms.h"
#include "util/text/Like.h"
#include "util/text/Tokens.h"
#include "util/paths/LocationSwitches.h"
#include "util/text/Split.h"
#include "util/text/TextCore.h"
#include "util/text/TextEnv.h"
#include "util/vars/ExpandLocation.h"
#include "util/vars/VariableResolver.h"
#include "settings/keys/SettingVars.h"
#include <stdexcept>

namespace nv {

namespace {
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\x3000'; }

std::wstring TrimLeadingBlanks(std::wstring s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return s.substr(i);
}

std::wstring TrimAllBlanks(std::wstring s) {
  s = TrimLeadingBlanks(std::move(s));
  while (!s.empty() && IsBlank(s.back())) s.pop_back();
  return s;
}

bool StartsWithDriveRoot(const std::wstring& s) {
  return s.size() >= 3 && iswalpha(s[0]) && s[1] == L':' && s[2] == L'\\';
}

bool StartsWithDriveSlash(const std::wstring& s) {
  return s.size() >= 3 && iswalpha(s[0]) && s[1] == L':' && s[2] == L'/';
}

void ShowNotFoundMsg(const std::wstring& location) {
  MsgBoxApp(Translate(L"Could not find: ") + Translate(L"location or item") + L"\n\n" + location,
            MB_OK | MB_ICONEXCLAMATION, Translate(L"Not Found:"));
}

// Kinds of a location, as far as going there needs them.
enum class Kind { File, Folder, DriveRoot, Server, Share, BelowShare, NotFound, PaperMissing, OnDevice, Other };

Kind Classify(const std::wstring& location, bool onDevice) {
  if (onDevice) return Kind::OnDevice;
  if (IsPaperPath(location)) return PaperFolderExists(location) ? Kind::Other : Kind::PaperMissing;
  if (IsViPath(location) || IsSpecialRoot(StripTrailing(location, L'\\'))) return Kind::Other;
  if (IsDriveRoot(location)) return Kind::DriveRoot;
  if (IsUNC(location)) {
    if (IsUncServer(location)) return Kind::Server;
    if (IsUncShare(location)) return Kind::Share;
    return Kind::BelowShare;
  }
  const std::wstring real = MapSpecialRootPath(location);
  const uint32_t attributes = GetAttributesW(StripTrailing(real, L'\\'));
  if (attributes == INVALID_FILE_ATTRIBUTES) return IsSpecialFolderPath(location) ? Kind::Other : Kind::NotFound;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? Kind::Folder : Kind::File;
}

void SplitItem(std::wstring& location, std::wstring& itemName) {
  location = StripTrailing(location, L'\\');
  itemName = TailAfterLast(location, L"\\");
  location = HeadThruLast(location, L"\\");
}

}  // namespace

// Creates every missing level; the top folder created ("" when none).
std::wstring MakePathOnDisk(const std::wstring& path) {
  std::wstring top;
  const std::wstring full = AddBackslash(path);
  const std::wstring root = AddBackslash(GetPathRoot(full));
  for (size_t pos = full.find(L'\\', root.size()); pos != std::wstring::npos; pos = full.find(L'\\', pos + 1)) {
    const std::wstring level = full.substr(0, pos);
    if (FolderExists(level)) continue;
    if (!::CreateDirectoryW(level.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) return L"";
    if (top.empty()) top = level;
  }
  return top;
}

struct Navigation::GoCall {
  int32_t flags = 0;
  std::wstring text;           // the working text, later the location
  std::wstring typedText;      // the text as it stood after the early forms
  std::wstring selectItem, itemName;
  int32_t tabIndex = -1;
  bool resolvedRelative = false, locationReplaced = false;
  bool searchPattern = false, filterPattern = false, usedCurrentFolder = false;
  bool paperTyped = false, onDevice = false, paperNotInTree = false;
  bool goPath = false, knownToExist = false, paperMissing = false;
  bool skipFinish = false;
};

bool Navigation::doGoLocation(const std::wstring& typed) {
  std::wstring resolved;
  bool relative = false, replaced = false;
  return doGoLocation(typed, kGoTyped, resolved, relative, replaced);
}

bool Navigation::doGoLocation(const std::wstring& location, int32_t flags, std::wstring& resolved,
                              bool& resolvedRelative, bool& locationReplaced, const std::wstring& selectItem,
                              int32_t tabIndex) {
  if (listScanRunning && listScanRunning()) {
    DebugLog(L"doGoLocation: EXIT because still getting files");
    if (stopListFill) stopListFill();
    return false;
  }
  GoCall call;
  call.flags = flags;
  call.text = location;
  call.selectItem = selectItem;
  call.tabIndex = tabIndex;
  std::wstring otherLocation;
  if (IsPathList(call.text)) {
    otherLocation = GetTokenAt(call.text, 2, L"||");
    call.text = GetTokenAt(call.text, 1, L"||");
  }
  bool result = false;
  try {
    result = GoSteps(call);
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"doGoLocation", 0, L"");
    return result;
  }
  if (call.skipFinish) return result;
  // The pane's prepared state is spent; the visual filter and the live
  // filter stay with the pane.
  PaneTabState& state = tabs.paneState[ActivePane()];
  PaneTabState kept = state;
  state = PaneTabState{};
  state.VisualFilterText = kept.VisualFilterText;
  state.FilterFromFolderView = kept.FilterFromFolderView;
  state.PatternText = kept.PatternText;
  resolved = call.text;
  resolvedRelative = call.resolvedRelative;
  locationReplaced = call.locationReplaced;
  if (!otherLocation.empty()) {
    if (goToOtherPane) goToOtherPane(otherLocation, flags);
    else GoToOtherPane(otherLocation, flags);
  }
  return result;
}

bool Navigation::ShiftAlone() const {
  const int held = tabs.modifiers ? tabs.modifiers() : 0;
  return (held & ~tabs.modifiersUsedByCommand) == kShift;
}

void Navigation::StatusMessage(const std::wstring& text, int kind) {
  if (statusMessage) statusMessage(text, kind);
  else if (statusText) statusText(text);
}

// What a jump found, in the status bar.
void Navigation::JumpStatus(const std::wstring& text, const JumpResult& r) {
  if (r.line == -1) {
    StatusMessage(Translate(L"jump: no matching item names found"), 1);
  } else if (r.line == 0) {
    if (text.rfind(L">>>", 0) == 0) StatusMessage(FormatCounts(L"<#> <item;~s> selected", r.selected), 0);
    else StatusMessage(Translate(r.spotOn ? L"spot on" : L"spot off"), r.spotOn ? 0 : 2);
  } else {
    const std::wstring tmpl = r.onlyMatch ? L"jump: match in line <#> (no other matches)" : L"jump: match in line <#>";
    StatusMessage(FormatCounts(tmpl, r.line), 0);
  }
}

bool Navigation::GoSteps(GoCall& c) {
  const int pane = ActivePane();
  PaneTabState& state = tabs.paneState[pane];
  const std::wstring listLocation = listPath ? listPath(pane) : std::wstring();
  if (c.text.empty()) return false;
  c.text = TrimLeadingBlanks(c.text);
  if (c.text.empty()) {
    c.text = listLocation + L"|";  // blanks only: the current location without filter
  } else if (c.flags & kGoSpecialFolderForm) {
    if (IsSpecialFolderPath(listLocation)) c.text = UnmapSpecialRootPath(c.text);
  } else if (c.text.rfind(L"raf:", 0) == 0) {
    // An entry for the added folders: the editor takes it, the folder is gone to.
    c.text.erase(0, 4);
    if (editRapidAccess) editRapidAccess(c.text, 5);
    if (const size_t gt = c.text.find(L'>'); gt != std::wstring::npos) c.text.erase(0, gt + 1);
    c.text = UnmapSpecialRootPath(c.text);
  }

  // Aliases.
  if (c.text[0] == L'@') {
    if (FindNotQuoted(c.text, L"=") != std::wstring::npos) {
      std::wstring message;
      if (DefineAlias(c.text.substr(1), message)) {
        if (statusText) statusText(message);
        return true;
      }
      MsgBoxApp(message, MB_OK | MB_ICONERROR);
      return false;
    }
    c.text = ExpandAliasCall(c.text);
  }

  if (HasPortableDevices() && IsInPortableDevice(c.text, true)) c.onDevice = true;
  if (!IsVolumeGuidPath(c.text)) StripLongPathPrefix(c.text);

  // Jump to items of the list.
  if (c.text[0] == L'>') {
    const std::wstring text = ExpandLocation(c.text);
    if (jumpToItems) JumpStatus(text, jumpToItems(text.substr(1), ShiftAlone()));
    return true;
  }
  // Command lines; Shift alone asks for an administrator's prompt.
  if (c.text[0] == L'!') {
    const bool closeAfter = c.text.size() > 1 && c.text[1] == L'!';
    const std::wstring command =
        ExpandLocation(CommandSwitch(closeAfter ? L"/c " : L"/k ") + c.text.substr(closeAfter ? 2 : 1));
    const std::wstring folder = MapSpecialRootPath(listLocation);
    if (commandPrompt) commandPrompt(folder, command, ShiftAlone());
    else OpenCommandPrompt(nullptr, folder, command, ShiftAlone());
    return true;
  }
  // Shell names and quotes.
  c.text = ResolveShellName(c.text);
  if (c.text == L"\"") return false;
  c.text = Unquote(TrimAllBlanks(c.text), false, true);  // "\"x\" " is quoted too
  if (c.text.empty()) return false;

  // Scripts and class-id folders.
  if (IsScriptText(c.text) && !IsClsidPath(c.text, true)) {
    if (!runScript) {
      MsgBoxApp(Translate(L"Scripts cannot be run here."), MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    return runScript(c.text);
  }
  if (c.text.compare(0, 2, L"::") == 0 && IsClsidPath(c.text, true)) {
    if (openInExplorer && openInExplorer(c.text)) return true;
    ShowNotFoundMsg(c.text);
  } else if (IsPaperPath(c.text)) {
    c.paperTyped = true;
    c.paperNotInTree = treeHasNode ? !treeHasNode(c.text) : true;
  } else if (IsViPath(c.text) && !(c.flags & kGoVirtualGeneral)) {
    bool s = false, o = false, bg = false;
    if (tabs.CheckTabLock(c.text, true, s, o, bg)) {
      state.TabReused = false;
      DB(c.text, false);
      return true;
    }
    if (bg) return true;
  }
  c.typedText = c.text;

  // The location: wildcards, variables, relative forms.
  if (HasQuestionWildcard(c.text)) {
    std::wstring pattern;
    bool q = false, bar = false;
    const std::wstring folder = SplitPathPattern(c.text, pattern, q, bar, true, true);
    c.text = ExpandLocation(folder) + pattern;
  } else {
    ResolveOptions options;
    options.keepPattern = true;
    options.emptyStaysEmpty = true;
    options.baseFolder = (c.flags & kGoRelativeToPane) && relativeBase ? relativeBase() : listLocation;
    if (!(c.flags & kGoRelativeToPane) || c.text.find(L'\\') == 0 || StartsWithDriveRoot(c.text) ||
        IsUNC(c.text))
      options.baseFolder.clear();
    const bool relativeForm = !options.baseFolder.empty() && !IsDriveOrUNC(c.text) && !IsSpecialRoot(c.text) &&
                              !IsPaperPath(c.text) && !IsURL(c.text) && !IsViPath(c.text) &&
                              c.text.find(L':') == std::wstring::npos && c.text[0] != L'<' && c.text[0] != L'%';
    if (!options.baseFolder.empty()) options.baseFolder = AddBackslash(MapSpecialRootPath(options.baseFolder));
    c.text = ResolveLocation(c.text, options);
    if (relativeForm && !c.text.empty()) c.resolvedRelative = true;
  }
  if (IsViPath(c.text) && !(c.flags & kGoVirtualGeneral)) {
    DB(c.text, false);
    return false;
  }
  // Web addresses leave the program.
  if (IsURL(c.text)) state.LocationKind = 3;
  if (state.LocationKind == 3) {
    std::wstring url = ReplaceAll(c.text, L"\\", L"/");
    if (openItem) openItem(url);
    else ::ShellExecuteW(nullptr, L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    c.text.clear();
    return true;
  }
  if (c.text.compare(0, 5, L"file:") == 0) c.text = FileUrlToPath(c.text);
  if (c.text.compare(0, 8, L"\\\\?\\UNC\\") == 0) StripLongPathPrefix(c.text);
  if (StartsWithDriveSlash(c.text)) c.text = ReplaceAll(UnescapeUrl(c.text), L"/", L"\\");

  // Folder and pattern.
  std::wstring pattern;
  c.text = SplitPathPattern(c.text, pattern, c.searchPattern, c.filterPattern, false, true);
  if (c.text == L"*") c.text = SpecialFolders()[kSfThisPC].nsForm;
  if (c.text.empty()) {
    const std::wstring fromSearch = searchFolder ? searchFolder(pane) : std::wstring();
    c.text = fromSearch.empty() ? listLocation : fromSearch;
    c.usedCurrentFolder = true;
  } else if (!((c.text == L"#" || c.text == L"+") && c.searchPattern)) {
    if (c.text[0] == L'@') c.text = ExpandLocation(ExpandAliasCall(c.text));
    if (c.text.find(L'*') != std::wstring::npos) c.text = GetLongPathCase(c.text, false, false, true);
    if (!IsPaperPath(c.text) && !IsViPath(c.text) && !IsSpecialRoot(StripTrailing(c.text, L'\\')))
      c.text = ResolvePath(c.text);
  }
  if (settings::MiniTree == 0) c.text = MapShownSpecialFolderPath(c.text, true);

  // Network locations.
  if (IsUNC(c.text) && !IsPathUnder(listLocation, c.text)) {
    if (settings::NetworkPrecheckServers == 1) {
      bool unavailable = false;
      if (!CheckNetworkLocation(c.text, true, false, true, true, true, unavailable) || unavailable) return false;
    } else {
      bool serversChanged = false;
      std::wstring message;
      NetworkGateServices services;
      services.addServerNode = addServerNode;
      services.connect = connectNetworkLocation;
      if (!NetworkLocationGate(c.text, false, serversChanged, message, services)) {
        if (showMissing) showMissing(pane, c.text, message.empty() ? Translate(L"Location not available.") : message);
        return false;
      }
    }
  }

  // Tab requests and reuse.
  NavTabs& bar = tabs.Active();
  if (c.flags & kGoTabRequest) {
    if (c.tabIndex > -1 && c.tabIndex <= bar.TabCount() - 1) {
      if (c.tabIndex != bar.ActiveTab()) {
        bar.Activate(c.tabIndex);
        return false;
      }
    } else {
      TabNavigator::OpenArgs args;
      args.location = c.typedText;
      tabs.OpenLocationInTab(args);
      return false;
    }
  } else if (((c.flags & kGoSwitchToOpenTab) || ((c.flags & kGoSwitchIfReuseTabs) && tabs.reuseTabs)) &&
             !c.searchPattern && !c.filterPattern) {
    const std::wstring same = FixTrailingBackslash(AddBackslash(c.text), false);
    const bool showsItems = !IsSearchResultsTab(bar, bar.ActiveTab());
    if (EqualsText(bar.Location(bar.ActiveTab()), same) && showsItems) return false;
    for (int i = 0; i < bar.TabCount(); ++i)
      if (!IsSearchResultsTab(bar, i) && EqualsText(bar.Location(i), same)) {
        if (i == bar.ActiveTab()) break;
        bar.Activate(i);
        return false;
      }
  }

  // Search and filter patterns.
  if (!locationSearchRunning && c.searchPattern) {
    if (!find) return false;
    if (!vfPersistAcrossFolders && !IsSamePath(c.text, listLocation))
      state.VisualFilterText.clear();
    locationSearchRunning = true;
    const bool keep = c.typedText.find(L" /L") == std::wstring::npos && !c.typedText.empty() &&
                      c.typedText[0] != L'?' && (HasVariables(c.typedText) || HasEnvVarRef(c.typedText)) &&
                      !IsViPath(c.typedText);
    bool found = false;
    try {
      found = find(c.text, pattern, c.flags & kGoTreeBrowseMode1, keep ? c.typedText : std::wstring());
    } catch (...) {
      locationSearchRunning = false;
      throw;
    }
    locationSearchRunning = false;
    return found;
  }
  if (c.filterPattern) {
    std::wstring live;
    if (Like(pattern, L"L>*")) live = pattern.substr(2);
    else if (Like(pattern, L"V>*")) pattern = pattern.substr(2);
    if (c.usedCurrentFolder && live.empty()) {
      if (applyFilterToList) applyFilterToList(pattern);
      return true;
    }
    if (!live.empty()) {
      state.PatternText = vfToggleOnSame && live == state.PatternText ? L"" : live;
    } else {
      state.VisualFilterText = vfToggleOnSame && pattern == state.VisualFilterText ? L"" : pattern;
    }
    state.FilterFolder = c.text;
    state.FilterLocationText = c.typedText;
    state.FilterFromLocation = true;
    state.FilterFromFolderView = false;
  }

  // Classification.
  c.text = NormalizePath(TrimAllBlanks(c.text));
  if (!c.paperTyped && !c.onDevice) {
    if (c.text.find(L'~') != std::wstring::npos && !OsIsWin8OrLater) c.text = GetLongPathCase(c.text, false, false, true);
    if (!(c.flags & kGoKeepJunctions) && !tabs.tabSwitching && !IsSpecialFolderPath(c.text)) {
      bool changed = false;
      const std::wstring real = ResolveJunctions(c.text, true, settings::ResolveNestedJunctions == 1, changed, false);
      if (changed && !real.empty()) {
        c.text = real;
        c.locationReplaced = true;
      }
    }
  }
  switch (Classify(c.text, c.onDevice)) {
    case Kind::File:
      SplitItem(c.text, c.itemName);
      [[fallthrough]];
    case Kind::Folder:
      if ((c.flags & kGoSelectLastComponent) && c.itemName.empty() && !IsDriveRoot(c.text)) SplitItem(c.text, c.itemName);
      if (HiddenLocationRule(c.text, true)) {
        // The tree leaves it out: the list goes there directly.
        bool s = false, o = false, bg = false;
        bool browsed = false;
        if (tabs.CheckTabLock(c.text, true, s, o, bg)) {
          DB(c.text, false);
          browsed = true;
        }
        const std::wstring& name = !c.selectItem.empty() ? c.selectItem : c.itemName;
        if (!name.empty() && selectItem) selectItem(pane, name);
        return browsed;
      }
      c.goPath = c.knownToExist = true;
      break;
    case Kind::DriveRoot:
      c.goPath = c.knownToExist = true;
      break;
    case Kind::Server:
    case Kind::Share:
    case Kind::BelowShare:
      c.goPath = true;
      if (IsUncShare(c.text) || IsUncServer(c.text)) break;
      if (c.flags & kGoSelectLastComponent) SplitItem(c.text, c.itemName);
      else if (!EndsWithChar(c.text, L'\\') && !IsDriveSharePath(c.text, false) && FileExists(c.text))
        SplitItem(c.text, c.itemName);
      break;
    case Kind::NotFound:
      if (IsUNC(c.text) || !(c.flags & kGoAnswerMissing)) {
        c.goPath = true;
      } else if (EndsWithChar(c.text, L'\\') && (IsDriveOrUNC(c.text) || FindSpecialFolder(c.text) != 0)) {
        if (!OfferToCreate(c.text)) return false;
        c.goPath = c.knownToExist = true;
      } else {
        ShowNotFoundMsg(c.text);
        return false;
      }
      break;
    case Kind::PaperMissing: {
      c.paperMissing = true;
      std::wstring folder;
      if (LocationFolderExists(c.text, folder) && !folder.empty()) {
        c.text = folder;
        c.paperMissing = false;
      } else if (!EndsWithChar(c.text, L'\\') && (c.flags & kGoAnswerMissing) && !GetPaperName(c.text).empty()) {
        const std::wstring text = ReplaceAll(
            Translate(L"The paper folder you have selected does not exist:\n\n<$p>\n\n\nDo you want to create it now?"),
            L"<$p>", c.text);
        std::wstring name = c.text;
        if (MsgBoxApp(text, MB_OKCANCEL | MB_ICONQUESTION, Translate(L"Create Paper Folder?")) == IDOK &&
            CreatePaperFolder(name))
          c.paperMissing = false;
      }
      c.goPath = true;
      break;
    }
    case Kind::OnDevice:
      if (!EndsWithChar(c.text, L'\\') && !FolderExists(c.text) && FileExists(c.text)) SplitItem(c.text, c.itemName);
      c.goPath = true;
      break;
    case Kind::Other:
      c.goPath = true;
      break;
  }
  if (!c.goPath) return false;

  // The browse.
  if (!c.selectItem.empty()) c.itemName = c.selectItem;
  if (c.knownToExist && IsDriveOrUNC(c.text)) c.text = GetLongPathCase(c.text, false, false, true);
  if (c.paperNotInTree) {
    bool s = false, o = false, bg = false;
    if (tabs.CheckTabLock(c.text, true, s, o, bg)) DB(c.text, c.paperMissing);
  } else {
    doGoPath(c.text, c.knownToExist, false, (c.flags & kGoKeepJunctions) != 0);
  }
  if (!c.itemName.empty() && selectItem) selectItem(pane, c.itemName);
  return true;
}

bool Navigation::OfferToCreate(const std::wstring& location) {
  const std::wstring text =
      ReplaceAll(Translate(L"The location you have selected does not exist:\n\n<$p>\n\n\nDo you want to create it now?"),
                 L"<$p>", location);
  if (MsgBoxApp(text, MB_OKCANCEL | MB_ICONQUESTION, Translate(L"Create Location?")) != IDOK) return false;
  const std::wstring path = FindSpecialFolder(location) != 0 ? MapSpecialRootPath(location) : location;
  const std::wstring top = makePath ? makePath(path) : MakePathOnDisk(path);
  if (top.empty() && !FolderExists(path)) {
    MsgBoxApp(Translate(L"Could not create new path:") + L"\n\n" + path, MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

}  // namespace nv
