#pragma once
// Dark-mode window theming. The uxtheme entry points for dark mode exist
// only as unnamed ordinals in newer Windows builds: they are looked up at
// run time and every call is a no-op where they are missing (Wine).
#include "platform/Win.h"

namespace nv {

struct DarkModeApi {
  using AllowDarkModeForWindowFn = BOOL(WINAPI*)(HWND, BOOL);  // ordinal 133
  using SetPreferredAppModeFn = int(WINAPI*)(int);              // ordinal 135
  AllowDarkModeForWindowFn allowDarkModeForWindow = nullptr;
  SetPreferredAppModeFn setPreferredAppMode = nullptr;
  bool available() const { return allowDarkModeForWindow != nullptr; }
};

// Looked up once per process.
const DarkModeApi& GetDarkModeApi();

// Gives a window the dark explorer theme (scroll bars follow it); returns
// false where the system has no dark mode.
bool ApplyDarkWindowTheme(HWND hwnd, bool dark);

}  // namespace nv
