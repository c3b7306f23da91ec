#pragma once
// Loading the settings at start-up: damaged files, downgrades, migration and
// defaults.
#include "settings/GeneralMoreVars.h"
#include "settings/GeneralVars.h"
#include "settings/IniVersion.h"
#include <string>

namespace nv {

using general::LastVer;  // [General] LastVer, kept by the settings store
inline bool NewVersionFlag = false;
using general::RealSystem32;  // [General] RealSystem32
inline int SaveSettingsOnExitAtLoad = 1;  // [Settings] SaveSettingsOnExit as loaded
using general::ToolbarStyle;  // [General] ToolbarStyle
inline long ToolbarStyleInUse = 0;
inline std::wstring CtxMenuHelperPath, ContentsHelperPath, ContentsHelperTempFile;
inline bool CtxMenuHelperFound = false, ContentsHelperFound = false;

bool IsConfigOlderThan(const std::wstring& threshold, bool orEqual = false);

// What reading the configuration file gave.
struct ConfigRead {
  bool loaded = false;   // the settings were read
  bool damaged = false;  // the file is there but cannot be trusted
};
// Reads the configuration file: by default the settings store's load
// (IniWR), which also sets LastVer; NewVersionFlag follows from it. Tests install their own.
using ConfigReader = ConfigRead (*)(const std::wstring& path);
void SetConfigReader(ConfigReader reader);
// The store's load checks the file: missing or under 2,500 bytes -> not
// read; under 10 lines, or no LastVer and no ";" at the start -> damaged.
ConfigRead ReadConfiguration(const std::wstring& path);

// The steps of the settings load that belong to the settings themselves.
struct SettingsHooks {
  void (*hard1)(bool loaded) = nullptr;             // start-up defaults
  void (*migrate)() = nullptr;                      // older configuration brought forward
  void (*correctLoaded)() = nullptr;                // corrections of loaded values
  void (*factoryDefaults)() = nullptr;              // nothing was read
  bool (*initPaneFolders)(const std::wstring& iniName) = nullptr;
};
void SetSettingsHooks(const SettingsHooks& hooks);

// The settings step of the start-up; false stops the start.
bool LoSe();
void Find64BitHelpers(bool cleanUp);

// The texts of the two questions.
std::wstring DamagedConfigMessage(const std::wstring& iniFileName);
std::wstring DowngradeMessage(const std::wstring& configVersion, const std::wstring& exeVersion);

}  // namespace nv
