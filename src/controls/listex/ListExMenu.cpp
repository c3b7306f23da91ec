// CListEx context menu: copy commands, check and edit commands, paste as
// list and find, shown through the program's popup menus.
#include "controls/dialogs/Translate.h"
#include "controls/listex/CListEx.h"
#include "controls/listex/ListExClipboard.h"
#include "controls/edit/EditSupport.h"
#include "platform/Scoped.h"
#include "util/text/Split.h"
#include <algorithm>

namespace nv {
namespace {
enum MenuId {
  kSort = 1, kCopyItem = 11, kCopyAll = 12, kCopyVisible = 13, kUnselect = 15, kCopyChecked = 16,
  kCheckAll = 21, kUncheckAll = 22, kEdit = 23, kDelete = 24, kFind = 31, kFindNext = 32, kPasteAsList = 41,
  kCopyCell = 100,
};
constexpr size_t kMaxCells = 15;

std::vector<std::wstring> SplitAt(const std::wstring& s, const std::wstring& sep, bool trimSkipEmpty) {
  ItemArray out;
  if (trimSkipEmpty) {
    SplitOptions opt;
    opt.trim = opt.skipEmpty = true;
    out.resize(std::max(0, SplitParseFat(s, sep, out, opt)));
  } else {
    SplitToArray(s, out, sep);
  }
  return out;
}
}  // namespace

bool PutTextOnClipboard(HWND, const std::wstring& text) {
  std::wstring clean = text;
  clean.erase(std::remove(clean.begin(), clean.end(), L'\0'), clean.end());
  return TextToClipboard(clean);
}

namespace {
std::wstring ClipboardText(HWND owner) {
  ClipboardGuard clip(owner);
  if (!clip.isOpen()) return {};
  if (HANDLE h = ::GetClipboardData(CF_HDROP)) {
    auto drop = static_cast<HDROP>(h);
    std::wstring out;
    UINT n = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < n; ++i) {
      std::wstring path(::DragQueryFileW(drop, i, nullptr, 0), L'\0');
      ::DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size() + 1));
      if (i) out += L"\r\n";
      out += path;
    }
    return out;
  }
  HANDLE h = ::GetClipboardData(CF_UNICODETEXT);
  if (!h) return {};
  GlobalLockGuard<wchar_t> lock(h);
  return lock.get() ? std::wstring(lock.get()) : std::wstring();
}
}  // namespace

std::vector<std::wstring> CListEx::MenuCells() const {
  std::vector<std::wstring> cells;
  if (!IsValidIndex(listIndex_)) return cells;
  std::wstring text = GetItemsText(listIndex_, false, false, -1);
  if (tabStopsOn_) cells = SplitAt(items_[listIndex_].Text, columnSeparator_, false);
  else if (text.find(L'\t') != std::wstring::npos) cells = SplitAt(text, L"\t", true);
  if (cells.size() > kMaxCells) {
    cells.resize(kMaxCells + 1);
    cells[kMaxCells] = L"[...]";
  }
  return cells;
}

std::vector<PopupItem> CListEx::ContextMenuItems() const {
  std::vector<PopupItem> items;
  if (visibleCount_ == 0) return items;
  const bool selected = listIndex_ != -1;
  const std::vector<std::wstring> cells = MenuCells();
  const size_t n = cells.size() > 1 ? cells.size() : 0;
  const size_t k = n ? n + 2 : 0;
  items.resize(20 + k);
  auto hide = [&](size_t from, size_t to) {
    for (size_t i = from; i <= to; ++i) items[i].fHidden = true;
  };
  if (showSortItems_) AddMenuItem(items[0], L"Sort Items", kSort);
  else hide(0, 1);
  AddMenuItem(items[2], anyButtonSelects_ ? L"Copy Item\tCtrl+C" : L"Copy Current Item\tCtrl+C", kCopyItem, !selected);
  for (size_t i = 0; i < n; ++i) {
    if (cells[i].empty() || cells[i].rfind(L"icon:", 0) == 0) items[4 + i].fHidden = true;
    else SetMenuItem(items[4 + i], Translate(L"Copy: ") + cells[i], kCopyCell + static_cast<int>(i));
  }
  AddMenuItem(items[3 + k], L"Copy All Items", kCopyAll);
  AddMenuItem(items[4 + k], L"Copy All Visible Items", kCopyVisible);
  if (!(exclusionsActive_ || checkFilter_ != 0 || filterActive_)) items[4 + k].fHidden = true;
  if (selected) {
    if (!checkBoxesShown_ && allowUnselect_) AddMenuItem(items[6 + k], L"Unselect Item", kUnselect);
    else hide(6 + k, 7 + k);
    if (checkBoxesShown_) {
      AddMenuItem(items[8 + k], L"Copy Checked Items", kCopyChecked);
      AddMenuItem(items[10 + k], L"Check &All", kCheckAll);
      AddMenuItem(items[11 + k], L"&Uncheck All", kUncheckAll);
    } else {
      hide(8 + k, 12 + k);
    }
    if (allowEdit_) AddMenuItem(items[13 + k], L"Edit Item\tF2", kEdit);
    else items[13 + k].fHidden = true;
    if (allowDelete_) AddMenuItem(items[14 + k], popupStyle_ ? L"Delete Item" : L"Delete Item\tDel", kDelete);
    else items[14 + k].fHidden = true;
    if (allowPasteAsList_) AddMenuItem(items[16 + k], L"Paste As List", kPasteAsList);
    else hide(15 + k, 16 + k);
    if (allowFind_) {
      AddMenuItem(items[18 + k], L"Find...\tF4", kFind);
      AddMenuItem(items[19 + k], L"Find Next\tShift+F4", kFindNext);
    } else {
      hide(17 + k, 19 + k);
    }
  } else {
    hide(6 + k, 19 + k);
  }
  // No trailing and no doubled separators.
  auto isSeparator = [](const PopupItem& it) { return it.sCaption.empty() || it.sCaption == L"-"; };
  for (size_t i = items.size(); i-- > 0;) {
    if (items[i].fHidden) continue;
    if (!isSeparator(items[i])) break;
    items[i].fHidden = true;
  }
  bool keptSeparator = true;  // nothing before the first entry either
  for (auto& it : items) {
    if (it.fHidden) continue;
    if (isSeparator(it)) {
      if (keptSeparator) it.fHidden = true;
      keptSeparator = true;
    } else {
      keptSeparator = false;
    }
  }
  return items;
}

void CListEx::RunMenuCommand(int id) {
  HWND owner = host_;
  switch (id) {
    case kSort: SortItems(); break;
    case kCopyItem: PutTextOnClipboard(owner, GetItemsText(listIndex_, false, false, -1)); break;
    case kCopyAll: PutTextOnClipboard(owner, GetItemsText(-1, false, false, -1)); break;
    case kCopyVisible: PutTextOnClipboard(owner, GetItemsText(-1, false, true, -1)); break;
    case kUnselect: SetListIndex(-1); break;
    case kCopyChecked: PutTextOnClipboard(owner, GetItemsText(-1, true, false, -1)); break;
    case kCheckAll: SetAllChecked(true, true); break;
    case kUncheckAll: SetAllChecked(false, true); break;
    case kEdit: EditItem(false, kKeepValue, 1); break;
    case kDelete: RemoveItem(listIndex_, clearSelectionAfterDelete_); break;
    case kFind: FindItem(false); break;
    case kFindNext: FindItem(true); break;
    case kPasteAsList: PasteAsList(); break;
    default:
      if (id >= kCopyCell) {
        std::vector<std::wstring> cells = MenuCells();
        if (id - kCopyCell < static_cast<int>(cells.size())) PutTextOnClipboard(owner, cells[id - kCopyCell]);
      }
      break;
  }
}

void CListEx::ShowContextMenu(int x, int y) {
  std::vector<PopupItem> items = ContextMenuItems();
  if (items.empty()) return;
  int id = ShowPopupMenu(host_ ? ::GetAncestor(host_, GA_ROOT) : nullptr, items, -1, 0, x, y);
  if (id) RunMenuCommand(id);
}

void CListEx::ShowCellValueMenu(int x, int y, long index, long column) {
  if (index == -1 || !IsValidIndex(index) || column < 0 || column >= static_cast<long>(columnSubSeparators_.size()))
    return;
  std::vector<std::wstring> values;
  SplitToArray(CellText(index, column), values, columnSubSeparators_[column]);
  if (values.empty()) return;
  std::vector<PopupItem> items(values.size());
  for (size_t i = 0; i < values.size(); ++i)
    SetMenuItem(items[i], values[i], static_cast<int>(i) + 1, false, static_cast<long>(i) == CellValueIndex(column, index));
  POINT pt;
  if (x == -1 && y == -1) {
    pt.x = column > 0 ? columnEdges_[column - 1] : 0;
    pt.y = headerHeight_ + itemHeight_ * (RowOfItem(index) - firstVisibleRow_ + 1);
  } else {
    pt = POINT{x + 2, y + 2};
  }
  ::ClientToScreen(host_, &pt);
  int chosen = ShowPopupMenu(::GetAncestor(host_, GA_ROOT), items, -1, 0, pt.x, pt.y);
  if (chosen > 0) {
    SetCellValueIndex(column, index, chosen - 1);
    long i = index, c = column;
    if (events.CellValueChosen) events.CellValueChosen(i, c);
    Paint(false);
  }
}

void CListEx::PasteAsList() {
  std::vector<std::wstring> lines = SplitAt(ClipboardText(host_), L"\r\n", true);
  SetItemsFromArray(lines, 0, false, L"", false);
  if (iconsShown_)
    for (auto& it : items_) it.IconIndex = -3;
  Paint(true);
}

}  // namespace nv
