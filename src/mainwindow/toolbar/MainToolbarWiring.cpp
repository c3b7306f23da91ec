// The main window's side of its main toolbar: made during the load, placed
// by the bars step, and its buttons bound to the window's commands.
#include "app/access/AccessChecks.h"
#include "app/startup/AppGlobals.h"
#include "mainwindow/events/MainHosts.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/history/LocationHistory.h"
#include "mainwindow/layout/FrameParts.h"
#include "mainwindow/layout/MainLayoutHost.h"
#include "mainwindow/navigate/CommandPrompt.h"
#include "mainwindow/tabs/TabCommand.h"
#include "mainwindow/tabs/TabHistoryMenu.h"
#include "mainwindow/toolbar/MainToolbar.h"
#include "settings/LayoutKeys.h"
#include "settings/PaneFiles.h"
#include "settings/keys/SettingVars.h"

namespace nv {

namespace {

// Tab command codes of the active tab.
constexpr int kTabGoHome = 16, kTabLock = 18;

// Buttons that show or hide an element of the window.
struct LayoutSwitch {
  const wchar_t* key;
  bool layout::LayoutSettings::*flag;
};
constexpr LayoutSwitch kLayoutSwitches[] = {
    {L"treeshow", &layout::LayoutSettings::ShowTree},
    {L"hidenav", &layout::LayoutSettings::ShowNav},
    {L"panelshow", &layout::LayoutSettings::ShowInfoPanel},
    {L"props", &layout::LayoutSettings::ShowInfoPanel},
    {L"ip", &layout::LayoutSettings::ShowInfoPanel},   // the status bar's button
    {L"pp", &layout::LayoutSettings::ShowPreviewPane},
    {L"hightree", &layout::LayoutSettings::InfoPanelWide},
};

}  // namespace

void frmMain::CreateMainToolbar() {
  toolbar_ = std::make_unique<MainToolbar>();
  if (!toolbar_->Create(hwnd_.get())) {
    toolbar_.reset();
    return;
  }
  toolbar_->ApplyToolbarSettings(true, false);
  if (auto* host = dynamic_cast<layout::MainLayoutHost*>(layoutHost_.get())) {
    host->SetToolbar(toolbar_.get());
    host->SetStatusButtons(toolbar_->Small().tbStatus.get());
  }

  MainToolbar& tb = *toolbar_;
  tb.SetCommand(L"back", [this] { StepHistory(kKeyBack); });
  tb.SetCommand(L"fore", [this] { StepHistory(kKeyForward); });
  tb.SetCommand(L"up", [this] { GoUp(ActivePane); });
  // Back and forward history: the pane's visited locations (the tab's own with a history per tab).
  for (const wchar_t* key : {L"back", L"fore"}) {
    tb.SetArrowCommand(key, [this] {
      const int pane = ActivePane;
      if (!visits_ || visits_->Histories.Count(pane) == 0) return;
      CTabLite& bar = bars_.Tabs(pane);
      const std::int32_t tab = settings::HistoryPerTab == 1 && bar.TabCount() > 0 ? bar.GetTabID(-1) : -1;
      std::vector<PopupItem> items = HistoryMenuItems(visits_->Histories, pane, tab);
      const int chosen = ShowPopupMenu(hwnd_.get(), items);
      if (chosen > 0) GoToHistoryEntry(chosen);
    });
  }
  tb.SetCommand(L"refresh", [this] { RefreshPane(ActivePane); });
  tb.SetCommand(L"newtab", [this] { RunKey(MainKey::NewTab); });
  tb.SetCommand(L"closetab", [this] { RunKey(MainKey::CloseTab); });
  tb.SetCommand(L"home", [this] { RunTabCommand(kTabGoHome); });
  tb.SetCommand(L"locktab", [this] { RunTabCommand(kTabLock); });
  tb.SetCommand(L"dp", [this] { OtherPaneAction(0); });
  tb.SetCommand(L"dp12", [this] {
    if (!layout_.settings.DP) return;
    const int other = ActivePane == 1 ? 0 : 1;
    if (!dp_Pane(*switchHost_, paneFlags_, other, false)) SetActivePane(other);
  });
  tb.SetCommand(L"syncbrowse", [this] {
    nav_.SwitchSyncBrowse(!nav_.IsSyncBrowseActive());
    toolbar_->SetButtonPressed(L"syncbrowse", nav_.IsSyncBrowseActive());
  });
  tb.SetCommand(L"dosbox", [this] { OpenCommandPrompt(hwnd_.get(), PaneLocation[ActivePane], L"", false); });
  tb.SetCommand(L"menu", [this] {
    if (!frame_) return;
    frame_->MenuBar().ShowMainMenuBar(0, false);
    layout_.settings.ShowMainMenu = LayoutKeys.ShowMainMenu = frame_->MenuBar().MenuVisible(kMenuFile);
    toolbar_->SetButtonPressed(L"menu", layout_.settings.ShowMainMenu);
    LayoutWindow(true);
  });
  for (const LayoutSwitch& sw : kLayoutSwitches) {
    tb.SetCommand(sw.key, [this, flag = sw.flag] {
      layout_.settings.*flag = !(layout_.settings.*flag);
      LayoutKeys.*flag = layout_.settings.*flag;
      LayoutWindow(true);
    });
  }
}

}  // namespace nv
