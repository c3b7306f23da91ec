#include "mainwindow/watch/PaneWatchers.h"

#include "settings/keys/SettingVars.h"
#include "util/paths/PathText.h"

namespace nv {

namespace {
constexpr UINT kRefreshDelayMs = 300;
constexpr int kListBrowse = 0, kListFind = 1, kListRecycler = 4;

struct Reentry {
  bool& flag;
  explicit Reentry(bool& f) : flag(f) { flag = true; }
  ~Reentry() { flag = false; }
};
}  // namespace

bool PaneWatchers::IsListTypeWatched(WatchedList& list) {
  int type = list.ListType();
  if (type == kListBrowse) return true;
  if (type != kListFind) return false;
  if (settings::WatchFind == 1) return true;
  return list.IsFlatView() && FlatAutoRefresh == 1 && !list.IsFilteredFlatView();
}

bool PaneWatchers::ShouldAutoRefresh(WatchedList& list) {
  if (settings::AutoRefresh == 0) return false;
  if (list.ShowsItemList()) return false;
  if (list.IsPaperFolder()) return false;
  if (list.IsVirtualFolder() && !IsDriveOrUNC(list.Branch())) return false;
  if (!IsListTypeWatched(list)) return false;
  return host_.IsPathWatchable(list.Path());
}

bool PaneWatchers::StartFolderWatch(CWatchForChanges& watcher, const std::wstring& path, bool watchSubfolders,
                                    std::wstring& errorText) {
  return watcher.StartWatch(path, watchSubfolders, false, errorText);
}

bool PaneWatchers::WatchCurrentFolders(WatchedList& list, std::wstring path, bool watchSubfolders, bool force,
                                       std::wstring& errorText) {
  bool watch = force || ShouldAutoRefresh(list);
  if (path.empty()) path = list.Path();
  if (IsViPath(path)) path = list.Branch();
  int pane = list.PaneIndex() == 0 ? 0 : 1;
  if (!watch) {
    StopFolderWatch(&list);
    return false;
  }
  watchers_[pane].reset();
  auto watcher = std::make_shared<CWatchForChanges>();
  watcher->ChangeDetected = [this, pane](std::uint32_t& changes, bool delayed) { Watch1(pane, changes, delayed); };
  watcher->SuspendWatch();  // the first moments after a listing are its own
  watchers_[pane] = watcher;
  bool ok = StartFolderWatch(*watcher, path, watchSubfolders, errorText);
  if (!ok) host_.SetRefreshSuspendedButton(false);
  return ok;
}

void PaneWatchers::StopFolderWatch(WatchedList* list) {
  if (!list) return;
  auto& w = watchers_[list->PaneIndex() == 0 ? 0 : 1];
  if (!w) return;
  w->StopWatch();
  w.reset();
}

bool PaneWatchers::PaneWantsRefresh(WatchedList& list) {
  if (list.BusyForRefresh()) return false;
  if (list.ListType() == kListRecycler) return false;
  if (list.ListType() == kListFind && settings::WatchFind == 0 && !(list.IsFlatView() && FlatAutoRefresh == 1))
    return false;
  return delay_.PendingCode() != kDelayRefreshBoth;
}

void PaneWatchers::Watch1(int paneIndex, std::uint32_t changes, bool /*delayed*/) {
  if (inWatch1_) return;
  Reentry guard(inWatch1_);
  std::shared_ptr<CWatchForChanges> reporter = watchers_[paneIndex];  // alive through this call
  auto codeOf = [](int pane) { return pane == 0 ? kDelayRefreshPane1 : kDelayRefreshPane2; };
  if (host_.ListingBeingRead()) {
    delay_.StartDelayTimer(codeOf(paneIndex), kRefreshDelayMs, true, false);
    return;
  }
  if (settings::WatchDuringFileOp == 0 && host_.FileOperationRunning()) return;
  if (AlreadyRefreshed[paneIndex]) {
    AlreadyRefreshed[paneIndex] = false;
    return;
  }
  if (!reporter) return;
  for (int pane = 0; pane < 2; ++pane) {
    WatchedList* list = host_.List(pane);
    if (!list || !reporter->IsWatching(list->Path()) || !PaneWantsRefresh(*list)) continue;
    if (delay_.StartDelayTimer(codeOf(pane), kRefreshDelayMs, true, false)) {
      WatchedList* other = host_.List(1 - pane);
      if (other && other->IsPaperFolder()) host_.RefreshPaneNow(1 - pane);
    }
  }
  if (changes & (kChangeDirName | kChangeLastWrite)) host_.UpdateFolderTree();
}

}  // namespace nv
