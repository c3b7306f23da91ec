#pragma once
// Feature, location, operation and rename checks of Access Control.
#include <cstdint>
#include <string>

namespace nv {

// Feature bits.
enum FeatureBit : long {
  kFeatScripting = 1, kFeatUserCommands = 2, kFeatShortcuts = 4, kFeatDualPane = 8, kFeatTagging = 16,
  kFeatCatalog = 32, kFeatTabsets = 64, kFeatAccessControl = 128, kFeatAdminSettings = 256,
  kFeatBackgroundOps = 512, kFeatFileIcons = 1024, kFeatFolderViews = 2048, kFeatVedazUdozer = 4096,
};
// Operation bits.
enum OperationBit : long {
  kOpMove = 1, kOpCopy = 2, kOpDelete = 4, kOpRename = 8, kOpCreate = 16, kOpOpen = 32, kOpTag = 64,
  kOpShellMenu = 128,
};

// The user's switches are the setting [General] ModulesOff (settings/GeneralVars.h);
// notices read [General] ACMessageStatusBar and paths compare by [Settings]
// FilenamesCaseSensitive (settings/keys/SettingVars.h).
inline long ForcedModulesOff = 0;   // the administrator's DisabledFeatures
inline long ModulesOffNow = 0;      // ModulesOff | ForcedModulesOff
inline std::int16_t Darkmode = 0;           // [General] Darkmode

// Works out ModulesOffNow again from the user's and the administrator's masks.
void UpdateModulesOffNow();

bool IsFeatureDisabled(long feature);
bool IsMenuFeatureEnabled(int menuIndex);
// True when the feature is switched off (the caller gives up); with show,
// the user is told first.
bool IsFeatureEnabled(long feature, bool show);
// Whether Access Control lets the program use the path. A path that cannot
// be put in canonical form is refused.
bool IsLocationAllowed(const std::wstring& path, bool show = false, bool exactRootMode = false,
                       bool underAllowedMode = false);
bool IsFileOpAllowed(long operation, bool show);
bool IsRenameAllowed(const std::wstring& path, bool show);
void ShowAccessDenied(const std::wstring& title, const std::wstring& text);

// The one place notices go; the status bar and the message dialog install themselves.
struct AccessNotice {
  std::wstring windowTitle, heading, text;
  bool statusBar = false;  // the status-bar form: heading only
  long picture = 0;
};
using AccessNoticeSink = void (*)(const AccessNotice& notice);
void SetAccessNoticeSink(AccessNoticeSink sink);

// True when Access Control allows only the Mini Tree (allowed locations are
// in force); with show, the user is told so.
bool IsMaxiTreeDisallowed(bool show = false);
// The allowed locations joined by `separator`.
std::wstring AllowedLocationsJoined(const std::wstring& separator);

// True when location `base` covers `path` (path-prefix test on whole parts).
bool LocationCovers(const std::wstring& base, const std::wstring& path);

}  // namespace nv
