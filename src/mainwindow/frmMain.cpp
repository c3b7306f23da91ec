#include "mainwindow/frmMain.h"
#include "mainwindow/paneaccess/MainPaneSides.h"
#include "mainwindow/events/MainHosts.h"
#include "app/access/AccessChecks.h"
#include "app/diag/Logs.h"
#include "app/ErrorReport.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/startup/DataPath.h"
#include "catalog/main/CatalogFiles.h"
#include "catalog/main/CatalogWiring.h"
#include "app/startup/LoadPhase.h"
#include "app/startup/LoadPhaseHost.h"
#include "mainwindow/infopanel/FindFilesControls.h"
#include "mainwindow/infopanel/InfoPanelControls.h"
#include "mainwindow/load/Closing.h"
#include "mainwindow/fly/MainFly.h"
#include "mainwindow/layout/FrameParts.h"
#include "tags/TagsDatabase.h"
#include "mainwindow/layout/MainLayoutHost.h"
#include "mainwindow/layout/ScreenUpdateLock.h"
#include "mainwindow/load/SaveAll.h"
#include "mainwindow/navigate/TabIcon.h"
#include "mainwindow/panes/PaneTabStore.h"
#include "mainwindow/title/TrayIcon.h"
#include "toolbar/imgpool/ImgPoolCatalogue.h"
#include "toolbar/imgpool/ImgPoolInstall.h"
#include "mainwindow/watch/DelayTimer.h"
#include "panes/list/model/ListItem.h"
#include "panes/list/read/FolderSizeStart.h"
#include "settings/ConfigFile.h"
#include "settings/GeneralVars.h"
#include "settings/keys/SettingVars.h"
#include "settings/PaneFiles.h"
#include "settings/StoreServices.h"
#include "settings/tracking/SettingsChanges.h"
#include "util/locations/TypedLocations.h"
#include "util/paths/ExistTests.h"
#include "util/paths/LocationTables.h"
#include "util/shell/MessagePump.h"
#include "mainwindow/toolbar/MainToolbar.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include "util/vars/ExpandLocation.h"
#include <stdexcept>

namespace nv {

frmMain::frmMain(HINSTANCE instance) : instance_(instance) {}

frmMain::~frmMain() {
  if (delayHost_) {
    Closing() = CloseServices{};
    Store().refreshStateForSave = [] {};
    SnapshotPane = nullptr;
    SettingsChanges().Services() = {};
  }
  PhaseHost() = {};
  // The bars' events go nowhere once the window is going.
  for (CTabLite& bar : bars_.TabBar) bar.SetEvents(nullptr);
  for (CCrumb& crumb : bars_.Crumb) crumb.SetEvents(nullptr);
}

bool frmMain::Create() {
  class_ = WindowClass(instance_, kMainWindowClass, &frmMain::WndProc, CS_DBLCLKS,
                       reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                       ::LoadIconW(nullptr, IDI_APPLICATION));
  if (!class_.ok()) return false;
  // The title is set when the window shows: other instances and helper
  // programs search by title and must not find a window that is not ready.
  HWND h = ::CreateWindowExW(0, class_.name(), L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             CW_USEDEFAULT, CW_USEDEFAULT, 1000, 700, nullptr, nullptr,
                             instance_, this);
  if (!h) return false;
  WireClosing();
  if (MainLoad()) {
    ::AddClipboardFormatListener(h);
    return true;
  }
  // An abandoned start saves nothing on its way out.
  NoSaveOnExit = true;
  ::DestroyWindow(h);
  return false;
}

void frmMain::Show(int how) {
  if (!shown_) ::ShowWindow(hwnd_.get(), how);
  shown_ = true;
  ::SetWindowTextW(hwnd_.get(), MainWindowTitle().c_str());
  if (title_ && !PaneLocation[ActivePane].empty()) title_->UpdateTitleBar();
  ::UpdateWindow(hwnd_.get());
}

// --- the load sequence ---

bool frmMain::MainLoad() {
  int statement = 0;
  try {
    if (AppClosing) return true;
    statement = 1;
    InitControls();
    statement = 2;
    LogTiming(L"Set Interface Font");
    statement = 3;
    LogTiming(L"Init Panes");
    panes_.Setup.ownFont = font_.get();
    panes_.CreateListPanes(hwnd_.get());
    fly_->ConnectPanes(panes_);
    WireNavigation();
    WireWatching();
    if (frame_) frame_->FollowActiveList(panes_, layout_.settings);
    SetActivePane(ActivePane);
    statement = 4;
    LogTiming(L"Init Color Filters");
    statement = 5;
    LogTiming(L"Init Tree");
    panes_.CreateTreeAndCatalog(hwnd_.get());
    if (panes_.CatalogPane)
      WireCatalogEvents(*panes_.CatalogPane, [this](const std::wstring& location) {
        std::wstring resolved;
        bool relative = false, replaced = false;
        return nav_.doGoLocation(location, kGoAnswerMissing, resolved, relative, replaced);
      });
    if (panes_.CatalogPane)
      panes_.CatalogPane->Events.CatalogGotFocus = [this] {
        const CTarnList* active = panes_.List(ActivePane);
        const CTarnList* other = panes_.List(1 - ActivePane);
        OnCatalogGotFocus(panes_.CatalogPane->HostWindow(), active ? active->hWnd() : nullptr,
                          other ? other->hWnd() : nullptr, layout_.settings.DP);
      };
    if (general::WinW > 200 && general::WinH > 150)
      ::MoveWindow(hwnd_.get(), general::WinX, general::WinY, general::WinW, general::WinH, FALSE);
    if (panes_.TreePane) panes_.TreePane->InitTree(settings::MiniTree == 1);
    // The tooltips of the control set-up, once their host windows exist.
    CreateMainTips(tips_, {panes_.ListPane1 ? panes_.ListPane1->hWnd() : nullptr,
                           panes_.ListPane2 ? panes_.ListPane2->hWnd() : nullptr,
                           panes_.TreePane ? panes_.TreePane->hWnd() : nullptr,
                           frame_ ? frame_->InfoPanel().Panel() : nullptr});
    ApplyTipFonts(tips_);
    statement = 6;
    LogTiming(L"Init Start Path");
    DecideStartPath();
    statement = 8;
    LogTiming(L"Load Catalog");
    if (panes_.CatalogPane && !IsFeatureDisabled(kFeatCatalog)) {
      LoadCatalogAtStart(*panes_.CatalogPane, CatalogsFolder, AppPath);
      panes_.CatalogPane->Refresh(true, true);
    }
    statement = 9;
    LogTiming(L"Init Tags");
    const bool tagsPending = !InitTags();
    LogTiming(L"Tab Icons");
    RefreshTabIcons();
    statement = 12;
    LogTiming(L"Custom Columns");
    statement = 13;
    const bool lockTree = general::LockTree == 1;
    LogTiming(settings::MiniTree == 1 ? L"Load Mini Tree" : L"Load Maxi Tree");
    if (lockTree) {
      LogTiming(L"Calc Locked Maxi Tree");
    } else if (settings::MiniTree != 1) {
      statement = 14;
      LogTiming(L"Go Start Path: " + startPath_);
      if (panes_.TreePane) {
        treeSync_ = true;
        panes_.TreePane->BrowseTo(startPath_, false, 0, false, true, true, false);
        treeSync_ = false;
      }
    }
    statement = 16;
    PhaseHost().mainWindow = hwnd_.get();
    PhaseHost().updateTitleBar = [this] { if (title_) title_->UpdateTitleBar(); };
    PhaseHost().paintStatusBar = [this] { if (bars_.StatusBar.HostWindowHandle()) bars_.StatusBar.PaintStatusBar(true); };
    WireStartLocations();
    bool phaseOk = false;
    IB(1, phaseOk);
    if (!phaseOk) return false;
    statement = 17;
    LogTiming(L"Init UDC and KS");
    if (general::WinState != 1) LayoutAndShowWindow();
    statement = 18;
    LogTiming(L"Load This Pane");
    // A list of start locations waits for its halves (after the start);
    // a pane without any tab location gets its half now.
    if (!startIsList_ || bars_.Tabs(ActivePane).GetTabLocation(-1).empty()) LoadPane(ActivePane, startPath_);
    statement = 19;
    if (startExpand_ && panes_.TreePane) {
      LogTiming(L"Force Expand Start Path");
      // Read again and opened, whatever the tree knew of it.
      CTarnTree& tree = *panes_.TreePane;
      tree.MarkSelNodeUnread();
      tree.ExpandNode(true, tree.SelNodeId(), L"", true, false, true, false);
    }
    statement = 20;
    LogTiming(L"Load Other Pane");
    PaneSetupInProgress = true;
    const int other = 1 - ActivePane;
    const std::wstring otherLocation = bars_.Tabs(other).GetTabLocation(-1);
    LoadPane(other, otherLocation.empty() ? startPath_ : otherLocation);
    PaneSetupInProgress = false;
    statement = 21;
    LogTiming(L"ZQ64 Init");
    if (!shown_) LayoutAndShowWindow();
    if (tagsPending && (StartMode & kStartFresh) == 0) {
      LogTiming(L"Load Tags Late");
      if (LoadTagsLate() && frame_) frame_->MenuBar().UpdateLabelMenu(true);
    }
    statement = 22;
    IB(2, phaseOk);  // its cancel is not looked at
    statement = 23;
    StartupFinished = true;  // the main steps have run
    Store().startupFinished = true;
    nav_.tabs.startupComplete = true;
    layout_.startupComplete = paneFlags_.StartupComplete = true;
    LayoutWindow(true);
    visits_->UpdateHistoryButtons();
    statement = 24;
    LogTiming(L"Load Soft Columns 1", true);
    LogTiming(L"Load Soft Columns 2", true);
    statement = 25;
    OpenStartLocationHalves();
    statement = 27;
    if (settings::TreeIconsEarlyLoad != 1) LogTiming(L"Tree Refresh Icon Overlays", true);
    statement = 28;
    if (settings::CheckSubfoldersExist == 1) LogTiming(L"Tree Check Subfolders Exist Late", true);
    statement = 30;
    ListMouseReady = true;
    return true;
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    const ErrorState err = CurrentError();
    WriteErrorLog(L"MainLoad@" + std::to_wstring(statement) + L": Error " + std::to_wstring(err.number) + L" - " +
                  err.description);
    ReportError(L"Load@", statement);
    PaneSetupInProgress = false;
    return false;
  }
}

void frmMain::DecideStartPath() {
  const CommandLineInfo& cl = StartupCommandLine;
  const std::wstring activeTab = bars_.Tabs(ActivePane).GetTabLocation(-1);
  startPath_.clear();
  pane1Path_.clear();
  pane2Path_.clear();
  startIsList_ = false;
  startExpand_ = cl.ExpFlag;
  nav_.pendingNetworkLocation.clear();
  bool given = false;
  std::wstring candidate;
  if (cl.GoToComputer) {
    startPath_ = SpecialNs(kSfThisPC);
    given = true;
  } else if (!cl.Location.empty()) {
    candidate = cl.Location;
    // The display names of the Recycle Bin and of Network stand for those folders.
    for (int id : {kSfRecycleBin, kSfNetwork}) {
      const auto& entry = SpecialFolders();
      if (id < static_cast<int>(entry.size()) && !entry[id].caption.empty() &&
          _wcsicmp(candidate.c_str(), entry[id].caption.c_str()) == 0)
        candidate = entry[id].nsForm;
    }
    startPath_ = candidate;
    startIsList_ = candidate.find(L"||") != std::wstring::npos;
    given = true;
  } else if (!settings::StartPathPerm.empty()) {
    startExpand_ = startExpand_ || settings::StartPathPermExpand == 1;
    candidate = NormalizePath(ResolvePath(ExpandLocation(settings::StartPathPerm)));
    if (!IsSamePath(candidate, general::StartPath)) {
      if (candidate.find(L"||") == std::wstring::npos) startPath_ = candidate;
      given = true;
    }
  } else if (!general::StartPath.empty() && IsSamePath(general::StartPath, activeTab)) {
    startPath_ = general::StartPath;
  }
  // Two locations joined by "||": the first for pane 1, the second for pane 2,
  // whichever pane is active. pane1Path_ is the active pane's half.
  if (given) {
    if (const size_t bars = candidate.find(L"||"); bars != std::wstring::npos) {
      pane1Path_ = candidate.substr(0, bars);
      pane2Path_ = candidate.substr(bars + 2);
      if (ActivePane != 0) std::swap(pane1Path_, pane2Path_);
      if (settings::NoNetworkOnStartup == 1) {
        if (IsUNC(pane1Path_)) pane1Path_.clear();
        if (IsUNC(pane2Path_)) pane2Path_.clear();
      }
      // The list itself is no location: the tree starts at the active pane's half.
      if (startIsList_) startPath_ = pane1Path_;
    }
  }
  if (startPath_.empty()) startPath_ = activeTab;
  // Without network at start, a network start location waits: This PC instead.
  if (settings::NoNetworkOnStartup == 1 && IsUNC(startPath_)) {
    PendingNetworkLocation = startPath_;
    nav_.pendingNetworkLocation = startPath_;  // the start-up browse takes it up
    startPath_ = SpecialNs(kSfThisPC);
  }
  if (!startPath_.empty() && !IsLocationAllowed(startPath_, true)) startPath_.clear();
  if (startPath_.empty()) {
    wchar_t windows[MAX_PATH] = L"C:\\";
    ::GetWindowsDirectoryW(windows, MAX_PATH);
    startPath_ = GetPathRoot(windows);
  }
  general::StartPath = startPath_;
  nav_.startPathPending = given;
}

void frmMain::RefreshTabIcons() {
  // Before the start nothing on the network is asked; each tab gets the
  // icon of what it holds, the tabs in the background too.
  for (int pane = 0; pane < 2; ++pane) {
    NavTabs& tabs = *navTabs_[pane];
    for (int i = 0; i < tabs.TabCount(); ++i)
      tabs.SetIconIndex(i, UpdateTabIcon(tabs, i, L"", true, false));
  }
}

void frmMain::LayoutAndShowWindow() {
  LogTiming(L"Layout Window");
  LayoutWindow(true);
  LogTiming(L"Custom Interface Color");
  LogTiming(L"--- Show Window ---");
  ::ShowWindow(hwnd_.get(), general::WinState == 2 ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  ::SetWindowTextW(hwnd_.get(), MainWindowTitle().c_str());
  shown_ = true;
  if (title_ && !PaneLocation[ActivePane].empty()) title_->UpdateTitleBar({}, {}, {}, true);
}

void frmMain::LoadPane(int pane, const std::wstring& location) {
  if (location.empty()) return;
  const int was = nav_.tabs.activePane;
  nav_.tabs.activePane = pane;
  nav_.paneSetupBusy = PaneSetupInProgress;
  Navigating([&] { nav_.DB(location, !LocationExists(location)); });
  nav_.paneSetupBusy = false;
  nav_.tabs.activePane = was;
}

void frmMain::SetActivePane(int pane) {
  const int was = ActivePane;
  ActivePane = pane == 1 ? 1 : 0;
  paneFlags_.Pane = ActivePane;
  nav_.tabs.activePane = ActivePane;
  BarPanes().activePane = ActivePane + 1;
  if (addressBar_) addressBar_->ShowLocation(PaneLocation[ActivePane]);
  if (was != ActivePane) {
    for (int p = 0; p < 2; ++p) {
      bars_.Tabs(p).RefreshTabBar(false);
      bars_.Crumbs(p).RedrawCrumbBar();
    }
    if (visits_) visits_->UpdateHistoryButtons();
    UpdateStatus(ActivePane);
    if (title_) title_->UpdateTitleBar();
  }
}

void frmMain::WireNavigation() {
  nav_.tabs.panes = {navTabs_[0].get(), navTabs_[1].get()};
  nav_.tabs.startupComplete = false;
  // Tabs restored from the pane file keep what they hold while the start
  // browses them; a fresh pane's tab takes whatever the start shows.
  for (int pane = 0; pane < 2; ++pane) nav_.startupTabMarker[pane] = PaneTabCount[pane];
  nav_.tabs.reuseTabs = settings::TabReuseTabs == 1;
  nav_.tabs.tabBinding = settings::TabBinding == 1;
  nav_.tabs.maxTabs = settings::MaxNumTabs;
  nav_.tabs.defaultTabId = {DefaultTabId[0], DefaultTabId[1]};
  nav_.tabs.modifiers = [] {
    return (::GetKeyState(VK_SHIFT) < 0 ? kShift : 0) | (::GetKeyState(VK_CONTROL) < 0 ? kCtrl : 0) |
           (::GetKeyState(VK_MENU) < 0 ? kAlt : 0);
  };
  nav_.tabs.activateOtherPane = [this](int pane) { SetActivePane(pane); };
  nav_.lockTree = general::LockTree == 1;
  nav_.fillList = [this](int pane, const ListFill& fill) {
    CTarnList* list = panes_.List(pane);
    if (!list) return false;
    // Drives, network, Recycle Bin and the other special lists have readers
    // of their own; a folder view's sort order waits for the pane's sort texts.
    std::wstring topNames;
    bool ok = false;
    list->NoticeText.clear();
    list->bBM(fill.listType, fill.real, fill.display, fill.flags, topNames, false, ok);
    return ok;
  };
  nav_.showMissing = [this](int pane, const std::wstring& display, const std::wstring& message) {
    if (CTarnList* list = panes_.List(pane)) {
      list->cLi(true, true, false, false);
      list->NoticeText = message.empty() ? display : message;
      ::InvalidateRect(list->hWnd(), nullptr, TRUE);
    }
  };
  nav_.listPath = [this](int pane) {
    CTarnList* list = panes_.List(pane);
    return list ? list->Path : std::wstring();
  };
  nav_.selectItem = [this](int pane, const std::wstring& name) {
    CTarnList* list = panes_.List(pane);
    if (!list) return;
    const std::int32_t pos = list->FindName(name);
    if (pos >= 0) list->SelectOnly(pos, true);
  };
  nav_.treeBrowseTo = [this](const std::wstring& path, bool& notInTree, bool& direct) {
    direct = true;
    if (!panes_.TreePane) return true;
    treeSync_ = true;
    bool failed = false;
    const bool ok = panes_.TreePane->BrowseTo(path, true, 0, false, true, true, false, &failed);
    treeSync_ = false;
    // A location the tree cannot show is still browsed in the list.
    notInTree = false;
    return ok || failed;
  };
  nav_.locationShown = [this](int pane, const std::wstring& location) { Arrived(pane, location); };
  panes_.onPaneFocused = [this](int pane) {
    if (pane != ActivePane && !dp_Pane(*switchHost_, paneFlags_, pane, true)) SetActivePane(pane);
  };
  WireBrowse();
  panes_.onListChanged = [this](int pane) { UpdateStatus(pane); };
  panes_.onProgressMessage = [this](int pane, int section, const std::wstring& text, const std::wstring& second,
                                    const std::wstring& iconKey) {
    if (pane != ActivePane || !bars_.statusHost.hwnd()) return;
    bars_.StatusBar.SetSectionText(section, iconKey, second, 0, true, false, text);
  };
  panes_.onItemActivate = [this](int pane, const std::wstring& path, std::int32_t kind) {
    if (kind != kItemFolder) return;
    SetActivePane(pane);
    Navigating([&] { return nav_.doGoPath(path, true); });
  };
  if (panes_.TreePane) {
    panes_.TreePane->Events.LocationSelected = [this](const std::wstring& location, bool commit, bool missing, int,
                                                      int) {
      if (treeSync_ || !commit || !StartupFinished) return;
      bool s = false, o = false, bg = false;
      Navigating([&] {
        if (nav_.tabs.CheckTabLock(location, true, s, o, bg)) nav_.DB(location, missing);
      });
    };
  }
}

void frmMain::CreateAddressBar() {
  panes_.CreateAddressBar(hwnd_.get(), font_.get());
  if (!panes_.AddressBar) return;
  addressField_ = std::make_unique<CDropDown>();
  if (!addressField_->InitDropDown(panes_.AddressBar)) {
    ReportError(L"CreateAddressBar@", 1, L"hwnd=" + std::to_wstring(reinterpret_cast<uintptr_t>(panes_.AddressBar)));
    addressField_.reset();
    return;
  }
  // The host carries the interface font; the field and its edit take it from there.
  addressField_->SetFontFrom(panes_.AddressBar);
  AddressBarServices s;
  UseNavigation(s, nav_);
  // Typed locations run as navigations of the window, like every other.
  s.goLocation = [this, go = std::move(s.goLocation)](const std::wstring& text, int flags, std::wstring& goneTo,
                                                      bool& otherForm) {
    return Navigating([&] { return go(text, flags, goneTo, otherForm); });
  };
  s.focusActiveList = [this] {
    if (CTarnList* list = panes_.List(ActivePane)) ::SetFocus(list->hWnd());
  };
  s.cancelDelayedActions = [this] {
    if (delayHost_) delayHost_->timer.StopDelayTimer();
  };
  addressBar_ = std::make_unique<AddressBar>(*addressField_, std::move(s));
  addressBar_->SetMenuOwner(hwnd_.get());
}

bool frmMain::GoLocation(const std::wstring& typed) {
  return Navigating([&] { return nav_.doGoLocation(typed); });
}

// --- closing ---

void frmMain::WireClosing() {
  delayHost_ = std::make_unique<DelayHost>(*this);
  CloseServices& c = Closing();
  c.requestDelayedExit = [this] { delayHost_->timer.StartDelayTimer(kDelayExit, 50, false, false); };
  c.minimizeToTray = [this] { MinimizeToTrayNow(); };
  // A list that is being filled keeps the window open; the delayed exit retries.
  c.listBusy = [this] {
    for (int pane = 0; pane < 2; ++pane)
      if (const CTarnList* list = panes_.List(pane); list && (list->FillBusy || list->RefreshBusyFlag)) return true;
    return false;
  };
  c.saveSettings = [this] {
    if (panes_.CatalogPane) RememberIncludedCatalogs(*panes_.CatalogPane);
    std::vector<std::wstring> failed =
        SaveAllSettings([this](int pane) { return SnapshotOfBar(pane, bars_.Tabs(pane)); });
    if (panes_.CatalogPane && !SaveCatalogIfChanged(*panes_.CatalogPane)) failed.push_back(L"Catalog");
    return failed;
  };
  Store().refreshStateForSave = [this] { RememberWindowState(); };
  // Changes are counted between the end of the start and the unload; a save
  // at once writes what the exit save writes.
  SettingsChangeServices& changes = SettingsChanges().Services();
  changes.tracking = [] { return StartupFinished && !AppClosing; };
  changes.saveSettings = [this](std::uint32_t bits, bool, bool, bool, std::uint32_t& failed, bool& cancelled) {
    cancelled = false;
    const std::vector<std::wstring> notSaved =
        SaveAllSettings([this](int pane) { return SnapshotOfBar(pane, bars_.Tabs(pane)); });
    failed = notSaved.empty() ? 0 : bits;
    return notSaved.empty();
  };
  changes.statusWarning = [this](const std::wstring& text) { SetStatusBarText(bars_.StatusBar, text); };
}

void frmMain::RememberWindowState() {
  layout::StoreLayoutSizes(layout_.settings);
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  if (hwnd_ && ::GetWindowPlacement(hwnd_.get(), &wp)) {
    const RECT& r = wp.rcNormalPosition;
    general::WinX = r.left;
    general::WinY = r.top;
    general::WinW = r.right - r.left;
    general::WinH = r.bottom - r.top;
    general::WinState = wp.showCmd == SW_SHOWMAXIMIZED ? 2 : (wp.showCmd == SW_SHOWMINIMIZED ? 1 : 0);
  }
  if (bars_.Tabs(ActivePane).TabCount() > 0) general::StartPath = bars_.Tabs(ActivePane).GetTabLocation(-1);
}

void frmMain::MinimizeToTrayNow() {
  TrayRequested = true;
  wchar_t title[256] = L"";
  ::GetWindowTextW(hwnd_.get(), title, 256);
  const HICON icon = reinterpret_cast<HICON>(::GetClassLongPtrW(hwnd_.get(), GCLP_HICON));
  // Without a notification area the window is minimized instead: it must stay reachable.
  if (!HideToTray(hwnd_.get(), icon, title)) ::ShowWindow(hwnd_.get(), SW_MINIMIZE);
}

void frmMain::RestoreFromTray() {
  RemoveTrayIcon();
  TrayRequested = false;
  ::ShowWindow(hwnd_.get(), ::IsIconic(hwnd_.get()) ? SW_RESTORE : SW_SHOW);
  ::SetForegroundWindow(hwnd_.get());
}

bool frmMain::CloseAllowed(int reason) {
  bool cancel = false;
  QueryUnload(cancel, reason);
  return !cancel;
}

void frmMain::Unload() {
  if (!hwnd_ || MainWindowUnloaded) return;
  if (!CloseAllowed(kCloseByProgram)) return;
  ProgramClosing = true;
  ::DestroyWindow(hwnd_.get());
}

// --- window procedure ---

LRESULT CALLBACK frmMain::WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* self = static_cast<frmMain*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    self->hwnd_.reset(hwnd);
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<frmMain*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return ::DefWindowProcW(hwnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_.release();
    return ::DefWindowProcW(hwnd, msg, wp, lp);
  }
  return self->OnMessage(msg, wp, lp);
}

LRESULT frmMain::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COPYDATA:
      if (lp) return OnCopyData(hwnd_.get(), wp, *reinterpret_cast<const COPYDATASTRUCT*>(lp));
      return 0;
    case WM_SIZE:
      if (!AppClosing && wp != SIZE_MINIMIZED && layoutHost_) LayoutWindow();
      return 0;
    case WM_DPICHANGED:
    case WM_SETTINGCHANGE:
      layout_.minPaneHeight = 0;  // fonts or metrics changed: measured again
      if (layoutHost_) LayoutWindow(true);
      break;
    case WM_THEMECHANGED:
    case WM_SYSCOLORCHANGE:
      // New colours: the preview box draws its frame again.
      if (frame_) frame_->Preview().FramePreviewBox();
      break;
    case WM_INITMENUPOPUP:
      if (frame_ && !HIWORD(lp)) frame_->MenuOpening(reinterpret_cast<HMENU>(wp));
      return 0;
    case WM_CLIPBOARDUPDATE:
      // Files cut or copied anywhere: the panes mark them (or drop old marks).
      for (int pane = 0; pane < 2; ++pane)
        if (CTarnList* list = panes_.List(pane)) list->setCut(true, true, true, 0);
      return 0;
    case WM_XBUTTONUP:
      if (settings::XButtonSupport == 1)
        StepHistory(HIWORD(wp) & XBUTTON1 ? kKeyBack : kKeyForward);
      return TRUE;
    case WM_CLOSE:
      // The close box and outside requests: the close request decides;
      // usually it arms the delayed exit, which unloads a moment later.
      if (!CloseAllowed(kCloseByUser)) return 0;
      ProgramClosing = true;
      break;
    case WM_QUERYENDSESSION:
      return TRUE;
    case kTrayCallbackMessage:
      if (lp == WM_LBUTTONUP || lp == WM_LBUTTONDBLCLK) RestoreFromTray();
      return 0;
    case WM_ENDSESSION:
      // A shutdown that was cancelled (wParam FALSE) changes nothing.
      if (wp && CloseAllowed(kCloseBySystem)) {
        ProgramClosing = true;
        NoSaveOnExit = true;  // saved just now
        ::DestroyWindow(hwnd_.get());
      }
      return 0;
    case WM_DESTROY:
      AppClosing = true;
      FolderSizesClosing() = true;
      ::RemoveClipboardFormatListener(hwnd_.get());
      addressBar_.reset();
      addressField_.reset();
      if (frame_) frame_->Release();
      tips_.Release();
      fly_.reset();
      InstallImgPool(nullptr);
      RemoveTrayIcon();
      if (delayHost_) delayHost_->timer.StopDelayTimer();
      if (watchers_ && watchHost_)
        for (int pane = 0; pane < 2; ++pane) watchers_->StopFolderWatch(watchHost_->List(pane));
      MainWindowUnloaded = true;
      ::PostQuitMessage(0);
      return 0;
  }
  return ::DefWindowProcW(hwnd_.get(), msg, wp, lp);
}

std::wstring MainWindowTitle() {
  std::wstring title = kAppName;
  if (!AppExeName.empty() && AppExeName != kAppName) title += L" (" + AppExeName + L")";
  return title;
}

// The main window's keys come first, whichever of its controls has the focus
// and whichever loop takes the message.
static bool MainWindowKeys(MSG& m) {
  HWND root = m.hwnd ? ::GetAncestor(m.hwnd, GA_ROOT) : nullptr;
  if (!root) return false;
  wchar_t name[64] = L"";
  ::GetClassNameW(root, name, 64);
  if (wcscmp(name, kMainWindowClass) != 0) return false;
  auto* frame = reinterpret_cast<frmMain*>(::GetWindowLongPtrW(root, GWLP_USERDATA));
  return frame && frame->PreTranslate(m);
}

int RunMessageLoop() {
  SetMessageFilter(&MainWindowKeys);
  MSG m;
  while (::GetMessageW(&m, nullptr, 0, 0) > 0) DispatchOne(m);
  SetMessageFilter(nullptr);
  return static_cast<int>(m.wParam);
}

}  // namespace nv
