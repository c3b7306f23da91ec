// Selection model, focus moves and keeping the focus in view.
#include "panes/list/core/CTarnList.h"
#include "settings/keys/SettingVars.h"
#include "util/listing/TimeSpans.h"  // GetNameExtension
#include <algorithm>
#include <cstdlib>

namespace nv {

void CTarnList::SetSelected(std::int32_t pos, bool on) {
  std::int16_t& sel = Model.Store.Items[Model.Store.ItemAt(pos)].Selected;
  if ((sel != 0) == on) return;
  sel = on ? -1 : 0;
  selCount_ += on ? 1 : -1;
}

void CTarnList::ResetSelectionState() {
  selCount_ = 0;
  LastHit.HitKind = 2;
  anchor_ = -1;
  lastFocusOnly_ = rangeActive_ = false;
  rangeEnd_ = rangeDir_ = 0;
}

bool CTarnList::IsFocusedItemSelected() const { return IsSelectedAt(focusPos_); }

std::int32_t CTarnList::FirstSelectedPos() const {
  if (selCount_ == 0) return -1;
  for (int pos = 0; pos < Count(); ++pos)
    if (IsSelectedAt(pos)) return pos;
  return -1;
}

void CTarnList::SelectByMode(std::int32_t mode, bool setFocus, bool repaint) {
  if (Count() == 0) return;
  auto& items = Model.Store.Items;
  const int count = Count();
  switch (mode) {
    case 0:
      for (int pos = 0; pos < count; ++pos) items[Model.Store.ItemAt(pos)].Selected = -1;
      selCount_ = count;
      break;
    case 1:
      if (selCount_ > 0) {
        savedSelection_.clear();
        for (const std::wstring& name : SelectedNames()) savedSelection_ += (savedSelection_.empty() ? L"" : L"|") + name;
        for (int pos = 0; pos < count; ++pos) items[Model.Store.ItemAt(pos)].Selected = 0;
        selCount_ = 0;
      }
      break;
    case 2:
      for (int pos = 0; pos < count; ++pos) {
        std::int16_t& s = items[Model.Store.ItemAt(pos)].Selected;
        s = s ? 0 : -1;
      }
      selCount_ = std::abs(selCount_ - count);
      break;
    case 3:
      selCount_ = 0;
      for (int pos = 0; pos < count; ++pos) {
        ListItemRecord& r = items[Model.Store.ItemAt(pos)];
        r.Selected = r.ItemKind == kItemFile ? -1 : 0;
        if (r.Selected) ++selCount_;
      }
      break;
    case 4: {
      std::wstring_view rest = savedSelection_;
      while (!rest.empty()) {
        const std::size_t bar = rest.find(L'|');
        const int pos = FindName(rest.substr(0, bar));
        if (pos >= 0) SetSelected(pos, true);
        rest = bar == std::wstring_view::npos ? std::wstring_view{} : rest.substr(bar + 1);
      }
      break;
    }
    case 5:
    case 6: {
      // By duplicate groups: 5 the first item of each group, 6 every further one.
      const int dupes = Model.Cols.ColIndexById(kColDupes);
      if (!Model.Cols.IsValidColumn(dupes) || !Model.Cols.Columns[dupes].Visible) break;
      selCount_ = 0;
      std::wstring previous;
      for (int pos = 0; pos < count; ++pos) {
        const int item = Model.Store.ItemAt(pos);
        std::wstring text = Model.Store.RawCell(dupes, item);
        const bool on = (mode == 5) == (text != previous);
        items[item].Selected = on ? -1 : 0;
        if (on) ++selCount_;
        previous = std::move(text);
      }
      break;
    }
    case 7:
      MoveFocusTo(focusPos_, 2, VK_SPACE);
      if (settings::SelectOldSchool == 1) MoveFocusTo(focusPos_ + 1, 2, VK_DOWN);
      repaint = false;
      break;
    default: return;
  }
  if (setFocus && wnd_ && ::IsWindowVisible(wnd_.get()) && ::IsWindowEnabled(wnd_.get())) ::SetFocus(wnd_.get());
  if (repaint && wnd_) pList(0x40);
  std::int32_t sel = selCount_;
  ev_.SelectionChanged(L"", sel);
}

void CTarnList::SelectOnly(std::int32_t pos, bool repaint) {
  if (!IsValidPos(pos)) return;
  SelectByMode(1, false, false);
  focusPos_ = pos;
  focusItem_ = Model.Store.ItemAt(pos);
  SetSelected(pos, true);
  if (repaint && wnd_) pList(0x40);
}

void CTarnList::SelectRange(std::int32_t count, std::int32_t start, bool setFocus) {
  if (start == -1) start = focusPos_;
  selCount_ = 0;
  for (int pos = 0; pos < Count(); ++pos) {
    const bool on = pos >= start && selCount_ < count;
    Model.Store.Items[Model.Store.ItemAt(pos)].Selected = on ? -1 : 0;
    if (on) ++selCount_;
  }
  if (setFocus && wnd_) ::SetFocus(wnd_.get());
  if (wnd_) pList(0);
}

void CTarnList::SetFocusPosition(std::int32_t& pos) {
  if (Count() == 0) return;
  pos = std::clamp(pos, 0, Count() - 1);
  if (pos != focusPos_) {
    focusPos_ = pos;
    focusItem_ = Model.Store.ItemAt(pos);
    if (wnd_) pList(0x18);
  }
}

void CTarnList::SetFocusPos(std::int32_t pos) {
  if (Count() == 0) return;
  pos = std::clamp(pos, 0, Count() - 1);
  focusPos_ = pos;
  focusItem_ = Model.Store.ItemAt(pos);
}

void CTarnList::GoToPos(std::int32_t& pos) {
  if (Count() == 0) return;
  pos = std::clamp(pos, 0, Count() - 1);
  MoveFocusTo(pos);
}

void CTarnList::GoToSelected(bool scrollOnly, bool next, bool previous) {
  if (selCount_ == 0) {
    if (!scrollOnly) ScrollPosIntoView(focusPos_);
    return;
  }
  int from = 0, to = Count() - 1, step = 1;
  if (previous) {
    from = focusPos_ - 1;
    to = 0;
    step = -1;
  } else if (next) {
    from = focusPos_ + 1;
  }
  for (int pos = from; step > 0 ? pos <= to : pos >= to; pos += step) {
    if (!IsSelectedAt(pos)) continue;
    if (scrollOnly) {
      ScrollPosIntoView(pos);
    } else {
      MoveFocusTo(pos, 0, 0, 0, true, false, false, true);
    }
    return;
  }
}

bool CTarnList::IsSelectionMixed() const {
  if (selCount_ == 0) return false;
  int folders = 0, files = 0;
  std::wstring firstExt;
  bool haveExt = false;
  for (int pos = 0; pos < Count(); ++pos) {
    if (!IsSelectedAt(pos)) continue;
    const int kind = GetItemKindAt(pos);
    if (kind == kItemFolder || kind == kItemDrive) {
      ++folders;
    } else if (kind == kItemFile) {
      ++files;
      std::wstring ext = GetNameExtension(Model.Store.Name(Model.Store.ItemAt(pos)), true);
      if (ext.empty()) ext = L"<none>";
      if (haveExt && ext != firstExt) return true;
      if (!haveExt) firstExt = ext, haveExt = true;
    }
    if (folders > 0 && files > 0) return true;
  }
  return false;
}

bool CTarnList::HasSelectedKind(bool onlySelected) const {
  for (int pos = 0; pos < Count(); ++pos)
    if (GetItemKindAt(pos) == kItemFolder && (!onlySelected || IsSelectedAt(pos))) return true;
  return false;
}

void CTarnList::RaiseItemFocused(std::int16_t shift, std::int16_t key, std::int16_t source) {
  if (!IsValidPos(focusPos_)) return;
  bool selected = IsSelectedAt(focusPos_);
  ev_.ItemFocused(GetItemPath(focusPos_), GetItemKindAt(focusPos_), shift, key, source, selected);
}

void CTarnList::MoveFocusTo(std::int32_t pos, std::int16_t shift, std::int16_t key, std::int16_t source,
                            bool finish, bool keepFocus, bool noScroll, bool pointerKeepsSelection) {
  if (!IsValidPos(pos)) return;
  if (source == 4 && !(settings::CEAActions[14] ||
                       (settings::CEAActions[13] &&
                        (GetItemKindAt(pos) == kItemFolder || GetItemKindAt(pos) == kItemDrive))))
    return;
  bool cancel = false;
  ev_.FocusChanging(cancel);
  if (cancel || !IsValidPos(pos)) return;  // the owner may have changed the list

  const bool othersSelected = selCount_ > 0 && (selCount_ > 1 || !IsSelectedAt(focusPos_));
  finish = finish || othersSelected;
  const bool targetSelected = IsSelectedAt(pos);
  bool focusOnly = false, range = false, selectTarget = false, toggleTarget = false;
  if (PaneOptions & kPaneMultiSelect) {
    if (source != 0 && shift == 0 && !(source == 1 && !pointerKeepsSelection) && targetSelected) {
      focusOnly = true;
    } else if (key == VK_SPACE && shift == 0) {
      selectTarget = true;
    } else if (key == VK_SPACE && shift == 2) {
      toggleTarget = true;
    } else if (source == 2 && key == 0 && (shift & 1) && targetSelected) {
      focusOnly = true;
    } else {
      focusOnly = key != 0 && shift == 2;
      range = (source == 0 || source == 1) && (shift & 1);
      toggleTarget = (source == 0 || source == 1) && (shift & 2) && !focusOnly;
    }
  }
  const bool addRange = selCount_ > 0 && shift == 3;

  if (!range && !focusOnly) anchor_ = -1;
  if (selectTarget) {
    anchor_ = focusPos_;
  } else if (range && anchor_ == -1 && selCount_ == 1 && !IsSelectedAt(focusPos_)) {
    anchor_ = FirstSelectedPos();
  } else if ((range || focusOnly) && (selCount_ == 0 || anchor_ == -1)) {
    // A plain move or click leaves no anchor: the next Shift move starts
    // from the item it reached.
    anchor_ = focusPos_;
  }
  anchor_ = std::clamp(anchor_, -1, Count() - 1);

  if (focusOnly) {
    // nothing changes
  } else if (range && anchor_ != -1) {
    const int dir = pos > anchor_ ? 1 : -1;
    rangeEnd_ = std::min(rangeEnd_, Count() - 1);
    if (addRange) {
      const bool state = IsSelectedAt(anchor_);
      for (int p = std::min(anchor_, pos); p <= std::max(anchor_, pos); ++p) SetSelected(p, state);
    } else if (rangeActive_ && dir == rangeDir_) {
      // Grow or shrink the range at its end only.
      if ((pos - rangeEnd_) * dir > 0) {
        for (int p = rangeEnd_; p != pos + dir; p += dir) SetSelected(p, true);
      } else {
        for (int p = rangeEnd_; p != pos; p -= dir) SetSelected(p, false);
      }
    } else if (rangeActive_) {
      for (int p = std::min(anchor_, rangeEnd_); p <= std::max(anchor_, rangeEnd_); ++p) SetSelected(p, false);
      for (int p = std::min(anchor_, pos); p <= std::max(anchor_, pos); ++p) SetSelected(p, true);
    } else {
      if (selCount_ > 0) SelectByMode(1, false, false);
      for (int p = std::min(anchor_, pos); p <= std::max(anchor_, pos); ++p) SetSelected(p, true);
    }
    rangeEnd_ = pos;
    rangeDir_ = dir;
  } else if (selectTarget) {
    SetSelected(pos, true);
  } else if (toggleTarget) {
    SetSelected(pos, !IsSelectedAt(pos));
  } else {
    if (othersSelected) {
      SelectByMode(1, false, false);
    } else if (IsValidPos(focusPos_)) {
      SetSelected(focusPos_, false);
    }
    SetSelected(pos, true);
  }
  lastFocusOnly_ = focusOnly;
  if (toggleTarget) {
    anchor_ = focusPos_;
    rangeActive_ = range;
  } else if (!focusOnly) {
    rangeActive_ = anchor_ != -1;
  }
  if (!keepFocus) {
    focusItem_ = Model.Store.ItemAt(pos);
    focusPos_ = pos;
  }
  if (!noScroll) ScrollPosIntoView(pos, false, false, key, source);
  if (wnd_) pList(0x40);
  if (finish) {
    RaiseItemFocused(shift, key, source);
    std::int32_t sel = selCount_;
    ev_.SelectionChanged(L"", sel);
  }
}

// ---------------------------------------------------------------- scrolling

std::int32_t CTarnList::RowsPerPage() const { return Painter.Layout.GetRowsPerPage(); }
std::int32_t CTarnList::TopPos() const { return Painter.Layout.topPos; }

void CTarnList::SetScrollValue(std::int32_t top) {
  top = std::clamp(top, 0, std::max(0, Count() - RowsPerPage()));
  if (top == TopPos()) return;
  Painter.Layout.topPos = top;
  if (wnd_) {
    pList(0);
    UpdateScrollBars();
  }
  if (MouseInList) UpdateHotItem();  // another row lies under the pointer now
  std::int32_t t = top, h = Painter.Layout.hScroll;
  ev_.ScrollPositionChanged(t, h, false);
}

void CTarnList::ScrollPosIntoView(std::int32_t pos) { ScrollPosIntoView(pos, false, false, 0, 1); }

void CTarnList::ScrollPosIntoView(std::int32_t pos, bool toTop, bool toTopFromBelow, std::int16_t key,
                                  std::int16_t source) {
  (void)key;
  if (!IsValidPos(pos)) return;
  const int rows = RowsPerPage();
  if (rows <= 0) return;
  // Keyboard moves keep a few rows of context around the focus.
  const int margin = source == 0 ? std::clamp<int>(settings::KeyScrollMargins, 0, std::max(0, rows / 2 - 1)) : 0;
  const int maxTop = std::max(0, Count() - rows);
  const int top = TopPos();
  if (pos < top + margin) {
    SetScrollValue(std::max(0, pos - margin));
  } else if (pos - top >= rows - margin) {
    if (toTop || toTopFromBelow) {
      SetScrollValue(std::max(0, std::min(pos - margin, maxTop)));
    } else {
      SetScrollValue(pos - rows + 1 + margin);
    }
  } else if (toTop) {
    SetScrollValue(std::max(0, std::min(pos - margin, maxTop)));
  }
}

void CTarnList::EnsureFocusVisible(bool toTop, bool toTopFromBelow, std::int16_t key, std::int16_t source) {
  ScrollPosIntoView(focusPos_, toTop, toTopFromBelow, key, source);
}

void CTarnList::EnsureVisible(std::int32_t top, std::int32_t focus, std::uint32_t flags) {
  if (focus >= 0) SetFocusPos(focus);
  if (top >= 0) Painter.Layout.topPos = std::clamp(top, 0, std::max(0, Count() - RowsPerPage()));
  ScrollPosIntoView(focusPos_);
  if (wnd_) {
    pList(flags);
    UpdateScrollBars();
  }
}

// Scroll bars hold at most 32,767 units: longer lists are scaled.
void CTarnList::UpdateScrollBars() {
  if (!wnd_) return;
  const int rows = RowsPerPage();
  const int range = std::max(0, Count() - 1);
  vScale_ = range > 32767 ? 32767.0 / range : 1.0;
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  si.nMin = 0;
  si.nMax = static_cast<int>(range * vScale_);
  si.nPage = static_cast<UINT>(std::max(1.0, rows * vScale_));
  si.nPos = static_cast<int>(TopPos() * vScale_ + 0.5);
  ::SetScrollInfo(wnd_.get(), SB_VERT, &si, TRUE);
}

void CTarnList::OnVScroll(int code) {
  const int rows = RowsPerPage();
  switch (code) {
    case SB_LINEUP: SetScrollValue(TopPos() - 1); break;
    case SB_LINEDOWN: SetScrollValue(TopPos() + 1); break;
    case SB_PAGEUP: SetScrollValue(TopPos() - rows); break;
    case SB_PAGEDOWN: SetScrollValue(TopPos() + rows); break;
    case SB_TOP: SetScrollValue(0); break;
    case SB_BOTTOM: SetScrollValue(Count()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO si{};
      si.cbSize = sizeof si;
      si.fMask = SIF_TRACKPOS;
      ::GetScrollInfo(wnd_.get(), SB_VERT, &si);
      SetScrollValue(static_cast<int>(si.nTrackPos / vScale_ + 0.5));
      break;
    }
    default: break;
  }
}

}  // namespace nv
