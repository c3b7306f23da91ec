#include "settings/GeneralVars.h"

namespace nv::general {

std::wstring LastVer;
std::int32_t WinW = 0, WinH = 0, WinX = 0, WinY = 0, WinState = 0, WinStatePrev = 0;
bool WinOnTray = false;
std::int32_t DPI = 0, Monitor = 0;
std::wstring StartPath;
bool StartPathExpanded = false;
std::wstring Tabsets[2];
std::wstring Goto, NewPath, PathBackupSettings, LastFocus;
std::int32_t LastTabs[3] = {};
std::wstring LastTargetReal, LastTargetDisplay;
std::int32_t LastLabel = 0, LastFindLabel = 0;
std::wstring LastTags, LastComment;
std::int32_t LastView = 0;
std::wstring LastVisualFilter, InstantColorFilter, InstantColorFilterLast;
std::int16_t LockTree = 0;
std::int32_t ModulesOff = 0;
std::int16_t ACMessageStatusBar = 0;
std::int32_t LogToFile = 0;
std::int16_t HideMainMenuToggleByAlt = 0, StripAccelerators = 0;
std::wstring CatalogPerm;

}  // namespace nv::general
