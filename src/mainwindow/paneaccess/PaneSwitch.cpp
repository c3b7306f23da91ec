#include "mainwindow/paneaccess/PaneSwitch.h"
#include "app/ErrorReport.h"
#include "mainwindow/layout/ScreenUpdateLock.h"
#include <exception>

namespace nv {

bool dp_Pane(PaneSwitchHost& host, PaneFlags& flags, int newPane, bool syncTree) {
  if (newPane == -1) newPane = flags.Pane == 1 ? 0 : 1;
  if (newPane == flags.Pane) return false;
  if (!flags.StartupComplete && !flags.ForcedPaneSwitch) return false;
  if (flags.BrowseBusy) return false;
  if (flags.ThumbsBusy) {
    host.Escape();
    return false;
  }
  if (flags.PaneSwitching) return false;
  flags.PaneSwitching = true;

  bool done = false;
  int statement = 7;
  {
    ScreenUpdateLock lock(host.Window());
    try {
      statement = 8;
      if (flags.StartupComplete) host.LeavePane(flags.Pane);
      statement = 9;
      host.SetActivePane(newPane);
      flags.Pane = newPane;
      if (!flags.ForcedPaneSwitch) {
        statement = 11;
        host.EnterPane(newPane, syncTree);
      }
      done = true;
    } catch (const std::exception& e) {
      SetErrorFrom(e);
      ReportError(L"dp_Pane", statement);
    }
  }
  if (HWND hwnd = host.Window()) ::InvalidateRect(hwnd, nullptr, FALSE);
  flags.PaneSwitching = false;
  return done;
}

ForcedPaneSwitch::ForcedPaneSwitch(PaneSwitchHost& host, PaneFlags& flags)
    : host_(host), flags_(flags), wasForced_(flags.ForcedPaneSwitch) {
  flags_.ForcedPaneSwitch = true;
  switched_ = dp_Pane(host_, flags_, -1, false);
}

ForcedPaneSwitch::~ForcedPaneSwitch() {
  if (switched_) dp_Pane(host_, flags_, -1, false);
  flags_.ForcedPaneSwitch = wasForced_;
}

InactivePaneShades CalcInactivePaneColors(Color c) {
  InactivePaneShades s;
  s.back = ShadeColor(c, Luminance(c) >= 32 ? 99.0 : 130.0);
  s.back2 = ShadeColor(s.back, 96.0);
  s.contrast = ShadeColor(s.back, Luminance(s.back) <= 128 ? 150.0 : 60.0);
  return s;
}

}  // namespace nv
