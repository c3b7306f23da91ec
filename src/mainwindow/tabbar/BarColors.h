#pragma once
// Colour inputs and small colour rules the bars share. The interface
// colours are the main window's; until it sets them they follow the system
// colours (light) or the program's dark palette.
#include "controls/ux/Colors.h"
#include <string_view>

namespace nv {

struct InterfaceColorSet {
  Color face = -1;       // InterfaceFaceColor (untouched by the theme)
  Color faceThemed = -1; // InterfaceFaceColorThemed
  Color textThemed = -1; // InterfaceTextColorThemed
  Color color3Themed = -1;
  Color color4Themed = -1;
  Color line = -1;       // InterfaceLineColor
  int mask = 0;          // bit value 2: the custom text colour is in use
  Color crumbActiveBack[2]{-1, -1}, crumbActiveText[2]{-1, -1};
  Color crumbInactiveBack[2]{-1, -1}, crumbInactiveText[2]{-1, -1};
  Color defaultBack = -1, defaultText = -1, messageColor = -1;
  Color markedText = -1;     // clrMarkedText: filter texts after tab captions
  bool darkAdaptive = true;  // the DarkAdaptive setting: own colours follow dark mode
};
// The program-wide set; -1 entries are filled from the system or dark palette
// by InterfaceColors().
InterfaceColorSet& InterfaceColorsConfig();
InterfaceColorSet InterfaceColors();

// Main-window state the bars' painting reads; the main window keeps it
// current.
struct BarPaneState {
  int activePane = 1;        // 1 or 2
  bool dualPane = true;      // both panes shown
  bool paneSetupBusy = false;
  bool closing = false;      // the main window is closing
  int messageFilterMode = 0; // 1: status messages pass through ApplyTextFilter
  int separatorWidth = 1;    // status bar separators, pixels
  int poolIconSize = 16;     // the image pool's own icon size, pixels
};
BarPaneState& BarPanes();

// "RRGGBB" (the first six characters; missing or bad digits count 0) -> 0x00BBGGRR.
Color HexToColor(std::wstring_view text);
// Grey level 0..255: (77 R + 150 G + 28 B) \ 255.
int LumaOfColor(Color c);

}  // namespace nv
