#include "mainwindow/watch/DelayTimer.h"

#include "app/ErrorReport.h"
#include "app/diag/Logs.h"
#include "mainwindow/watch/ChangeDebouncer.h"

namespace nv {

DelayTimer::DelayTimer(DelayTimerHost& host) : host_(host) {
  window_ = ::CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              ::GetModuleHandleW(nullptr), nullptr);
}

DelayTimer::~DelayTimer() {
  Disarm();
  if (window_) ::DestroyWindow(window_);
}

void CALLBACK DelayTimer::TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
  reinterpret_cast<DelayTimer*>(id)->tmrDelay_Timer();
}

void DelayTimer::Arm() {
  if (window_ && interval_ > 0) armed_ = ::SetTimer(window_, reinterpret_cast<UINT_PTR>(this), interval_, &TimerProc) != 0;
}

void DelayTimer::Disarm() {
  if (armed_ && window_) ::KillTimer(window_, reinterpret_cast<UINT_PTR>(this));
  armed_ = false;
}

bool DelayTimer::StartDelayTimer(std::int32_t code, UINT intervalMs, bool runPendingFirst, bool keepOther) {
  // A pending exit or start-up update check is neither displaced nor run early.
  if (code_ == kDelayExit || code_ == kDelayUpdateCheckAtStart) return false;
  bool otherPending = code_ != 0 && code_ != code;
  if (runPendingFirst && otherPending && code != kDelayResumeAutoRefresh) {
    tmrDelay_Timer();
    if (code_ != 0) return false;
    otherPending = false;
  }
  if (keepOther && otherPending) return false;
  StopDelayTimer();
  code_ = code;
  interval_ = intervalMs;
  Arm();  // a repeated request restarts the interval
  return true;
}

void DelayTimer::StopDelayTimer() {
  if (interval_ > 0) {
    interval_ = 0;
    Disarm();
    code_ = 0;
  }
}

void DelayTimer::tmrDelay_Timer() {
  if (!host_.MainWindowLoaded() || interval_ == 0 || host_.MainWindowClosing() || host_.PopupMenuOpen()) {
    StopDelayTimer();
    return;
  }
  std::int32_t ran = code_;
  try {
    RunAction(ran);
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"tmrDelay_Timer: " + std::to_wstring(ran) + L">" + std::to_wstring(code_), -1);
  }
  refreshRunning_ = false;
}

// Returns false when the action waits for the next tick.
bool DelayTimer::RunAction(std::int32_t code) {
  DelayTimerHost& h = host_;
  switch (code) {
    case kDelayListFollowsTree:
      if (h.ListingBeingRead() || h.CreatingThumbnails() || h.ItemScanRunning() || h.IsAnyKeyDown()) return false;
      StopDelayTimer();
      h.BrowseToTreeSelection();
      return true;
    case kDelayPreview:
      StopDelayTimer();
      if (!h.PreviewSkipOnce() && !h.IsMouseDownInActiveList()) h.ShowPreview();
      return true;
    case kDelayRawView:
      if (h.RawViewBusy()) return false;
      StopDelayTimer();
      h.ShowRawView();
      return true;
    case kDelayInfoPanel: StopDelayTimer(); h.FillInfoPanel(); return true;
    case kDelayDropMenu: StopDelayTimer(); h.ShowDropMenu(); return true;
    case kDelayReactivateTab:
      if (h.IsAnyKeyDown()) return false;
      StopDelayTimer();
      h.ReactivateActiveTab();
      return true;
    case kDelayHoverTip: {
      StopDelayTimer();
      int kind = h.PendingTipKind();
      if ((kind == 4 || kind == 8) && !h.GliderTipPending()) h.ShowHoverBoxForTip(kind == 4 ? 5 : 7);
      else h.ShowLocationTip();
      return true;
    }
    case kDelayCatalogTip: StopDelayTimer(); h.ShowCatalogTip(); return true;
    case kDelayListHoverTip:
    case kDelayTreeHoverTip:
      if (h.KeyboardTipOption() && h.IsArrowOrPageKeyDown()) return false;
      StopDelayTimer();
      if (!h.IsMouseDownInActiveList()) h.ShowItemTip(code == kDelayTreeHoverTip, true);
      return true;
    case kDelayListFocusTip:
    case kDelayTreeFocusTip:
      StopDelayTimer();
      h.ShowItemTip(code == kDelayTreeFocusTip, false);
      return true;
    case kDelayRefreshPane1:
    case kDelayRefreshPane2:
    case kDelayRefreshBoth: DelayedRefresh(code); return true;
    case kDelayRecycleBinView: StopDelayTimer(); h.UpdateRecycleBinView(); return true;
    case kDelayUpdateCheckAtStart: UpdateCheck(); return true;
    case kDelayUpdateCheckNow: {
      StopDelayTimer();
      bool upToDate = false;
      std::wstring version;
      h.CheckForUpdates(h.CtrlDown() || h.CheckForUpdatesBeta(), upToDate, version);
      return true;
    }
    case kDelayViewMode: StopDelayTimer(); h.RunViewMode(ViewModeArgument); return true;
    case kDelayExit: StopDelayTimer(); h.ExitProgram(); return true;
    case kDelayResumeAutoRefresh: StopDelayTimer(); h.ResumeAutoRefresh(); return true;
    case kDelayFolderSizes: StopDelayTimer(); h.CalcFolderSizes(); return true;
    case kDelayLiveFilter: StopDelayTimer(); h.ApplyLiveFilter(); return true;
    case kDelayToolbarAction: StopDelayTimer(); h.RunToolbarAction(); return true;
    case kDelayClipboardChange:
      StopDelayTimer();
      if (h.IsForeground()) h.ClipboardChanged();
      return true;
    case kDelayCrumbDropDown: StopDelayTimer(); h.OpenCrumbDropDown(); return true;
    default: return false;  // unknown codes leave the timer as it is
  }
}

void DelayTimer::DelayedRefresh(std::int32_t code) {
  StopDelayTimer();
  if (host_.FileSearchRunning() || host_.CreatingThumbnails() || host_.ShellDeleteRunning()) return;
  refreshRunning_ = true;
  for (int pane = 1; pane <= 2; ++pane) {
    bool wanted = code == kDelayRefreshBoth || code == (pane == 1 ? kDelayRefreshPane1 : kDelayRefreshPane2);
    if (!wanted) continue;
    bool can = host_.CanRefreshListNow(pane);
    if (LogChangeLevel & 4)
      DebugLog(L"> delayed ListRefresh Pane " + std::to_wstring(pane) + L": " + (can ? L"True" : L"False"));
    if (can) host_.ListRefresh(pane);
  }
  if (host_.RefreshAfterFileOpsMarked() && !host_.IsFileOperationRunning()) host_.RefreshAfterFileOps();
  refreshRunning_ = false;
}

void DelayTimer::UpdateCheck() {
  StopDelayTimer();
  host_.ShowStatusMessage(L"checking for updates...", true, {});
  bool upToDate = false;
  std::wstring version;
  if (!host_.CheckForUpdates(host_.CheckForUpdatesBeta(), upToDate, version)) {
    host_.ShowStatusMessage(L"version check was not possible", false, {});
  } else if (!host_.MainWindowClosing()) {
    if (upToDate) host_.ShowStatusMessage(L"your version is up-to-date", false, {});
    else host_.ShowStatusMessage(L"a new version (<$ver>) is available", false, L"ver:" + version);
  }
}

}  // namespace nv
