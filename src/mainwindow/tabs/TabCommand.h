#pragma once
// TabCommand: the one entry of the tab commands (menus, tab bar mouse
// actions, toolbar menus, shortcuts), by sub-code, on the active pane's tab
// bar. The main window implements TabCommandHost over its tab bar, list,
// prompts and the shared tab access routine.
#include <optional>
#include <string>

namespace nv {

class TabCommandHost {
public:
  virtual ~TabCommandHost() = default;
  // State
  virtual bool BrowseBusy() = 0;
  virtual bool PanesBusy() = 0;
  virtual int MaxNumTabs() = 0;
  virtual int TabCount() = 0;
  virtual int ActiveTab() = 0;   // 0-based
  virtual int TargetTab() = 0;   // context-menu tab or the active one
  virtual int TabID(int pos) = 0;
  virtual int DefaultTabID() = 0;
  virtual void SetDefaultTabID(int id) = 0;
  virtual std::wstring TabName(int pos) = 0;
  virtual void SetTabName(int pos, const std::wstring& name) = 0;
  virtual std::wstring TabData(int pos) = 0;   // the stored location
  virtual std::wstring TabItem(int pos, int item) = 0;
  virtual int TabFlags(int pos) = 0;           // item 0: 1 locked, 2 home zone locked, 4 iconized
  virtual bool IsSearchTab(int pos) = 0;       // list mode 1 or 7
  virtual std::wstring TermSearchResults() = 0;
  virtual void SetTermSearchResults(const std::wstring&) = 0;
  virtual bool PromptOnCloseLocked() = 0;      // TabPromptOnCloseLocked is 1

  // Actions
  virtual void RunStop() = 0;                  // "Stop any running process"
  virtual void Inform(const std::wstring& text) = 0;   // information box, text translated there
  virtual void OpenNewTab(bool clone, int referenceTab) = 0;
  virtual void TabAccess(const std::wstring& op, const std::wstring& value, int position1) = 0;
  virtual std::optional<std::wstring> PromptTabName(const std::wstring& current) = 0;
  virtual std::optional<std::wstring> PromptTabColor(int pos, bool back) = 0;   // stores it too
  virtual std::optional<std::wstring> PromptRelocate(int pos) = 0;               // relocates too
  virtual void RefreshTabIcon(int pos) = 0;
  virtual void CopyTabLocation(int pos) = 0;
  virtual void ShowTabHistory(int id) = 0;
  virtual void GoHome() = 0;
  virtual bool VisualFilterCommand(int code) = 0;   // true when a filter was applied
  virtual void ToggleLiveFilter() = 0;
  virtual bool HasClosedTab() = 0;
  virtual void RestoreClosedTab() = 0;         // activates it; keeps the default mark
  virtual int ValidatedDefaultTabID() = 0;
  virtual void RemoveTab(int pos) = 0;
  virtual void ActivateTab(int pos) = 0;
  virtual void PaintTabBar() = 0;
  virtual void NoteSettingsChange(int bit) = 0;
  virtual void SetSettingsDirty(int bit) = 0;
};

// The change bit reported for tab changes.
inline constexpr int kTabsChanged = 0x1000;

void TabCommand(TabCommandHost& host, int code);

}  // namespace nv
