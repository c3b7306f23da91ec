#pragma once
// The main window's one delay timer: deferred reactions (a pane refresh after
// changes on disk, the list following the tree, tips, previews, the live
// filter, the update check, the delayed exit) share one slot for the pending
// action, so a burst of events ends in one action.
#include "platform/Win.h"
#include <cstdint>
#include <string>

namespace nv {

// Action codes of the delay timer.
enum DelayAction : std::int32_t {
  kDelayNone = 0,
  kDelayListFollowsTree = 1,
  kDelayPreview = 2,
  kDelayRawView = 3,
  kDelayInfoPanel = 4,
  kDelayDropMenu = 5,
  kDelayReactivateTab = 6,
  kDelayHoverTip = 7,
  kDelayCatalogTip = 8,
  kDelayListHoverTip = 9,
  kDelayTreeHoverTip = 10,
  kDelayListFocusTip = 11,
  kDelayTreeFocusTip = 12,
  kDelayRefreshPane1 = 15,
  kDelayRefreshPane2 = 16,
  kDelayRefreshBoth = 17,
  kDelayRecycleBinView = 18,
  kDelayUpdateCheckAtStart = 19,
  kDelayUpdateCheckNow = 20,
  kDelayViewMode = 21,
  kDelayExit = 23,
  kDelayResumeAutoRefresh = 24,
  kDelayFolderSizes = 25,
  kDelayLiveFilter = 26,
  kDelayToolbarAction = 27,
  kDelayClipboardChange = 28,
  kDelayCrumbDropDown = 29,
};

// What the delay timer needs of the main window. Every action is one call;
// the queries decide whether an action waits, is dropped or runs.
class DelayTimerHost {
public:
  virtual ~DelayTimerHost() = default;
  // Guards of every tick.
  virtual bool MainWindowLoaded() { return true; }
  virtual bool MainWindowClosing() { return false; }
  virtual bool PopupMenuOpen() { return false; }
  // Busy states.
  virtual bool ListingBeingRead() { return false; }
  virtual bool CreatingThumbnails() { return false; }
  virtual bool ItemScanRunning() { return false; }
  virtual bool FileSearchRunning() { return false; }
  virtual bool ShellDeleteRunning() { return false; }
  virtual bool IsFileOperationRunning() { return false; }
  virtual bool RawViewBusy() { return false; }
  virtual bool IsAnyKeyDown() { return false; }
  virtual bool IsMouseDownInActiveList() { return false; }
  virtual bool IsArrowOrPageKeyDown() { return false; }
  virtual bool KeyboardTipOption() { return false; }
  virtual bool IsForeground() { return true; }
  virtual bool GliderTipPending() { return false; }
  virtual int PendingTipKind() { return 0; }
  virtual bool PreviewSkipOnce() { return false; }  // reads and clears the mark
  // Pane refresh.
  virtual bool CanRefreshListNow(int /*pane 1 or 2*/) { return true; }
  virtual void ListRefresh(int /*pane 1 or 2*/) {}
  virtual bool RefreshAfterFileOpsMarked() { return false; }
  virtual void RefreshAfterFileOps() {}
  // Actions.
  virtual void BrowseToTreeSelection() {}
  virtual void ShowPreview() {}
  virtual void ShowRawView() {}
  virtual void FillInfoPanel() {}
  virtual void ShowDropMenu() {}
  virtual void ReactivateActiveTab() {}
  virtual void ShowHoverBoxForTip(int /*hover kind*/) {}
  virtual void ShowLocationTip() {}
  virtual void ShowCatalogTip() {}
  virtual void ShowItemTip(bool /*tree*/, bool /*hovered*/) {}
  virtual void UpdateRecycleBinView() {}
  // Update check: false when it failed; upToDate and newVersion are its answers.
  virtual bool CheckForUpdates(bool /*beta*/, bool& /*upToDate*/, std::wstring& /*newVersion*/) { return false; }
  virtual bool CheckForUpdatesBeta() { return false; }
  virtual bool CtrlDown() { return false; }
  virtual void ShowStatusMessage(const std::wstring& /*text*/, bool /*marked*/, const std::wstring& /*ver*/) {}
  virtual void RunViewMode(std::int32_t /*argument*/) {}
  virtual void ExitProgram() {}
  virtual void ResumeAutoRefresh() {}
  virtual void CalcFolderSizes() {}
  virtual void ApplyLiveFilter() {}
  virtual void RunToolbarAction() {}
  virtual void ClipboardChanged() {}
  virtual void OpenCrumbDropDown() {}
};

class DelayTimer {
public:
  explicit DelayTimer(DelayTimerHost& host);
  ~DelayTimer();
  DelayTimer(const DelayTimer&) = delete;
  DelayTimer& operator=(const DelayTimer&) = delete;

  bool StartDelayTimer(std::int32_t code, UINT intervalMs, bool runPendingFirst, bool keepOther);
  void StopDelayTimer();
  // The tick: carries out the pending action.
  void tmrDelay_Timer();

  std::int32_t PendingCode() const { return code_; }
  UINT Interval() const { return interval_; }
  bool DelayedRefreshRunning() const { return refreshRunning_; }
  // Action 21 passes this on.
  std::int32_t ViewModeArgument = 0;

private:
  static void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD);
  void Arm();
  void Disarm();
  bool RunAction(std::int32_t code);
  void DelayedRefresh(std::int32_t code);
  void UpdateCheck();

  DelayTimerHost& host_;
  HWND window_ = nullptr;
  std::int32_t code_ = 0;
  UINT interval_ = 0;
  bool armed_ = false;
  bool refreshRunning_ = false;
};

}  // namespace nv
