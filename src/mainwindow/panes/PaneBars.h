#pragma once
// The bars of the two panes and of the window: per pane a tab bar and a
// breadcrumb bar, and the one status bar with its icon surface. Created once
// per window load, whatever the settings that show or hide them say; showing
// and placing them is the layout's business.
#include "controls/forms/HostWindow.h"
#include "mainwindow/crumb/CCrumb.h"
#include "mainwindow/statusbar/CStatusBar.h"
#include "mainwindow/tabbar/CTabLite.h"
#include <array>

namespace nv {

class PaneBars {
public:
  // Bars are destroyed before their host windows.
  std::array<HostWindow, 2> tabHost, crumbHost;
  HostWindow statusHost, statusIcon;
  std::array<UniqueWindow, 2> tabDropMarker;  // children of tabHost, gone before them
  std::array<CTabLite, 2> TabBar;
  std::array<CCrumb, 2> Crumb;
  CStatusBar StatusBar;

  // Creates the host windows and attaches the bars with their settings.
  void Create(HWND parent, HFONT font);
  // Pane index 0/1.
  CTabLite& Tabs(int pane) { return TabBar[pane == 1 ? 1 : 0]; }
  CCrumb& Crumbs(int pane) { return Crumb[pane == 1 ? 1 : 0]; }

private:
  void InitTabBar(int pane, HFONT font);
  void InitCrumbBar(int pane, HFONT font);
  void InitStatusBar(HFONT font);
};

}  // namespace nv
