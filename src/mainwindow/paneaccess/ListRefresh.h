#pragma once
// ListRefresh: re-reads a pane's list by pane selector, keeping a
// hand-arranged order, re-running searches on request, and lets the pane's
// tab, tree mark and breadcrumb bar follow.
#include "mainwindow/paneaccess/PaneSwitch.h"
#include <string>

namespace nv {

// What the refresh needs of one list pane.
class RefreshableList {
public:
  virtual ~RefreshableList() = default;
  virtual int PaneIndex() = 0;        // 0 or 1
  virtual int ListType() = 0;         // 1 and 7 search results, 4 the Recycle Bin
  virtual bool IsBlocked() = 0;
  virtual bool IsManualOrder() = 0;
  virtual bool IsPaperFolder() = 0;
  virtual bool IsVirtualFolder() = 0;
  virtual int ItemCount() = 0;
  virtual void ResetRefreshState() = 0;
  virtual std::wstring OrderText(bool searchList, int limit) = 0;   // names joined by "|"
  virtual void ApplyOrder(const std::wstring& names) = 0;
  virtual void ReloadLocationList() = 0;   // a virtual folder's locations, from its shown text
  virtual void Refresh(int flags) = 0;
};

// The main window's side of a refresh; pane numbers are 0 and 1.
class ListRefreshHost : public PaneSwitchHost {
public:
  virtual RefreshableList& List(int pane) = 0;
  virtual void SetKeptOrder(int pane, const std::wstring& names) = 0;  // active tab's data item 14
  virtual std::wstring KeptOrder(int pane) = 0;
  virtual void RerunTabSearch() = 0;           // of the current pane
  virtual void HoldCrumbBar(bool hold) = 0;     // the active breadcrumb bar
  virtual void ShowCrumbLocation(int pane) = 0;
  virtual bool RecycleBinPending() { return false; }
  virtual void UpdateRecycleBin() {}
  virtual void MarkRefreshedListType(int) {}
  virtual void CheckPaneLocation() = 0;         // of the current pane
  virtual int SortPCSOmax() = 0;
};

// Refresh flags handled here; the others go to the list.
inline constexpr int kRefreshResetState = 0x1000;
inline constexpr int kRefreshRerunSearch = 0x200;

// paneSel: 1 pane 1, 2 pane 2, 0 the active pane, -1 the other pane.
void ListRefresh(ListRefreshHost& host, PaneFlags& flags, int paneSel, bool skipReread,
                 bool keepCrumb, bool keepOrder, bool force, int refreshFlags);

}  // namespace nv
