#pragma once
// The command line: switches, the location to open and the rebuilt lines.
#include <string>

namespace nv {

struct CommandLineInfo {
  bool GoToComputer = false;
  long Flags = 0;
  long LogLevel = 0;
  long TargetWindow = 0;       // "/hwnd=" window handle
  bool ExpFlag = false;
  std::wstring IniFileName;
  std::wstring Script;
  std::wstring NewValue;
  std::wstring Title;
  std::wstring WindowSpec;
  std::wstring User;
  std::wstring Location;
  std::wstring SelectItem;
  std::wstring FilterText;
  std::wstring IniFolder;
  std::wstring RestoreFolder;
  std::wstring ReceivedLine;
  std::wstring RebuiltLine;
  std::wstring SwitchesLine;
};

// The running instance's command line.
inline CommandLineInfo StartupCommandLine;

// The process command line without the program path, trimmed.
std::wstring GetCommandArgs();

// Parses a command line (empty: the process's own arguments). May set
// StartMode bits 1, 2 and 4 and re-read the administrator file.
CommandLineInfo ParseCommandLine(const std::wstring& commandLine = {});

// The tree's form of a shell class-id location.
std::wstring MapShellClsidLocation(const std::wstring& location);

// True when the arguments ask for a new instance whatever runs already:
// "/ini", "/fresh", "/readonly" or "/new" anywhere, in any letter case.
bool ForcesNewInstance(const std::wstring& args);

}  // namespace nv
