#pragma once
// The dark and light look of a form and every control on it (DSF), and the
// platform's dark-mode switches (SetDarkWindowAttribute).
//
// Win32 controls have no colour properties: DSF records the colours it gives
// each window in window properties, and the window that owns the controls
// answers WM_CTLCOLOR* with LookCtlColor. The three-dimensional or flat
// "appearance" is the extended client edge (text and list boxes) or the
// BS_FLAT style (check boxes and option buttons); a frame without caption
// loses its border by being hidden.
#include "platform/Win.h"
#include <string>

namespace nv {

// Colours the main window's colour set-up keeps (the button face is
// settings::ClrBtnface), and ColorOverrideMask: not 0 when configured
// colours replaced system colours; bit value 1 flattens check boxes in light
// mode too.
extern COLORREF ClrWindow;
extern COLORREF ClrWindowText;
extern COLORREF ClrBtnText;
extern int ColorOverrideMask;

// The four colours above as the current theme paints them; set by DSF.
extern COLORREF ThemedWindowBack;
extern COLORREF ThemedWindowText;
extern COLORREF ThemedButtonFace;
extern COLORREF ThemedButtonText;

// What the look needs from elsewhere; each has a working default and tests
// replace them.
struct LookServices {
  int (*darkmode)();           // the [General] "Darkmode" setting: 1 dark, 0 light
  bool (*isDarkModeOn)();      // dark interface active on this system
  bool (*isWin10OrLater)();
  // The colour to paint in the current theme; text: the colour is a text colour.
  COLORREF (*themeColor)(COLORREF colour, bool text);
  // SetWindowTheme: an empty appName with blank turns visual styles off,
  // without blank restores the default theme.
  bool (*applyWindowTheme)(HWND window, const wchar_t* appName, bool blank);
};
LookServices& Look();
void ResetLookServices();

// Recolours `form` and its controls. force: also in light mode without
// configured colours, and recompute the themed colours; colorsOnly: colours
// and themes only, leave appearance and borders alone.
void DSF(HWND form, bool force, bool colorsOnly);

// mode 0: application-wide dark preference, 1: the window's dark-theme
// permission, 2: the dark title bar. Nothing unless dark mode is on; the
// entry points are looked up at run time and skipped when missing.
void SetDarkWindowAttribute(int mode, HWND window, bool enable);

// A control's name as DSF matches it ("picHeader", "txtMP3info"); the form
// that creates the control sets it.
void SetControlName(HWND control, const std::wstring& name);
std::wstring ControlName(HWND control);

// The colours DSF gave a window; false when it gave none.
bool LookColors(HWND window, COLORREF& back, COLORREF& text);
// For WM_CTLCOLOR*: sets the DC's colours and returns the background brush
// when DSF coloured the control, else nullptr (let the default run).
HBRUSH LookCtlColor(HWND control, HDC dc);

// The marker DSF leaves on controls it made flat or borderless.
bool LookTagged(HWND control);

}  // namespace nv
