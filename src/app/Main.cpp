#include "app/Main.h"
#include "app/diag/Logs.h"
#include "app/ErrorReport.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/AppPaths.h"
#include "app/startup/CommandLine.h"
#include "app/startup/Instance.h"
#include "app/startup/LoadPhase.h"
#include "app/startup/SpecialFolderInit.h"
#include "app/startup/SystemDarkMode.h"
#include "app/startup/WinVersion.h"
#include "app/util/MsgBox.h"
#include "mainwindow/frmMain.h"
#include "toolbar/smooth/SmoothDraw.h"
#include "platform/Scoped.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/PathPatterns.h"
#include "util/vars/VariableResolver.h"

namespace nv {

namespace {
// Hands a lone shell class-id location the program does not show itself to Explorer.
bool OpenInExplorer(const std::wstring& location) {
  HINSTANCE r = ::ShellExecuteW(nullptr, L"open", L"explorer.exe", location.c_str(), nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(r) > 32;
}

// Decides whether this start hands its command line to the running
// instance; true when it did and this process should end.
bool HandedOverToRunningInstance() {
  OtherInstanceRunning = true;
  std::wstring args = GetCommandArgs();
  if (ForcesNewInstance(args)) return false;
  CommandLineInfo info = ParseCommandLine();
  std::wstring pattern = InstanceTitlePattern(AppExeName);
  ReadInstanceSettings();
  HWND target = reinterpret_cast<HWND>(static_cast<INT_PTR>(info.TargetWindow));
  if (AllowMultipleInstances == 0)
    return HandOverToWindow(args.empty() ? L"*" : args, pattern, true, true, kMainWindowClass, 0, target);
  if (AlwaysNewInstance == 1 || args.empty()) return false;
  std::wstring text = HasVariables(args) || HasEnvVarRef(args) ? info.RebuiltLine : args;
  return HandOverToWindow(text, pattern, true, true, kMainWindowClass, 0, target);
}
}  // namespace

int Main(HINSTANCE instance, std::wstring_view /*commandLine*/) {
  int statement = 0;
  try {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&icc);
    UseInfoBoxForReports();
    statement = 1;
    VirginConfig = true;
    statement = 2;
    OsNameText = GetWindowsVersion(OsVersionText);
    statement = 3;
    AppPath = GetAppPaths(AppExeName, AppLegalText, HelpFiles[0], AppVerMajor, AppVerMinor, AppVerRevision);
    statement = 4;
    std::wstring args = GetCommandArgs();
    statement = 5;
    if (IsClsidPath(args, true) && !IsShellRootClsid(args) && OpenInExplorer(args)) return 0;
    statement = 6;
    ShellFileInfoSize = 692;
    statement = 7;
    InitSpecialFolders();
    statement = 8;
    AdminFileFound = ReadAdminFile({});
    statement = 9;
    SetCopyDataId(CopyDataId);
    statement = 10;
    if (IsPrevInstance()) {
      statement = 11;
      if (HandedOverToRunningInstance()) return 0;
    }
    statement = 12;
    StartupTiming = std::make_unique<CTiming>();
    StartupTiming->Start();
    statement = 13;
    LogTiming(L"Start Load");
    statement = 14;
    if ((ProfileFlags & 0x4000) == 0) SetSystemDarkMode(0, nullptr, true);
    statement = 15;
    // The settings load before the window exists, so no other instance can
    // find a window that is not ready for a handover yet.
    if (!MainLoad()) return 0;
    // The panes register as drop targets and hand out data objects.
    OleApartment ole;
    // Smooth drawing runs for the whole life of the window and ends after it.
    struct GdiplusRun {
      GdiplusRun() { InitGdiplus(false); }
      ~GdiplusRun() { InitGdiplus(true); }
    } gdiplus;
    frmMain main(instance);
    if (!main.Create()) return 1;
    SetMainWindowHandle(main.hwnd());
    main.Show(SW_SHOWNORMAL);
    LogTiming(L"Load Done", true);
    StartupTiming.reset();
    int code = RunMessageLoop();
    SetMainWindowHandle(nullptr);
    return code;
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    const ErrorState err = CurrentError();
    WriteErrorLog(L"Main@" + std::to_wstring(statement) + L": Error " + std::to_wstring(err.number) + L" - " +
                  err.description);
    ClearError();
    return 1;
  }
}

}  // namespace nv
