#pragma once
// Process-wide start-up values: set once while the program starts, read
// everywhere afterwards. Every folder held here ends with "\".
#include <string>

namespace nv {

inline constexpr wchar_t kProductName[] = L"Norvanta";

// Program file and version.
inline std::wstring AppPath;        // folder of the executable
inline std::wstring AppExeName;     // executable name without folder and extension
inline std::wstring AppLegalText;
inline std::wstring HelpFiles[2];   // [0] default help file, [1] the user's own
inline long AppVerMajor = 0, AppVerMinor = 0, AppVerRevision = 0;

// Data folder and configuration file.
inline std::wstring DataPath;
inline std::wstring IniName;        // configuration base name, no ".ini"

// Start mode bits: 1 fresh, 2 read-only, 4 settings from a restore folder.
inline constexpr long kStartFresh = 1, kStartReadOnly = 2, kStartRestored = 4;
inline long StartMode = 0;

// Single instance.
inline bool VirginConfig = false;
inline bool OtherInstanceRunning = false;
inline bool AdminFileFound = false;
inline unsigned long CopyDataId = 0;
inline int AllowMultipleInstances = 0;
inline int AlwaysNewInstance = 0;
inline long ShellFileInfoSize = 692;

// Set once the main window's start-up sequence is through.
inline bool StartupFinished = false;
// Set while the main window is closing.
inline bool ProgramClosing = false;

// A read-only start creates no folder and writes no file.
inline bool IsReadOnlyStart() { return (StartMode & kStartReadOnly) != 0; }

}  // namespace nv

namespace nv {
// Interface fonts: defaults from the load phase, the loaded settings afterwards.
inline std::wstring DefaultFontName = L"Segoe UI", DefaultFontName2 = L"Segoe UI";
inline float DefaultFontSize = 9.0f;
inline std::wstring MainFontName = L"Segoe UI", InterfaceFontName = L"Segoe UI";
inline float MainFontSize = 9.0f, InterfaceFontSize = 9.0f;
}  // namespace nv

namespace nv {
// The "/log=" level of the running instance's command line.
inline long StartupCommandLineLogLevel = 0;
}  // namespace nv
