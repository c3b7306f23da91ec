// Hit testing, mouse clicks, keys and type-ahead find of the list pane.
#include "panes/list/core/CTarnList.h"
#include "app/util/MsgBox.h"
#include "settings/SectionVars.h"
#include "settings/keys/SettingVars.h"
#include "lang/Translate.h"
#include "util/text/TextEnv.h"
#include <algorithm>

namespace nv {

namespace {

bool IsHeaderHit(std::int32_t kind) {
  return kind == kHitHeader || kind == kHitHeaderPastColumns || kind == kHitEmptyListHeader;
}

std::int32_t HowBits(std::int16_t shift) {
  return 0x2 | ((shift & 2) ? 0x1 : 0) | ((shift & 1) ? 0x4 : 0) | ((shift & 4) ? 0x8 : 0);
}

}  // namespace

HitInfo CTarnList::HitTest(std::int32_t x, std::int32_t y, std::int16_t button, bool withPathCell) const {
  HitInfo h;
  h.HitButton = button;
  const ListLayout& l = Painter.Layout;
  const int vScroll = 0;  // the client area already leaves out the scroll bars
  if (x < 0 || y < 0) {
    h.HitKind = kHitOutside;
    return h;
  }
  if (x >= l.width - vScroll || y >= l.height) {
    h.HitKind = kHitOutside;
    return h;
  }
  if (Count() == 0) {
    h.HitKind = y > l.headerHeight ? kHitEmptyList : kHitEmptyListHeader;
    return h;
  }
  if (ViewMode >= 2) return GridHitTest(x, y, h);
  const int contentRight = ContentWidth() - l.hScroll;  // columns end here on screen
  h.OnRowNumber = l.rowNumberWidth > 0 && x <= l.rowNumberWidth - l.hScroll;
  if (y < l.headerHeight) {
    h.HitKind = x > contentRight ? kHitHeaderPastColumns : kHitHeader;
    h.HitColumn = ColumnAtX(x);
    return h;
  }
  const int row = l.RowAt(y);
  const int pos = row < 0 ? -1 : l.topPos + row;
  if (!IsValidPos(pos)) return h;
  h.PointPos = pos;
  h.Text = GetItemPath(pos);
  h.HitColumn = ColumnAtX(x);  // counts the horizontal scroll offset
  if (Model.Cols.IsValidColumn(h.HitColumn)) h.HitColumnKind = Model.Cols.Columns[h.HitColumn].ValueKind;
  const std::int32_t gutterAction = h.OnRowNumber ? GutterAction(button) : kGutterNoAction;
  h.RowNumberToggles = gutterAction == kGutterToggles;
  if (h.HitColumn >= 0) {
    const RECT box = CellButtonAt(pos, h.HitColumn);
    h.OnCellButton = ::PtInRect(&box, POINT{x, y}) != FALSE;
  }
  const int nameColumn = Model.Cols.ColIndexById(kColName);
  if (h.HitColumn == nameColumn && nameColumn >= 0 && !h.OnRowNumber) {
    h.OnName = h.OnItemArea = true;
  } else if (gutterAction == kGutterWholeRow || h.RowNumberToggles) {
    h.OnItemArea = true;
    h.OnName = h.RowNumberToggles;
  } else if (withPathCell && h.HitColumn >= 0 && h.HitColumn == Model.Cols.ColIndexById(kColPath)) {
    h.OnPathCell = true;
    h.HitPos = pos;
    return h;
  } else if ((l.styleFlags & kStyleFullRowSelect) && h.HitColumn != Model.Cols.ColIndexById(kColDupes) &&
             !h.OnRowNumber && !h.OnCellButton) {
    // Full-row mode: the row counts up to the end of the last column as
    // it lies on screen, after horizontal scrolling.
    h.OnItemArea = x < contentRight;
  }
  if (!h.OnItemArea) return h;
  h.HitKind = kHitItem;
  h.HitPos = pos;
  h.HitItemKind = GetItemKindAt(pos);
  h.WasSelected = IsSelectedAt(pos);
  const RECT cell = NameCellRect(pos);
  const int iconLeft = cell.left + 2;
  if (Painter.SmallIcons && (l.styleFlags & kStyleIcons) && x >= iconLeft && x <= iconLeft + l.iconWidth) {
    h.OnIcon = true;
    const int top = cell.top + (l.rowHeight - l.iconWidth) / 2;
    h.HitRect = RECT{iconLeft, top, iconLeft + l.iconWidth, top + l.iconWidth};
  }
  return h;
}

RECT CTarnList::NameCellRect(std::int32_t pos) const {
  const ListLayout& l = Painter.Layout;
  const int row = pos - l.topPos;
  if (!IsValidPos(pos) || row < 0 || row >= l.GetPageLineCount()) return RECT{};
  return l.CellRect(Model.Cols, Model.Cols.ColIndexById(kColName), row);
}

void CTarnList::OnButtonDown(std::int16_t button, std::int16_t shift, int x, int y, bool doubleClick) {
  if (!wnd_) return;
  // A press while a held button is awaited or the pop-up opens belongs to
  // that wait: nothing changes.
  if (HoldWaiting || PreviewStarting || FolderPopupBusy) return;
  // A click that only brings the focus to the pane selects but does not
  // clear, toggle or rename.
  activatingClick_ = ::GetFocus() != wnd_.get() && !RenameBoxOpen();
  if (::GetFocus() != wnd_.get()) ::SetFocus(wnd_.get());
  std::int16_t b = button, s = shift;
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  ev_.PaneMouseDown(b, s, fx, fy);
  MouseDownSeen = true;
  DownX = fx;
  DownY = fy;
  if (!doubleClick) {
    UpdateHotItem();
    if (!InDoubleClick) DoubleClickSeen = false;
  }
  bool previewWasShown = false;
  if (Preview && Preview->IsShown()) {
    Preview->Close();
    previewWasShown = true;
  }
  PreviewShown = RightClickDone = false;
  // The first press that comes from another window only activates.
  if (settings::EatAlienMouseDown == 1 && !MouseOverHost && !PaneClickFlag()) {
    MouseDownSeen = false;  // nor does its release act
    return;
  }
  if (RenameBoxOpen() && !renameFailed_) CommitRename(true);
  const HitInfo hit = HitTest(x, y, button);
  LastHit = hit;
  FolderPopupReclick = FolderPopup && hit.HitKind == kHitItem && hit.HitPos == FolderPopupPos &&
                       FolderPopup->IsOpenFor(*this);
  if (FolderPopupPending && FolderPopup) {
    FolderPopupPending = false;
    FolderPopup->Close();
  }
  selectOnUp_ = false;
  if (doubleClick) {
    OnDoubleClick(shift, x, y);
    return;
  }
  downPt_ = POINT{x, y};
  if (hit.HitKind == kHitNone || hit.HitKind == kHitEmptyList) {
    BandStart(button, shift, x, y);
    return;
  }
  if (IsHeaderHit(hit.HitKind)) {
    if (button == 1) HeaderPress(x);
    return;
  }
  if (hit.HitKind != kHitItem) return;
  // Presses on the row-number gutter never drag.
  dragCandidate_ = (button == 1 || button == 2) && settings::DisallowDraggingOptions[1] == 0 && !hit.OnRowNumber;
  ArmFolderPopup(button);
  if (!LastHit.FolderPopupArmed && HoldPress(button, shift, fx, fy, previewWasShown)) return;
  const std::int32_t topBefore = TopPos();
  if (hit.RowNumberToggles) {
    // The gutter toggles the row on release; the press only moves the focus.
    if (button == 1) {
      std::int32_t pos = hit.HitPos;
      SetFocusPosition(pos);
      activatingClick_ = false;
    }
  } else if (button == 1) {
    // A slow second click on the name of the only selected item renames it.
    renameArmed_ = shift == 0 && hit.OnName && selCount_ == 1 && hit.WasSelected && hit.HitPos == focusPos_ &&
                   hit.HitPos == lastClickPos_;
    if (shift == 0 && hit.WasSelected) {
      selectOnUp_ = true;  // a drag may still take the whole selection
      MoveFocusTo(hit.HitPos, 0, 0, 1, true, false, false, true);
    } else {
      MoveFocusTo(hit.HitPos, static_cast<std::int16_t>(shift & 3), 0, 1);
    }
    lastClickPos_ = hit.HitPos;
    lastClickTime_ = Now();
  } else {
    MoveFocusTo(hit.HitPos, static_cast<std::int16_t>(shift & 3), 0, button);
  }
  // In the grid views a press on an unselected item away from its picture,
  // icon and caption may still become a band.
  if (ViewMode > kViewDetailsThumbs && !(shift & 2) && !hit.WasSelected && !hit.OnThumbnail && !hit.OnIcon &&
      !hit.OnName)
    BandStart(button, shift, x, y);
  // The list scrolled to show the item: the folder pop-up would open away
  // from the pointer.
  if (TopPos() != topBefore) LastHit.NoFolderPopup = true;
}

void CTarnList::OnDoubleClick(std::int16_t shift, int x, int y) {
  (void)shift;
  (void)x;
  (void)y;
  if (timerRunning_) ::KillTimer(wnd_.get(), kRenameTimer);
  timerRunning_ = renameArmed_ = false;
  if (FolderPopup && FolderPopup->IsOpenFor(*this)) {
    FolderPopup->Close();
    return;
  }
  const HitInfo& hit = LastHit;
  // Double clicks that belong to a cell: the gutter's toggle, a cell button,
  // the Label column.
  if (hit.RowNumberToggles) return;
  if (hit.HitKind == kHitHeader || hit.HitKind == kHitHeaderPastColumns) {
    HeaderDoubleClick();
    return;
  }
  if (hit.HitColumn >= 0 && (hit.OnCellButton || hit.HitColumn == Model.Cols.ColIndexById(kColLabel))) return;
  DoubleClickTime = Now();
  DoubleClickSeen = InDoubleClick = true;
  MouseDownSeen = false;  // the release after a double click changes nothing more
  if (hit.HitKind == kHitItem) {
    ev_.ItemActivate(GetItemPath(hit.HitPos), GetItemKindAt(hit.HitPos), hit.HitKind, 0, 0x2);
  } else if (hit.HitKind == kHitNone || hit.HitKind == kHitEmptyList) {
    ev_.ItemActivate(L"", 0, hit.HitKind, 0, 0x2);  // the owner decides (e.g. up one level)
  }
  InDoubleClick = false;
}

bool CTarnList::RaiseCellClick(std::int16_t button, std::int16_t shift, int x, const HitInfo& hit, bool& stop) {
  stop = false;
  if (ViewMode > 1 || button == 4 || !IsValidPos(hit.PointPos)) return false;
  if (hit.HitKind != kHitItem && hit.HitKind != kHitNone) return false;
  const std::int32_t column = ColumnAtX(x);
  if (column < 0) return false;
  std::int32_t pos = hit.PointPos, item = Model.Store.ItemAt(pos), columnId = GetColumnId(column), col = column;
  // A cell that shows its button: pressed while the owner acts on it.
  const RECT button0 = CellButtonAt(pos, column);
  const bool pressed = !::IsRectEmpty(&button0);
  if (pressed) {
    DrawCellButton(button0, true);
    WaitFor(100, false);
  }
  if (!(button == 2 || hit.OnCellButton || pressed || !activatingClick_)) return false;
  std::int32_t kind = GetItemKindAt(pos);
  bool onName = hit.OnName, cancel = false;
  std::int16_t b = button, s = shift;
  const std::wstring path = GetItemPath(pos);
  ev_.CellClick(path, item, pos, columnId, col, onName, b, s, kind, cancel, stop);
  if (stop) return cancel;
  // The owner may have computed the value (the button goes) or refreshed.
  if (pressed && Model.Cols.IsValidColumn(column) && IsValidPos(hit.PointPos)) {
    const RECT after = CellButtonAt(hit.PointPos, column);
    if (!::IsRectEmpty(&after)) DrawCellButton(after, false);
    if (wnd_) ::InvalidateRect(wnd_.get(), nullptr, FALSE);
  }
  return cancel;
}

void CTarnList::OnButtonUp(std::int16_t button, std::int16_t shift, int x, int y) {
  if (!wnd_) return;
  dragCandidate_ = false;
  // A release without a press on the pane does nothing; after a double
  // click it only ends the hover.
  if (!MouseDownSeen) {
    if (DoubleClickSeen) EndHover(true, true, false);
    return;
  }
  // "AllowDraggingFromBack": a click left the program behind; its release
  // brings it to the front.
  if (settings::AllowDraggingFromBack == 1 && !DoubleClickSeen) {
    const HWND root = ::GetAncestor(wnd_.get(), GA_ROOT);
    if (!IsForegroundHwnd(root)) {
      ::SetForegroundWindow(root);
      BackgroundDragForeground() = nullptr;
    }
  }
  EndHover(true, true, false);
  MouseDownSeen = false;
  if (PreviewShown) {
    // The release closes the blow-up preview (a right one may stay up).
    if (thumbs::ThumbsMDBUrStayUp == 0 || button != 2) {
      if (Preview) Preview->Close();
      PreviewShown = false;
    }
    return;
  }
  if (FolderPopupReclick) return;  // the press on the item whose pop-up is open
  if (LastHit.FolderPopupArmed && !LastHit.NoFolderPopup) {
    DoMUSD(x, y);
    return;
  }
  if (LastHit.HoldWithoutPreview) return;
  if (ReorderActive) {
    ReorderEnd();  // the reorder was the whole gesture
    return;
  }

  // Ctrl + right on an item of the tile views goes to the owner instead of a menu.
  if (button == 2 && shift == 2 && (ViewMode == 8 || ViewMode == 9) && settings::CtxMenuNativeOptions[1] == 0) {
    if (bandPending_ || bandActive_) BandEnd();
    std::int32_t pos = GridPosAt(x, y);
    if (!IsValidPos(pos)) return;
    std::int32_t item = Model.Store.ItemAt(pos), zero = 0, kind = GetItemKindAt(pos);
    std::wstring text = NameAt(pos);
    std::int16_t b = button, s = shift;
    ev_.ThumbCtrlRightClick(GetItemPath(pos), item, pos, zero, text, b, s, kind);
    return;
  }

  bool cancelled = false, stop = false, bandEnded = false;
  const bool headerPress = IsHeaderHit(LastHit.HitKind);
  if (bandPending_ || bandActive_) {
    bandEnded = bandActive_;
    BandEnd();
  }
  HitInfo hit = HitTest(x, y, button);
  if (bandEnded) {
    LastHit = hit;
    if (button == 1) return;  // the band was the whole gesture
  }
  // Which context menu: the shell's or the program's own ("CtxMenuNative",
  // "CtxMenuNativeCtrl"); Ctrl or a held left button swaps them.
  bool useShell = false, menuDecided = false;
  if (button == 2 && hit.HitKind == kHitItem) {
    if (hit.OnName || settings::ListFullNameSelect == 1) {
      const bool held = (::GetKeyState(VK_LBUTTON) & 0x8000) != 0 || (shift & 2);
      if (settings::CtxMenuNativeOptions[1] == 1) {
        menuDecided = held;
        useShell = (settings::CtxMenuNativeOptions[0] == 1) != held;
      } else {
        useShell = settings::CtxMenuNativeOptions[0] == 1 && !held;
      }
    }
    if (!useShell && !menuDecided && (shift == 2 || (::GetKeyState(VK_LBUTTON) & 0x8000))) hit.HitKind = kHitNone;
  }

  if (headerPress) {
    if (!bandEnded) HeaderMouseUp(button, shift);
  } else if (hit.HitKind == kHitItem) {
    if (!useShell && !menuDecided && !ItemRelease(button, shift, x, y, hit, cancelled)) return;
  } else if ((hit.HitKind == kHitNone || hit.HitKind == kHitEmptyList) && !bandEnded) {
    const bool gutter = hit.OnRowNumber && !LastHit.RowNumberToggles;
    if (button == 4 || gutter) {
      if (GutterClick(button, shift, x, y, gutter, cancelled)) return;
    } else {
      cancelled = RaiseCellClick(button, shift, x, hit, stop);
      if (stop) return;
    }
    // A click on empty space clears the selection.
    if (button == 1 && !cancelled && !activatingClick_ && !LastHit.RowNumberToggles && !(PaneOptions & 0x1000) &&
        selCount_ > 0 && (shift & 3) == 0)
      SelectByMode(1, false, true);
  }
  if (button == 2 && !cancelled && !RenameBoxOpen() && !bandActive_) {
    ContextColumn = ColumnIndexAtX(x);
    ContextHitKind = hit.HitKind;
    HoverColumn = ContextColumn;  // the menu's column reads as hot meanwhile
    ev_.ContextMenuRequest(button, shift, hit.HitKind, ContextColumn, false, useShell);
    ContextHitKind = 0;
    ContextColumn = HoverColumn = -1;
    RightClickDone = true;
  }
}

bool CTarnList::ItemRelease(std::int16_t button, std::int16_t shift, int x, int y, const HitInfo& hit,
                            bool& cancelled) {
  bool stop = false;
  if (LastHit.RowNumberToggles) {
    RowNumberMouseUp(button, shift, x, y);
    return false;
  }
  cancelled = RaiseCellClick(button, shift, x, hit, stop);
  if (stop) return false;
  if (button == 1) {
    if (selectOnUp_ && hit.HitPos == LastHit.HitPos) {
      if (renameArmed_ && !DoubleClickSeen) {
        ::SetTimer(wnd_.get(), kRenameTimer, ::GetDoubleClickTime() + 50, nullptr);
        timerRunning_ = true;
      } else if (selCount_ > 1) {
        MoveFocusTo(hit.HitPos, 0, 0, 1);
      }
    }
    selectOnUp_ = false;
  } else if (button == 2 && HoldWaiting && !hit.WasSelected && IsValidPos(hit.HitPos)) {
    // Released while a held press waited: the menu is for this item.
    MoveFocusTo(hit.HitPos, static_cast<std::int16_t>(shift & 3), 0, 2);
    ::UpdateWindow(wnd_.get());
  }
  // The gutter that counts as the row: its own click after the selection.
  if (hit.OnRowNumber) {
    if (RaiseWhiteClick(button, shift, x, y, true)) {
      cancelled = true;
      return false;
    }
  }
  if (ThumbnailsBusy || button == 2 || (hit.OnThumbnail && HoldWaiting)) return true;
  std::wstring path;
  std::int32_t kind = 0;
  if (button == 4) {
    path = hit.Text;
    kind = hit.HitItemKind;
  } else if (IsFocusedItemSelected()) {
    path = GetItemPath(focusPos_);
    kind = GetItemKindAt(focusPos_);
  }
  bool handled = false;
  if (!path.empty()) {
    std::int16_t b = button, s = shift;
    ev_.ItemButtonClick(path, b, s, kind, handled);
  }
  if (!handled && button == 1 && shift == 0 && (hit.OnIcon || (hit.OnThumbnail && thumbs::ThumbsMDBU == 0))) {
    std::wstring iconPath = hit.Text;
    std::int32_t iconKind = hit.HitItemKind;
    ev_.ItemClick(iconPath, iconKind, handled);
  }
  return true;
}

void CTarnList::RequestOpen(std::wstring path, bool ctrl, bool plain, bool shift, bool alt) {
  if (path.empty()) return;
  std::int32_t kind = kItemFile, how = 0;
  if (path.back() == L'\\') {
    kind = kItemFolder;
    how = 0x2;
  } else {
    how = (ctrl ? 0x1 : 0) | (plain ? 0x2 : 0) | (shift ? 0x4 : 0) | (alt ? 0x8 : 0);
  }
  ev_.ItemActivate(path, kind, kHitItem, 0, how);
}

bool CTarnList::OnKeyDown(UINT vk, std::int16_t shift) {
  std::int32_t key = static_cast<std::int32_t>(vk);
  bool shiftState = (shift & 1) != 0, handled = false;
  ev_.PaneKeyDown(key, shiftState, handled);
  if (handled) return true;
  if (ReorderActive) {
    // A key ends a manual reorder without moving anything.
    if (ReorderTarget >= 0) ToggleDropMark(ReorderTarget);
    ReorderActive = false;
    ReorderTarget = -1;
  }
  const std::int16_t mods = static_cast<std::int16_t>(shift & 3);
  swallowSpace_ = false;
  const int rows = std::max(1, RowsPerPage());
  int target = -1;
  switch (vk) {
    case VK_UP: target = focusPos_ - 1; break;
    case VK_DOWN: target = focusPos_ + 1; break;
    case VK_PRIOR: target = focusPos_ - (rows - 1); break;
    case VK_NEXT: target = focusPos_ + (rows - 1); break;
    case VK_HOME: target = 0; break;
    case VK_END: target = Count() - 1; break;
    case VK_SPACE:
      // Inside a type-ahead burst the blank belongs to the typed text.
      if (!TypeAhead.text.empty() && Now() - TypeAhead.lastTime < static_cast<std::uint32_t>(
                                                                    settings::TAFTimeout > 0 ? settings::TAFTimeout : 1000))
        return false;
      MoveFocusTo(focusPos_, mods, VK_SPACE);
      swallowSpace_ = true;
      return true;
    case VK_RETURN:
      if (IsValidPos(focusPos_))
        ev_.ItemActivate(GetItemPath(focusPos_), GetItemKindAt(focusPos_), kHitItem, 0, HowBits(shift));
      return true;
    case VK_F2: LLE(focusPos_); return true;
    case VK_APPS: return true;  // the menu comes with the key's release
    case VK_F10: return (shift & 1) != 0;
    case 'A':
      if (shift == 2) {
        SelectByMode(0, false, true);
        return true;
      }
      return false;
    default: return false;
  }
  if (Count() == 0) return true;
  target = std::clamp(target, 0, Count() - 1);
  MoveFocusTo(target, mods, static_cast<std::int16_t>(vk), 0);
  return true;
}

void CTarnList::OnChar(wchar_t c) {
  if (c < 32 || (::GetKeyState(VK_CONTROL) & 0x8000)) return;
  if (c == L' ' && swallowSpace_) {
    swallowSpace_ = false;
    return;
  }
  TypeAheadFindItem(c, {}, true, false);
}

std::int32_t CTarnList::TypeAheadFindItem(wchar_t keyChar, std::wstring_view findText, bool select, bool reset) {
  if (reset) {
    TypeAhead.Reset();
    return 0;
  }
  if (Count() == 0) return -1;
  const std::int32_t mode = settings::TAFMatchAnywhere;
  const std::uint32_t timeout = settings::TAFTimeout > 0 ? settings::TAFTimeout : 1000;
  std::wstring search;
  std::int32_t base = 0;
  if (keyChar > 0) {
    search = FeedTypeAhead(TypeAhead, keyChar, Now(), focusPos_, mode, timeout, settings::TAFAllowRepeatedChars != 0,
                           base);
    settings::TAFLast = search;
  } else if (!findText.empty()) {
    search = findText;
    TypeAhead.notFoundShown = false;
    settings::TAFLast = search;
  }
  if (search.empty()) return -1;
  if (search == L" " && settings::TAFSkipSingleSpaces == 1) return 0;
  const int nameColumn = Model.Cols.ColIndexById(kColName);
  const int found = FindTypeAheadMatch(
      Count(), [&](std::int32_t pos) { return Model.Store.RawCell(nameColumn, Model.Store.ItemAt(pos)); }, search,
      base, mode, false);
  if (found >= 0) {
    if (select) MoveFocusTo(found);
    return found;
  }
  if (select) {
    ev_.ShowProgressMessage(3, FillPlaceholders(Translate(L"type ahead find (<$p>): no matching item names found"),
                                                L"\"" + search + L"\"", {}, {}),
                            L"");
    TypeAhead.notFoundShown = true;
  }
  return -1;
}

}  // namespace nv
