// The main window's tab commands and tab switch: TabCommand and
// ApplyActiveTab run on the active pane's tab bar and list through these hosts.
#include "app/util/MsgBox.h"
#include "controls/dialogs/MsgBoxTr.h"
#include "mainwindow/events/MainHosts.h"
#include "controls/menus/PopupMenu.h"
#include "mainwindow/tabmenu/TabContextMenu.h"
#include "mainwindow/tabs/ApplyActiveTab.h"
#include "mainwindow/tabs/TabClosing.h"
#include "mainwindow/tabs/TabCommand.h"
#include "mainwindow/tabs/TabHistoryMenu.h"
#include "mainwindow/tabs/TabPrompts.h"
#include "util/paths/PathPatterns.h"
#include "settings/keys/SettingVars.h"
#include "settings/PaneFiles.h"
#include "settings/tracking/SettingsChanges.h"
#include "util/paths/ExistTests.h"
#include "util/vars/ExpandLocation.h"
#include <cwchar>

namespace nv {

namespace {
int Number(const std::wstring& text) { return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10)); }
bool PromptOnCloseLocked() { return settings::TabBarOptions[10] == 1; }
}  // namespace

class frmMain::TabCommands : public TabCommandHost {
public:
  explicit TabCommands(frmMain& frame) : frame_(frame), pane_(ActivePane), bar_(frame.bars_.Tabs(ActivePane)) {}

  bool BrowseBusy() override { return Busy(); }
  bool PanesBusy() override { return Busy(); }
  int MaxNumTabs() override { return settings::MaxNumTabs; }
  int TabCount() override { return bar_.TabCount(); }
  int ActiveTab() override { return bar_.ActiveTabIndex(); }
  int TargetTab() override { return bar_.ContextOrActiveTab(); }
  int TabID(int pos) override { return bar_.GetTabID(pos); }
  int DefaultTabID() override { return DefaultTabId[pane_]; }
  void SetDefaultTabID(int id) override { DefaultTabId[pane_] = id; }
  std::wstring TabName(int pos) override { return bar_.GetTabCaptionTemplate(pos); }
  void SetTabName(int pos, const std::wstring& name) override { bar_.SetTabCaptionTemplate(pos, name); }
  std::wstring TabData(int pos) override { return bar_.GetTabLocation(pos); }
  std::wstring TabItem(int pos, int item) override { return bar_.GetTabValue(item, pos); }
  int TabFlags(int pos) override { return Number(bar_.GetTabValue(kTabFlags, pos)); }
  bool IsSearchTab(int pos) override {
    const int mode = Number(bar_.GetTabValue(kTabListType, pos));
    return mode == 1 || mode == 7;
  }
  std::wstring TermSearchResults() override { return term_; }
  void SetTermSearchResults(const std::wstring& t) override { term_ = t; }
  bool PromptOnCloseLocked() override { return nv::PromptOnCloseLocked(); }

  void RunStop() override {}
  void Inform(const std::wstring& text) override { MsgBoxTr(text, MB_OK | MB_ICONINFORMATION); }
  void OpenNewTab(bool clone, int referenceTab) override {
    std::wstring location;
    if (clone) location = bar_.GetTabLocation(referenceTab);
    else if (!settings::StartPathNewTab.empty()) location = ExpandLocation(settings::StartPathNewTab);
    if (location.empty()) location = bar_.GetTabLocation(-1);
    TabNavigator::OpenArgs args;
    args.location = location;
    args.sourceTab = referenceTab;
    args.dropVisualFilter = true;
    args.resetListMode = true;
    const int tab = frame_.Navigating([&] { return frame_.nav_.tabs.OpenLocationInTab(args); });
    if (tab < 0) return;
    bar_.RefreshTabBar(true);
    frame_.ShowActiveTab(pane_);
  }
  void TabAccess(const std::wstring& op, const std::wstring& value, int position1) override {
    const int pos = position1 - 1;
    if (pos < 0 || pos >= bar_.TabCount()) return;
    auto toggle = [&](int bit) {
      bar_.SetTabValue(kTabFlags, pos, std::to_wstring(TabFlags(pos) ^ bit));
      bar_.SetTabUnderline(pos, true, (TabFlags(pos) & kTabLocked) != 0 && settings::TabBarOptions[2] == 1);
      bar_.RefreshTabBar(true);
    };
    const bool noPrompt = value == L"noprompt" || !PromptOnCloseLocked();
    if (op == L"close") {
      // The user asked to close: the last tab says why it stays.
      CloseTab(bar_, pos, noPrompt && bar_.TabCount() > 1, DefaultTabID());
    } else if (op == L"closeothers" || op == L"closeothersright") {
      const bool rightOnly = op == L"closeothersright";
      for (int i = bar_.TabCount() - 1; i >= 0; --i)
        if (i != pos && (!rightOnly || i > pos) && (noPrompt || CanCloseTab(bar_, i, DefaultTabID())))
          bar_.RemoveTab(i, 0, true);
    } else if (op == L"lock") {
      toggle(kTabLocked);
    } else if (op == L"lockhomezone") {
      toggle(kTabHomeZoneLocked);
    } else if (op == L"iconize") {
      toggle(4);
      bar_.SetTabIconOnly(pos, true, (TabFlags(pos) & 4) != 0);
    } else if (op == L"default") {
      SetDefaultTabID(DefaultTabID() == TabID(pos) ? 0 : TabID(pos));
    } else if (op == L"sethome") {
      bar_.SetTabValue(kTabHome, pos, value);
    }
  }
  std::optional<std::wstring> PromptTabName(const std::wstring& current) override {
    return AskTabName(frame_.hwnd(), current);
  }
  std::optional<std::wstring> PromptTabColor(int pos, bool back) override {
    auto entry = AskTabColor(frame_.hwnd(), bar_.GetTabColorHex(pos, back), back);
    if (!entry) return entry;
    bar_.SetTabColorHex(pos, back, *entry);  // as typed; empty = the default colour
    bar_.RefreshTabBar(false);
    return entry;
  }
  std::optional<std::wstring> PromptRelocate(int pos) override {
    auto entry = AskTabLocation(frame_.hwnd(), bar_.GetTabLocation(pos));
    if (!entry) return entry;
    std::wstring pattern;
    bool question = false, bars = false;
    std::wstring folder = SplitPathPattern(*entry, pattern, question, bars);
    if (folder.empty()) folder = *entry;
    const bool active = pos == bar_.ActiveTabIndex();
    if (active && !pattern.empty()) bar_.SetTabValue(kTabFilterText, pos, pattern);
    bar_.SetTabLocation(pos, folder);
    if (active) frame_.Navigating([&] { return frame_.nav_.doGoPath(ExpandLocation(folder)); });
    else bar_.RefreshTabBar(true);
    return entry;
  }
  // A name may carry an icon after "|": "Work|shell32.dll /4" or an image key.
  void RefreshTabIcon(int pos) override {
    const std::wstring name = bar_.GetTabCaptionTemplate(pos);
    std::wstring spec;
    if (const size_t bar = name.find(L'|'); bar != std::wstring::npos) {
      spec = name.substr(bar + 1);
      spec = spec.substr(0, spec.find(L'|'));
    }
    if (!spec.empty()) {
      bar_.SetTabIcon(pos, true, true, spec);
    } else if (bar_.GetTabIconIndex(pos) == -5) {
      bar_.SetTabIcon(pos, false, false, L"");
      bar_.SetTabIconIndex(pos, true, 0);
    }
  }
  void CopyTabLocation(int pos) override { CopyToClipboard(bar_.GetTabLocation(pos)); }
  void ShowTabHistory(int id) override {
    if (!frame_.visits_ || frame_.visits_->Histories.Count(pane_) == 0) return;
    std::vector<PopupItem> items = HistoryMenuItems(frame_.visits_->Histories, pane_, id);
    const int chosen = ShowPopupMenu(frame_.hwnd(), items);
    if (chosen > 0) frame_.GoToHistoryEntry(chosen);
  }
  void GoHome() override {
    const std::wstring home = bar_.GetTabValue(kTabHome, -1);
    if (!home.empty()) frame_.Navigating([&] { return frame_.nav_.doGoPath(home); });
  }
  bool VisualFilterCommand(int) override { return false; }
  void ToggleLiveFilter() override {}
  bool HasClosedTab() override { return bar_.CanReopenClosedTab(); }
  void RestoreClosedTab() override {
    bar_.ReopenClosedTab(true);
    bar_.RefreshTabBar(true);
    frame_.ShowActiveTab(pane_);
  }
  int ValidatedDefaultTabID() override {
    return bar_.GetTabDisplayPos(DefaultTabID()) >= 0 ? DefaultTabID() : 0;
  }
  void RemoveTab(int pos) override { bar_.RemoveTab(pos, 0, true); }
  void ActivateTab(int pos) override { bar_.ActivateTab(pos); }
  void PaintTabBar() override { bar_.RefreshTabBar(true); }
  void NoteSettingsChange(int bit) override {
    SettingsChanges().NoteSettingsChange(static_cast<std::uint32_t>(bit), true, true);
  }
  void SetSettingsDirty(int bit) override { SettingsChanges().SetSettingsDirty(static_cast<std::uint32_t>(bit), true); }

private:
  bool Busy() {
    const CTarnList* list = frame_.panes_.List(pane_);
    return list && (list->FillBusy || list->RefreshBusyFlag);
  }
  frmMain& frame_;
  int pane_;
  CTabLite& bar_;
  std::wstring term_;
};

class frmMain::TabSwitch : public TabSwitchHost {
public:
  TabSwitch(frmMain& frame, int pane) : frame_(frame), pane_(pane), bar_(frame.bars_.Tabs(pane)) {}
  int ActiveTab() override { return bar_.ActiveTabIndex(); }
  int TabBarPane() override { return pane_; }
  int TabListMode(int pos) override { return Number(bar_.GetTabValue(kTabListType, pos)); }
  std::wstring TabLocation(int pos) override { return bar_.GetTabLocation(pos); }
  std::wstring TabItem(int pos, int item) override { return bar_.GetTabValue(item, pos); }
  std::wstring ListPath() override {
    const CTarnList* list = frame_.panes_.List(pane_);
    return list ? list->Path : std::wstring();
  }
  std::wstring FileSystemForm(const std::wstring& location) override { return location; }
  void FireLocationChangeEvents(const std::wstring&, const std::wstring&, const std::wstring&) override {}
  void ApplyTabListSettings(int) override {}
  void MatchCrumbColors(bool) override {}
  bool BrowseOnTabActivate() override { return true; }
  bool TabActivatedByNavigation() override { return false; }
  bool TabSwitchInProgress() override { return true; }
  void LoadFindSettings(int) override {}
  void RerunTabSearch() override {}
  void SetNavigationLocation(const std::wstring&) override {}
  bool IsViPath(const std::wstring& l) override { return nv::IsViPath(l); }
  bool IsSpecialFolder(const std::wstring&) override { return false; }
  bool LocationExists(const std::wstring& l) override { return nv::LocationExists(l); }
  void BrowseLocation(const std::wstring& location, bool notFound) override {
    frame_.Navigating([&] { frame_.nav_.DB(location, notFound); });
  }
  void GoPath(const std::wstring& location, int) override {
    frame_.Navigating([&] { return frame_.nav_.doGoPath(location); });
  }
  void RestoreViewState(int, const std::wstring&) override {}
  void NotifyLocationDone(bool, const std::wstring&) override {}
  void SyncHistoryToTab(int) override {}
  void UpdateHomeButton(int) override {}

private:
  frmMain& frame_;
  int pane_;
  CTabLite& bar_;
};

void frmMain::RunTabCommand(int code) {
  TabCommands host(*this);
  TabCommand(host, code);
}

void frmMain::ShowTabMenu(int pane, unsigned shift) {
  const auto small = TabMenuForRightClick(settings::CEAActions[36], static_cast<int>(shift), IsLButtonDown());
  if (!small) return;
  if (pane != ActivePane) SetActivePane(pane);
  TabMenuServices services;
  services.owner = hwnd_.get();
  services.shortcutsInMenu = settings::KSInMenu == 1;
  const CTarnList* list = panes_.List(pane);
  services.inputs = {bars_.Tabs(pane).GetBarShown(), false, list ? list->SelCount() : 0};
  TabCommands host(*this);
  TabContextMenu(host, *small, services);
}

void frmMain::ShowActiveTab(int pane) {
  if (bars_.Tabs(pane).TabCount() == 0) return;
  const int was = nav_.tabs.activePane;
  nav_.tabs.activePane = pane;
  tabSwitching_ = nav_.tabs.tabSwitching = true;  // the browse knows a tab is being shown
  visits_->InTabSwitch = true;
  TabSwitch host(*this, pane);
  PaneFlags flags = paneFlags_;
  flags.ForcedPaneSwitch = pane != ActivePane;
  ApplyActiveTab(host, flags, true, true);
  visits_->InTabSwitch = false;
  tabSwitching_ = nav_.tabs.tabSwitching = false;
  nav_.tabs.activePane = was;
}

}  // namespace nv
