// Hit testing, mouse clicks, keys and type-ahead find of the list pane.
#include "panes/list/core/CTarnList.h"
#include "settings/keys/SettingVars.h"
#include "lang/Translate.h"
#include "util/text/TextEnv.h"
#include <algorithm>

namespace nv {

namespace {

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
  const int nameColumn = Model.Cols.ColIndexById(kColName);
  if (h.HitColumn == nameColumn && nameColumn >= 0) {
    h.OnName = h.OnItemArea = true;
  } else if (withPathCell && h.HitColumn >= 0 && h.HitColumn == Model.Cols.ColIndexById(kColPath)) {
    h.OnPathCell = true;
    h.HitPos = pos;
    return h;
  } else if ((l.styleFlags & kStyleFullRowSelect) && h.HitColumn != Model.Cols.ColIndexById(kColDupes) &&
             !h.OnRowNumber) {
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
  // A click that only brings the focus to the pane selects but does not
  // clear, toggle or rename.
  activatingClick_ = ::GetFocus() != wnd_.get() && !RenameBoxOpen();
  if (::GetFocus() != wnd_.get()) ::SetFocus(wnd_.get());
  std::int16_t b = button, s = shift;
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  ev_.PaneMouseDown(b, s, fx, fy);
  if (RenameBoxOpen() && !renameFailed_) CommitRename(true);
  const HitInfo hit = HitTest(x, y, button);
  LastHit = hit;
  selectOnUp_ = false;
  if (doubleClick) {
    if (timerRunning_) ::KillTimer(wnd_.get(), kRenameTimer);
    timerRunning_ = renameArmed_ = false;
    if (hit.HitKind == kHitItem) {
      ev_.ItemActivate(GetItemPath(hit.HitPos), GetItemKindAt(hit.HitPos), hit.HitKind, 0, 0x2);
    } else if (hit.HitKind == kHitNone || hit.HitKind == kHitEmptyList) {
      ev_.ItemActivate(L"", 0, hit.HitKind, 0, 0x2);  // the owner decides (e.g. up one level)
    }
    return;
  }
  downPt_ = POINT{x, y};
  if (hit.HitKind == kHitNone || hit.HitKind == kHitEmptyList) {
    BandStart(button, shift, x, y);
    return;
  }
  if (hit.HitKind != kHitItem) return;
  dragCandidate_ = (button == 1 || button == 2) && settings::DisallowDraggingOptions[1] == 0;
  if (button == 1) {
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
}

bool CTarnList::RaiseCellClick(std::int16_t button, std::int16_t shift, int x, const HitInfo& hit, bool& stop) {
  stop = false;
  if (ViewMode > 1 || button == 4 || !IsValidPos(hit.PointPos)) return false;
  if (hit.HitKind != kHitItem && hit.HitKind != kHitNone) return false;
  const std::int32_t column = ColumnAtX(x);
  if (column < 0 || !(button == 2 || !activatingClick_)) return false;
  std::int32_t pos = hit.PointPos, item = Model.Store.ItemAt(pos), columnId = GetColumnId(column), col = column;
  std::int32_t kind = GetItemKindAt(pos);
  bool onName = hit.OnName, cancel = false;
  std::int16_t b = button, s = shift;
  ev_.CellClick(GetItemPath(pos), item, pos, columnId, col, onName, b, s, kind, cancel, stop);
  return cancel;
}

void CTarnList::OnButtonUp(std::int16_t button, std::int16_t shift, int x, int y) {
  if (!wnd_) return;
  dragCandidate_ = false;
  bool cellCancelled = false, stop = false;
  if (bandPending_ || bandActive_) {
    const bool wasActive = bandActive_;
    BandEnd();
    if (!wasActive) {
      cellCancelled = RaiseCellClick(button, shift, x, HitTest(x, y, button), stop);
      if (stop) return;
    }
    // A click on empty space without a band clears the selection.
    if (!wasActive && button == 1 && (shift & 3) == 0 && !cellCancelled && !activatingClick_)
      SelectByMode(1, false, true);
    if (button != 2 || wasActive) return;
  }
  const HitInfo hit = HitTest(x, y, button);
  if (hit.HitKind == kHitItem) {
    cellCancelled = RaiseCellClick(button, shift, x, hit, stop);
    if (stop) return;
  }
  if (button == 1) {
    if (selectOnUp_ && hit.HitKind == kHitItem && hit.HitPos == LastHit.HitPos) {
      if (renameArmed_) {
        ::SetTimer(wnd_.get(), kRenameTimer, ::GetDoubleClickTime() + 50, nullptr);
        timerRunning_ = true;
      } else if (selCount_ > 1) {
        MoveFocusTo(hit.HitPos, 0, 0, 1);
      }
    }
    selectOnUp_ = false;
    if (hit.HitKind == kHitItem && IsFocusedItemSelected()) {
      std::wstring path = GetItemPath(focusPos_);
      std::int16_t b = button, s = shift;
      std::int32_t kind = GetItemKindAt(focusPos_);
      bool handled = false;
      ev_.ItemButtonClick(path, b, s, kind, handled);
      if (!handled && shift == 0 && hit.OnIcon) {
        std::wstring iconPath = hit.Text;
        std::int32_t iconKind = hit.HitItemKind;
        ev_.ItemClick(iconPath, iconKind, handled);
      }
    }
  } else if (button == 2 && !cellCancelled) {
    ev_.ContextMenuRequest(button, shift, hit.HitKind, hit.HitColumn, false, true);
  } else if (button == 4 && hit.HitKind == kHitItem) {
    std::wstring path = hit.Text;
    std::int16_t b = button, s = shift;
    std::int32_t kind = hit.HitItemKind;
    bool handled = false;
    ev_.ItemButtonClick(path, b, s, kind, handled);
  } else if (button == 4) {
    std::int16_t b = button, s = shift;
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    bool cancel = false;
    ev_.WhiteClick(b, s, fx, fy, false, cancel);
  }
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
    case VK_APPS: ev_.ContextMenuRequest(0, shift, kHitItem, -1, true, true); return true;
    case VK_F10:
      if (shift & 1) {
        ev_.ContextMenuRequest(0, shift, kHitItem, -1, true, true);
        return true;
      }
      return false;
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
