#pragma once
// The start-up timing log, the in-memory debug log and the diagnostic report.
#include "app/diag/Timing.h"
#include "settings/GeneralVars.h"
#include <memory>
#include <string>
#include <vector>

namespace nv {

// The start-up stopwatch; nothing is timed while it does not exist.
inline std::unique_ptr<CTiming> StartupTiming;
inline std::vector<std::wstring> StartupStepNames;
inline std::vector<double> StartupStepTimes;
inline bool StartupDisplayActive = false;
// Log categories switched on: [General] LogToFile, "/log=" and this mask set
// by scripts; 64 = start-up timing.
using general::LogToFile;
inline long LogCategoriesExtra = 0;
bool IsLogCategoryOn(long category);

// Records a start-up step; returns its time in ms since loading began (0 when not recorded).
double LogTiming(const std::wstring& name, bool force = false);
// Draws step names while the start-up box shows; the main window installs it.
using StartupStepPainter = void (*)(const std::wstring& name);
void SetStartupStepPainter(StartupStepPainter painter);

// Appends a line: the state letters come from LockTree, MiniTree and CacheServers.
// Appends a line (when text is not empty); returns the log before the call
// when returnLog; clears it first when clearLog.
std::wstring DebugLog(const std::wstring& text, bool returnLog = false, bool clearLog = false);

// The report of one procedure's log; copied to the clipboard when confirmed.
std::wstring DiagReportText(const std::wstring& procName, const std::wstring& log);
void ShowDiagLog(const std::wstring& procName, const std::wstring& log);

}  // namespace nv
