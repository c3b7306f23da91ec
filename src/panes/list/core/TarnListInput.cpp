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

HitInfo CTarnList::HitTest(std::int32_t x, std::int32_t y) const {
  HitInfo h;
  h.pt = {x, y};
  const ListLayout& l = Painter.Layout;
  if (x < 0 || y < 0 || x >= l.width || y >= l.height) return h;
  if (y < l.headerHeight) {
    h.kind = kHitHeader;
    h.column = ColumnAtX(x);
    return h;
  }
  if (y < l.RowsTop()) {
    h.kind = kHitGap;
    return h;
  }
  const int row = l.RowAt(y);
  const int pos = row < 0 ? -1 : l.topPos + row;
  h.column = ColumnAtX(x);  // counts the horizontal scroll offset
  if (!IsValidPos(pos)) {
    h.kind = kHitEmpty;
    return h;
  }
  const bool fullRow = (l.styleFlags & kStyleFullRowSelect) != 0;
  const int nameColumn = Model.Cols.ColIndexById(kColName);
  if (h.column == nameColumn && nameColumn >= 0) {
    h.kind = kHitName;
    h.pos = pos;
  } else if (fullRow && h.column >= 0) {
    h.kind = kHitItem;
    h.pos = pos;
  } else {
    h.kind = kHitEmpty;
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
  if (::GetFocus() != wnd_.get()) ::SetFocus(wnd_.get());
  std::int16_t b = button, s = shift;
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  ev_.PaneMouseDown(b, s, fx, fy);
  if (RenameBoxOpen() && !renameFailed_) CommitRename(true);
  const HitInfo hit = HitTest(x, y);
  LastHit = hit;
  selectOnUp_ = false;
  if (doubleClick) {
    if (timerRunning_) ::KillTimer(wnd_.get(), kRenameTimer);
    timerRunning_ = renameArmed_ = false;
    if (IsValidPos(hit.pos))
      ev_.ItemActivate(GetItemPath(hit.pos), GetItemKindAt(hit.pos), hit.kind, 0, HowBits(shift));
    return;
  }
  if (!IsValidPos(hit.pos)) {
    if (button == 1 && (shift & 3) == 0) SelectByMode(1, false, true);
    return;
  }
  if (button == 1) {
    // A slow second click on the name of the only selected item renames it.
    renameArmed_ = shift == 0 && hit.kind == kHitName && selCount_ == 1 && IsSelectedAt(hit.pos) &&
                   hit.pos == focusPos_ && hit.pos == lastClickPos_;
    if (shift == 0 && IsSelectedAt(hit.pos)) {
      selectOnUp_ = true;  // a drag may still take the whole selection
      MoveFocusTo(hit.pos, 0, 0, 1, true, false, false, true);
    } else {
      MoveFocusTo(hit.pos, static_cast<std::int16_t>(shift & 3), 0, 1);
    }
    lastClickPos_ = hit.pos;
    lastClickTime_ = Now();
  } else {
    MoveFocusTo(hit.pos, static_cast<std::int16_t>(shift & 3), 0, button);
  }
}

void CTarnList::OnButtonUp(std::int16_t button, std::int16_t shift, int x, int y) {
  if (!wnd_) return;
  const HitInfo hit = HitTest(x, y);
  if (button == 1) {
    if (selectOnUp_ && hit.pos == LastHit.pos && IsValidPos(hit.pos)) {
      if (renameArmed_) {
        ::SetTimer(wnd_.get(), kRenameTimer, ::GetDoubleClickTime() + 50, nullptr);
        timerRunning_ = true;
      } else if (selCount_ > 1) {
        MoveFocusTo(hit.pos, 0, 0, 1);
      }
    }
    selectOnUp_ = false;
    if (IsValidPos(hit.pos)) {
      std::wstring path = GetItemPath(hit.pos);
      std::int16_t b = button, s = shift;
      std::int32_t kind = GetItemKindAt(hit.pos);
      bool handled = false;
      ev_.ItemButtonClick(path, b, s, kind, handled);
    }
  } else if (button == 2) {
    ev_.ContextMenuRequest(button, shift, hit.kind, hit.column, false, true);
  } else if (button == 4 && !IsValidPos(hit.pos)) {
    std::int16_t b = button, s = shift;
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    bool cancel = false;
    ev_.WhiteClick(b, s, fx, fy, false, cancel);
  }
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
