#include "mainwindow/fly/FlyFolderPopup.h"
#include "controls/fly/CFly.h"
#include "panes/list/core/CTarnList.h"
#include "panes/tree/LocationMenu.h"
#include "panes/tree/PopChilds.h"

namespace nv {

bool FlyFolderPopup::Open(CTarnList& pane, POINT at, std::int32_t rowHeight, const std::wstring& folder,
                          std::int32_t sort, std::vector<std::wstring>& paths) {
  // Another folder's list still open (its focus loss is yet to close it)
  // makes way: the new one is a new showing, with the focus.
  if (fly_.Visible()) fly_.SetVisible(false);
  pane_ = &pane;
  // The handlers look the pane up when they run: it lets go of the popup
  // by Close, possibly from inside one of them.
  fly_.events = {};
  fly_.events.ItemClick = [this](long index, long& key, int& button, int& shift) {
    if (pane_) pane_->PopupItemChosen(index, key, static_cast<std::int16_t>(button), static_cast<std::int16_t>(shift));
  };
  fly_.events.ItemRightClick = [this](long index, int& button, int&, bool&) {
    if (pane_) pane_->PopupItemRightClick(index, static_cast<std::int16_t>(button));
  };
  fly_.events.BeforeHide = [this](HWND&, bool&) {
    CTarnList* pane = pane_;
    if (!pane) return;
    pane->PopupClosed();
    pane->PopupFocusBack();
  };
  PopChildsRequest rq;
  rq.host = pane.hWnd();
  rq.x = at.x;
  rq.y = at.y;
  rq.rowHeight = rowHeight;
  rq.path = folder;
  rq.mode = kPopContents;
  rq.sort = sort;
  std::int32_t newFolderId = -1;
  return PopChilds(fly_, rq, paths, newFolderId);
}

bool FlyFolderPopup::IsOpenFor(const CTarnList& pane) const { return pane_ == &pane && fly_.Visible(); }

void FlyFolderPopup::Close() {
  pane_ = nullptr;
  fly_.SetVisible(false);
}

bool FlyFolderPopup::EntryMenu(const std::wstring& path, std::uint32_t& flags) {
  std::int32_t chosen = 0;
  if (!ShowLocationMenu(path, true, chosen, ::GetAncestor(fly_.hWnd(), GA_ROOT))) return false;
  flags = static_cast<std::uint32_t>(chosen);
  return true;
}

}  // namespace nv
