#pragma once
// The setting variables of the [General] section of the main INI file: one
// global per key, named like its key, and the two arrays whose elements are
// bound to keys one by one. The settings driver loads and saves them; the
// features read them here.
#include <cstdint>
#include <string>

namespace nv::general {

// Version mark of the configuration file
extern std::wstring LastVer;
// Main window
extern std::int32_t WinW, WinH, WinX, WinY, WinState, WinStatePrev;
extern bool WinOnTray;
extern std::int32_t DPI, Monitor;  // screen of the last save
// Start and remembered paths
extern std::wstring StartPath;
extern bool StartPathExpanded;
extern std::wstring Tabsets[2];    // tabset names of pane 1 and pane 2
extern std::wstring Goto, NewPath, PathBackupSettings, LastFocus;
extern std::int32_t LastTabs[3];   // current tab of the three tab strips
// Last targets, labels, tags and comment
extern std::wstring LastTargetReal, LastTargetDisplay;
extern std::int32_t LastLabel, LastFindLabel;
extern std::wstring LastTags, LastComment;
// Last view and filters
extern std::int32_t LastView;
extern std::wstring LastVisualFilter, InstantColorFilter, InstantColorFilterLast;
// Program-wide switches
extern std::int16_t LockTree;
extern std::int32_t ModulesOff;
extern std::int16_t ACMessageStatusBar;
extern std::int32_t LogToFile;
extern std::int16_t HideMainMenuToggleByAlt, StripAccelerators;
// The permanent catalog (saved relative to the catalogs folder)
extern std::wstring CatalogPerm;

}  // namespace nv::general
