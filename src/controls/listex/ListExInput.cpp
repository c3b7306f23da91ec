// CListEx input: keyboard commands, mouse clicks, find, the live filter and
// the in-place edit box.
#include "app/ErrorReport.h"
#include "controls/listex/CListEx.h"
#include "controls/listex/ListExClipboard.h"
#include "controls/listex/ShellAutoComplete.h"
#include "controls/dialogs/Translate.h"
#include "controls/textmenu/PopupMenuFromText.h"
#include "platform/Scoped.h"
#include "util/text/Like.h"
#include "util/text/TextCore.h"
#include <algorithm>
#include <cstdlib>
#include <cwctype>

namespace nv {
namespace {
std::wstring StripAccel(const std::wstring& s) {
  std::wstring r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == L'&') {
      if (i + 1 < s.size() && s[i + 1] == L'&') {
        r += L'&';
        ++i;
      }
      continue;
    }
    r += s[i];
  }
  return r;
}
}  // namespace

// ---- keyboard ----

void CListEx::HandleKeyDown(int& keyCode, int& shift) {
  if (events.KeyDown) events.KeyDown(keyCode, shift);
  if (inputLocked_ || !enabled_ || keyCode == 0) return;
  if (visibleCount_ > 0 && keyCode == 'C' && shift == 2) {
    PutTextOnClipboard(host_, GetItemsText(listIndex_, false, false, -1));
    keyCode = 0;
    return;
  }
  auto skipOver = [&](long r, int dir) {
    long it = PosToIndex(r);
    if (it >= 0 && (items_[it].GroupHeader || items_[it].Separator)) {
      if (dir < 0) r = r > 0 ? r - 1 : r + 1;
      else if (r < visibleCount_ - 1) r = r + 1;
    }
    return r;
  };
  switch (keyCode) {
    case VK_F2:
      if (allowEdit_ && shift == 0) EditItem(false, kKeepValue, 1);
      break;
    case VK_F4:
      if (allowFind_ && (shift == 0 || shift == 1)) {
        FindItem(shift == 1);
        keyCode = 0;
      }
      break;
    case VK_F8:
      if (checkBoxesShown_) {
        checkFilter_ = (checkFilter_ + 1) % 3;
        SetFilter(filterText_, true, true, true);
      }
      break;
    case VK_ESCAPE:
      if (dragging_) {
        CancelDrag();
        keyCode = 0;
      }
      break;
    case VK_DELETE:
      if (allowDelete_ && listIndex_ != -1) {
        long idx = listIndex_;
        bool cancel = false;
        if (events.BeforeDelete) events.BeforeDelete(idx, cancel);
        if (!cancel) RemoveItem(listIndex_, clearSelectionAfterDelete_);
      }
      break;
    case VK_SPACE:
      if (listIndex_ == -1) {
        SetListIndex(caretIndex_);
      } else if (allowUnselect_ && shift == 2) {
        SetListIndex(-1);
        break;
      }
      // Toggling a check box by keyboard reports like a click does.
      if (checkBoxesShown_ && listIndex_ != -1) ToggleCheck(listIndex_);
      break;
    case VK_UP:
      if (listIndex_ == -1 && shift == 2) SetCaretIndex(PosToIndex(RowOfItem(caretIndex_) - 1));
      else if (shift == 2 && allowMove_) MoveItem(true);
      else if (listIndex_ == -1) SelectRow(floatStyle_ ? visibleCount_ - 1 : std::max(0L, RowOfItem(caretIndex_) - 1));
      else {
        long r = RowOfItem(listIndex_);
        if (r == 0 && wrapKeys_) SelectRow(visibleCount_ - 1);
        else if (--r >= 0) SelectRow(std::max(0L, skipOver(r, -1)));
      }
      break;
    case VK_DOWN:
      if (listIndex_ == -1 && shift == 2) SetCaretIndex(PosToIndex(RowOfItem(caretIndex_) + 1));
      else if (shift == 2 && allowMove_) MoveItem(false);
      else if (listIndex_ == -1 && !floatStyle_) SelectRow(std::min(visibleCount_ - 1, RowOfItem(caretIndex_) + 1));
      else if (listIndex_ != -1 && RowOfItem(listIndex_) == visibleCount_ - 1 && wrapKeys_) SelectRow(0);
      else {
        long r = listIndex_ == -1 ? 0 : RowOfItem(listIndex_) + 1;
        if (r < visibleCount_ - 1) r = skipOver(r, 1);
        SelectRow(std::min(visibleCount_ - 1, r));
      }
      break;
    case VK_PRIOR: {
      long r = std::max(0L, RowOfItem(listIndex_) - (rowsPerPage_ - 1));
      if (groupMode_ && PosToIndex(r) >= 0 && items_[PosToIndex(r)].GroupHeader) ++r;
      SelectRow(r);
      break;
    }
    case VK_NEXT:
      SelectRow(std::min(visibleCount_ - 1, RowOfItem(listIndex_) + rowsPerPage_ - 1));
      break;
    case VK_HOME:
      SelectRow(groupMode_ && visibleCount_ > 1 && items_[PosToIndex(0)].GroupHeader ? 1 : 0);
      break;
    case VK_END:
      SelectRow(visibleCount_ - 1);
      break;
    default:
      if (keyCode >= 0x30 && keyCode <= 0x5A && shift == 0) {
        BYTE state[256]{};
        wchar_t buf[4]{};
        int n = ::ToUnicode(keyCode, ::MapVirtualKeyW(keyCode, MAPVK_VK_TO_VSC), state, buf, 4, 0);
        wchar_t ch = n >= 1 ? buf[0] : static_cast<wchar_t>(keyCode);
        ch = static_cast<wchar_t>(towlower(ch));
        long start = RowOfItem(listIndex_);
        for (long k = 1; k <= visibleCount_; ++k) {
          long r = (start + k) % visibleCount_;
          if (r < 0) r += visibleCount_;
          const ListExItem& it = items_[PosToIndex(r)];
          if (static_cast<long>(it.Text.size()) > typeAheadOffset_ && !it.GroupHeader &&
              towlower(it.Text[typeAheadOffset_]) == ch) {
            SelectRow(r);
            return;
          }
        }
        if (allowUnselect_) SetListIndex(-1);
      }
      break;
  }
}

void CListEx::ToggleCheck(long index) {
  if (!IsValidIndex(index)) return;
  items_[index].Checked = !items_[index].Checked;
  Paint(false);
  if (events.ItemCheck) events.ItemCheck();
}

// ---- mouse ----

long CListEx::HitTestItem(int x, int y, bool& onIcon) const {
  onIcon = false;
  if (itemHeight_ <= 0 || x < clientLeft_ || x >= clientRight_) return -1;
  long top = clientTop_ + 1 + headerHeight_ + topPadding_;
  if (y < top) return -1;
  long row = firstVisibleRow_ + (y - top) / itemHeight_;
  long item = PosToIndex(row);
  if (item >= 0 && iconsShown_) {
    long textLeft = clientLeft_ + leftIndent_ + textX_ + lineNumberWidth_ - hScrollValue_;
    onIcon = x >= textLeft && x < textLeft + iconSize_ + iconGap_;
  }
  return item;
}

long CListEx::HitTestCell(int x, int y, long& column) const {
  column = std::max(0L, columnCount_ - 1);
  bool onIcon = false;
  long item = HitTestItem(x, y, onIcon);
  if (item < 0) return item;
  for (long c = 0; c + 1 < columnCount_ && c < static_cast<long>(columnEdges_.size()); ++c)
    if (columnEdges_[c] + lineNumberWidth_ - hScrollValue_ > x) {
      column = c;
      break;
    }
  return item;
}

bool CListEx::IsOnCheckBoxColumn(int x, int) const {
  if (!checkBoxesShown_) return false;
  long left = clientLeft_ + lineNumberWidth_ + checkBoxX_ - hScrollValue_;
  return x >= left && x < left + CheckGlyphSize() + 2;
}

void CListEx::HostMouseDown(int button, int shift, int x, int y) {
  bool onIcon = false;
  long item = HitTestItem(x, y, onIcon);
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (events.MouseDown) events.MouseDown(button, shift, fx, fy, onIcon);
  if (editing_) EndEdit(true);
  mouseDownIndex_ = item;
  mouseDownOnCheckBox_ = false;
  if (inputLocked_) return;
  if (item < 0) {
    if (clickEmptyUnselects_) SetListIndex(-1);
    return;
  }
  if (button != 1 && !anyButtonSelects_) return;
  if (shift == 2 && allowUnselect_ && item == listIndex_) {
    SetListIndex(-1);
    return;
  }
  if (button == 1 && IsOnCheckBoxColumn(x, y)) {
    mouseDownOnCheckBox_ = true;
    if (listIndex_ != item) SetListIndex(item);
    ToggleCheck(item);
    return;
  }
  pressOnSelected_ = button == 1 && item == listIndex_ && hasFocus_;
  dblClickSeen_ = false;
  SetListIndex(item);
  dragStartY_ = y;
  if (button == 1) {
    // A press that may become a drag (of the item, or over the rows):
    // follow the mouse outside the rows too.
    if (DragFeedbackShown()) pressed_ = true;
    else dragSelecting_ = true;
    ::SetCapture(host_);
  }
}

// Near the top or bottom edge of the rows the list scrolls one row, at most
// one every 25 ms, so holding the pointer there scrolls at a steady pace.
bool CListEx::AutoScrollAtEdge(int y) {
  if (!vScrollNeeded_) return false;
  const DWORD now = ::GetTickCount();
  if (now - lastEdgeScroll_ < 25) return false;
  long top = clientTop_ + 1 + headerHeight_ + topPadding_;
  long row = firstVisibleRow_;
  if (y - top < itemHeight_ / 2) SetFirstVisibleRow(std::max(0L, firstVisibleRow_ - 1));
  else if (y > clientBottom_ - itemHeight_ / 2) SetFirstVisibleRow(firstVisibleRow_ + 1);
  if (row == firstVisibleRow_) return false;
  lastEdgeScroll_ = now;
  return true;
}

void CListEx::DragSelectTo(int x, int y) {
  dragSelectX_ = x;
  dragSelectY_ = y;
  if (std::abs(y - dragStartY_) > 2 && AutoScrollAtEdge(y))
    ::SetTimer(host_, kDragScrollTimer, 25, nullptr);  // goes on while the pointer is held there
  bool onIcon = false;
  long item = HitTestItem(x, y, onIcon);
  if (item < 0 || item == listIndex_) return;
  // Hover-selecting lists (menus) select the row under the pointer.
  if (selLook4_ && !items_[item].Separator) {
    selLook11_ = true;
    SelectQuiet(true, item);
    selLook11_ = false;
  }
  pressOnSelected_ = false;  // the release is no second click on the selection
}

long CListEx::DropRowAt(int x, int y) const {
  // Within a row's height of the rows' area: the row boundary nearest to the
  // pointer (the upper half of a row drops before it); farther: nowhere.
  const RECT client{clientLeft_, clientTop_, clientRight_, clientBottom_};
  const long h = std::max(1L, itemHeight_);
  if (x < client.left - h || x >= client.right + h || y < client.top - h || y >= client.bottom + h) return -1;
  const long top = clientTop_ + 1 + headerHeight_ + topPadding_;
  const long rel = y - top;
  const long r = rel >= 0 ? rel / h : -((h - 1 - rel) / h);
  long target = firstVisibleRow_ + r + (rel - r * h < h / 2 ? 0 : 1);
  if (target > visibleCount_) return -1;
  return std::max(-1L, target);
}

void CListEx::CancelDrag() {
  HideDragFeedback();
  dragging_ = pressed_ = false;
  dragTarget_ = -1;
  if (::GetCapture() == host_) ::ReleaseCapture();
}

void CListEx::MoveItemTo(long item, long row) {
  if (!IsValidIndex(item)) return;
  const long from = RowOfItem(item);
  if (row > from) --row;  // the item's own row is taken out first
  long target = PosToIndex(row);
  if (target < 0 || items_[item].Key == L"~" || items_[target].Key == L"~") return;
  if (item == listIndex_) listIndex_ = target;
  else if (item < listIndex_ && listIndex_ <= target) --listIndex_;
  else if (item > listIndex_ && listIndex_ >= target) ++listIndex_;
  if (row == from) return;
  ListExItem kept = std::move(items_[item]);
  if (target > item)
    std::move(items_.begin() + item + 1, items_.begin() + target + 1, items_.begin() + item);
  else
    std::move_backward(items_.begin() + target, items_.begin() + item, items_.begin() + item + 1);
  items_[target] = std::move(kept);
  if (IsFiltered() || exclusionsActive_) {
    ApplyFilter(false);
    RebuildVisibleMap(true, false);
  }
  if (!EnsureVisible(target, 0)) Paint(false);
  if (events.ItemMoved) events.ItemMoved();
  MarkCurrentEntry();
}

// Cell-click mode: a release on the selected item clicks its cell (or edits
// it); true when the release is handled completely.
bool CListEx::CellClickUp(int button, int shift, int x, int y) {
  long column = 0;
  long item = HitTestCell(x, y, column);
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (item >= 0 && item == listIndex_ && item != cancelledClickIndex_) {
    if (button == 1 && column >= editableColumns_ - 1 && allowEdit_) {
      EditItem(false, kKeepValue, column + 1);
      return false;
    }
    const DWORD now = ::GetTickCount();
    bool cancel = false;
    // Two clicks on one cell within 250 ms are one click.
    if (now - lastCellClickTime_ > 250 && events.ItemClick) events.ItemClick(button, shift, fx, fy, item, column, cancel);
    lastCellClickTime_ = now;
    if (cancel) {
      if ((::GetKeyState(VK_LBUTTON) | ::GetKeyState(VK_RBUTTON) | ::GetKeyState(VK_MBUTTON)) & 0x8000)
        cancelledClickIndex_ = item;
      return true;
    }
    return false;
  }
  if (button == 2 && item >= 0) {
    const std::wstring text = GetItemsText(item, false, false, -1);
    if (PopupMenuFromText(host_, Translate(L"Copy: ") + text, L"\n", 0, -1, -1, 0, true) == 1) PutTextOnClipboard(host_, text);
  }
  cancelledClickIndex_ = -1;
  pressOnSelected_ = false;
  return true;
}

void CListEx::HostMouseUp(int button, int shift, int x, int y) {
  if (dragSelecting_) {
    dragSelecting_ = false;
    ::KillTimer(host_, kDragScrollTimer);
    if (::GetCapture() == host_) ::ReleaseCapture();
  }
  if (dragging_ && button == 1) {
    long row = dragTarget_;
    CancelDrag();
    if (row >= 0 && IsValidIndex(listIndex_)) {
      if (shift == 2) {  // Ctrl: a copy goes to the drop row, the item stays
        DuplicateCaretItem();
        if (row > caretIndex_) ++row;
      }
      MoveItemTo(listIndex_, row);
    }
    return;
  }
  if (pressed_) CancelDrag();
  bool onIcon = false;
  long item = HitTestItem(x, y, onIcon);
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (cellClicks_ && columnsOn_) {
    if (CellClickUp(button, shift, x, y)) return;
  } else {
    if (events.MouseUp) events.MouseUp(button, shift, fx, fy, onIcon);
    if (item >= 0 && item == mouseDownIndex_) {
      long column = -1;
      bool cancel = false;
      if (events.ItemClick) events.ItemClick(button, shift, fx, fy, item, column, cancel);
    }
  }
  if (events.Click && button == 1) events.Click();
  if (button == 2 && rightClickMenu_) ShowContextMenu(-1, -1);
  // A second, slow click on the selected item edits it, right of where its
  // text starts; a double click in the meantime cancels that.
  if (button == 1 && pressOnSelected_ && !inputLocked_ && !mouseDownOnCheckBox_) {
    if (clickSelectedEdits_ && allowEdit_) {
      if (item == listIndex_ && item >= 0 && x >= clientLeft_ + leftIndent_ + textX_ + lineNumberWidth_)
        ::SetTimer(host_, kSlowClickTimer, ::GetDoubleClickTime(), nullptr);
    } else if (dblClickTogglesCheck_ && checkBoxesShown_) {
      ToggleCheck(listIndex_);  // a click on the selected item toggles its box
    }
  }
  pressOnSelected_ = false;
  cancelledClickIndex_ = -1;
}

void CListEx::HostMouseMove(int button, int shift, int x, int y) {
  if (dragSelecting_ && ::GetCapture() != host_) dragSelecting_ = false;  // the capture went elsewhere
  if (dragSelecting_ && (button & 1) && !inputLocked_) DragSelectTo(x, y);
  if (pressed_ && button == 0) CancelDrag();  // the button went up where we did not see it
  if (pressed_ && (button & 1)) {
    // More than half a row away from the press starts the drag.
    if (!dragging_ && std::abs(y - dragStartY_) > itemHeight_ / 2) dragging_ = true;
    if (dragging_) {
      long row = DropRowAt(x, y);
      if (row != -1) {
        // Near or past the edges the list scrolls a row at a time.
        long top = clientTop_ + 1 + headerHeight_ + topPadding_;
        long before = firstVisibleRow_;
        if (vScrollNeeded_ && y < top + itemHeight_ / 2 && firstVisibleRow_ > 0) SetFirstVisibleRow(firstVisibleRow_ - 1);
        else if (vScrollNeeded_ && y > clientBottom_ - itemHeight_ / 2) SetFirstVisibleRow(firstVisibleRow_ + 1);
        if (before != firstVisibleRow_) row = DropRowAt(x, y);
      }
      dragTarget_ = row;
      UpdateDragFeedback(shift);
      return;
    }
  }
  if (selLook6_) return;  // rows are not tracked
  bool onIcon = false;
  long item = HitTestItem(x, y, onIcon);
  if (!tracking_) {
    TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, host_, 0};
    tracking_ = ::TrackMouseEvent(&tme) != FALSE;
  }
  if (item + 1 == hotItemPlus1_) return;
  long previous = hotItemPlus1_ - 1;
  hotItemPlus1_ = item + 1;
  if (item >= 0 && events.ItemHover) events.ItemHover(item, previous, onIcon, -1, button, shift);
  // Hover selection (menus): the row under the pointer becomes the selection.
  if (selLook4_ && item >= 0 && item != listIndex_ && !items_[item].Separator) {
    selLook11_ = true;
    SetListIndex(item);
    selLook11_ = false;
  } else {
    Paint(false);
  }
}

void CListEx::RouteWheel(double& delta, long keys, long x, long y, bool horizontal, bool& handled,
                         double& accumulator) {
  RECT r{};
  if (!host_ || !::IsWindowVisible(host_) || !::GetWindowRect(host_, &r)) return;
  if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return;
  if (!horizontal && vScrollNeeded_) {
    scroll_.HandleVScroll(delta, keys == 4, accumulator);
    handled = true;
  } else if (hScrollNeeded_) {
    scroll_.HandleHScroll(delta, accumulator);
    handled = true;
  }
}

void CListEx::EndHover() {
  if (hotItemPlus1_ == 0) return;
  hotItemPlus1_ = 0;
  hoverState2_ = true;
  Paint(false);
  hoverState2_ = false;
}

void CListEx::OnDragScrollTimer() {
  if (!dragSelecting_ || ::GetCapture() != host_) {
    ::KillTimer(host_, kDragScrollTimer);
    return;
  }
  if (!AutoScrollAtEdge(dragSelectY_) && ::GetTickCount() - lastEdgeScroll_ >= 25) {
    ::KillTimer(host_, kDragScrollTimer);  // the pointer left the edge, or the end is reached
    return;
  }
  bool onIcon = false;
  long item = HitTestItem(dragSelectX_, dragSelectY_, onIcon);
  if (selLook4_ && item >= 0 && item != listIndex_ && !items_[item].Separator) {
    selLook11_ = true;
    SelectQuiet(true, item);
    selLook11_ = false;
  }
}

void CListEx::OnSlowClickTimer() {
  ::KillTimer(host_, kSlowClickTimer);
  if (!dblClickSeen_ && !editing_) EditItem(true, kKeepValue, 1);
}

void CListEx::HostDblClick(int x, int y) {
  dblClickSeen_ = true;
  ::KillTimer(host_, kSlowClickTimer);
  (void)x;
  (void)y;
  // A double click on the box itself: its first press already toggled it.
  if (!inputLocked_ && !mouseDownOnCheckBox_ && dblClickTogglesCheck_ && checkBoxesShown_ && listIndex_ >= 0)
    ToggleCheck(listIndex_);
  if (events.DblClick) events.DblClick();
}

// ---- find and filter ----

void CListEx::FindItem(bool findNext) {
  std::wstring text;
  if (findNext) {
    text = lastFindText_;
  } else {
    text = lastFindText_;
    if (!AskFindText || !AskFindText(text)) return;
  }
  FindText(text, findNext);
}

void CListEx::FindText(const std::wstring& text, bool findNext) {
  if (text.empty()) return;
  lastFindText_ = text;
  std::wstring pattern = LowerText(text);
  if (pattern.find_first_of(L"*?") == std::wstring::npos) pattern = L"*" + pattern + L"*";
  EscapeLikeBrackets(pattern, true);
  for (long i = caretIndex_ + 1; i < listCount_; ++i)
    if (Like(LowerText(items_[i].Text), pattern)) return SetListIndex(i);
  for (long i = 0; i <= caretIndex_ && i < listCount_; ++i)
    if (Like(LowerText(items_[i].Text), pattern)) {
      bool notice = findNext && i == listIndex_;
      SetListIndex(i);
      if (notice && ShowNotice) ShowNotice(L"No other matches found for <$e>.", L"\"" + pattern + L"\"");
      return;
    }
  SetListIndex(-1);
}

void CListEx::SetFilter(const std::wstring& text, bool apply, bool redraw, bool reselect) {
  bool resetMarks = !filterText_.empty() && text.empty();
  filterText_ = text;
  filterActive_ = !text.empty();
  if (IsFiltered() != filterColorsSwapped_) {
    std::swap(lineNumberBackColor_, lineNumberTextColor_);
    filterColorsSwapped_ = IsFiltered();
  }
  if (!apply) return;
  ApplyFilter(resetMarks);
  RebuildVisibleMap(true, false);
  if (reselect && VisibleListIndex() == -1 && visibleCount_ > 0) SetListIndex(PosToIndex(0));
  else if (reselect && visibleCount_ == 0) SetListIndex(-1);
  if (redraw) Paint(true);
  firstVisibleRow_ = std::min(firstVisibleRow_, std::max(0L, visibleCount_ - rowsPerPage_));
  EnsureVisible(PosToIndex(0), 0);
  if (listIndex_ >= 0) EnsureVisible(listIndex_, 0);
}

void CListEx::ApplyFilter(bool resetMarks) {
  widthDirty_ = true;
  if (!filterActive_ && checkFilter_ == 0) {
    if (resetMarks)
      for (auto& it : items_) it.FilteredOut = false;
    visibleCount_ = CountVisible();
    return;
  }
  std::vector<std::wstring> terms;
  if (filterActive_) {
    std::wstring t = filterText_;
    // Terms are split at blanks outside quotes and must all match.
    bool matchAllSplit = t.find(L' ') != std::wstring::npos && t.front() != L'"';
    if (matchAllSplit) {
      std::wstring cur;
      bool quoted = false;
      for (wchar_t c : t) {
        if (c == L'"') quoted = !quoted;
        if (c == L' ' && !quoted) {
          if (!cur.empty()) terms.push_back(cur);
          cur.clear();
        } else {
          cur += c;
        }
      }
      if (!cur.empty()) terms.push_back(cur);
    } else {
      terms.push_back(t);
    }
    for (auto& term : terms) {
      EscapeLikeBrackets(term, true);
      term = ReplaceAll(term, L"#", L"[#]");
      term = ReplaceAll(term, L"**", L"[*]");
      term = LowerText(term);
      std::wstring bare = ReplaceAll(ReplaceAll(term, L"[*]", L""), L"[?]", L"");
      if (bare.find_first_of(L"*?") == std::wstring::npos) {
        if (filterQuotedExact_ && term.size() >= 2 && term.front() == L'"' && term.back() == L'"')
          term = term.substr(1, term.size() - 2);
        else
          term = L"*" + term + L"*";
      }
    }
  }
  visibleCount_ = 0;
  itemToRow_.assign(listCount_, -1);
  rowToItem_.clear();
  for (long i = 0; i < listCount_; ++i) {
    ListExItem& it = items_[i];
    bool pass = true;
    if (checkFilter_ != 0) pass = it.Checked != (checkFilter_ == 2);
    if (pass && filterActive_) {
      std::wstring text = it.Text;
      if (!filterDelimiter_.empty()) {
        size_t p = text.find(filterDelimiter_);
        if (p != std::wstring::npos) text.resize(p);
      }
      if (filterIgnoreAccel_) text = StripAccel(text);
      text = LowerText(text);
      pass = std::all_of(terms.begin(), terms.end(), [&](const std::wstring& term) { return Like(text, term); });
    }
    it.FilteredOut = !pass;
    if (pass && !it.Excluded) {
      rowToItem_.push_back(i);
      itemToRow_[i] = visibleCount_++;
    }
  }
}

// ---- in-place edit ----

bool CListEx::EditBoxShown() const { return editEnabled_ && editBox_ && ::IsWindowVisible(editBox_->hWnd()); }

void CListEx::EditItem(bool /*delayed*/, long selStart, long column) {
  if (!editBox_ || !IsValidIndex(listIndex_) || editing_) return;
  long row = RowOfItem(listIndex_);
  if (row < firstVisibleRow_ || row >= firstVisibleRow_ + std::max(1L, rowsPerPage_)) EnsureVisible(listIndex_, 0);
  row = RowOfItem(listIndex_);
  editIndex_ = listIndex_;
  // Column is 1-based here; 0 or 1 edits the first cell (or the whole text).
  editColumn_ = (editableColumns_ > 0 && columnsOn_) ? std::clamp(column - 1, 0L, editableColumns_ - 1) : 0;
  std::wstring text = (editableColumns_ > 0 && columnsOn_) ? CellText(editIndex_, editColumn_) : items_[editIndex_].Text;
  long top = clientTop_ + 1 + headerHeight_ + topPadding_ + (row - firstVisibleRow_) * itemHeight_;
  long left = clientLeft_ + leftIndent_ + textX_ + lineNumberWidth_ - hScrollValue_ +
              (columnOption_ == 0 ? iconSize_ + iconGap_ : 0);
  long right = clientRight_ - 2;
  if (columnsOn_ && !columnEdges_.empty()) {
    long base = left;
    if (editColumn_ > 0) left = base + columnEdges_[editColumn_ - 1] + cellPadding_;
    if (editColumn_ < columnCount_ - 1) right = base + columnEdges_[editColumn_];
  }
  long editHeight = std::max(itemHeight_, lineHeight_ + 6);
  top -= (editHeight - itemHeight_) / 2;
  editing_ = true;
  long idx = editIndex_;
  if (events.EditState) events.EditState(idx, true, false);
  editBox_->Text(text);
  editBox_->Move(left - 3, top, std::max(40L, right - left + 3), editHeight);
  ::SetWindowPos(editBox_->hWnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  editBox_->Active(true);
  editBox_->SetFocus();
  if (selStart == kKeepValue || selStart < 0) editBox_->SetSel(0, -1);
  else editBox_->SetSel(selStart, 0);
}

// The edit box grows with its text (never shrinks), up to the list's edge.
void CListEx::EditBoxChange() {
  if (!editing_ || !editBox_) return;
  HWND ew = editBox_->hWnd();
  std::wstring text = editBox_->Text();
  SIZE sz{};
  {
    WindowDC dc(host_);
    SelectGuard sel(dc, font_);
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &sz);
  }
  RECT er{};
  ::GetWindowRect(ew, &er);
  ::MapWindowPoints(nullptr, host_, reinterpret_cast<POINT*>(&er), 2);
  long wanted = sz.cx + 2 * editBox_->LeftMargin() + 2 * cellPadding_ + 2;
  RECT client{};
  ::GetClientRect(host_, &client);
  long room = client.right - er.left;
  long width = std::max<long>(er.right - er.left, std::min(wanted, room));
  if (width != er.right - er.left) {
    ::SetWindowPos(ew, nullptr, 0, 0, width, er.bottom - er.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    int start = editBox_->SelStart();
    editBox_->SetCaret(0);
    editBox_->SetCaret(start);
  }
}

void CListEx::SetAutoCompletePath(bool enable) {
  if (enable == autoCompleteMode_) {
    ::OutputDebugStringW(L"ListEx: AutoCompletePath 2nd call blocked!\n");
    return;
  }
  if (editEnabled_ && editBox_) autoCompleteMode_ = EnableShellAutoComplete(editBox_->hWnd(), enable, false);
}

void CListEx::CommitEdit() { EndEdit(true); }
void CListEx::CancelEdit() { EndEdit(false); }

void CListEx::EndEdit(bool commit) {
  if (!editing_ || hidingEditor_) return;
  std::wstring text = editBox_ ? editBox_->Text() : std::wstring();
  if (commit && events.ValidateEdit) {
    bool cancel = false;
    events.ValidateEdit(text, cancel);
    if (cancel) return;  // the box stays open for another try
  }
  hidingEditor_ = true;
  editing_ = false;
  if (commit && IsValidIndex(editIndex_)) {
    // With several editable cells only the edited cell changes.
    if (editableColumns_ > 0 && columnsOn_) SetCellText(editIndex_, editColumn_, text);
    else SetItemText(editIndex_, text);
    if (autoSizeAfterEdit_ && columnsOn_)
      SetColumns(columnSeparator_, true, headerOn_, 0, 0, editableColumns_, false, true, cellClicks_, columnOption_);
  }
  if (editBox_) {
    bool hadFocus = ::GetFocus() == editBox_->hWnd();
    editBox_->Active(false);
    if (hadFocus && host_) ::SetFocus(host_);
  }
  hidingEditor_ = false;
  long idx = editIndex_;
  if (events.EditState) events.EditState(idx, false, commit);
  Paint(commit);
}

void CListEx::EditBoxKeyDown(int& keyCode, int& shift) {
  if (!editing_) return;
  if (keyCode == VK_RETURN && shift == 0) {
    keyCode = 0;
    EndEdit(true);
  } else if (keyCode == VK_ESCAPE) {
    keyCode = 0;
    EndEdit(false);
  } else if ((keyCode == VK_UP || keyCode == VK_DOWN) && shift == 0) {
    // Commit and move to the neighbouring item, still editing.
    long next = PosToIndex(RowOfItem(editIndex_) + (keyCode == VK_UP ? -1 : 1));
    long column = editColumn_ + 1;
    keyCode = 0;
    EndEdit(true);
    if (next >= 0 && !editing_) {
      SetListIndex(next);
      EditItem(false, kKeepValue, column);
    }
  }
}

}  // namespace nv
