#include "app/startup/StoreWiring.h"
#include "app/access/AccessChecks.h"
#include "app/diag/Logs.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/DataPath.h"
#include "app/startup/WinVersion.h"
#include "app/util/MsgBox.h"
#include "settings/StoreServices.h"
#include "util/look/DarkLook.h"

namespace nv {

void WireStoreServices() {
  StoreServices& s = Store();
  s.messageBox = [](std::wstring_view text, UINT style) { return MsgBoxApp(std::wstring(text), style); };
  s.debugLog = [](std::wstring_view line) { DebugLog(std::wstring(line)); };
  s.appVersion = [] { return AppVersionString(); };
  s.windowsVersion = [] { return OsNameText; };
  s.appExiting = [] { return ProgramClosing; };
  s.recomputeDisabledFeatures = [] {
    ForcedModulesOff = DisabledFeatures;
    UpdateModulesOffNow();
  };
  s.appDataFolder = DataPath;
  s.paneDataRoot = PanesFolder;
  s.catalogsFolder = CatalogsFolder;
  s.programFolder = AppPath;
  s.configBaseName = IniName.empty() ? std::wstring(kProductName) : IniName;
  s.startupFinished = StartupFinished;
  // The dark or light look follows the [General] "Darkmode" setting.
  Look().darkmode = [] { return static_cast<int>(Darkmode); };
}

}  // namespace nv
