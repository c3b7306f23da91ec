#pragma once
// The program's own colours for light and dark mode. Under systems without
// the undocumented dark-mode entry points (Wine among them) these colours
// are all the dark look there is.
#include "platform/Win.h"

namespace nv {

struct ThemeColors {
  COLORREF window;      // edit and list background
  COLORREF windowText;
  COLORREF buttonFace;  // dialog background
  COLORREF grayText;
  COLORREF highlight;
  COLORREF highlightText;
};

// The "Darkmode" setting (1 = on) and whether dark mode is in force, as the
// look services (util/look/DarkLook.h) report them. SetDarkModeSetting
// overrides both for tests; -1 follows the look services again.
int DarkModeSetting();
void SetDarkModeSetting(int value);
bool IsDarkModeOn();

// The current palette: the system colours in light mode, our own in dark mode.
const ThemeColors& CurrentTheme();
// Solid brushes of the palette, owned by the module and kept for the process.
HBRUSH ThemeBrush(COLORREF c);

// Gives a window the dark look: the "DarkMode_Explorer" theme, and, where the
// system has them, the dark-mode ordinals of uxtheme and the DWM attribute.
// All of them are looked up at run time; missing ones are skipped.
void ApplyDarkTheme(HWND hwnd, bool dark);

}  // namespace nv
