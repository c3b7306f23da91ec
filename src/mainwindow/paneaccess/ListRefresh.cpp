#include "mainwindow/paneaccess/ListRefresh.h"
#include "app/ErrorReport.h"

namespace nv {

namespace {
// Sets ForcedPaneSwitch for its lifetime and restores it on every path.
class ForcedFlag {
public:
  explicit ForcedFlag(PaneFlags& f) : f_(f), was_(f.ForcedPaneSwitch) { f_.ForcedPaneSwitch = true; }
  ~ForcedFlag() { f_.ForcedPaneSwitch = was_; }
  ForcedFlag(const ForcedFlag&) = delete;
  ForcedFlag& operator=(const ForcedFlag&) = delete;
private:
  PaneFlags& f_;
  bool was_;
};

class CrumbHold {
public:
  explicit CrumbHold(ListRefreshHost& h) : h_(h) { h_.HoldCrumbBar(true); }
  ~CrumbHold() { h_.HoldCrumbBar(false); }
  CrumbHold(const CrumbHold&) = delete;
  CrumbHold& operator=(const CrumbHold&) = delete;
private:
  ListRefreshHost& h_;
};

int PaneOf(int paneSel, int active) {
  switch (paneSel) {
    case 1: return 0;
    case 2: return 1;
    case 0: return active;
    case -1: return active == 1 ? 0 : 1;
    default: RaiseError(5, L"Invalid procedure call or argument");
  }
}
}  // namespace

void ListRefresh(ListRefreshHost& host, PaneFlags& flags, int paneSel, bool skipReread,
                 bool keepCrumb, bool keepOrder, bool force, int refreshFlags) {
  const int pane = PaneOf(paneSel, flags.Pane);
  RefreshableList& list = host.List(pane);
  if (list.IsBlocked() && !force) return;
  if (refreshFlags & kRefreshResetState) list.ResetRefreshState();
  const bool active = list.PaneIndex() == flags.Pane;

  if (refreshFlags == kRefreshRerunSearch) {
    if (active) {
      host.RerunTabSearch();
    } else {
      ForcedPaneSwitch other(host, flags);
      host.RerunTabSearch();
    }
    return;
  }

  CrumbHold hold(host);
  bool saved = false;
  if (keepOrder) {
    const int limit = host.SortPCSOmax();
    if (list.IsManualOrder() && !list.IsPaperFolder() && !list.IsVirtualFolder() &&
        list.ItemCount() <= limit) {
      const int type = list.ListType();
      host.SetKeptOrder(pane, list.OrderText(type == 1 || type == 7, limit));
      saved = true;
    } else {
      host.SetKeptOrder(pane, L"");
    }
  }
  const int r = refreshFlags | 0x4 | 0x20 | 0x40 | (saved ? 0 : 0x80);

  bool followUp = true;
  if (!skipReread) {
    if (list.IsVirtualFolder()) {
      list.ReloadLocationList();
      list.Refresh(r);
    } else if (active) {
      list.Refresh(r);
      if (!keepCrumb) host.ShowCrumbLocation(pane);
    } else {
      {
        ForcedFlag forced(flags);
        list.Refresh(r);
      }
      if (!keepCrumb) host.ShowCrumbLocation(pane);
    }
    if (list.ListType() == 4 || host.RecycleBinPending()) {
      host.UpdateRecycleBin();
      followUp = false;
    }
  }
  if (followUp) {
    host.MarkRefreshedListType(list.ListType());
    if (active) {
      host.CheckPaneLocation();
    } else {
      ForcedPaneSwitch other(host, flags);
      host.CheckPaneLocation();
    }
  }
  if (keepOrder && saved) list.ApplyOrder(host.KeptOrder(pane));
}

}  // namespace nv
