// The main window's reactions: its bars' events, its keys, history steps,
// arrivals at a location and the status bar texts.
#include "app/ErrorReport.h"
#include "controls/forms/HostWindow.h"
#include "mainwindow/events/MainHosts.h"
#include "mainwindow/infopanel/FindFilesControls.h"
#include "mainwindow/infopanel/InfoPanelControls.h"
#include "mainwindow/events/MainKeys.h"
#include "mainwindow/history/MRUSubfolders.h"
#include "mainwindow/layout/FrameParts.h"
#include "mainwindow/layout/MainLayoutHost.h"
#include "mainwindow/panes/PaneTabStore.h"
#include "mainwindow/tabbar/BarPathText.h"
#include "mainwindow/tabs/TabClosing.h"
#include "mainwindow/toolbar/MainToolbar.h"
#include "panes/list/model/ListItem.h"
#include "settings/keys/SettingVars.h"
#include "settings/PaneFiles.h"
#include "settings/tracking/SettingsChanges.h"
#include "util/paths/ExistTests.h"
#include "util/text/NumberFormat.h"

namespace nv {

namespace {
// Tab command sub-codes.
constexpr int kCmdNewTab = 0, kCmdCloneTab = 1, kCmdRenameTab = 5, kCmdIconize = 4, kCmdGoHome = 16,
              kCmdLock = 18, kCmdCloseTab = 44;
// Custom event indices of the tab bar.
constexpr int kEvWhiteDoubleClick = 2, kEvTabDoubleClick = 8, kEvTabMiddleClick = 9, kEvWhiteMiddleClick = 29;

std::wstring Plural(std::int32_t n, const wchar_t* one, const wchar_t* many) {
  return std::to_wstring(n) + L" " + (n == 1 ? one : many);
}
}  // namespace

void frmMain::CreateBars() {
  bars_.Create(hwnd_.get(), font_.get());
  PaneBarOwner& owner = *this;
  for (int pane = 0; pane < 2; ++pane) {
    tabSinks_[pane] = std::make_unique<TabBarSink>(owner, pane);
    crumbSinks_[pane] = std::make_unique<CrumbSink>(owner, pane);
    bars_.Tabs(pane).SetEvents(tabSinks_[pane].get());
    CCrumb& crumb = bars_.Crumbs(pane);
    crumb.SetEvents(crumbSinks_[pane].get());
    // The bars count their panes 1 and 2; the histories 0 and 1.
    crumb.SetPane(pane + 1);
    crumb.GetTrailPath = [this](const std::wstring& location, int barPane) {
      if (!visits_ || location.empty()) return std::wstring();
      std::wstring deepest = FindDeepestMRUSubfolder(visits_->Histories, visits_->Recent, location, barPane - 1, -1, true);
      return IsSamePath(deepest, location) ? std::wstring() : deepest;  // nothing remembered below
    };
    bars_.crumbHost[pane].events().mouseUp = [this, pane](int button, unsigned shift, int x, int y) {
      CrumbClick(bars_.Crumbs(pane), *crumbSinks_[pane], button, shift, x, y);
    };
    LoadTabsIntoBar(pane, bars_.Tabs(pane));
    navTabs_[pane] = std::make_unique<TabBarTabs>(bars_.Tabs(pane));
  }
  BarPanes().dualPane = layout_.settings.DP;
  frame_->LayoutRawViewPage(false);
  frame_->startRawViewDelay = [this](int ms) { delayHost_->timer.StartDelayTimer(kDelayRawView, ms, false, false); };
  frame_->stopDelayTimer = [this] { delayHost_->timer.StopDelayTimer(); };
  layoutHost_ = std::make_unique<layout::MainLayoutHost>(hwnd_.get(), panes_, bars_, layout_.settings, frame_.get());
  visitHost_ = std::make_unique<VisitHostImpl>(*this);
  visits_ = std::make_unique<VisitRecorder>(*visitHost_);
  switchHost_ = std::make_unique<SwitchHost>(*this);
  titleHost_ = std::make_unique<TitleHostImpl>(*this);
  title_ = std::make_unique<TitleBar>(*titleHost_);
}

void frmMain::WireWatching() {
  watchHost_ = std::make_unique<WatchHostImpl>(*this);
  watchers_ = std::make_unique<PaneWatchers>(*watchHost_, delayHost_->timer);
}

void frmMain::LayoutWindow(bool force) {
  if (!layoutHost_ || !hwnd_) return;
  SetupStatusBar(true);
  layout::LWArgs args;
  args.force = force;
  layout::LW(*layoutHost_, layout_, args);
  if (infoControls_) infoControls_->Arrange();
  if (findControls_) findControls_->Arrange();
}

void frmMain::Arrived(int pane, const std::wstring& location) {
  PaneLocation[pane] = location;
  if (pane == ActivePane && addressBar_) addressBar_->ShowLocation(location);
  CCrumb& crumb = bars_.Crumbs(pane);
  crumb.SetLocation(location, location, false);
  crumb.RedrawCrumbBar();
  bars_.Tabs(pane).RefreshTabBar(true);
  if (visits_) {
    const int was = nav_.tabs.activePane;
    nav_.tabs.activePane = pane;
    visits_->RecordVisitedLocation(location);
    nav_.tabs.activePane = was;
  }
  if (watchers_ && watchHost_) {
    std::wstring error;
    if (WatchedList* list = watchHost_->List(pane)) watchers_->WatchCurrentFolders(*list, location, false, false, error);
  }
  ULARGE_INTEGER free{};
  freeSpace_[pane].clear();
  if (!IsViPath(location) && ::GetDiskFreeSpaceExW(location.c_str(), &free, nullptr, nullptr))
    freeSpace_[pane] = FormatFileSize(static_cast<double>(free.QuadPart), {.showBytes = false}) + L" free";
  UpdateStatus(pane);
  if (pane == ActivePane && title_) title_->UpdateTitleBar();
}

void frmMain::RefreshPane(int pane) {
  CTarnList* list = panes_.List(pane);
  if (!list || list->Path.empty() || list->FillBusy) return;
  list->RefreshList();
  UpdateStatus(pane);
}

void frmMain::UpdateStatus(int pane) {
  if (pane != ActivePane || !bars_.statusHost.hwnd()) return;
  const CTarnList* list = panes_.List(pane);
  if (!list) return;
  std::int32_t folders = 0, files = 0;
  for (std::int32_t i = 0; i < list->Count(); ++i) (list->GetItemKindAt(i) == kItemFolder ? folders : files)++;
  CStatusBar& bar = bars_.StatusBar;
  bar.SetSectionText(0, L"", L"", 0, true, true,
                     Plural(list->Count(), L"item", L"items") + L" (" + Plural(folders, L"folder", L"folders") +
                         L", " + Plural(files, L"file", L"files") + L")");
  const std::int32_t selected = list->SelCount();
  bar.SetSectionText(1, L"", L"", 0, true, true, selected > 0 ? std::to_wstring(selected) + L" selected" : L"");
  if (!bar.GetSectionMarked(2)) bar.SetSectionText(2, L"", L"", 0, true, true, freeSpace_[pane]);
  // The bar's window text carries its sections for tools that read windows (screen readers).
  ::SetWindowTextW(bars_.statusHost.hwnd(), bar.AllSectionsText().c_str());
}

// --- keys and history ---

bool frmMain::PreTranslate(const MSG& m) {
  if (!StartupFinished || AppClosing) return false;
  if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
    const unsigned mods = ShiftState();
    if (const auto key = MainKeyFor(static_cast<UINT>(m.wParam), mods)) return RunKey(*key);
  } else if (m.message == WM_XBUTTONUP && settings::XButtonSupport == 1) {
    StepHistory(HIWORD(m.wParam) & XBUTTON1 ? kKeyBack : kKeyForward);
    return true;
  }
  return false;
}

bool frmMain::RunKey(MainKey key) {
  CTabLite& bar = bars_.Tabs(ActivePane);
  switch (key) {
    case MainKey::NewTab: RunTabCommand(kCmdNewTab); return true;
    case MainKey::CloseTab: RunTabCommand(kCmdCloseTab); return true;
    case MainKey::NextTab:
    case MainKey::PreviousTab:
      if (bar.TabCount() > 1) bar.SelectNextTab(key == MainKey::PreviousTab, true, false, false);
      return true;
    case MainKey::Back: StepHistory(kKeyBack); return true;
    case MainKey::Forward: StepHistory(kKeyForward); return true;
  }
  return false;
}

bool frmMain::StepHistory(int key) {
  if (!visits_) return false;
  const std::int32_t target = visits_->StepTarget(key);
  if (target <= 0) return false;
  GoToHistoryEntry(target);
  return true;
}

void frmMain::GoToHistoryEntry(std::int32_t target) {
  const int pane = ActivePane;
  if (!visits_ || target < 1 || target > visits_->Histories.Count(pane)) return;
  const std::wstring path = visits_->Histories.Entry(pane, target).path;
  visits_->InHistoryJump = true;
  nav_.tabs.historyMoving = nav_.selectMRUOnBrowse = true;  // the child come from is selected
  visits_->Histories.PaneHistoryIndex[pane] = target;
  Navigating([&] {
    bool s = false, o = false, bg = false;
    if (nav_.tabs.CheckTabLock(path, false, s, o, bg)) nav_.DB(path, !LocationExists(path));
  });
  nav_.tabs.historyMoving = nav_.selectMRUOnBrowse = false;
  visits_->InHistoryJump = false;
  visits_->UpdateHistoryButtons();
}

// --- tab bar and breadcrumb events ---

void frmMain::TabSelected(int pane, int oldIndex, int newIndex, bool activate) {
  if (navigating_ > 0 || tabSwitching_) return;  // the navigation browses itself
  int statement = 1;
  try {
    if (pane != ActivePane) {
      if (!dp_Pane(*switchHost_, paneFlags_, pane, false)) SetActivePane(pane);
    }
    statement = 2;
    if (activate) {
      const bool treeHasFocus = panes_.TreePane && panes_.TreePane->hWnd() &&
                                (::GetFocus() == panes_.TreePane->hWnd() || ::IsChild(panes_.TreePane->hWnd(), ::GetFocus()));
      if (!treeHasFocus || (settings::SetFocusTo & 16))
        if (CTarnList* list = panes_.List(pane)) ::SetFocus(list->hWnd());
    }
    if (oldIndex == newIndex && !activate) {
      bars_.Tabs(pane).RefreshTabBar(false);
      return;
    }
    statement = 7;
    ShowActiveTab(pane);
    statement = 10;
    UpdateStatus(pane);
    // Sync scroll and flat view keep no state of their own yet: shown released.
    if (toolbar_) toolbar_->FollowPane(nav_.IsSyncBrowseActive(), false, false);
  } catch (const std::exception& e) {
    tabSwitching_ = false;
    SetErrorFrom(e);
    ReportError(L"TabSelected", statement);
  }
}

void frmMain::TabClickAction(int pane, int button, int eventIndex, int tab) {
  CTabLite& bar = bars_.Tabs(pane);
  const int code = settings::CEAActions[eventIndex];
  if (tab > -1 && tab != bar.ActiveTabIndex() && code == 6) bar.ActivateTab(tab);
  if (button == 2) return;  // a right click shows the tab context menu (ShowTabMenu)
  if (pane != ActivePane) SetActivePane(pane);
  bar.ContextTab = tab;
  switch (code) {
    case 1: RunTabCommand(kCmdLock); break;
    case 2: RunTabCommand(kCmdNewTab); break;
    case 3: RunTabCommand(kCmdCloneTab); break;
    case 4: RunTabCommand(kCmdRenameTab); break;
    case 5:
      if (tab > -1) CloseTab(bar, tab, settings::TabBarOptions[10] != 1, DefaultTabId[pane]);
      else RunTabCommand(kCmdCloseTab);
      break;
    case 6: RunTabCommand(kCmdGoHome); break;
    case 7: GoUp(pane); break;
    case 8: RunTabCommand(kCmdIconize); break;
    case 9: bar.ActivatePreviousTab(); break;
    default: break;
  }
  bar.ContextTab = -1;
}

void frmMain::TabMouseUp(int pane, int button, unsigned shift, int tab, bool onIcon, bool onPlusButton) {
  const CTarnList* list = panes_.List(pane);
  if (list && (list->FillBusy || list->RefreshBusyFlag)) return;
  if (button == 1) {
    if (onPlusButton) {
      if (pane != ActivePane) SetActivePane(pane);
      RunTabCommand(kCmdNewTab);
    }
  } else if (button == 2) {
    if (onIcon && TabIconMenu(pane, tab)) return;
    ShowTabMenu(pane, shift);
  } else if (button == 4) {
    TabClickAction(pane, button, kEvTabMiddleClick, tab);
  }
}

void frmMain::TabBarWhiteClick(int pane, int button) {
  if (button != 4) return;
  if (pane != ActivePane) SetActivePane(pane);
  const int code = settings::CEAActions[kEvWhiteMiddleClick];
  if (code == 1) RunTabCommand(kCmdNewTab);
  else if (code == 2) RunTabCommand(kCmdCloneTab);
}

void frmMain::TabBarDblClick(int pane, int tab) {
  if (tab > -1) {
    TabClickAction(pane, 1, kEvTabDoubleClick, tab);
    return;
  }
  if (pane != ActivePane) SetActivePane(pane);
  const int code = settings::CEAActions[kEvWhiteDoubleClick];
  if (code == 1) RunTabCommand(kCmdNewTab);
  else if (code == 2) RunTabCommand(kCmdCloneTab);
}

void frmMain::TabBarMouseDown(int pane, bool& cancel) {
  bars_.Tabs(ActivePane).ShowBarTooltip(L"");  // a press ends the tip
  const CTarnList* list = panes_.List(pane);
  if (StartupFinished && list && list->FillBusy) cancel = true;
}

void frmMain::TabCloseClick(int pane, int tab, bool& cancel) {
  CTabLite& bar = bars_.Tabs(pane);
  const CTarnList* list = panes_.List(pane);
  if (tab == bar.ActiveTabIndex() && list && list->FillBusy) {
    cancel = true;
    return;
  }
  if (bar.TabCount() < 2) {
    cancel = true;
    return;
  }
  if (settings::TabBarOptions[10] != 1) return;
  cancel = !CanCloseTab(bar, tab, DefaultTabId[pane]);
}

void frmMain::TabRemoved(int pane, std::int32_t id, std::int32_t mode) {
  if (!visits_) return;
  CTabLite& bar = bars_.Tabs(pane);
  visits_->Histories.TabsClosed(pane, id, mode, [&bar](std::int32_t tabId) { return bar.GetTabDisplayPos(tabId) >= 0; });
  if (bar.GetTabDisplayPos(DefaultTabId[pane]) < 0) DefaultTabId[pane] = 0;
  SettingsChanges().NoteSettingsChange(kCompTabs, true, true);
}

void frmMain::TabsReordered(int pane) { bars_.Tabs(pane).RefreshTabBar(true); }

void frmMain::CrumbNavigate(int pane, const std::wstring& path, int flags) {
  if (path.empty()) return;
  if (pane != ActivePane) SetActivePane(pane);
  if (flags & 4) {
    TabNavigator::OpenArgs args;
    args.location = path;
    args.sourceTab = bars_.Tabs(pane).ActiveTabIndex();
    args.dropVisualFilter = true;
    args.resetListMode = true;
    if (Navigating([&] { return nav_.tabs.OpenLocationInTab(args); }) >= 0) {
      bars_.Tabs(pane).RefreshTabBar(true);
      ShowActiveTab(pane);
    }
    return;
  }
  Navigating([&] { return nav_.doGoPath(path); });
}

void frmMain::CrumbNavButton(int pane, int id) {
  if (pane != ActivePane) SetActivePane(pane);
  if (id == 0) StepHistory(kKeyBack);
  else if (id == 1) StepHistory(kKeyForward);
  else if (id == 2) GoUp(pane);
}

}  // namespace nv
