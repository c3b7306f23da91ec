#pragma once
// The six small fixed toolbars of the main window that sit beside its
// fields: the date range field, a second date field, the preview's menu
// button, the preview's media buttons, the raw view's menu button and the
// status bar's buttons. Each is a toolbar host window of its own; the field
// that owns it moves it into place.
#include "toolbar/ctl/CToolbar2.h"
#include <memory>

namespace nv {

// What the set-up reads of the settings and the program.
struct SmallToolbarState {
  double stretch = 1.0;            // the interface scale
  int controlSmallIconSize = 16;   // the controls' small icon size in pixels
  int airPixels = 0;
  int toolbarStyle = 0;
  bool autoPlay = false;
  bool showInfoPanel = false;
  bool backgroundJobs = false;     // "FopInBackground" is 1
  bool showStatusbar = true, showStatusbarButtons = true;
  bool accessControl = false;      // any access-control restriction in force
};
SmallToolbarState SmallToolbarStateFromSettings();

// The metrics of the small field toolbars and of the status bar's toolbar
// (large from a stretch of 1.5 on).
ToolbarMetrics SmallToolbarMetrics(const SmallToolbarState& s);
ToolbarMetrics StatusToolbarMetrics(const SmallToolbarState& s);

struct SmallToolbars {
  std::unique_ptr<CToolbar2> tbDateRange, tbDatePick, tbPreviewMenu, tbMedia, tbRawViewMenu, tbStatus;
};

// Creates, fills and arranges the six toolbars on `window`; failures are
// reported with the tag "InTB@" and leave the toolbars made so far.
void CreateSmallToolbars(HWND window, const SmallToolbarState& s, SmallToolbars& out);

}  // namespace nv
