#pragma once
// The main window's side of leaving and entering a pane (the window's own
// controls); included where the window is put together.
#include "mainwindow/frmMain.h"
#include "mainwindow/paneaccess/PaneSides.h"
#include "mainwindow/toolbar/MainToolbar.h"

namespace nv {

class frmMain::PaneSides : public PaneSideHost {
public:
  explicit PaneSides(frmMain& frame) : f_(frame) {}
  NavTabs& Tabs(int pane) override { return *f_.navTabs_[pane == 1 ? 1 : 0]; }
  int32_t ListType(int pane) override {
    const CTarnList* list = f_.panes_.List(pane);
    return list ? list->ListType : 0;
  }
  bool ListBlocked(int pane) override {
    const CTarnList* list = f_.panes_.List(pane);
    return list && !list->NoticeText.empty();
  }
  bool ListPaper(int pane) override {
    const CTarnList* list = f_.panes_.List(pane);
    return list && list->Model.IsPaperFolder;
  }
  bool ListVirtual(int pane) override {
    const CTarnList* list = f_.panes_.List(pane);
    return list && list->Model.IsVirtualFolder;
  }
  std::wstring ListDisplayPath(int pane) override {
    const CTarnList* list = f_.panes_.List(pane);
    return list ? (list->DisplayPath.empty() ? list->Path : list->DisplayPath) : std::wstring();
  }
  std::wstring ListPath(int pane) override {
    const CTarnList* list = f_.panes_.List(pane);
    return list ? list->Path : std::wstring();
  }
  int32_t TreeScroll() override { return f_.panes_.TreePane ? f_.panes_.TreePane->ScrollTopRow() : 0; }
  bool TreeHasNode(const std::wstring& location) override {
    int32_t id = -1;
    return f_.panes_.TreePane && f_.panes_.TreePane->NodeIDFromPath(location, id);
  }
  void TreeBrowseTo(const std::wstring& location, int32_t pendingScroll) override {
    CTarnTree* tree = f_.panes_.TreePane.get();
    if (!tree || location.empty()) return;
    tree->SetSavedScrollPos(pendingScroll);
    f_.treeSync_ = true;
    tree->BrowseTo(location, true, 0, false, true, true, false);
    f_.treeSync_ = false;
    tree->SetSavedScrollPos(0);
  }
  void SetLookInText(const std::wstring&, const std::wstring& display) override {
    if (f_.addressBar_) f_.addressBar_->ShowLocation(display);
  }
  void ShowAddressText(const std::wstring& text) override {
    if (f_.addressBar_) f_.addressBar_->ShowLocation(text);
  }
  void RedrawCrumb(int pane) override { f_.bars_.Crumbs(pane).RedrawCrumbBar(); }
  void UpdateStatus(int pane) override { f_.UpdateStatus(pane); }
  std::wstring PanePatternText(int pane) override { return f_.nav_.tabs.paneState[pane == 1 ? 1 : 0].PatternText; }
  std::wstring LiveFilterBoxText() override {
    return f_.bars_.LiveFilterBox ? f_.bars_.LiveFilterBox->Text() : std::wstring();
  }
  // Shown without filtering again: the pane's list already holds its filter.
  void ShowLiveFilterText(const std::wstring& text) override {
    if (f_.bars_.LiveFilterBox) f_.bars_.LiveFilterBox->SetText(text);
  }
  void RepaintBars() override {
    for (int p = 0; p < 2; ++p) {
      f_.bars_.Tabs(p).RefreshTabBar(false);
      f_.bars_.Crumbs(p).RedrawCrumbBar();
    }
  }
  void SetToolbarButtons(const std::vector<PaneButton>& pressed, std::wstring_view dpImage) override {
    if (!f_.toolbar_) return;
    for (const PaneButton& b : pressed) f_.toolbar_->SetButtonPressed(std::wstring(b.key), b.pressed);
    f_.toolbar_->SetButtonImage(L"dp12", std::wstring(dpImage));
  }

private:
  frmMain& f_;
};

}  // namespace nv
