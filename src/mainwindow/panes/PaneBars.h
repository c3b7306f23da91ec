#pragma once
// The bars of the two panes and of the window: per pane a tab bar and a
// breadcrumb bar, and the one status bar with its icon surface. Created once
// per window load, whatever the settings that show or hide them say; showing
// and placing them is the layout's business.
#include "controls/dropdown/CDropDown.h"
#include "controls/forms/HostWindow.h"
#include "mainwindow/crumb/CCrumb.h"
#include "mainwindow/statusbar/CStatusBar.h"
#include "mainwindow/tabbar/CTabLite.h"
#include <array>
#include <memory>

namespace nv {

class PaneBars {
public:
  // Bars are destroyed before their host windows.
  std::array<HostWindow, 2> tabHost, crumbHost;
  HostWindow statusHost, statusIcon;  // the icon surface lives inside the status bar
  std::array<UniqueWindow, 2> tabDropMarker;  // children of tabHost, gone before them
  std::array<CTabLite, 2> TabBar;
  std::array<CCrumb, 2> Crumb;
  CStatusBar StatusBar;
  // The live filter box: its field window (a child of the main window,
  // destroyed with it) and the box that paints and runs it.
  HWND liveFilterHost = nullptr;
  std::unique_ptr<CDropDown> LiveFilterBox;

  // Creates the tab and breadcrumb bars' host windows and attaches the bars
  // with their settings (the status bar has its own set-up).
  void Create(HWND parent, HFONT font);
  // The status bar's host and icon surface, and the live filter box's field.
  void CreateStatusBarHosts(HWND parent);
  void CreateLiveFilterHost(HWND parent);
  // Pane index 0/1.
  CTabLite& Tabs(int pane) { return TabBar[pane == 1 ? 1 : 0]; }
  CCrumb& Crumbs(int pane) { return Crumb[pane == 1 ? 1 : 0]; }

private:
  void InitTabBar(int pane, HFONT font);
  void InitCrumbBar(int pane, HFONT font);
};

}  // namespace nv
