#pragma once
// What a pane switch does around the switch itself: the pane being left
// keeps its search settings and the tree's place in its tab; the pane being
// entered brings the tree, its search settings, the location texts, the
// info panel, the toolbar buttons and its live filter back.
#include "mainwindow/navigate/NavTabs.h"
#include "mainwindow/paneaccess/PaneButtons.h"
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

// The main window's side; pane numbers 0 and 1. Subsystems the program does
// not have yet (find panel, tags, info panel, toolbar, live filter box)
// are reached through the calls with empty defaults.
class PaneSideHost {
public:
  virtual ~PaneSideHost() = default;
  virtual NavTabs& Tabs(int pane) = 0;
  virtual int32_t ListType(int pane) = 0;
  virtual bool ListBlocked(int pane) = 0;  // a notice in place of items
  virtual bool ListPaper(int pane) = 0;
  virtual bool ListVirtual(int pane) = 0;
  virtual std::wstring ListDisplayPath(int pane) = 0;
  virtual std::wstring ListPath(int pane) = 0;

  // Leaving.
  // The search state of a list is kept (default: for search lists).
  virtual bool KeepFindCache(bool searchList) { return searchList; }
  // The find settings of a tab to (load false) or from its data file.
  // handList: the list takes the loaded results.
  virtual void ExchangeTabFindSettings(int /*pane*/, const std::wstring& /*file*/, bool /*load*/, bool /*handList*/) {}
  virtual int32_t TreeScroll() { return 0; }
  virtual void ConfirmApplyTags() {}
  virtual void ListLeave(int /*pane*/) {}

  // Entering.
  virtual void SwitchPanesEvent() {}
  virtual bool TreeHasNode(const std::wstring& /*location*/) { return false; }
  // The tree goes to a location, starting from a remembered scroll value.
  virtual void TreeBrowseTo(const std::wstring& /*location*/, int32_t /*pendingScroll*/) {}
  // The tree's mark of the active pane's (otherPane false) or the other
  // pane's location, without selecting; the locked tree shows its state.
  virtual void TreeMark(const std::wstring& /*location*/, bool /*otherPane*/) {}
  virtual void ClearSearchDone() {}
  // Title and location displays of a search tab (its folders and its search).
  virtual void ShowSearchLocation(const std::wstring& /*folders*/, const std::wstring& /*search*/) {}
  virtual void ShowAddressText(const std::wstring& /*text*/) {}
  virtual void RedrawCrumb(int /*pane*/) {}
  virtual void SetLookInText(const std::wstring& /*real*/, const std::wstring& /*display*/) {}
  virtual void InfoPanelFollow(int /*pane*/, int32_t /*listType*/) {}
  virtual void UpdateStatus(int /*pane*/) {}
  virtual ListButtonFacts ButtonFacts(int /*pane*/) { return {}; }
  virtual void SetToolbarButtons(const std::vector<PaneButton>& /*pressed*/, std::wstring_view /*dpImage*/) {}
  // The pane's own live filter text into the live filter box (shown
  // without focus when hidden and the text is not empty).
  virtual std::wstring LiveFilterBoxText() { return {}; }
  virtual void ShowLiveFilterText(const std::wstring& /*text*/) {}
  virtual std::wstring PanePatternText(int /*pane*/) { return {}; }
  virtual void RepaintBars() {}
};

struct PaneSideSettings {
  bool lockTree = false;         // "LockTree" = 1
  bool dualPane = false;         // both panes shown
  bool synchTreeToFind = false;  // "SynchTreeToFind" = 1
  bool switchPanesEvent = false; // the custom event of a pane switch is on
};

// Leaving `pane` (after the start): its search settings and the tree's place.
// activeBar: the pane's tab bar is the active one; forced: a switch only to
// work on the other pane.
void LeavePaneSteps(PaneSideHost& host, int pane, bool activeBar, bool forced);
// Entering `pane`; syncTree: the tree follows the pane's location.
void EnterPaneSteps(PaneSideHost& host, const PaneSideSettings& s, int pane, bool syncTree);

}  // namespace nv
