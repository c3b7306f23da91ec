#pragma once
// The program's own file, version and help paths.
#include <string>

namespace nv {

// The full path of a module's file, at any length (never cut at 260).
std::wstring ModuleFilePath(void* module = nullptr);

// Sets AppExeName, AppLegalText, HelpFiles[0] and the version numbers from
// the executable; returns AppPath.
std::wstring GetAppPaths(std::wstring& exeName, std::wstring& legalText, std::wstring& helpFile,
                         long& verMajor, long& verMinor, long& verRevision);
// The same from a given executable path and version text (no system calls).
std::wstring SplitAppPaths(const std::wstring& fullPath, const std::wstring& fileVersion,
                           std::wstring& exeName, long& verMajor, long& verMinor, long& verRevision);

// True for This PC, Network and Recycle Bin: the shell roots the program shows itself.
bool IsShellRootClsid(const std::wstring& location);

// The switches a fresh, read-only or new instance is started with.
std::wstring FreshInstanceSwitches(const std::wstring& location, bool fresh, bool readOnly);
// Starts another instance of the program; false with errorText when it failed.
bool FreshInstance(const std::wstring& location, bool fresh, bool readOnly, bool showErrors,
                   std::wstring& errorText);
std::wstring HelpCommandLine(const std::wstring& topic);

}  // namespace nv
