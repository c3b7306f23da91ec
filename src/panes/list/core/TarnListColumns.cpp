// The column array of the list pane: adding, moving, showing, finding and
// stretching columns. The records and their kinds are the model's ColumnSet.
#include "panes/list/core/CTarnList.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>
#include <cmath>

namespace nv {

namespace {

bool SameNoCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() &&
         ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
             CSTR_EQUAL;
}

}  // namespace

std::int32_t CTarnList::NormalizeColumnWidth(std::int32_t width, std::int32_t maxWidth, bool keepZero) const {
  if (width == 0 && !keepZero) return static_cast<std::int32_t>(std::nearbyint(64 * DpiScale));
  if (width < 19 * DpiScale) return static_cast<std::int32_t>(std::nearbyint(19 * DpiScale));
  if (maxWidth > 0 && width > maxWidth) return maxWidth;
  return width;
}

std::int32_t CTarnList::AddColumn(const std::wstring& name, const std::wstring& key, const std::wstring& formatCode,
                                  std::int32_t width, bool alignRight, std::int32_t columnId, bool clearList) {
  if (clearList && Count() > 0) cLi(false, false, false, true);
  ListColumnRecord c;
  c.Width = NormalizeColumnWidth(width, 0, false);
  c.Caption = name;
  c.KeyName = key;
  c.ColumnId = columnId;
  if (ListType == kListBrowse || ListType == kListFind) {
    c.ColumnClass = columnId >= kFirstPropertyColumnId ? kClassProperty
                    : IsCustomColumnId(columnId)       ? kClassCustom
                    : (columnId >= kColExtra1 && columnId <= kColExtra16) ? kClassExtraTag
                                                                            : kClassBuiltin;
  }
  c.Visible = true;
  const int index = Model.Cols.Add(std::move(c));
  SetColumnFormat(index, formatCode);
  if (Model.Cols.Columns[index].ColumnClass == kClassBuiltin && alignRight) Model.Cols.Columns[index].RightAligned = true;
  Model.Store.Cells.Resize(Model.Cols.ColumnCount(), Model.Store.CountAll);
  return index;
}

void CTarnList::SetColumnFormat(std::int32_t index, const std::wstring& code) {
  if (!Model.Cols.IsValidColumn(index)) return;
  ListColumnRecord& c = Model.Cols.Columns[index];
  ColumnSet::ApplyTypeCode(c, code);
  if (!code.empty() && (code[0] == L'b' || code[0] == L'B')) {
    const int size = Model.Cols.ColIndexById(kColSize);
    if (Model.Cols.IsValidColumn(size)) c.ByteFormat = Model.Cols.Columns[size].ByteFormat;
  }
}

std::int32_t CTarnList::GetColumnDisplayPos(std::int32_t index) const {
  const auto& order = Model.Cols.ColumnOrder;
  for (int pos = 0; pos < static_cast<int>(order.size()); ++pos)
    if (order[pos] == index) return Model.Cols.IsValidColumn(index) && Model.Cols.Columns[index].Visible ? pos : -1;
  return -1;
}

void CTarnList::MoveColumn(std::int32_t fromPos, std::int32_t toPos, bool repaint) {
  auto& order = Model.Cols.ColumnOrder;
  const int n = static_cast<int>(order.size());
  if (toPos < 0 || fromPos < 0 || fromPos >= n || toPos >= n) return;
  const std::int32_t moved = order[fromPos];
  if (toPos > fromPos) std::move(order.begin() + fromPos + 1, order.begin() + toPos + 1, order.begin() + fromPos);
  if (toPos < fromPos) std::move_backward(order.begin() + toPos, order.begin() + fromPos, order.begin() + fromPos + 1);
  order[toPos] = moved;
  if (repaint && wnd_) pList(kPaintRelayout | kPaintRefresh);
}

void CTarnList::SetSortKey(std::int32_t key) {
  SortState& s = Model.Sort;
  s.SortColumn = static_cast<std::int16_t>(key & 0xFFFF);
  s.SortColumn2 = static_cast<std::int16_t>((key >> 16) & 0xFFFF);
  if (s.SortColumn != kUnsorted && s.SortColumn != kRandomOrder &&
      !Model.Cols.IsValidColumn(SortCodeColumn(s.SortColumn)))
    s.SortColumn = static_cast<std::int16_t>(Model.Cols.ColIndexById(kColName));
}

std::int32_t CTarnList::GetColumnId(std::int32_t index) const {
  return Model.Cols.IsValidColumn(index) ? Model.Cols.Columns[index].ColumnId : -1;
}

void CTarnList::SetColumnVisible(std::int32_t index, bool visible) {
  if (Model.Cols.IsValidColumn(index)) Model.Cols.Columns[index].Visible = visible;
}

void CTarnList::ShowColumn(std::int32_t columnId, bool visible, std::int32_t width) {
  const int index = Model.Cols.ColIndexById(columnId);
  if (!Model.Cols.IsValidColumn(index)) return;
  SetColumnVisible(index, visible);
  if (width > 0) Model.Cols.Columns[index].Width = NormalizeColumnWidth(width, 0, false);
  Painter.TextsChanged();
  if (wnd_) pList(kPaintRelayout | kPaintRefresh);
}

std::int32_t CTarnList::ColumnIndexAtX(std::int32_t x) const {
  for (int index = 0; index < Model.Cols.ColumnCount(); ++index) {
    const ListColumnRecord& c = Model.Cols.Columns[index];
    if (c.Visible && c.HeaderRect.left <= x && x < c.HeaderRect.right) return index;
  }
  return -1;
}

std::int32_t CTarnList::ColumnAtX(std::int32_t x) const {
  int left = Painter.Layout.rowNumberWidth - Painter.Layout.hScroll;
  for (int index : Model.Cols.ColumnOrder) {
    if (!Model.Cols.IsValidColumn(index)) continue;
    const ListColumnRecord& c = Model.Cols.Columns[index];
    if (!c.Visible) continue;
    if (x >= left && x < left + c.Width) return index;
    left += c.Width;
  }
  return -1;
}

std::int32_t CTarnList::GetColumnPixelWidth(std::int32_t index) const {
  return Model.Cols.IsValidColumn(index) ? Model.Cols.Columns[index].Width : 0;
}

std::int32_t CTarnList::GetNameColumnEnd() const {
  return Painter.Layout.rowNumberWidth + GetColumnPixelWidth(Model.Cols.ColIndexById(kColName)) - 2;
}

std::int32_t CTarnList::getColIndexByName(std::wstring_view name, bool useKey, bool prefixFallback,
                                          bool skipHidden) const {
  const auto& cols = Model.Cols.Columns;
  for (int i = 0; i < Model.Cols.ColumnCount(); ++i) {
    const std::wstring& n = useKey ? cols[i].KeyName : cols[i].Caption;
    if (!SameNoCase(n, name)) continue;
    if (skipHidden && !cols[i].Visible &&
        (cols[i].ColumnClass == kClassCustom || cols[i].ColumnClass == kClassProperty))
      continue;
    return i;
  }
  if (prefixFallback)
    for (int i = 0; i < Model.Cols.ColumnCount(); ++i) {
      const std::wstring& n = useKey ? cols[i].KeyName : cols[i].Caption;
      if (n.size() >= name.size() && SameNoCase(std::wstring_view(n).substr(0, name.size()), name)) return i;
    }
  return -1;
}

std::int32_t CTarnList::ContentWidth() const {
  int width = Painter.Layout.rowNumberWidth;
  for (const ListColumnRecord& c : Model.Cols.Columns)
    if (c.Visible) width += c.Width;
  return width;
}

bool CTarnList::StretchColumnToFill(std::int32_t columnId, const std::wstring& name, std::int32_t minWidth,
                                    std::int32_t maxWidth, std::int32_t keepEmpty, bool repaint) {
  if ((ViewMode != 0 && ViewMode != 1) || Model.Cols.ColumnCount() == 0 || ContentWidth() <= 0) return false;
  int index = -1;
  if (!name.empty()) {
    index = getColIndexByName(name, true, false, false);
    if (index < 0) index = getColIndexByName(name, false, false, false);
  } else {
    index = Model.Cols.ColIndexById(columnId);
  }
  if (!Model.Cols.IsValidColumn(index)) return false;
  // The client width already leaves out a shown vertical scroll bar.
  const int free = Painter.Layout.width - ContentWidth() - keepEmpty;
  ListColumnRecord& c = Model.Cols.Columns[index];
  int width = NormalizeColumnWidth(std::max(minWidth, c.Width + free), 0, false);
  if (maxWidth > 0) width = std::min(width, maxWidth);
  if (width == c.Width) return false;
  c.Width = width;
  if (repaint && wnd_) pList(kPaintRelayout | kPaintRefresh);
  return true;
}

void CTarnList::AutoMaxNameColumn() {
  if (settings::ListAutoMaxNameColumn == 1)
    StretchColumnToFill(kColName, L"", settings::ListAutoMaxNameColumnMinWidth,
                        settings::ListAutoMaxNameColumnMaxWidth, settings::ListAutoMaxNameColumnKeepEmpty, true);
}

}  // namespace nv
