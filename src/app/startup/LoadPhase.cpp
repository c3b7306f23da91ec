#include "app/startup/LoadPhase.h"
#include "app/access/AccessChecks.h"
#include "app/startup/LoadPhaseHost.h"
#include "app/startup/LoadPhaseStartValues.h"
#include "app/startup/SystemMetrics.h"
#include "util/filetypes/FileTypeGroups.h"
#include "controls/dialogs/MsgBoxTr.h"
#include "lang/Translate.h"
#include "lang/TranslateInContext.h"
#include "util/look/DarkLook.h"
#include "app/config/FactoryDefaults.h"
#include "settings/EnvironmentSettings.h"
#include "settings/FilterPresets.h"
#include "settings/ServerCache.h"
#include "settings/FindKeys.h"
#include "settings/GeneralMoreVars.h"
#include "settings/GeneralVars.h"
#include "settings/HiliteLists.h"
#include "settings/IniVersion.h"
#include "settings/LayoutKeys.h"
#include "settings/ListSections.h"
#include "settings/TemplateSections.h"
#include "settings/UndoViewReportKeys.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "app/config/SettingsLoad.h"
#include "app/diag/Logs.h"
#include "app/ErrorReport.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/startup/ConfigFile.h"
#include "app/startup/DataPath.h"
#include "app/startup/PathUtil.h"
#include "app/startup/WinVersion.h"
#include "app/util/MsgBox.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/title/TitleBar.h"
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace nv {

namespace {
// Copies the files of the administrator's default profile into a new data folder.
void CopyFolderFiles(const std::wstring& from, const std::wstring& to) {
  WIN32_FIND_DATAW fd;
  HANDLE f = ::FindFirstFileW((AddBackslash(from) + L"*").c_str(), &fd);
  if (f == INVALID_HANDLE_VALUE) return;
  do {
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    ::CopyFileW((AddBackslash(from) + fd.cFileName).c_str(), (to + fd.cFileName).c_str(), TRUE);
  } while (::FindNextFileW(f, &fd));
  ::FindClose(f);
}

void Phase0(bool& ok) {
  std::srand(::GetTickCount());
  InitSystemMetrics(PhaseHost().mainWindow);
  LogTiming(L"Init Language");
  // The rapid-access root of the special folders is named by its list type.
  if (SpecialFolders().size() <= kSfQuickRoot) SpecialFolders().resize(kSfQuickRoot + 1);
  SpecialFolderEntry& rapid = SpecialFolders()[kSfQuickRoot];
  rapid.nsForm = rapid.caption = GetListTypeCaption(5);
  rapid.imageKey = L"rapid";
  AppOnRemovableDrive = AppPath.size() >= 3 && ::GetDriveTypeW(AppPath.substr(0, 3).c_str()) == DRIVE_REMOVABLE;
  if (DataPath.empty()) {
    bool created = false, cancelled = false;
    DataPath = gPAD(true, created, cancelled);
    if (cancelled) return;
    if (!DefaultProfilePath.empty() && !FileExists(DataPath + kProductName + L".ini") && !IsReadOnlyStart()) {
      DebugLog(L"DefaultProfilePath: copy " + DefaultProfilePath + L" -> " + DataPath);
      CopyFolderFiles(DefaultProfilePath, DataPath);
    }
  }
  ShortcutsFileName = L"ks.dat";
  UserCommandsFileName = L"udc.dat";
  PermanentVarsFileName = L"pv.dat";
  ServersFileName = L"servers.ini";
  FolderViewsFileName = L"fvs.dat";
  TagsDbFileName = L"tag.dat";
  LocalTagsFileName = L"NorvantaTag.dat";
  ActionLogFileName = L"action.dat";
  FolderSizeCacheFileName = L"fsc.dat";
  ::SetCurrentDirectoryW(AppPath.c_str());
  if (!(StartMode & kStartFresh)) LogTiming(L"Load Language");
  if (OsIsVistaOrLater) {
    DefaultFontName = DefaultFontName2 = L"Segoe UI";
    DefaultFontSize = 9;
  } else {
    DefaultFontName = L"Tahoma";
    DefaultFontName2 = Metrics().screenWidth <= 1024 ? L"Tahoma" : L"Verdana";
    DefaultFontSize = 8.25f;
  }
  // The lists the configuration fills start empty.
  Lists() = SettingLists{};
  findpanel::Named = {L""};
  findpanel::LookIn = {L""};
  findpanel::ExcludeFolders2 = {L""};
  ServerList = {L""};
  HiliteFolderList.assign(1, {});
  HiliteBranchList.assign(1, {});
  ChooseConfigFile();
  LogTiming(L"Load Settings");
  if (!LoSe()) return;
  const double scale = Metrics().dpiScale;
  ScaledLineSpacing = settings::ListsLineSpacing * scale;
  DeriveToolbarZoom(general::ToolbarLarge, ToolbarMode, settings::ToolbarZoomFactors[0], scale);
  InitPortableDevices(PhaseHost().mainWindow);
  // A custom tags database (unless the administrator fixes one).
  if (!settings::TagDatCustom.empty() && FileTagDatPath.empty()) {
    TagsDbFile = ResolveStartupPath(settings::TagDatCustom, DataPath);
    TagsDbFileName = TagsDbFile.substr(TagsDbFile.find_last_of(L'\\') + 1);
  }
  NetworkEnumOptions = {settings::ShowHiddenShares == 1, false, settings::ShowAllServers == 1};
  TreeBrowseStartValues[0] = TreeBrowseStartValues[1] = 1;
  InitCommandInterpreter(settings::CustomCLI);
  InitCommandInterpreterArgs(settings::CustomCLIArgs);
  InstallFileTypeGroupExtensions();
  LogTiming(L"Init Custom File Icons");
  PreviewPaneColourSet = PreviewPaneColoursFor(general::clrPreviewPane);
  ok = true;
}

// Calls a host member when the main window provides it.
template <typename F, typename... Args>
void Call(const F& f, Args&&... args) {
  if (f) f(std::forward<Args>(args)...);
}

// After the panes, tree and tabs exist: tab bars connected, permanent script
// variables, panels, menu captions, user toolbar buttons.
void Phase1(bool& ok, int& statement) {
  const LoadPhaseHost& host = PhaseHost();
  // Phase 0 ran before the main window existed.
  if (!PortableDeviceBrowsing.owner) PortableDeviceBrowsing.owner = host.mainWindow;
  if (host.mainWindow) {
    // Its keyboard cues always shown, and the dark or light look the settings ask for.
    ShowKeyboardCues(host.mainWindow, true);
    DSF(host.mainWindow, false, false);
  }
  statement = 101;
  for (int pane = 0; pane < 2; ++pane) Call(host.ensurePaneTabs, pane);
  statement = 102;
  Call(host.placeStatusMargin);
  statement = 103;
  if (settings::ScriptRetainPVs == 1 && !IsFeatureDisabled(kFeatScripting))
    Call(host.loadPermanentVars, DataPath + PermanentVarsFileName);
  statement = 104;
  Call(host.initPanels);
  statement = 105;
  Call(host.initMenuCaptions);
  Call(host.fillLabelList);
  statement = 106;
  LogTiming(L"Init Custom Toolbar Buttons");
  Call(host.initUserButtons);
  statement = 107;
  Call(host.applyFeatureMenus);
  ok = true;
}

// After the tags database: menus, favourites and tabsets, WOW64 redirection,
// the background copy handler and the last touches of the window's controls.
void Phase2(bool& ok, int& statement) {
  LoadPhaseHost& host = PhaseHost();
  statement = 201;
  Call(host.baseFormStep);
  statement = 202;
  if (host.mainWindow)
    MainWindowMonitor = static_cast<int>(reinterpret_cast<INT_PTR>(::MonitorFromWindow(host.mainWindow, MONITOR_DEFAULTTONEAREST)));
  statement = 203;
  if (!TagsList.empty() && host.validateTagList) general::LastTags = host.validateTagList(general::LastTags, TagsList);
  statement = 204;
  LogTiming(L"Init Menus");
  Call(host.applyProfileMenus);
  Call(host.initMruMenus);
  statement = 205;
  LogTiming(L"Fav Menus");
  Call(host.buildFavoritesMenu, false);
  Call(host.buildFavoritesMenu, true);
  statement = 206;
  LogTiming(L"Tabsets");
  Call(host.updateTabsetCaptions);
  const SettingLists& lists = Lists();
  if (lists.mruTabset1.size() <= 1) Call(host.recordCurrentTabset, 0);
  if (lists.mruTabset2.size() <= 1) Call(host.recordCurrentTabset, 1);
  statement = 207;
  Call(host.updateLabelMenuCaptions);
  statement = 208;
  for (int i = 0; i < 16; ++i) Call(host.checkTreeStyleMenu, i, (TreeStyle & (1 << i)) != 0);
  Call(host.setToolbarPressed, L"tpt", (TreeStyle & 512) != 0);
  statement = 209;
  Call(host.showFontSample);
  statement = 210;
  Call(host.setDropDownList, 0, lists.mruGoto);
  Call(host.setDropDownList, 1, findpanel::Named);
  Call(host.setDropDownList, 2, findpanel::LookIn);
  statement = 211;
  if (general::StripAccelerators == 1) Call(host.stripMenuAccelerators);
  statement = 212;
  if (OsIsWow64 && WOW64DisableRedirection == 1) {
    const bool switched = host.setWow64Redirection ? host.setWow64Redirection(true) : SetWow64Redirection(true);
    if (switched) Call(host.updateTitleBar);
    else MsgBoxTr(L"Toggling WOW64 Redirection failed!", MB_ICONSTOP);
  }
  statement = 213;
  Call(host.initArchiveTools);
  statement = 214;
  if (host.fileIconsNeedTags && host.fileIconsNeedTags()) Call(host.refreshWindowParts, 20);
  statement = 215;
  LogTiming(L"ZQcopy Init");
  Call(host.initCopyHandler);
  statement = 216;
  // Without a background copy handler nothing can run in the background.
  if (!host.isCopyHandlerAvailable || !host.isCopyHandlerAvailable()) {
    Call(host.setToolbarEnabled, L"bfop", false);
    Call(host.setToolbarEnabled, L"queue", false);
    Call(host.setStatusIcon, L"bj", L"warn", Translate(std::wstring_view(L"Background Processing Is Not Possible...")));
  }
  statement = 217;
  UndoStartFlag = true;
  statement = 218;
  Call(host.setCustomColors, general::CustomColorsList);
  statement = 219;
  SimpleDragOff = settings::SimpleDrag == 0;
  statement = 220;
  Call(host.redrawCheckedBox);
  statement = 221;
  FillInstantColorFilters(Lists().ColorFilterInstant, IniFromOlderVersion);
  statement = 222;
  if (LayoutKeys.ShowCrumb && (settings::CrumbNav == 1 || settings::CrumbHamburgerShow == 1)) Call(host.layoutCrumbs);
  statement = 223;
  Call(host.initKeyUpCommands);
  Call(host.updateGlobalFilterButton);
  statement = 224;
  for (size_t i = 0; i < std::size(kAttributeValues); ++i)
    Call(host.setAttributeEntry, static_cast<int>(i), AttributeEntryText(kAttributeValues[i]));
  statement = 225;
  Call(host.paintStatusBar);
  statement = 226;
  if (undo::WatchClipboard == 1) Call(host.storeClipboard);
  ok = true;
}
}  // namespace

std::wstring GetListTypeCaption(int listType) {
  const std::wstring names = Translate(std::wstring_view(
      L"Browse;Find;Drives;Network;Recycler;Vodav Ezadiz;Browse (Portable Device);Find (Portable Device);"
      L"Drives (Portable Device)"));
  size_t start = 0;
  for (int i = 0; i < listType && start != std::wstring::npos; ++i) {
    start = names.find(L';', start);
    if (start != std::wstring::npos) ++start;
  }
  if (listType < 0 || start == std::wstring::npos) return {};
  return names.substr(start, names.find(L';', start) - start);
}

LoadPhaseHost& PhaseHost() {
  static LoadPhaseHost host;
  return host;
}

void OpenStartLocation(const std::wstring& location, bool expand, bool secondPaneLocation) {
  const LoadPhaseHost& host = PhaseHost();
  const std::wstring active = host.activeTabLocation ? host.activeTabLocation() : std::wstring();
  if (active.empty()) return;
  if (settings::OpenStartPathInNewTab == 1 && !StartupCommandLine.Location.empty() && settings::SaveMRULists == 1 &&
      (settings::SavedMRULists & 2)) {
    if (!IsSamePath(active, location)) {
      Call(host.openLocationInTab, location, secondPaneLocation);
      if (secondPaneLocation) Call(host.goLocation, location, 0x60);
    }
    return;
  }
  const int tab = host.findTabWithLocation ? host.findTabWithLocation(location) : -1;
  if (tab >= 0) {
    Call(host.activateTab, tab);
    return;
  }
  Call(host.goLocation, location, 0x60);
  if (expand) Call(host.treeGoAndExpand, location);
}

std::wstring AttributeEntryText(DWORD value) {
  wchar_t text[40];
  swprintf(text, 40, L"0x%08X (%lu)", static_cast<unsigned>(value), static_cast<unsigned long>(value));
  return text;
}

bool SetWow64Redirection(bool off) {
  // Looked up at run time: 32-bit Windows has no redirection to switch.
  static PVOID state = nullptr;
  HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
  if (!kernel) return false;
  if (off) {
    using Disable = BOOL(WINAPI*)(PVOID*);
    auto fn = reinterpret_cast<Disable>(reinterpret_cast<void*>(::GetProcAddress(kernel, "Wow64DisableWow64FsRedirection")));
    return fn && fn(&state);
  }
  using Revert = BOOL(WINAPI*)(PVOID);
  auto fn = reinterpret_cast<Revert>(reinterpret_cast<void*>(::GetProcAddress(kernel, "Wow64RevertWow64FsRedirection")));
  return fn && fn(state);
}

void IB(int phase, bool& ok) {
  ok = false;
  int statement = phase;
  try {
    switch (phase) {
      case 0: Phase0(ok); return;
      case 1: Phase1(ok, statement); return;
      case 2: Phase2(ok, statement); return;
      default: ok = true; return;
    }
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"IB@", statement);
  }
}

bool MainLoad() {
  try {
    StartupCommandLine = ParseCommandLine();
    StartupCommandLineLogLevel = StartupCommandLine.LogLevel;
    DataPath = (StartMode & kStartRestored) ? StartupCommandLine.RestoreFolder : StartupCommandLine.IniFolder;
    bool ok = false;
    IB(0, ok);
    if (!ok) return false;
    if (StartMode & kStartRestored) {
      if (!StartupCommandLine.IniFolder.empty()) {
        DataPath = StartupCommandLine.IniFolder;
      } else {
        bool created = false, cancelled = false;
        DataPath = gPAD(true, created, cancelled);
      }
      CreateDataFolders();
    }
    LogTiming(L"Init Vodav Ezadiz Folders");
    // Phases 1 and 2 and StartupFinished belong to the main window's load,
    // which runs them between its own steps.
    return true;
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    const ErrorState err = CurrentError();
    WriteErrorLog(L"MainLoad@1: Error " + std::to_wstring(err.number) + L" - " + err.description);
    ReportError(L"Load@", 1);
    return false;
  }
}

LRESULT OnCopyData(HWND hwnd, WPARAM, const COPYDATASTRUCT& data) {
  if (data.dwData != CopyDataId) return 0;
  std::wstring text(static_cast<const wchar_t*>(data.lpData), data.lpData ? data.cbData / sizeof(wchar_t) : 0);
  // Show the window again, also out of the notification area.
  if (::IsIconic(hwnd) || !::IsWindowVisible(hwnd)) ::ShowWindow(hwnd, SW_RESTORE);
  if (text == L"*") {
    LastHandedOverLine.clear();
    return 1;
  }
  LastHandedOverLine = text;
  CommandLineInfo info = ParseCommandLine(text);
  if (!info.Title.empty()) ::SetWindowTextW(hwnd, (info.Title + L" - " + MainWindowTitle()).c_str());
  return 1;
}

}  // namespace nv
