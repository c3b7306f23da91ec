#pragma once
// The status bar's height, section bounds and icon surface, worked out from
// the screen, the interface font and the settings; and the size of the live
// filter box that sits in the bar or next to the address bar.
#include "platform/Win.h"

namespace nv {

struct StatusBarInputs {
  double scale = 1.0;       // display scale (1.0 at 96 DPI)
  int screenWidth = 1920;   // pixels
  double fontPoints = 9.0;  // interface font size (9 is the reference)
  int iconSize = 16;
  int airPixels = 0;
  int widthAdd[2] = {0, 0};  // "StatusBarSection1WidthAdd", "StatusBarSection2WidthAdd"
};

struct StatusBarGeometry {
  int barHeight = 0;
  int sectionLeft[4] = {0, 0, 0, 0};
  int sectionWidth[2] = {0, 0};  // sections 0 and 1; 2 and 3 keep their widths
  int iconLeft = 0, iconTop = 0;
};

StatusBarGeometry ComputeStatusBarGeometry(const StatusBarInputs& in);

// "LiveFilterBoxWidth" when it lies within 40..screen width; else 250 at the scale.
int LiveFilterBoxWidthFor(int setting, int screenWidth, double scale);
// As high as the status bar when the box sits there (or no address bar is
// shown); otherwise as high as the address bar.
int LiveFilterBoxHeightFor(int barHeight, bool showAddressBar, bool inStatusBar, int addressBarHeight);

// The values of the running program.
StatusBarInputs CurrentStatusBarInputs();

}  // namespace nv
