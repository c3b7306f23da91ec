#include "app/startup/LoadPhase.h"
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
#include <cstdlib>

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
  LogTiming(L"Init Language");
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
    DefaultFontName2 = ::GetSystemMetrics(SM_CXSCREEN) <= 1024 ? L"Tahoma" : L"Verdana";
    DefaultFontSize = 8.25f;
  }
  ChooseConfigFile();
  LogTiming(L"Load Settings");
  if (!LoSe()) return;
  LogTiming(L"Init Custom File Icons");
  ok = true;
}
}  // namespace

void IB(int phase, bool& ok) {
  ok = false;
  try {
    switch (phase) {
      case 0: Phase0(ok); return;
      case 1:
        LogTiming(L"Init Custom Toolbar Buttons");
        ok = true;
        return;
      case 2:
        LogTiming(L"Init Menus");
        LogTiming(L"Fav Menus");
        LogTiming(L"Tabsets");
        LogTiming(L"ZQcopy Init");
        ok = true;
        return;
      default: ok = true; return;
    }
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"IB@", phase);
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
