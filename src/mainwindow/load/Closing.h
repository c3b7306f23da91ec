#pragma once
// Closing the main window: the close request (confirmation, minimize to the
// notification area, the deferred exit, busy panes, unfinished operations,
// pending background jobs) and the save of the settings at its end.
#include "platform/Win.h"
#include <functional>
#include <string>
#include <vector>

namespace nv {

// Why the window is asked to close.
enum CloseReason : int { kCloseByUser = 0, kCloseByProgram = 1, kCloseBySystem = 2 };

// Process-wide life-cycle flags of the main window.
inline bool AppClosing = false;
inline bool NoSaveOnExit = false;
inline bool MainWindowUnloaded = false;

// Busy indicators of long operations and the stop requests they poll.
struct BusyFlags {
  bool FileCopyBusy = false, WipeBusy = false, fGettingFiles = false, ThumbsBusy = false,
       RawViewBusy = false, ProcessWaitBusy = false;
  bool Any() const {
    return FileCopyBusy || WipeBusy || fGettingFiles || ThumbsBusy || RawViewBusy || ProcessWaitBusy;
  }
};
struct StopRequests {
  bool StopRequest = false, FindStopRequest = false, FolderReadStopRequest = false, BatchStopRequest = false,
       WipeStopRequest = false, ThumbsStopRequest = false, CopyStopRequest = false,
       ProcessWaitStopRequest = false, SizeStopRequest = false;
  int RawViewState = 0;
};
inline BusyFlags Busy;
inline StopRequests Stops;

// What closing needs of the rest of the program; each member has a plain
// default so the main window works before the services it names exist.
struct CloseServices {
  std::function<void()> minimizeToTray;              // minimize behind the tray icon
  std::function<void()> requestDelayedExit;          // arm the 50 ms exit of the delay timer
  std::function<bool()> listBusy;                    // a list pane or the window is busy
  std::function<void()> abortScript;                 // a running script is asked to stop
  std::function<int()> queuedJobs;                   // background jobs queued, not started
  std::function<bool()> queuePaused;
  std::function<void(bool)> setQueuePaused;
  std::function<void()> releaseIdleCopyHandlers;
  std::function<bool()> runExitAction;               // custom exit action; true = keep running
  std::function<void()> closeHelpWindow;
  // Saves every part of the settings; the names of the parts that failed.
  std::function<std::vector<std::wstring>()> saveSettings;
  std::function<void(DWORD ms)> waitLettingMessagesRun;
};
CloseServices& Closing();

// The close request. cancel true keeps the window open.
void QueryUnload(bool& cancel, int reason);

// Saves the settings when the program exits (nothing when NoSaveOnExit is
// set or "SaveSettingsOnExit" is off, unless forced). When a part failed the
// user is asked; choosing to keep running sets cancel.
void SaveOnExit(bool forced, bool showProgress, bool& cancel);

// The pending-jobs question; false when the user keeps the program running.
bool ConfirmExitWithPendingJobs();

// The question's text for n queued jobs.
std::wstring PendingJobsText(int n);

}  // namespace nv
