#include "app/config/SettingsLoad.h"
#include "settings/EnvironmentSettings.h"
#include "app/config/Migration.h"
#include "app/config/FactoryDefaults.h"
#include "app/config/StartupDefaults.h"
#include "app/ErrorReport.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/ConfigFile.h"
#include "app/startup/DataPath.h"
#include "app/startup/PathUtil.h"
#include "app/startup/StoreWiring.h"
#include "settings/ConfigFile.h"
#include "settings/GeneralVars.h"
#include "settings/IniVersion.h"
#include "settings/keys/SettingVars.h"
#include "app/startup/WinVersion.h"
#include "app/util/MsgBox.h"
#include "app/util/StrSearch.h"
#include "app/util/Tr.h"
#include "controls/dialogs/frmInfoBox.h"
#include "controls/forms/Scale.h"

namespace nv {

namespace {
ConfigReader g_reader = nullptr;
SettingsHooks g_hooks;

// A configuration that was not read is copied aside by the settings store
// before its next save writes over it.
void KeepUnreadConfiguration(const std::wstring& path) {
  if (FileExists(path)) MarkConfigNotRead(path);
}
}  // namespace

bool IsConfigOlderThan(const std::wstring& threshold, bool orEqual) {
  if (!NewVersionFlag) return false;
  if (LastVer.empty()) return true;
  int c = CompareVersionTexts(LastVer, threshold);
  return c == -1 || (orEqual && c == 0);
}

void SetConfigReader(ConfigReader reader) { g_reader = reader; }
void SetSettingsHooks(const SettingsHooks& hooks) { g_hooks = hooks; }

ConfigRead ReadConfiguration(const std::wstring& path) {
  if (g_reader) return g_reader(path);
  // The settings store checks the file and loads every setting.
  MainConfigLoad load = LoadMainConfiguration(path);
  NewVersionFlag = load.loaded && IniFromOlderVersion;
  return {load.loaded, load.damaged};
}

std::wstring DamagedConfigMessage(const std::wstring& c) {
  return Tr(L"Your configuration file (<$c>) is corrupt.\r\n\r\n"
            L"It is highly recommended to proceed as follows:\r\n\r\n"
            L"1. Exit Norvanta now (press the YES button below).\r\n"
            L"2. Make a copy of <$c>.\r\n"
            L"3. Send the copy by email to support@norvanta.example.\r\n"
            L"4. Run Norvanta again and proceed with the factory defaults by pressing NO below.\r\n\r\n"
            L"Exit Norvanta now?",
            L"c:" + c);
}

std::wstring DowngradeMessage(const std::wstring& configVersion, const std::wstring& exeVersion) {
  return Tr(L"Configuration file version: <$c>\\nExecutable version: <$e>\\n\\nContinue anyway?", L"c:" + configVersion,
            L"e:" + exeVersion);
}

void Find64BitHelpers(bool cleanUp) {
  if (cleanUp) {
    if (ContentsHelperFound && !ContentsHelperTempFile.empty()) ::DeleteFileW(ContentsHelperTempFile.c_str());
    return;
  }
  if (!OsIsWow64) return;
  CtxMenuHelperPath = AppPath + L"ZQ64ctxmenu.exe";
  CtxMenuHelperFound = FileExists(CtxMenuHelperPath);
  ContentsHelperPath = AppPath + L"ZQ64contents.exe";
  ContentsHelperFound = FileExists(ContentsHelperPath);
}

bool LoSe() {
  int statement = 0;
  try {
    statement = 1;
    CreateDataFolders();
    WireStoreServices();
    statement = 3;
    ConfigRead read;
    const std::wstring path = ConfigFilePath();
    if (!(StartMode & kStartFresh)) read = ReadConfiguration(path);
    statement = 4;
    if (read.damaged && !read.loaded) {
      KeepUnreadConfiguration(path);
      if (MsgBoxApp(DamagedConfigMessage(IniName + L".ini"), MB_YESNO | MB_ICONSTOP) == IDYES) return false;
    }
    statement = 5;
    if (!read.loaded) {
      RealSystem32 = 1;
      if (!(StartMode & kStartFresh)) KeepUnreadConfiguration(path);  // too small to be read
    }
    statement = 6;
    InitSystemFolderPaths();
    statement = 7;
    Find64BitHelpers(false);
    statement = 8;
    if (g_hooks.hard1) g_hooks.hard1(read.loaded);
    else Hard1(read.loaded);
    statement = 10;
    if (!LastVer.empty() || read.loaded) {
      const std::wstring running = AppVersionString();
      int cmp = CompareVersionTexts(LastVer, running);
      if (cmp == -1) {
        if (g_hooks.migrate) g_hooks.migrate();
        else MigrateSettings();
      } else if (cmp == 1) {
        int answer = InfoBox().ShowMessageBox(L"", L"", DowngradeMessage(LastVer, running), 4,
                                              kIbOk | kIbCancel | kIbYesNo, Scaled(400), -1,
                                              Tr(L"You appear to be downgrading!"), false, nullptr);
        if (answer == 2 || answer == IDNO) return false;
      }
    }
    statement = 11;
    if (g_hooks.initPaneFolders) g_hooks.initPaneFolders(IniName);
    statement = 12;
    if (g_hooks.correctLoaded) g_hooks.correctLoaded();
    else CorrectLoadedSettings();
    statement = 13;
    if (read.loaded) VirginConfig = false;
    else if (g_hooks.factoryDefaults) g_hooks.factoryDefaults();
    else ApplyFactoryDefaults();
    statement = 15;
    ToolbarStyleInUse = ToolbarStyle;
    SaveSettingsOnExitAtLoad = settings::SaveSettingsOnExit;
    return true;
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"LoSe@", statement, {}, ReportStyle::CopyPrompt);
    return false;
  }
}

}  // namespace nv
