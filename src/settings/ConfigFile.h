#pragma once
// Loading and saving the whole configuration: the main INI file through the
// main profile and the settings driver, then the two pane files.
#include "platform/Win.h"
#include "settings/CProfile.h"
#include "settings/PaneFiles.h"
#include <functional>
#include <span>
#include <string>

namespace nv {

// INI files are read into / written through the profile's buffer. On by
// default; only a diagnosis would turn them off.
extern bool IniReadBuffered;
extern bool IniWriteBuffered;
// The pane data folders are set up (once per run).
extern bool PaneFoldersReady;
// Per pane: the tabset name in use and the tabset folder (with "\").
extern std::wstring PaneTabsetName[2];
extern std::wstring PaneTabsetFolder[2];

// The main profile, alive for the whole run.
CProfile& MainProfile();

// Live pane state for a save. Unset (the default), a save writes back the
// tabs the last load gave. The main window sets it to copy its tab bars.
extern std::function<PaneSnapshot(int paneIndex)> SnapshotPane;

// load true: load; false: save. iniFile: empty for the current file, a name
// (made into <application data>\name.ini) or a full path. fallbackFile
// (load only) is loaded when the file does not exist. Returns true when the
// main configuration was exchanged completely with the file named; corrupt
// is set when the file is no valid configuration or the exchange failed.
bool IniWR(bool load, const std::wstring& iniFile, const std::wstring& fallbackFile,
           bool& usedFallback, bool& corrupt);

// Start-up's shape of the load: the file at `path` (a full path) and both
// pane files. loaded: the settings were read; damaged: the file is there but
// is no valid configuration.
struct MainConfigLoad {
  bool loaded = false;
  bool damaged = false;
};
MainConfigLoad LoadMainConfiguration(const std::wstring& path);

// A configuration that was not read (too small, damaged, refused by the
// user): the next save copies it aside before it writes over it. IniWR marks
// the cases it sees itself; start-up marks the file when the user said No.
void MarkConfigNotRead(const std::wstring& path);
// The copy made by the last save ("" when none).
const std::wstring& ConfigSetAsideCopy();

bool IsDefaultIniPath(const std::wstring& path);
// The INI file a script names: empty is the main configuration file; a
// relative name is taken relative to the running script's file (or the
// application-data folder when the script has no file).
std::wstring ResolveIniFile(const std::wstring& name);
bool SetupPaneFolders(const std::wstring& name);

// "L" list, "T" tree, "A" address bar, "C" catalog, "LFB" live filter box:
// the first of `controls` (in that order) that has or contains the focus;
// `fallback` when none does.
std::wstring GetFocusCode(std::wstring_view fallback, std::span<const HWND> controls);

}  // namespace nv
