#include "settings/ConfigFile.h"
#include "app/ErrorReport.h"
#include "settings/FolderPath.h"
#include "settings/GeneralVars.h"
#include "settings/IniDriver.h"
#include "settings/IniText.h"
#include "settings/StoreServices.h"
#include "settings/keys/SettingVars.h"
#include <exception>

namespace nv {

bool IniReadBuffered = true;
bool IniWriteBuffered = true;
bool PaneFoldersReady = false;
std::wstring PaneTabsetName[2];
std::wstring PaneTabsetFolder[2];
std::function<PaneSnapshot(int paneIndex)> SnapshotPane;

namespace {

constexpr ULONGLONG kMinConfigSize = 2500;
constexpr int kMinConfigKeys = 10;

std::wstring g_notReadPath;
std::wstring g_setAsideCopy;

ULONGLONG FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA d;
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &d)) return 0;
  if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
  return (static_cast<ULONGLONG>(d.nFileSizeHigh) << 32) | d.nFileSizeLow;
}

bool IsFullPath(const std::wstring& p) {
  return (p.size() >= 2 && p[1] == L':') || (p.size() >= 2 && p[0] == L'\\' && p[1] == L'\\');
}

std::wstring ConfigPath(const std::wstring& iniFile) {
  const StoreServices& s = Store();
  if (IsFullPath(iniFile)) return iniFile;
  return s.appDataFolder + (iniFile.empty() ? s.configBaseName : iniFile) + L".ini";
}

// Copies a file that was not loaded to "<name> (not loaded <stamp>).ini"
// beside it. False when it exists and could not be copied.
bool SetAsideUnreadConfig(const std::wstring& path) {
  if (g_notReadPath.empty() || !IniNameEquals(g_notReadPath, path)) return true;
  if (!FileExistsAt(path)) {
    g_notReadPath.clear();
    return true;
  }
  SYSTEMTIME t = Store().localTime();
  wchar_t stamp[40];
  swprintf(stamp, 40, L" (not loaded %04u-%02u-%02u %02u-%02u-%02u)", t.wYear, t.wMonth, t.wDay,
           t.wHour, t.wMinute, t.wSecond);
  std::wstring name(FileNameOf(path));
  size_t dot = name.rfind(L'.');
  std::wstring stem = dot == std::wstring::npos ? name : name.substr(0, dot);
  std::wstring ext = dot == std::wstring::npos ? std::wstring() : name.substr(dot);
  std::wstring aside = FolderOf(path) + stem + stamp + ext;
  // A second unread file within the same second gets a numbered name.
  for (int n = 2; FileExistsAt(aside) && n < 100; ++n)
    aside = FolderOf(path) + stem + stamp + L" (" + std::to_wstring(n) + L")" + ext;
  if (!::CopyFileW(path.c_str(), aside.c_str(), TRUE)) {
    Store().debugLog(L"IniWR: could not copy the unread configuration " + path + L" to " + aside);
    return false;
  }
  Store().debugLog(L"IniWR: the unread configuration was copied to " + aside);
  g_setAsideCopy = aside;
  g_notReadPath.clear();
  return true;
}

// Both panes, in the direction of the run.
void ExchangePaneFiles(bool load) {
  bool allLoaded = true;
  for (int pane = 0; pane < 2; ++pane) {
    PaneSnapshot snap;
    if (!load) snap = SnapshotPane ? SnapshotPane(pane) : SnapshotFromLoadedTabs(pane);
    std::wstring used, error;
    bool ok = IniWRPane(load, pane, true, false, snap, PaneViewSettings[pane],
                        PaneTabsetFolder[pane], PaneTabCount[pane], PaneTabs[pane], used, error);
    if (!ok && !error.empty()) Store().debugLog(L"IniWRPane " + std::to_wstring(pane + 1) + L": " + error);
    allLoaded = allLoaded && ok;
  }
  if (load && !allLoaded) ResetPaneViewSettings();
}

}  // namespace

CProfile& MainProfile() {
  static CProfile profile;
  return profile;
}

MainConfigLoad LoadMainConfiguration(const std::wstring& path) {
  bool usedFallback = false;
  MainConfigLoad r;
  r.loaded = IniWR(true, path, L"", usedFallback, r.damaged);
  return r;
}

void MarkConfigNotRead(const std::wstring& path) { g_notReadPath = path; }
const std::wstring& ConfigSetAsideCopy() { return g_setAsideCopy; }

std::wstring ResolveIniFile(const std::wstring& name) {
  const StoreServices& s = Store();
  if (name.empty()) return s.appDataFolder + s.configBaseName + L".ini";
  if (IsFullPath(name)) return name;
  std::wstring script = s.innermostScriptFile ? s.innermostScriptFile() : std::wstring();
  std::wstring base = script.empty() ? s.appDataFolder : FolderOf(script);
  return base + name;
}

bool IsDefaultIniPath(const std::wstring& path) {
  return IniNameEquals(path, Store().appDataFolder + L"Norvanta.ini");
}

bool SetupPaneFolders(const std::wstring& name) {
  const std::wstring root = FolderWithBackslash(Store().paneDataRoot);
  const std::wstring prefix = settings::PrivateHistory == 1 ? name + L"_" : std::wstring();
  PaneDataFolder[0] = root + prefix + L"1\\";
  PaneDataFolder[1] = root + prefix + L"2\\";
  for (int pane = 0; pane < 2; ++pane) {
    const std::wstring& tabset = general::Tabsets[pane];
    PaneTabsetFolder[pane] =
        tabset.empty() ? std::wstring() : FolderWithBackslash(IsFullPath(tabset) ? tabset : root + tabset);
    PaneTabsetName[pane] = tabset;
    const std::wstring& current =
        PaneTabsetFolder[pane].empty() ? PaneDataFolder[pane] : PaneTabsetFolder[pane];
    if (!FolderExistsAt(current)) CreateFolderTree(current);
  }
  return true;
}

std::wstring GetFocusCode(std::wstring_view fallback, std::span<const HWND> controls) {
  static constexpr const wchar_t* kCodes[] = {L"L", L"T", L"A", L"C", L"LFB"};
  HWND focus = ::GetFocus();
  for (size_t i = 0; i < controls.size() && i < 5; ++i) {
    HWND c = controls[i];
    if (c && focus && (focus == c || ::IsChild(c, focus))) return kCodes[i];
  }
  return std::wstring(fallback);
}

bool IniWR(bool load, const std::wstring& iniFile, const std::wstring& fallbackFile,
           bool& usedFallback, bool& corrupt) {
  int statement = 1;
  CProfile& profile = MainProfile();
  try {
    StoreServices& store = Store();
    profile.SetFileName(ConfigPath(iniFile));
    // Without a known folder the name would land in the current folder.
    if (!IsFullPath(profile.FileName())) {
      store.debugLog(L"IniWR: no folder for the configuration file " + profile.FileName());
      return false;
    }

    if (load) {
      statement = 2;
      if (!fallbackFile.empty() && !FileExistsAt(profile.FileName()) && FileExistsAt(fallbackFile)) {
        profile.SetFileName(fallbackFile);
        usedFallback = true;
      }
      const ULONGLONG size = FileSize(profile.FileName());
      if (size < kMinConfigSize) {
        if (size > 0) MarkConfigNotRead(profile.FileName());
        return false;
      }
      // An earlier start-up step may have loaded this very file already.
      if (!store.startupFinished && IsDefaultIniPath(profile.FileName()) &&
          profile.HoldsLoadOf(profile.FileName())) {
        profile.ResetBufferPos();
      } else {
        profile.LoadBuffer(IniReadBuffered, true, false, true);
        if (profile.BufferLineCount() < kMinConfigKeys) {
          profile.LoadBuffer(false, true, false, true);
          corrupt = true;
          MarkConfigNotRead(profile.FileName());
          return false;
        }
      }
    } else {
      statement = 3;
      profile.SetBuffered(IniWriteBuffered);
      general::LastVer = store.appVersion();
      store.refreshStateForSave();
      if (!SetAsideUnreadConfig(profile.FileName())) {
        store.messageBox(L"Save Settings Failed\r\n\r\n" + profile.FileName() +
                             L"\r\n\r\nThe file was not loaded and could not be copied aside.",
                         MB_OK | MB_ICONERROR);
        return false;
      }
    }

    statement = 4;
    if (!IniWRFlesh(profile, load ? kExchangeLoad : kExchangeSave, corrupt)) {
      if (load && corrupt) MarkConfigNotRead(profile.FileName());
      return false;
    }
    const bool exchanged = !usedFallback;
    statement = 5;
    if (load) store.recomputeDisabledFeatures();

    statement = 6;
    if (!PaneFoldersReady) PaneFoldersReady = SetupPaneFolders(store.configBaseName);
    statement = 7;
    if (!load && settings::TabsetsExplicitSaveOnly == 1) return exchanged;
    statement = 8;
    ExchangePaneFiles(load);
    return exchanged;
  } catch (const std::exception& e) {
    std::string what = e.what();
    SetError(5, std::wstring(what.begin(), what.end()));
    ReportError(L"IniWR", statement, L", File=" + profile.FileName());
    corrupt = true;
    return false;
  }
}

}  // namespace nv
