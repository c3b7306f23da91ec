// CListEx: adding, removing and reading items, their texts and flags.
#include "controls/listex/CListEx.h"
#include "app/ErrorReport.h"
#include "controls/listex/ListExUtil.h"
#include "controls/ux/CUx.h"
#include "platform/Scoped.h"
#include "util/text/Like.h"
#include "util/text/TextCore.h"
#include "util/text/Tokens.h"
#include <algorithm>
#include <cmath>

namespace nv {

// ---- items ----

long CListEx::AddItem(const std::wstring& text, Color foreColor, bool atCaret, bool select, bool repaint,
                      long position) {
  if (position == -1 && atCaret) position = caretIndex_;
  long at;
  if (position < 0 || position > listCount_) {
    at = listCount_;
    items_.emplace_back();
  } else {
    // An inserted item starts from the template; an appended one from zero.
    at = position;
    items_.insert(items_.begin() + at, newItemTemplate_);
    if (listIndex_ >= at) ++listIndex_;
  }
  ListExItem& it = items_[at];
  it.Text = text;
  it.ItemForeColor = foreColor;
  it.ItemBackColor = -1;
  it.IconIndex = defaultIconIndex_;
  ++listCount_;
  if (select) listIndex_ = at;
  userValue_ = at;
  if (!widthDirty_ && textModeOwn_ && host_ && !IsFiltered() && !exclusionsActive_) {
    WindowDC dc(host_);
    SelectGuard sel(dc, font_);
    bool tabs = false;
    measuredTextWidth_ = std::max(measuredTextWidth_, MeasureItemText(dc, items_[at], tabs));
  }
  if (IsFiltered() || exclusionsActive_) {
    ApplyFilter(false);
    RebuildVisibleMap(true, false);
  } else {
    visibleCount_ = listCount_;
  }
  if (repaint) Paint(true);
  return at;
}

long CListEx::AddItemText(const std::wstring& text, const std::wstring& imageKey) {
  long i = AddItem(text, -1, false, false, false);
  items_[i].ImageKey = imageKey;
  items_[i].IconIndex = 0;
  return i;
}

long CListEx::AddItemData(const std::wstring& text, long itemData) {
  long i = AddItem(text, -1, false, false, false);
  items_[i].ItemData = itemData;
  return i;
}

void CListEx::RemoveItem(long index, bool keepCaret) {
  if (!IsValidIndex(index)) return;
  const long oldRow = RowOfItem(listIndex_);
  HICON icon = items_[index].IconHandle;
  items_.erase(items_.begin() + index);
  --listCount_;
  widthDirty_ = true;
  if (icon && std::none_of(items_.begin(), items_.end(), [&](const ListExItem& it) { return it.IconHandle == icon; }))
    ::DestroyIcon(icon);
  visibleCount_ = std::max(0L, visibleCount_ - 1);
  const long row = std::min(oldRow, visibleCount_ - 1);
  if (listIndex_ >= listCount_ || listIndex_ == index) listIndex_ = -1;
  else if (listIndex_ > index) --listIndex_;
  ApplyFilter(false);
  RebuildVisibleMap(true, false);
  if (!IsFiltered() && !exclusionsActive_) visibleCount_ = listCount_;
  forceSelectEvents_ = true;
  if (keepCaret) {
    SetCaretQuiet(index);
    SetListIndex(-1);
  } else {
    SetListIndex(PosToIndex(row));
  }
  forceSelectEvents_ = false;
  if (events.ItemRemoved) events.ItemRemoved();
  Paint(true);
}

void CListEx::Clear(bool repaint, const std::wstring& emptyText) {
  if (listCount_ == 0) return;
  if (editing_) EndEdit(false);
  for (auto& it : items_)
    if (it.IconHandle) ::DestroyIcon(it.IconHandle);
  items_.clear();
  widthDirty_ = true;
  listCount_ = visibleCount_ = 0;
  listIndex_ = -1;
  caretIndex_ = 0;
  hotItemPlus1_ = 0;
  userValue_ = -1;
  firstVisibleRow_ = 0;
  rowToItem_.clear();
  itemToRow_.clear();
  if (filterColorsSwapped_) {
    std::swap(lineNumberBackColor_, lineNumberTextColor_);
    filterColorsSwapped_ = false;
  }
  filterActive_ = false;
  exclusionsActive_ = false;
  checkFilter_ = 0;
  if (repaint) Paint(vScrollNeeded_ || hScrollNeeded_, emptyText);
}

std::wstring CListEx::ItemDisplayText(long index) const {
  const std::wstring& t = items_[index].Text;
  if (displayDelimiter_.empty()) return t;
  size_t p = t.find(displayDelimiter_);
  return p == std::wstring::npos ? t : t.substr(0, p);
}

// The zero-based cell of a text split at `sep`; empty when there are fewer.
std::wstring CellOf(const std::wstring& text, const std::wstring& sep, long column) {
  if (sep.empty()) return column == 0 ? text : std::wstring();
  return GetTokenAt(text, static_cast<int>(column) + 1, sep);
}

std::wstring CListEx::CellText(long index, long column, bool raw) const {
  std::wstring cell = CellOf(items_[index].Text, columnSeparator_, column);
  if (raw || column >= static_cast<long>(columnSubSeparators_.size()) || columnSubSeparators_[column].empty())
    return cell;
  std::wstring value = CellOf(cell, columnSubSeparators_[column], CellValueIndex(column, index));
  return value.empty() ? CellOf(cell, columnSubSeparators_[column], 0) : value;
}

void CListEx::SetCellValueIndex(long column, long index, long value) {
  if (!IsValidIndex(index) || column < 0) return;
  auto& v = items_[index].CellValueIndex;
  if (static_cast<long>(v.size()) <= column) v.resize(column + 1, 0);
  v[column] = value;
}

long CListEx::CellValueIndex(long column, long index) const {
  if (!IsValidIndex(index) || column < 0) return 0;
  const auto& v = items_[index].CellValueIndex;
  return column < static_cast<long>(v.size()) ? v[column] : 0;
}

void CListEx::SetCellDotColor(long column, long index, Color c) {
  if (!IsValidIndex(index) || column < 0) return;
  auto& v = items_[index].CellDotColor;
  if (static_cast<long>(v.size()) <= column) v.resize(column + 1, 0);
  v[column] = c;
}

void CListEx::SetCellText(long index, long column, const std::wstring& value) {
  std::wstring& text = items_[index].Text;
  widthDirty_ = true;
  if (columnSeparator_.empty()) {
    text = value;
    return;
  }
  // Split, pad to the column, replace just that cell and join again.
  std::vector<std::wstring> cells;
  size_t start = 0;
  for (;;) {
    size_t p = text.find(columnSeparator_, start);
    cells.push_back(text.substr(start, p == std::wstring::npos ? std::wstring::npos : p - start));
    if (p == std::wstring::npos) break;
    start = p + columnSeparator_.size();
  }
  if (static_cast<long>(cells.size()) <= column) cells.resize(column + 1);
  cells[column] = value;
  std::wstring joined;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i) joined += columnSeparator_;
    joined += cells[i];
  }
  text = joined;
}

void CListEx::SetAllChecked(bool v, bool notify) {
  for (auto& it : items_) it.Checked = v;
  if (notify && events.ItemCheck) events.ItemCheck();
  Paint(false);
}

void CListEx::SetItemBold(long index, bool v) {
  if (!IsValidIndex(index)) return;
  items_[index].Bold = v;
  widthDirty_ = true;
  if (v) boldItemsUsed_ = true;
}

void CListEx::SetItemIconHandle(long index, HICON icon) {
  if (!IsValidIndex(index)) return;
  HICON old = items_[index].IconHandle;
  items_[index].IconHandle = icon;
  // The old icon goes unless another item still shows it.
  if (old && old != icon &&
      std::none_of(items_.begin(), items_.end(), [&](const ListExItem& it) { return it.IconHandle == old; }))
    ::DestroyIcon(old);
}

void CListEx::SelectByText(const std::wstring& text) {
  for (long i = 0; i < listCount_; ++i)
    if (IsItemShown(i) && items_[i].Text == text) return SetListIndex(i);
}

void CListEx::SelectByTag(const std::wstring& text) {
  for (long i = 0; i < listCount_; ++i)
    if (IsItemShown(i) && items_[i].Tag == text) return SetListIndex(i);
}

void CListEx::SelectByKey(const std::wstring& text) {
  for (long i = 0; i < listCount_; ++i)
    if (items_[i].Key == text) return SetListIndex(i);
}

bool CListEx::SelectByPattern(const std::wstring& pattern, int compare, bool useLike, bool select, bool toTop) {
  std::wstring p = pattern;
  if (useLike) {
    if (compare == 1) p = LowerText(p);
    EscapeLikeBrackets(p, true);
  }
  for (long i = 0; i < listCount_; ++i) {
    if (!IsItemShown(i)) continue;
    const std::wstring& t = items_[i].Text;
    bool match;
    if (useLike) {
      match = Like(LowerText(t), p);
    } else {
      match = compare == 1 ? _wcsicmp(t.c_str(), p.c_str()) == 0 : t == p;
    }
    if (!match) continue;
    if (toTop) ScrollRowToTop(RowOfItem(i));
    else EnsureVisible(i, 0);
    if (select) SetListIndex(i);
    return true;
  }
  return false;
}

bool CListEx::Contains(const std::wstring& text) const {
  return std::any_of(items_.begin(), items_.begin() + listCount_,
                     [&](const ListExItem& it) { return it.Text == text; });
}

void CListEx::MoveItem(bool up) {
  long i = listIndex_;
  long j = up ? i - 1 : i + 1;
  if (!IsValidIndex(i) || !IsValidIndex(j)) return;
  if (items_[i].Key == L"~" || items_[j].Key == L"~") return;  // pinned in place
  std::swap(items_[i], items_[j]);
  listIndex_ = caretIndex_ = j;
  if (IsFiltered() || exclusionsActive_) RebuildVisibleMap(true, false);
  EnsureVisible(j, 0);
  if (events.ItemMoved) events.ItemMoved();
  Paint(false);
}

std::wstring CListEx::ItemCopyText(long index) const {
  std::wstring text = items_[index].Text;
  if (twoLineItems_)
    for (size_t p; (p = text.find(L"\r\n")) != std::wstring::npos;) text.replace(p, 2, L"\t");
  if (columnsOn_) {
    std::wstring joined;
    for (long c = 0; c < columnCount_; ++c) {
      if (c) joined += L'\t';
      joined += CellText(index, c, false);
    }
    while (!joined.empty() && joined.back() == L'\t') joined.pop_back();
    text = joined;
  }
  return text;
}

std::wstring CListEx::GetItemsText(long index, bool checkedOnly, bool visibleOnly, long column) const {
  if (listCount_ == 0) return {};
  auto textOf = [&](long i) { return column > -1 ? CellOf(items_[i].Text, columnSeparator_, column) : ItemCopyText(i); };
  if (IsValidIndex(index)) return textOf(index);
  std::wstring out;
  auto add = [&](const std::wstring& t, bool first) {
    if (!first) out += L"\r\n";
    out += t;
  };
  if (checkBoxesShown_ && checkedOnly) {
    for (long i = 0; i < listCount_; ++i) {
      if (!items_[i].Checked) continue;
      std::wstring t = ItemCopyText(i);
      if (!t.empty()) add(t, out.empty());
    }
  } else if (visibleOnly) {
    for (long r = 0; r < visibleCount_; ++r) add(ItemCopyText(PosToIndex(r)), r == 0);
  } else {
    for (long i = 0; i < listCount_; ++i) add(textOf(i), i == 0);
  }
  return out;
}

void CListEx::SetRedraw(bool suspend, bool paintNow) {
  if (paintPending_ && paintNow) {
    redrawSuspended_ = false;
    Paint(pendingFullPaint_);
  }
  redrawSuspended_ = suspend;
  paintPending_ = pendingFullPaint_ = false;
}

}  // namespace nv
