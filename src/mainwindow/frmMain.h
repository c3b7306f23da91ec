#pragma once
#include "mainwindow/navigate/Navigation.h"
#include "mainwindow/panes/MainPanes.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include <array>
#include <memory>
#include <string>

namespace nv {

// The main window. Its class name is the one other instances and helper
// programs search for.
inline constexpr wchar_t kMainWindowClass[] = L"ThunderRT6FormDC";
inline constexpr wchar_t kAppName[] = L"Norvanta";

// Set as the very last act of the load: the lists accept mouse input.
inline bool ListMouseReady = false;
// A network start location held back by "NoNetworkOnStartup" (browsed later on request).
inline std::wstring PendingNetworkLocation;
// Set while the load works on the pane that is not active.
inline bool PaneSetupInProgress = false;

class frmMain {
public:
  explicit frmMain(HINSTANCE instance);
  frmMain(const frmMain&) = delete;
  frmMain& operator=(const frmMain&) = delete;
  ~frmMain();

  // Creates the window and runs its load; false when the window could not
  // be created or the load abandoned the start.
  bool Create();
  void Show(int how);
  HWND hwnd() const noexcept { return hwnd_.get(); }

  // The program closes the window itself: the close request runs with the
  // program as its reason, and the window goes when nothing keeps it open.
  void Unload();
  // Close box: hidden behind the notification area icon instead.
  void MinimizeToTrayNow();
  bool TrayRequested = false;

  MainPanes& Panes() { return panes_; }
  Navigation& Nav() { return nav_; }
  const TabListModel& Tabs(int pane) const { return tabs_[pane]; }
  // The start location the load decided.
  const std::wstring& StartPath() const { return startPath_; }

private:
  static LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);
  // The load sequence: controls, panes, tree, start location, both panes.
  bool MainLoad();
  void DecideStartPath();
  void LayoutAndShowWindow();
  void WireNavigation();
  void LoadPane(int pane, const std::wstring& location);
  void SetActivePane(int pane);
  // Runs the close request; true when the window may go.
  bool CloseAllowed(int reason);
  void WireClosing();
  // The window's position, state and start location into the settings (before a save).
  void RememberWindowState();
  void GoToTypedLocation();

  class DelayHost;
  HINSTANCE instance_;
  WindowClass class_;
  UniqueWindow hwnd_;
  std::unique_ptr<DelayHost> delayHost_;
  MainPanes panes_;
  std::array<TabListModel, 2> tabs_;  // the panes' tabs until the tab bars are attached
  Navigation nav_;
  std::wstring startPath_;
  std::wstring otherPanePath_;  // the second half of a two-pane start location
  bool shown_ = false;
  bool treeSync_ = false;  // the program moves the tree itself
  WNDPROC addressBarProc_ = nullptr;
  static LRESULT CALLBACK AddressBarProc(HWND, UINT, WPARAM, LPARAM);
};

// The main window's title: the product name, and the executable's name when
// it differs (another instance searches the title for it).
std::wstring MainWindowTitle();

// Runs the message loop until WM_QUIT; returns its exit code.
int RunMessageLoop();

}  // namespace nv
