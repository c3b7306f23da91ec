#include "mainwindow/load/Closing.h"
#include "util/shell/MessagePump.h"
#include "app/diag/Logs.h"
#include "app/ErrorReport.h"
#include "app/startup/AppGlobals.h"
#include "app/util/MsgBox.h"
#include "controls/dialogs/frmInfoBox.h"
#include "controls/dialogs/MsgBoxTr.h"
#include "settings/keys/SettingVars.h"
#include "util/text/Templates.h"
#include "util/text/TextEnv.h"
#include <stdexcept>

namespace nv {

namespace {
constexpr wchar_t kExitNowText[] = L"Exit <$app> now?";
constexpr wchar_t kAbortHeading[] = L"Abort Unfinished Operations?";
constexpr wchar_t kAbortText[] =
    L"One or more operations are not yet finished. Are you sure you want to abort them now?";
constexpr wchar_t kPendingJobsText[] =
    L"There <is;are> <#> <job;~s> pending in the background queue. If you exit now <it;they> will not be "
    L"executed.";
constexpr wchar_t kNotSavedText[] =
    L"Some settings (<$settings>) might not have been saved to disk.\n\nApplication data folder: <$path>\n\n"
    L"Click OK to exit Norvanta anyway.\nClick Cancel to keep Norvanta running.";
constexpr int kInfoBoxOkCancel = 4;

template <class F, class... A>
auto Call(const F& f, auto fallback, A&&... args) {
  return f ? f(std::forward<A>(args)...) : fallback;
}

void WaitLettingMessagesRun(DWORD ms) {
  if (Closing().waitLettingMessagesRun) return Closing().waitLettingMessagesRun(ms);
  const DWORD end = ::GetTickCount() + ms;
  while (static_cast<LONG>(end - ::GetTickCount()) > 0) {
    DispatchPending();
    ::Sleep(10);
  }
}

std::wstring JoinNames(const std::vector<std::wstring>& names) {
  std::wstring out;
  for (const auto& n : names) out += (out.empty() ? L"" : L", ") + n;
  return out;
}
}  // namespace

CloseServices& Closing() {
  static CloseServices services;
  return services;
}

std::wstring PendingJobsText(int n) {
  return FormatCounts(kPendingJobsText, n) + L"\n\n" + Translate(L"Do you want to exit anyway?");
}

bool ConfirmExitWithPendingJobs() {
  CloseServices& s = Closing();
  const int n = Call(s.queuedJobs, 0);
  if (n > 0) {
    const bool wasPaused = Call(s.queuePaused, false);
    if (!wasPaused && s.setQueuePaused) s.setQueuePaused(true);
    if (MsgBoxApp(PendingJobsText(n), MB_OKCANCEL | MB_ICONEXCLAMATION, kProductName) == IDCANCEL) {
      if (!wasPaused && s.setQueuePaused) s.setQueuePaused(false);
      return false;
    }
  }
  if (s.releaseIdleCopyHandlers) s.releaseIdleCopyHandlers();
  return true;
}

void SaveOnExit(bool forced, bool askOnErrors, bool& cancel) {
  if (NoSaveOnExit) return;
  if (settings::SaveSettingsOnExit != 1 && !forced) return;
  const std::vector<std::wstring> failed = Call(Closing().saveSettings, std::vector<std::wstring>{});
  if (failed.empty() || !askOnErrors) return;
  std::wstring text = Translate(kNotSavedText);
  auto fill = [&text](const std::wstring& mark, const std::wstring& value) {
    if (size_t at = text.find(mark); at != std::wstring::npos) text.replace(at, mark.size(), value);
  };
  fill(L"<$settings>", JoinNames(failed));
  fill(L"<$path>", DataPath);
  if (ShowInfoBox(kProductName, L"", text, 3, kInfoBoxOkCancel) == IDCANCEL) cancel = true;
}

void QueryUnload(bool& cancel, int reason) {
  CloseServices& s = Closing();
  try {
    if (reason == kCloseByUser) {
      const bool toTray = settings::MinimizeToTrayOptions[1] == 1;
      if (settings::PromptOnXClose == 1 && !toTray &&
          MsgBoxTr(kExitNowText, MB_OKCANCEL | MB_ICONQUESTION, kProductName, kMainWindowOwner,
                   kProductName) == IDCANCEL) {
        cancel = true;
        return;
      }
      if (toTray) {
        if (s.minimizeToTray) s.minimizeToTray();
      } else if (s.requestDelayedExit) {
        s.requestDelayedExit();
      } else {
        return;  // no delay timer: go on closing now
      }
      cancel = true;
      return;
    }
    if (s.abortScript) s.abortScript();
    if (Call(s.listBusy, false)) {
      Stops.SizeStopRequest = true;
      if (s.requestDelayedExit) {
        s.requestDelayedExit();
        cancel = true;
        return;
      }
    }
    if (Busy.Any()) {
      if (ShowInfoBox(Translate(kAbortHeading), L"", Translate(kAbortText), 3, kInfoBoxOkCancel) == IDCANCEL) {
        cancel = true;  // the operations go on untouched
        return;
      }
      Stops.StopRequest = Stops.FindStopRequest = Stops.FolderReadStopRequest = Stops.BatchStopRequest = true;
      Stops.WipeStopRequest = Stops.ThumbsStopRequest = Stops.CopyStopRequest = true;
      Stops.ProcessWaitStopRequest = true;
      Busy.ProcessWaitBusy = Busy.fGettingFiles = Busy.FileCopyBusy = false;
      Stops.RawViewState = 2;
      if (reason != kCloseBySystem) {
        cancel = true;
        return;
      }
      WaitLettingMessagesRun(500);
    }
    if (!ConfirmExitWithPendingJobs()) {
      cancel = true;
      return;
    }
    if (settings::CEAActions[34] == 1 && Call(s.runExitAction, false)) {
      cancel = true;
      return;
    }
    if (s.closeHelpWindow) s.closeHelpWindow();
    AppClosing = true;
    SaveOnExit(false, true, cancel);
    AppClosing = !cancel;
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    const ErrorState err = CurrentError();
    WriteErrorLog(L"QueryUnload: Error " + std::to_wstring(err.number) + L" - " + err.description);
    ClearError();
  }
}

}  // namespace nv
