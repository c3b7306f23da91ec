#pragma once
// What the settings store needs of the rest of the program, as replaceable
// functions: the program's message box, the debug log, the version texts
// and the clock. Start-up wires the real ones; tests replace them so that no
// modal box ever waits for a click.
#include "platform/Win.h"
#include <functional>
#include <string>
#include <string_view>

namespace nv {

struct StoreServices {
  // The program's message box (text, MB_* style) -> button id.
  std::function<int(std::wstring_view text, UINT style)> messageBox;
  // One line for the debug log.
  std::function<void(std::wstring_view line)> debugLog;
  // The running program's version: major "." minor(2 digits) "." build(4).
  std::function<std::wstring()> appVersion;
  // A readable Windows version text for the INI header.
  std::function<std::wstring()> windowsVersion;
  // Local date and time for the INI header.
  std::function<SYSTEMTIME()> localTime;
};

// The process's services; every member is set to a working default.
StoreServices& Store();

// Restores the defaults (tests call this after replacing members).
void ResetStoreServices();

}  // namespace nv
