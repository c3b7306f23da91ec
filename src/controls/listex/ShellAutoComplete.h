#pragma once
// The shell's path autocomplete on an edit window, for every edit box of
// the program.
#include "platform/Win.h"

namespace nv {

// The "AllowShellAutoComplete" setting (0: never switched on).
int& AllowShellAutoComplete();

// Switches the autocomplete of files and folders (or folders only) on or
// off; returns the state the window was left in (true = on).
bool EnableShellAutoComplete(HWND hwnd, bool enable, bool foldersOnly);

}  // namespace nv
