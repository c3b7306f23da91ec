#pragma once
// One folder watcher per list pane, on the folder the pane lists: decides
// whether a listing is watched, restarts a pane's watcher after it browsed,
// and turns change events into delayed pane refreshes on the delay timer.
#include "mainwindow/watch/CWatchForChanges.h"
#include "mainwindow/watch/DelayTimer.h"
#include <array>
#include <memory>
#include <string>

namespace nv {

// What the watching needs of a list pane.
class WatchedList {
public:
  virtual ~WatchedList() = default;
  virtual std::wstring Path() = 0;
  virtual int ListType() = 0;   // 0 browse, 1 find, 4 recycler, ...
  virtual int PaneIndex() = 0;  // 0 pane 1, 1 pane 2
  virtual bool IsFlatView() { return false; }
  virtual bool IsFilteredFlatView() { return false; }
  virtual bool IsPaperFolder() { return false; }
  virtual bool IsVirtualFolder() { return false; }
  virtual bool ShowsItemList() { return false; }
  virtual std::wstring Branch() { return Path(); }  // the folder behind a virtual folder
  // Busy states that keep the pane from scheduling a refresh.
  virtual bool BusyForRefresh() { return false; }  // dragging, renaming in place, folder sizes
};

// What the watching needs of the main window.
class PaneWatchHost {
public:
  virtual ~PaneWatchHost() = default;
  virtual WatchedList* List(int paneIndex) = 0;  // 0 or 1; null when the pane has none
  virtual bool IsPathWatchable(const std::wstring& /*path*/) { return true; }
  virtual void SetRefreshSuspendedButton(bool /*pressed*/) {}
  virtual bool ListingBeingRead() { return false; }
  virtual bool FileOperationRunning() { return false; }
  virtual void RefreshPaneNow(int /*paneIndex*/) {}  // a paper folder beside a refreshed pane
  virtual void UpdateFolderTree() {}
};

// Settings read by the watching: "AutoRefresh", "WatchFind", "FlatAutoRefresh"
// and "WatchDuringFileOp". The first, second and fourth are in nv::settings;
// this one has no home there yet.
inline std::int16_t FlatAutoRefresh = 0;

class PaneWatchers {
public:
  PaneWatchers(PaneWatchHost& host, DelayTimer& delay) : host_(host), delay_(delay) {}

  bool WatchCurrentFolders(WatchedList& list, std::wstring path, bool watchSubfolders, bool force,
                           std::wstring& errorText);
  static bool StartFolderWatch(CWatchForChanges& watcher, const std::wstring& path, bool watchSubfolders,
                               std::wstring& errorText);
  void StopFolderWatch(WatchedList* list);
  bool ShouldAutoRefresh(WatchedList& list);
  static bool IsListTypeWatched(WatchedList& list);

  // The change handler of a pane's watcher.
  void Watch1(int paneIndex, std::uint32_t changes, bool delayed);

  std::shared_ptr<CWatchForChanges> Watcher(int paneIndex) const { return watchers_[paneIndex ? 1 : 0]; }
  // Operations that refresh a pane themselves set this; the next event is ignored.
  std::array<bool, 2> AlreadyRefreshed{};

private:
  bool PaneWantsRefresh(WatchedList& list);

  PaneWatchHost& host_;
  DelayTimer& delay_;
  std::array<std::shared_ptr<CWatchForChanges>, 2> watchers_;
  bool inWatch1_ = false;
};

}  // namespace nv
