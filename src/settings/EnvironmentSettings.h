#pragma once
// Values that combine a setting with a fact of the running system: portable
// devices shown, the System32 folders of a 32-bit process, and the command
// interpreter the program starts. Computed from scratch by each call (at
// start-up and whenever settings are applied).
#include "platform/Win.h"
#include <string>

namespace nv {

struct PortableDeviceState {
  bool shown = false;        // devices appear in the tree and lists
  bool initialised = false;
  HWND owner = nullptr;      // parent window of the device calls
};
inline PortableDeviceState PortableDeviceBrowsing;

// [0] the value of "COMSPEC"; [1] the interpreter to start.
inline std::wstring CommandInterpreters[2];
inline bool CommandInterpreterIsBareName = false;
inline std::wstring CommandInterpreterArgs;
inline std::wstring System32Name, NativeSystemName;  // last path components
inline bool NativeSystemFolderUsable = false;

// Shown when "ShowPortableDevices" is 1 on Windows Vista or later; else the
// device list is emptied.
void InitPortableDevices(HWND ownerWindow);
// "%winsysdir%" and "%winsysnative%" and whether System32 paths go to the
// native folder ("RealSystem32", only for a 32-bit process on 64-bit Windows
// with redirection on).
void InitSystemFolderPaths();
// "COMSPEC", or the custom interpreter when "UseCustomCLI" is 1 and one is
// named: a bare program name is kept (found on the search path), anything
// else is resolved as a location.
void InitCommandInterpreter(const std::wstring& customCli);
void InitCommandInterpreterArgs(const std::wstring& customArgs);
// A name such as "powershell.exe": no folder, drive or special characters,
// no extension but ".exe".
bool IsBareProgramName(const std::wstring& name);

}  // namespace nv
