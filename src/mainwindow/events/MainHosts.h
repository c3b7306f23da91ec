#pragma once
// The main window's side of the services it drives: history recording,
// folder watching and the pane switch. Included by the window's own sources
// only (they are nested classes of frmMain).
#include "mainwindow/frmMain.h"
#include "mainwindow/toolbar/MainToolbar.h"
#include "mainwindow/layout/FrameParts.h"
#include "app/startup/AppGlobals.h"
#include "mainwindow/load/Closing.h"
#include "mainwindow/title/TitleBar.h"
#include "mainwindow/tabbar/BarColors.h"
#include "mainwindow/watch/DelayTimer.h"
#include "settings/PaneFiles.h"
#include "util/paths/PathText.h"

namespace nv {

// The main window's delay timer and what its actions do here.
class frmMain::DelayHost : public DelayTimerHost {
public:
  explicit DelayHost(frmMain& frame) : frame_(frame), timer(*this) {}
  bool MainWindowLoaded() override { return StartupFinished; }
  bool MainWindowClosing() override { return MainWindowUnloaded || AppClosing; }
  void ExitProgram() override { frame_.Unload(); }
  bool ListingBeingRead() override {
    for (int pane = 0; pane < 2; ++pane)
      if (const CTarnList* list = frame_.panes_.List(pane); list && list->FillBusy) return true;
    return false;
  }
  bool CanRefreshListNow(int pane) override {
    const CTarnList* list = frame_.panes_.List(pane - 1);
    return list && !list->FillBusy && !list->RefreshBusyFlag;
  }
  void ListRefresh(int pane) override { frame_.RefreshPane(pane - 1); }
  void ApplyLiveFilter() override { frame_.ApplyLiveFilter(); }
  bool RawViewBusy() override { return TheRawView().State().Busy; }
  void ShowRawView() override {
    if (frame_.frame_) frame_.frame_->ReplayRawView();
  }

private:
  frmMain& frame_;

public:
  DelayTimer timer;
};


class frmMain::VisitHostImpl : public VisitHost {
public:
  explicit VisitHostImpl(frmMain& frame) : frame_(frame) {}
  int ActivePane() override { return frame_.nav_.tabs.activePane; }
  std::int32_t ActiveTabId() override {
    CTabLite& bar = frame_.bars_.Tabs(ActivePane());
    return bar.TabCount() > 0 ? bar.GetTabID(-1) : 0;
  }
  bool MainWindowLoaded() override { return StartupFinished; }
  bool StartPathGiven() override { return true; }
  void SetToolbarNavButton(const std::wstring& key, bool enabled, const std::wstring& tip) override {
    if (frame_.toolbar_) frame_.toolbar_->SetNavButton(key, enabled, tip);
  }
  void SetCrumbNavButton(int index, bool enabled, const std::wstring& tip) override {
    frame_.bars_.Crumbs(ActivePane()).SetNavButton(index, tip, enabled);
  }
  void AddToRecentDocs(const std::wstring&) override {}  // the system list is not ours to fill

private:
  frmMain& frame_;
};

// A list pane as the watching sees it.
class PaneListWatch : public WatchedList {
public:
  PaneListWatch(MainPanes& panes, int pane) : panes_(panes), pane_(pane) {}
  std::wstring Path() override {
    const CTarnList* list = panes_.List(pane_);
    return list ? list->Path : std::wstring();
  }
  int ListType() override {
    const CTarnList* list = panes_.List(pane_);
    return list ? list->ListType : 0;
  }
  int PaneIndex() override { return pane_; }
  bool IsVirtualFolder() override { return IsViPath(Path()); }
  bool BusyForRefresh() override {
    const CTarnList* list = panes_.List(pane_);
    return !list || list->FillBusy || list->RefreshBusyFlag;
  }

private:
  MainPanes& panes_;
  int pane_;
};

class frmMain::WatchHostImpl : public PaneWatchHost {
public:
  explicit WatchHostImpl(frmMain& frame) : lists_{{{frame.panes_, 0}, {frame.panes_, 1}}}, frame_(frame) {}
  WatchedList* List(int pane) override { return frame_.panes_.List(pane) ? &lists_[pane == 1] : nullptr; }
  bool IsPathWatchable(const std::wstring& path) override { return !path.empty() && !IsViPath(path); }
  bool ListingBeingRead() override {
    for (int pane = 0; pane < 2; ++pane)
      if (const CTarnList* list = frame_.panes_.List(pane); list && list->FillBusy) return true;
    return false;
  }
  void RefreshPaneNow(int pane) override { frame_.RefreshPane(pane); }

private:
  std::array<PaneListWatch, 2> lists_;
  frmMain& frame_;
};

class frmMain::TitleHostImpl : public TitleHost {
public:
  explicit TitleHostImpl(frmMain& frame) : frame_(frame) {}
  HWND Window() override { return frame_.hwnd(); }
  std::wstring ActivePaneLocation() override { return PaneLocation[ActivePane]; }
  int ActiveListType() override {
    const CTarnList* list = frame_.panes_.List(ActivePane);
    return list ? list->ListType : 0;
  }
  bool UIUpdatesSuspended() override { return !frame_.shown_; }

private:
  frmMain& frame_;
};

class frmMain::SwitchHost : public PaneSwitchHost {
public:
  explicit SwitchHost(frmMain& frame) : frame_(frame) {}
  HWND Window() override { return frame_.hwnd(); }
  void SetActivePane(int pane) override { frame_.SetActivePane(pane); }
  void LeavePane(int pane) override { frame_.LeavingPane(pane); }
  void EnterPane(int pane, bool syncTree) override { frame_.EnteringPane(pane, syncTree); }

private:
  frmMain& frame_;
};

}  // namespace nv
