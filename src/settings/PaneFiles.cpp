#include "settings/PaneFiles.h"
#include "app/ErrorReport.h"
#include "settings/AtomicFile.h"
#include "settings/CProfile.h"
#include "settings/ConfigFile.h"
#include "settings/FolderPath.h"
#include "settings/GeneralKeys.h"
#include "settings/StoreServices.h"
#include "settings/ValueText.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>
#include <exception>

namespace nv {

std::wstring PaneDataFolder[2];
std::wstring PaneLocation[2];
std::int32_t DefaultTabId[2] = {};
std::int32_t PaneLastTab[2] = {};
std::wstring PaneTabMRU[2];
std::vector<PaneHistoryEntry> PaneHistory[2];
std::int32_t PaneHistoryPos[2] = {};
std::int32_t PaneTabCount[2] = {};
std::vector<PaneTabRecord> PaneTabs[2];
std::int32_t TabsFormatVersion = 3;

namespace {

constexpr std::int32_t kTabKeysVersion = 3;
constexpr ULONGLONG kMinPaneFileSize = 2500;

std::wstring Num(std::int32_t n) { return std::to_wstring(n); }

ULONGLONG FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA d;
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &d)) return 0;
  if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
  return (static_cast<ULONGLONG>(d.nFileSizeHigh) << 32) | d.nFileSizeLow;
}

bool SavesTabs() { return SaveRememberedInput(false, 2); }
bool SavesHistory() { return SaveRememberedInput(false, 1); }
bool SavesTabData() { return SaveRememberedInput(false, 0x100); }

// A count read from the file never asks for more entries than the file
// holds key lines; a negative count is none. Both are logged.
std::int32_t BoundCount(CProfile& p, std::int32_t count, const wchar_t* what) {
  std::int32_t bound = std::max(p.BufferLineCount(), 0);
  if (count < 0 || count > bound) {
    std::int32_t fixed = std::clamp(count, 0, bound);
    Store().debugLog(L"IniWRPane: " + p.FileName() + L": " + what + L" " + Num(count) +
                     L" taken as " + Num(fixed));
    return fixed;
  }
  return count;
}

void ExchangeViewSettings(CProfile& p, PaneViewSettingsSet& views, bool load) {
  for (int t = 0; t < kListTypeCount; ++t) {
    ListViewSettings& v = views[t];
    p.SetSection(std::wstring(L"List") + kListTypeNames[t]);
    p.ExchangeValue(L"Sort", v.Sort);
    p.ExchangeValue(L"Num", v.Num);
    p.ExchangeValue(L"NumGrph", v.NumGrph);
    p.ExchangeValue(L"AgeGrph", v.AgeGrph);
    p.ExchangeValue(L"Style", v.Style);
    p.ExchangeValue(L"View", v.View);
    p.ExchangeValue(L"Date", v.Date);
    if (load) {
      v.Date = static_cast<std::int16_t>(
          std::min<int>(v.Date, Store().listDateFormatsUpperBound));
    }
    p.ExchangeValue(L"Time", v.Time);
    p.ExchangeValue(L"Age", v.Age);
    p.ExchangeValue(L"Day", v.Day);
    p.ExchangeValue(L"Columns", v.Columns);
  }
}

// The folder whose file a load reads.
std::wstring ChooseLoadFolder(const std::wstring& f, bool useWorkingCopy, int pane) {
  const std::wstring working = f + L"t\\";
  if (useWorkingCopy && FileExistsAt(working + kPaneFileName)) return working;
  if (FileExistsAt(f + kPaneFileName)) return f;
  if (FileExistsAt(working + kPaneFileName)) return working;
  return PaneDataFolder[pane];
}

bool LoadPane(int pane, PaneViewSettingsSet& views, std::int32_t& tabCount,
              std::vector<PaneTabRecord>& tabs, const std::wstring& usedFolder,
              std::wstring& errorText) {
  CProfile p;
  p.SetFileName(usedFolder + kPaneFileName);
  if (FileSize(p.FileName()) < kMinPaneFileSize) return false;
  if (!p.LoadBuffer(IniReadBuffered, true, false, true, &errorText)) return false;
  p.SetReadMode(true);

  std::wstring lastVer;
  p.SetSection(L"General");
  p.ExchangeValue(L"LastVer", lastVer);
  p.ExchangeValue(L"Location", PaneLocation[pane]);
  p.ExchangeValue(L"IDDefaultTab", DefaultTabId[pane]);
  ExchangeViewSettings(p, views, true);

  p.SetSection(L"Tabs");
  p.ExchangeValue(L"Version", TabsFormatVersion);
  p.ExchangeValue(L"LastTab", PaneLastTab[pane]);
  p.ExchangeValue(L"MRU", PaneTabMRU[pane]);
  std::int32_t count = 0;
  p.ExchangeValue(L"Count", count);
  tabCount = BoundCount(p, count, L"tab count");
  tabs.resize(static_cast<size_t>(tabCount) + 1);
  for (std::int32_t n = 1; n <= tabCount; ++n) {
    PaneTabRecord& t = tabs[n];
    const std::wstring k = Num(n);
    p.ExchangeValue(L"I" + k, t.I);
    p.ExchangeValue(L"C" + k, t.C);
    p.ExchangeValue(L"D" + k, t.D);
    // Older tab keys kept the location in "C".
    if (TabsFormatVersion < kTabKeysVersion && t.D.empty()) std::swap(t.C, t.D);
    p.ExchangeValue(L"A" + k, t.A, {}, false, true);
    p.ExchangeValue(L"B" + k, t.B);
    p.ExchangeValue(L"H" + k, t.H);
    p.ExchangeValue(L"M" + k, t.M);
    p.ExchangeValue(L"Colors" + k, t.Colors);
  }

  if (SaveRememberedInput(false, 1)) {
    p.SetSection(L"History");
    std::int32_t entries = 0;
    p.ExchangeValue(L"Count", entries);
    p.ExchangeValue(L"Cur", PaneHistoryPos[pane]);
    entries = BoundCount(p, entries, L"history count");
    std::vector<PaneHistoryEntry>& history = PaneHistory[pane];
    history.resize(static_cast<size_t>(entries) + 1);
    for (std::int32_t n = 1; n <= entries; ++n) {
      p.ExchangeValue(Num(n), history[n].location);
      p.ExchangeValue(L"t" + Num(n), history[n].number);
    }
  }
  p.LoadBuffer(false, true, false, true);
  return true;
}

bool SavePane(int pane, const PaneSnapshot& snap, PaneViewSettingsSet& views,
              const std::wstring& usedFolder, bool& written) {
  const StoreServices& store = Store();
  CProfile p;
  p.SetFileName(usedFolder + kPaneFileName);
  std::wstring lastVer = store.appVersion();
  PaneLastTab[pane] = snap.activeTab;
  PaneTabMRU[pane] = snap.mruOrder;
  p.SetBuffered(IniWriteBuffered);
  PaneLocation[pane] = (!SavesTabs() && settings::KeepLastPaths == 0) ? std::wstring() : snap.location;

  p.SetReadMode(false);
  p.SetSection(L"General");
  p.ExchangeValue(L"LastVer", lastVer);
  p.ExchangeValue(L"Location", PaneLocation[pane]);
  p.ExchangeValue(L"IDDefaultTab", DefaultTabId[pane]);
  ExchangeViewSettings(p, views, false);

  p.SetSection(L"Tabs");
  std::int32_t version = kTabKeysVersion;
  p.ExchangeValue(L"Version", version);
  p.ExchangeValue(L"LastTab", PaneLastTab[pane]);
  p.ExchangeValue(L"MRU", PaneTabMRU[pane]);
  std::int32_t count = SavesTabs() ? static_cast<std::int32_t>(snap.tabs.size()) : 0;
  p.ExchangeValue(L"Count", count);
  const bool fromRemovable =
      store.programFolder.size() >= 3 &&
      ::GetDriveTypeW(store.programFolder.substr(0, 3).c_str()) == DRIVE_REMOVABLE;
  const bool portable = (settings::PortableTabs & 1) && (fromRemovable || (settings::PortableTabs & 2));
  for (std::int32_t n = 1; n <= count; ++n) {
    SavedTab tab = snap.tabs[n - 1];  // a copy: the live tab stays as it is
    if (portable)
      tab.location = store.makePortablePath(tab.location, store.programFolder,
                                            (settings::PortableTabs & 4) != 0);
    tab.data[9].clear();
    if (!SavesTabData()) {
      tab.data[4].clear();
      tab.data[7] = L"0";
      tab.data[17] = L"0";
    }
    std::wstring a;
    for (int i = 0; i <= 19; ++i) {
      if (i) a += L'\t';
      a += tab.data[i];
    }
    std::wstring b;
    if (!tab.viewSettings.Columns.empty() && LeadingNumber(tab.data[1]) != 0)
      ViewSettingsText(tab.viewSettings, b, false);
    std::wstring colors = tab.colorText[0] + L"," + tab.colorText[1];
    const std::wstring k = Num(n);
    p.ExchangeValue(L"I" + k, tab.number);
    p.ExchangeValue(L"C" + k, tab.caption);
    p.ExchangeValue(L"D" + k, tab.location);
    p.ExchangeValue(L"A" + k, a, {}, false, true);
    p.ExchangeValue(L"B" + k, b);
    p.ExchangeValue(L"H" + k, tab.data[21]);
    p.ExchangeValue(L"M" + k, tab.data[22]);
    p.ExchangeValue(L"Colors" + k, colors);
  }

  if (SavesHistory()) {
    p.SetSection(L"History");
    std::vector<PaneHistoryEntry>& history = PaneHistory[pane];
    std::int32_t entries = std::max<std::int32_t>(static_cast<std::int32_t>(history.size()) - 1, 0);
    p.ExchangeValue(L"Count", entries);
    p.ExchangeValue(L"Cur", PaneHistoryPos[pane]);
    history.resize(static_cast<size_t>(entries) + 1);
    for (std::int32_t n = 1; n <= entries; ++n) {
      p.ExchangeValue(Num(n), history[n].location);
      p.ExchangeValue(L"t" + Num(n), history[n].number);
    }
  }
  written = p.Flush(true, L"panewise settings - pane " + Num(pane + 1), true);
  return written;
}

}  // namespace

PaneSnapshot SnapshotFromLoadedTabs(int pane) {
  PaneSnapshot s;
  s.location = PaneLocation[pane];
  s.activeTab = PaneLastTab[pane];
  s.mruOrder = PaneTabMRU[pane];
  const std::vector<PaneTabRecord>& tabs = PaneTabs[pane];
  for (std::int32_t n = 1; n <= PaneTabCount[pane] && n < static_cast<std::int32_t>(tabs.size()); ++n) {
    const PaneTabRecord& r = tabs[n];
    SavedTab t;
    t.number = r.I;
    t.caption = r.C;
    t.location = r.D;
    size_t start = 0;
    for (int i = 0; i <= 19; ++i) {
      size_t tab = r.A.find(L'\t', start);
      t.data[i] = r.A.substr(start, tab == std::wstring::npos ? std::wstring::npos : tab - start);
      if (tab == std::wstring::npos) break;
      start = tab + 1;
    }
    t.data[21] = r.H;
    t.data[22] = r.M;
    size_t comma = r.Colors.find(L',');
    t.colorText[0] = r.Colors.substr(0, comma);
    if (comma != std::wstring::npos) t.colorText[1] = r.Colors.substr(comma + 1);
    std::wstring b = r.B;
    ViewSettingsText(t.viewSettings, b, true);
    s.tabs.push_back(std::move(t));
  }
  return s;
}

bool IniWRPane(bool load, int paneIndex, bool useWorkingCopy, bool forceWorkingCopy,
               const PaneSnapshot& pane, PaneViewSettingsSet& viewSettings,
               const std::wstring& folder, std::int32_t& tabCount,
               std::vector<PaneTabRecord>& tabs, std::wstring& usedFolder,
               std::wstring& errorText) {
  bool result = false;
  try {
    if (paneIndex < 0 || paneIndex > 1) {
      errorText = L"No such pane: " + Num(paneIndex + 1);
      return false;
    }
    std::wstring f = FolderWithBackslash(folder.empty() ? PaneDataFolder[paneIndex] : folder);
    // Never fall back to the current folder.
    if (f.empty()) {
      errorText = L"The pane data folder is not set.";
      return false;
    }
    if (load) {
      usedFolder = ChooseLoadFolder(f, useWorkingCopy, paneIndex);
      if (usedFolder.empty()) {
        errorText = L"The pane data folder is not set.";
        return false;
      }
      return result = LoadPane(paneIndex, viewSettings, tabCount, tabs, FolderWithBackslash(usedFolder),
                               errorText);
    }
    const std::wstring base = f;
    if (useWorkingCopy && (forceWorkingCopy || settings::TabsetsCanRevertAcrossSessions == 1))
      f += L"t\\";
    if (!CreateFolderTree(f)) {
      errorText = L"Could not create path: " + f;
      return false;
    }
    usedFolder = f;
    SavePane(paneIndex, pane, viewSettings, f, result);
    if (result && settings::TabsetsCanRevertAcrossSessions == 0 && !forceWorkingCopy &&
        FolderExistsAt(base + L"t")) {
      DeleteFolderTree(base + L"t");
    }
    return result;
  } catch (const std::exception& e) {
    std::string what = e.what();
    errorText.assign(what.begin(), what.end());
    SetError(5, errorText);
    ReportError(L"IniWRPane", 0);
    return result;
  }
}

}  // namespace nv
