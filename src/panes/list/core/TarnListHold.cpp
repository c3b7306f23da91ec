// Held buttons and folder clicks of the list pane: holding a button on an
// item's picture or icon opens the blow-up preview; a click on a folder can
// show the folder's contents as a pop-up instead of opening it.
#include "panes/list/core/CTarnList.h"
#include "settings/SectionVars.h"
#include "settings/keys/SettingVars.h"
#include "util/filetypes/PatternLists.h"
#include "util/locations/Shortcuts.h"
#include "util/shell/MessagePump.h"

namespace nv {

namespace {

// The "ThumbsMDBU" key of a button (left, middle, right).
std::int16_t HoldKey(std::int16_t button) {
  switch (button) {
    case 1: return thumbs::ThumbsMDBU;
    case 4: return thumbs::ThumbsMDBUm;
    case 2: return thumbs::ThumbsMDBUr;
    default: return 0;
  }
}

bool IsFolderKind(std::int32_t kind) { return kind == kItemFolder || kind == kItemDrive; }

// A folder item, or a shortcut to a folder: the folder; else "".
std::wstring FolderOfItem(const std::wstring& path, std::int32_t kind) {
  if (IsFolderKind(kind)) return path;
  bool wasShortcut = false, isFolder = false;
  std::wstring arguments, workingFolder;
  std::wstring target = ResolveLinkPath(path, wasShortcut, isFolder, arguments, workingFolder);
  return wasShortcut && isFolder ? target : std::wstring{};
}

}  // namespace

void CTarnList::WaitFor(std::uint32_t ms, bool letInput) {
  if (Wait) {
    Wait(ms, letInput);
    return;
  }
  if (!letInput) {
    ::Sleep(ms);
    return;
  }
  const std::uint32_t start = ::GetTickCount();
  for (;;) {
    DispatchPending();
    const std::uint32_t spent = ::GetTickCount() - start;
    if (spent >= ms) break;
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - spent, QS_ALLINPUT);
  }
}

bool CTarnList::AnyButtonDown() const { return MouseButtonsDown ? MouseButtonsDown() : AnyMouseButtonDown(); }

bool CTarnList::HoldPress(std::int16_t button, std::int16_t shift, float x, float y, bool previewWasShown) {
  const HitInfo hit = LastHit;
  bool hold = false, viaIcon = false;
  if (!ThumbnailsBusy && (hit.OnThumbnail || hit.OnIcon) && ListType != 2 && ListType != 3 && ListType != 8 &&
      !(button == 2 && hit.HitItemKind == kItemFolder)) {
    hold = HoldKey(button) == 1 && (hit.OnThumbnail || settings::MDBUonIcons == 1);
    viaIcon = hold && !hit.OnThumbnail;
  }
  if (!hold || !Preview) return false;
  const std::wstring path = Path;
  if (settings::MDBUAllowDragByThumb == 0 && hit.OnThumbnail) {
    WaitFor(0, true);
  } else if (button == 1 || hit.OnThumbnail) {
    // Wait whether the button stays down; a drag or a context menu in
    // between takes the press.
    HoldWaiting = true;
    WaitFor(150, true);
    HoldWaiting = false;
    if (LastHit.DragDone || RightClickDone) return true;
  } else if (previewWasShown) {
    WaitFor(0, true);
  }
  if (Path != path || !wnd_) return true;  // the pane shows another location now
  if (AnyButtonDown()) {
    PreviewStarting = true;
    POINT origin{0, 0};
    ::ClientToScreen(wnd_.get(), &origin);
    PreviewShown = Preview->Show(GetItemPath(hit.HitPos), hit.HitItemKind, hit.HitRect, origin.x, origin.y, x, y,
                                 button, shift, viaIcon);
    LastHit.HoldWithoutPreview = !PreviewShown;
    PreviewStarting = false;
    return true;
  }
  // Released during the wait: an ordinary click.
  if (button == 1 && !(shift & 2)) MoveFocusTo(hit.HitPos, static_cast<std::int16_t>(shift & 3), 0, 1);
  return true;
}

void CTarnList::ArmFolderPopup(std::int16_t button) {
  LastHit.FolderPopupArmed = false;
  const auto& o = settings::MUSDOptions;  // on, left, right, tree, list, sort, on thumbnails
  if (!FolderPopup || o[0] != 1 || o[4] != 1) return;
  if (!((button == 1 && o[1] == 1) || (button == 2 && o[2] == 1))) return;
  if (LastHit.OnThumbnail && o[6] != 1) return;
  if (!IsFolderKind(LastHit.HitItemKind) && FolderOfItem(LastHit.Text, LastHit.HitItemKind).empty()) return;
  LastHit.FolderPopupArmed = true;
}

void CTarnList::DoMUSD(std::int32_t x, std::int32_t y) {
  if (FolderPopupBusy) return;
  FolderPopupBusy = true;
  const std::int32_t pos = LastHit.HitPos;
  if (!IsValidPos(pos) || !FolderPopup) {
    FolderPopupBusy = false;
    return;
  }
  std::wstring folder = FolderOfItem(GetItemPath(pos), GetItemKindAt(pos));
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  FolderPopupPending = false;
  const ListLayout& l = Painter.Layout;
  POINT at{x + 12, y + 14};
  const bool pictureViews = ViewMode == 4 || ViewMode == 7 || ViewMode == 8 || ViewMode == 9;
  if (!pictureViews && !(ViewMode == 1 && LastHit.OnThumbnail)) {
    // Under the item's icon, where its name begins.
    const int left = ViewMode <= 1 ? NameCellRect(pos).left : l.GetItemX(pos, 0);
    const int top = ViewMode <= 1 ? l.RowsTop() + (pos - TopPos()) * l.rowHeight : l.GetItemY(pos, true);
    at.x = left + l.iconWidth + l.iconGap;
    at.y = top + (ViewMode == 1 ? l.textHeight : l.rowHeight);
  }
  FolderPopupPaths.clear();
  const std::int32_t sort = settings::MUSDOptions[5];
  if (!FolderPopup->Open(*this, at, l.textHeight, folder, sort, FolderPopupPaths)) FolderPopupPending = true;
  FolderPopupPos = pos;
  FolderPopupBusy = false;
}

void CTarnList::PopupItemChosen(std::int32_t index, std::int32_t flag, std::int16_t value1, std::int16_t value2) {
  std::int32_t i = index;
  const std::wstring path =
      index >= 0 && index < static_cast<std::int32_t>(FolderPopupPaths.size()) ? FolderPopupPaths[index] : L"";
  ev_.PopupEntryChosen(i, path, flag, value1, value2);
}

void CTarnList::PopupItemRightClick(std::int32_t index, std::int16_t button) {
  if (button != 2 || !FolderPopup || index < 0 || index >= static_cast<std::int32_t>(FolderPopupPaths.size()))
    return;
  const std::wstring path = FolderPopupPaths[index];
  std::uint32_t flags = 0;
  if (FolderPopup->EntryMenu(path, flags))
    RequestOpen(path, (flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0, (flags & 8) != 0);
}

void CTarnList::PopupClosed() {
  if (FolderPopup) FolderPopup->Close();
}

void CTarnList::PopupFocusBack() {
  if (wnd_) ::SetFocus(wnd_.get());
}

}  // namespace nv
