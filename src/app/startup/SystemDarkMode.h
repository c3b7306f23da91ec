#pragma once
// The system's dark-mode switches, used where the system supports a dark
// interface (Windows 10 from build 18362 on, Windows 11).
#include "platform/Win.h"

namespace nv {

bool SystemSupportsDarkMode(unsigned long major, unsigned long build);

// kind 0: the whole application may follow a dark system theme (window is
// not used); 1: one window's dark theme; 2: a window's dark title bar.
// Nothing where the system has no dark mode; failures are ignored.
void SetSystemDarkMode(int kind, HWND window, bool enable);

}  // namespace nv
