// The main window's side of browsing and pane switching: what the browse
// and the pane switch reach in the window's own controls.
#include "mainwindow/paneaccess/MainPaneSides.h"
#include "mainwindow/events/MainHosts.h"
#include "mainwindow/navigate/CommandPrompt.h"
#include "mainwindow/history/MRUSubfolders.h"
#include "mainwindow/tabbar/BarPathText.h"
#include "util/paths/PathText.h"
#include "mainwindow/statusbar/CStatusBar.h"
#include "lang/Translate.h"
#include "settings/GeneralMoreVars.h"
#include "settings/GeneralVars.h"
#include "settings/keys/SettingVars.h"
#include "settings/PaneFiles.h"

namespace nv {

void frmMain::LeavingPane(int pane) {
  if (paneSides_) LeavePaneSteps(*paneSides_, pane, pane == ActivePane, paneFlags_.ForcedPaneSwitch);
}

void frmMain::EnteringPane(int pane, bool syncTree) {
  if (!paneSides_) return;
  PaneSideSettings s;
  s.lockTree = general::LockTree == 1;
  s.dualPane = layout_.settings.DP;
  s.synchTreeToFind = settings::SynchTreeToFind == 1;
  EnterPaneSteps(*paneSides_, s, pane, syncTree);
}

bool frmMain::GoUp(int pane) {
  const std::wstring up = ParentLocation(PaneLocation[pane]);
  if (up.empty() || IsSamePath(up, PaneLocation[pane])) return false;
  nav_.selectMRUOnBrowse = true;
  const bool done = Navigating([&] { return nav_.doGoPath(up); });
  nav_.selectMRUOnBrowse = false;
  return done;
}

void frmMain::WireBrowse() {
  paneSides_ = std::make_unique<PaneSides>(*this);
  nav_.liveFilterPersist = general::LiveFilterPersist == 1;
  nav_.listType = [this](int pane) {
    const CTarnList* list = panes_.List(pane);
    return list ? list->ListType : 0;
  };
  nav_.setVirtualFolder = [this](int pane, const std::wstring& items) {
    if (CTarnList* list = panes_.List(pane)) list->ExplicitItems = items;
  };
  // The tree as navigation reaches it: its position per tab, its nodes.
  if (CTarnTree* tree = panes_.TreePane.get()) {
    nav_.treeScroll = [tree] { return tree->ScrollTopRow(); };
    nav_.scrollTreeTo = [tree](int32_t row) { tree->SetTopRow(row); };
    nav_.treeHasNode = [tree](const std::wstring& location) {
      int32_t id = -1;
      return tree->NodeIDFromPath(location, id);
    };
    nav_.selectTreeNode = [this, tree](const std::wstring& location) {
      treeSync_ = true;
      tree->SelectPath(location);
      treeSync_ = false;
    };
    nav_.addServerNode = [tree](const std::wstring& server) { return tree->AddServerNode(server); };
  }
  nav_.listNoticeShown = [this](int pane) { return paneSides_->ListBlocked(pane); };
  nav_.listDisplayPath = [this](int pane) { return paneSides_->ListDisplayPath(pane); };
  nav_.statusText = [this](const std::wstring& text) { SetStatusBarText(bars_.StatusBar, text); };
  // Jump results: a miss in the warning colour.
  nav_.statusMessage = [this](const std::wstring& text, int kind) {
    SetStatusBarText(bars_.StatusBar, text, kind == 1 ? Color(RGB(0xCC, 0, 0)) : Color(-1));
  };
  nav_.selectMRUSubfolder = [this](int pane, const std::wstring& location) {
    if (!visits_) return;
    const int32_t tab = settings::HistoryPerTab == 1 ? bars_.Tabs(pane).GetTabID(-1) : -1;
    const MRUSubfolder child = FindMRUSubfolder(visits_->Histories, visits_->Recent, location, pane, tab, true, true);
    if (child.name.empty() || !nav_.selectItem) return;
    nav_.selectItem(pane, child.name);
    UpdateStatus(pane);  // the counts were shown on arrival, before the selection
  };
  nav_.commandPrompt = [this](const std::wstring& folder, const std::wstring& commandLine, bool elevated) {
    OpenCommandPrompt(hwnd_.get(), folder, commandLine, elevated);
  };
  nav_.statusReading = [this](int pane) {
    if (pane != ActivePane || !bars_.statusHost.hwnd()) return;
    bars_.StatusBar.SetSectionText(0, L"", L"", 0, true, true, L"...");
    bars_.StatusBar.SetSectionText(1, L"", L"", 0, true, true, L"...");
  };
  nav_.selectedCount = [this](int pane) {
    const CTarnList* list = panes_.List(pane);
    return list ? list->SelCount() : 0;
  };
  nav_.focusFirstItem = [this](int pane) {
    CTarnList* list = panes_.List(pane);
    if (list && list->Count() > 0) list->SetFocusPos(0);
  };
  nav_.showNetworkNotice = [this](int pane, const std::wstring& real, const std::wstring& display) {
    CTarnList* list = panes_.List(pane);
    if (!list) return;
    list->cLi(true, true, false, false);
    list->Path = real;
    list->DisplayPath = display;
    list->NoticeText = Translate(L"Norvanta was closed with this tab pointing to a network location.") + L"\r\n" +
                       Translate(L"Click the icon to browse the network location now:") + L"\r\n" + real;
    ::InvalidateRect(list->hWnd(), nullptr, TRUE);
  };
  // The other pane for the sync browse: switched to and back like a click would.
  nav_.switchToOtherPane = [this] {
    if (!dp_Pane(*switchHost_, paneFlags_, -1, false)) SetActivePane(1 - ActivePane);
  };
}

}  // namespace nv
