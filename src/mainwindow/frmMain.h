#pragma once
#include "mainwindow/events/PaneBarEvents.h"
#include "mainwindow/history/VisitRecorder.h"
#include "mainwindow/layout/LayoutDriver.h"
#include "controls/dropdown/CDropDown.h"
#include "mainwindow/addressbar/AddressBar.h"
#include "mainwindow/navigate/Navigation.h"
#include "mainwindow/navigate/TabBarTabs.h"
#include "mainwindow/paneaccess/PaneSwitch.h"
#include "mainwindow/panes/MainPanes.h"
#include "mainwindow/panes/MainTips.h"
#include "mainwindow/panes/PaneBars.h"
#include "mainwindow/tabs/TabDropRules.h"
#include "mainwindow/title/TitleBar.h"
#include "mainwindow/watch/PaneWatchers.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "toolbar/imgpool/CImgPool.h"
#include <array>
#include <memory>
#include <string>

namespace nv {

class FrameParts;
class FindFilesControls;
class InfoPanelControls;
class MainFly;
class MainToolbar;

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

// Keyboard commands of the main window (whatever control has the focus).
enum class MainKey { NewTab, CloseTab, NextTab, PreviousTab, Back, Forward };

class frmMain : private PaneBarOwner {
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
  // The notification-area icon was clicked: the window comes back.
  void RestoreFromTray();
  bool TrayRequested = false;

  MainPanes& Panes() { return panes_; }
  PaneBars& Bars() { return bars_; }
  Navigation& Nav() { return nav_; }
  CTabLite& TabBar(int pane) { return bars_.Tabs(pane); }
  layout::LayoutState& Layout() { return layout_; }
  VisitRecorder& Visits() { return *visits_; }
  // Menu bar, preview box, info panel and its raw view page.
  FrameParts* Frame() { return frame_.get(); }
  PaneWatchers& Watchers() { return *watchers_; }
  // The main toolbar; null until the load made it.
  MainToolbar* Toolbar() { return toolbar_.get(); }

  // Lays the window out again (after a size, scale or bar change).
  void LayoutWindow(bool force = false);
  // Runs a keyboard command; false when the key is not one of the window's.
  bool RunKey(MainKey key);
  // The window's keys, looked at before a focused control sees them.
  bool PreTranslate(const MSG& m);
  // Back (kKeyBack) or forward (kKeyForward) in the active pane's history.
  bool StepHistory(int key);
  // Goes to an entry of the active pane's history (1-based index).
  void GoToHistoryEntry(std::int32_t index);
  // Goes to a typed location in the active pane.
  bool GoLocation(const std::wstring& typed);
  // The pane's list, counts and free space into the status bar.
  void UpdateStatus(int pane);
  // Makes a pane the active pane (0 or 1).
  void SetActivePane(int pane);
  // Reads the pane's folder again (changes on disk).
  void RefreshPane(int pane);
  // The boxes of the info panel's pages and of its Find Files page.
  InfoPanelControls* InfoControls() { return infoControls_.get(); }
  FindFilesControls* FindControls() { return findControls_.get(); }
  CDropDown* AddressField() { return addressField_.get(); }
  // Sizes the status bar and lays out its sections; the first call (reLayout
  // false) also attaches the bar and sets up the live filter box.
  void SetupStatusBar(bool reLayout);
  // The active list shows what matches the live filter box's text.
  void ApplyLiveFilter();
  // The start location the load decided.
  const std::wstring& StartPath() const { return startPath_; }

private:
  static LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);
  // The load sequence: controls, panes, tree, start location, both panes.
  bool MainLoad();
  // The window's own controls and pictures (its own file).
  void InitControls();
  // Typing in the live filter box filters the active list after a pause.
  void WireLiveFilterBox();
  void DecideStartPath();
  // The icons of every tab of both bars.
  void RefreshTabIcons();
  // What opening a start location needs of the window (its own file).
  void WireStartLocations();
  // Opens the halves of a start location list, one in each pane.
  void OpenStartLocationHalves();
  int FindTabWithLocation(const std::wstring& location);
  // An action between the two panes by its code (0: show or hide the second pane).
  void OtherPaneAction(int code);
  void LayoutAndShowWindow();
  void WireNavigation();
  // What browsing and the pane switch reach in the window (its own file).
  void WireBrowse();
  void LeavingPane(int pane);
  // One level up in the pane, the folder come from selected.
  bool GoUp(int pane);
  void EnteringPane(int pane, bool syncTree);
  void LoadPane(int pane, const std::wstring& location);
  void CreateBars();
  void LoadTabs(int pane);
  void WireBars();
  void WireWatching();
  // After a pane arrived at a location: crumb, history, watcher, status.
  void Arrived(int pane, const std::wstring& location);
  // Runs a navigation; tab activations it makes do not browse again.
  template <class F> auto Navigating(F&& f) {
    ++navigating_;
    struct Done {
      int& n;
      ~Done() { --n; }
    } done{navigating_};
    return f();
  }
  // PaneBarOwner
  void TabSelected(int pane, int oldIndex, int newIndex, bool activate) override;
  void TabMouseUp(int pane, int button, unsigned shift, int tab, bool onIcon, bool onPlusButton) override;
  void TabBarWhiteClick(int pane, int button) override;
  void TabBarDblClick(int pane, int tab) override;
  void TabBarMouseDown(int pane, bool& cancel) override;
  void TabCloseClick(int pane, int tab, bool& cancel) override;
  void TabRemoved(int pane, std::int32_t id, std::int32_t mode) override;
  void TabsReordered(int pane) override;
  void TabDragMove(int pane) override;
  void TabDragEnd(int pane, int tab, unsigned shift) override;
  void TabBarDragOver(int pane, int tab, IDataObject* data, std::int32_t& effect, std::int32_t allowed, int button,
                      unsigned shift, int state) override;
  void TabBarDragDrop(int pane, int dropTab, int targetTab, IDataObject* data, std::int32_t& effect) override;
  void TabBarMouseLeave(int pane, bool hoverEnd) override;
  // A right click on a tab's icon: the location menu of the tab's location;
  // false when the tab's kind leaves the click to the tab menu.
  bool TabIconMenu(int pane, int tab);
  // The other pane's tab bar when both panes are shown and point lies in it.
  CTabLite* OtherTabBarAt(int pane, POINT& point);
  void CrumbNavigate(int pane, const std::wstring& path, int flags) override;
  void CrumbNavButton(int pane, int id) override;
  void TabClickAction(int pane, int button, int eventIndex, int tab);
  void RunTabCommand(int code);
  // The tab context menu of a right click on the pane's tab bar.
  void ShowTabMenu(int pane, unsigned shift);
  // Shows the pane's active tab in its list (browses to its location).
  void ShowActiveTab(int pane);
  // Runs the close request; true when the window may go.
  bool CloseAllowed(int reason);
  void WireClosing();
  // The window's position, state and start location into the settings (before a save).
  void RememberWindowState();
  void CreateAddressBar();
  // The main toolbar, its place in the bars step and its buttons' commands (its own file).
  void CreateMainToolbar();

  class DelayHost;
  class TabCommands;
  class TabSwitch;
  class VisitHostImpl;
  class WatchHostImpl;
  class SwitchHost;
  class PaneSides;
  class TitleHostImpl;
  HINSTANCE instance_;
  WindowClass class_;
  UniqueWindow hwnd_;
  std::unique_ptr<DelayHost> delayHost_;
  MainPanes panes_;
  PaneBars bars_;
  std::array<std::unique_ptr<TabBarTabs>, 2> navTabs_;
  std::array<std::unique_ptr<TabBarSink>, 2> tabSinks_;
  std::array<std::unique_ptr<CrumbSink>, 2> crumbSinks_;
  std::unique_ptr<layout::LayoutHost> layoutHost_;
  layout::LayoutState layout_;
  TabDropSession tabDrop_;  // data dragged over a tab bar
  std::unique_ptr<VisitHostImpl> visitHost_;
  std::unique_ptr<VisitRecorder> visits_;
  std::unique_ptr<WatchHostImpl> watchHost_;
  std::unique_ptr<PaneWatchers> watchers_;
  std::unique_ptr<SwitchHost> switchHost_;
  std::unique_ptr<PaneSides> paneSides_;
  std::unique_ptr<TitleHostImpl> titleHost_;
  std::unique_ptr<TitleBar> title_;
  PaneFlags paneFlags_;
  UniqueFont font_;
  std::array<std::wstring, 2> freeSpace_;  // free space texts of the panes' drives
  int navigating_ = 0;    // navigations under way
  bool tabSwitching_ = false;
  Navigation nav_;
  std::wstring startPath_;
  // The halves of a start location "A||B": pane1Path_ for the active pane,
  // pane2Path_ for the other; opened once the window has started.
  std::wstring pane1Path_, pane2Path_;
  bool startIsList_ = false;  // the command line gave a list: the active pane waits for its half
  bool startExpand_ = false;  // "/exp" or "StartPathPermExpand": the tree expands the start location
  bool shown_ = false;
  bool treeSync_ = false;  // the program moves the tree itself
  CImgPool imgPool_;
  // The field before the bar that handles its events: the bar goes first.
  std::unique_ptr<CDropDown> addressField_;
  std::unique_ptr<AddressBar> addressBar_;
  std::unique_ptr<FrameParts> frame_;
  std::unique_ptr<InfoPanelControls> infoControls_;
  std::unique_ptr<FindFilesControls> findControls_;
  MainTips tips_;  // the list, tree and information panel tooltips
  std::unique_ptr<MainFly> fly_;  // the floating list; goes before the panes it serves
  std::unique_ptr<MainToolbar> toolbar_;
};

// The main window's title: the product name, and the executable's name when
// it differs (another instance searches the title for it).
std::wstring MainWindowTitle();

// Runs the message loop until WM_QUIT; returns its exit code.
int RunMessageLoop();

}  // namespace nv
