#include "panes/list/columns/CellValues.h"
#include "panes/list/model/ItemPaths.h"
#include "util/dates/FileTimes.h"
#include "util/dates/DateFormat.h"

namespace nv {
namespace {

std::wstring DisplayText(const FormatContext& ctx, int column, int item) {
  FormatFlags f;
  f.forDisplay = false;
  f.allowObfuscation = true;
  return FormatColumnValue(ctx, column, item, f);
}

int DateSlotOfId(int id) {
  return id == kColModified ? kDateModified : id == kColAccessed ? kDateAccessed : id == kColDeleted ? kDateDeleted : kDateCreated;
}

}  // namespace

int GetColumnValues(const FormatContext& ctx, const SelectionInfo& sel, std::vector<std::wstring>& values,
                    int column, bool focusedIfNone, bool filesOnly) {
  const ListModel& m = *ctx.model;
  if (sel.selCount == 0) {
    if (!focusedIfNone || m.Store.Count == 0 || !IsValidPos(m, sel.focusPos)) return 0;
    values.assign(1, DisplayText(ctx, column, m.Store.ItemAt(sel.focusPos)));
    return 1;
  }
  values.assign(sel.selCount, std::wstring());
  int k = 0;
  for (int p = 0; p < m.Store.Count && k < sel.selCount; ++p) {
    const int item = m.Store.ItemAt(p);
    const ListItemRecord& r = m.Store.Items[item];
    if (!r.Selected || (filesOnly && r.ItemKind != kItemFile)) continue;
    values[k++] = DisplayText(ctx, column, item);
  }
  return k;
}

std::wstring GetColumnValuesText(const FormatContext& ctx, const SelectionInfo& sel, int column,
                                 std::wstring_view separator) {
  std::vector<std::wstring> values;
  const int n = GetColumnValues(ctx, sel, values, column, false, false);
  std::wstring out;
  for (int i = 0; i < static_cast<int>(values.size()) && n > 0; ++i) {
    if (i) out += separator;
    out += values[i];
  }
  return out;
}

std::wstring GetItemName(const FormatContext& ctx, const SelectionInfo& sel, bool selectedOnly, int pos) {
  const ListModel& m = *ctx.model;
  if (pos == -1) pos = sel.focusPos;
  if (!IsValidPos(m, pos)) return {};
  const int item = m.Store.ItemAt(pos);
  if (selectedOnly && !m.Store.Items[item].Selected) return {};
  return DisplayText(ctx, m.Cols.ColIndexById(kColName), item);
}

std::wstring GetExportCellText(const FormatContext& ctx, int column, int item) {
  const ListModel& m = *ctx.model;
  const ListColumnRecord& col = m.Cols.Columns[column];
  std::wstring text = m.Store.RawCell(column, item);
  if ((col.ColumnClass == kClassCustom || col.ColumnClass == kClassProperty) && IsPendingCell(text))
    return {};
  switch (col.ValueKind) {
    case kValText:
      if (m.ListType == kListDrives && col.ColumnId == kColName && !text.empty()) text.erase(0, 1);
      return text;
    case kValBytes: {
      const std::size_t a = text.find_first_not_of(L' '), b = text.find_last_not_of(L' ');
      return a == text.npos ? std::wstring() : text.substr(a, b - a + 1);
    }
    case kValDate: {
      const std::uint64_t t = m.Store.Items[item].Times[DateSlotOfId(col.ColumnId)];
      if (t == 0) return {};
      const FILETIME ft{static_cast<DWORD>(t), static_cast<DWORD>(t >> 32)};
      FILETIME local{};
      if (!FileTimeToLocalTime(ft, local, true)) local = ft;
      const Date d = FileTimeToDateEx(local, false, false);
      return FormatDateEx(d, L"yyyy-mm-dd hh:nn:ss") + L"." + [&] {
        wchar_t buf[8];
        std::swprintf(buf, 8, L"%07d", FileTimeSubSecondTicks(local));
        return std::wstring(buf);
      }();
    }
    default: return text;
  }
}

int GetListTable(const FormatContext& ctx, const SelectionInfo& sel, ListTable& table, bool formatted,
                 bool visibleOnly, int rowMode, const std::function<bool(int)>& progress) {
  const ListModel& m = *ctx.model;
  std::vector<int> positions;
  switch (rowMode) {
    case 1:
      for (int p = 0; p < m.Store.Count; ++p)
        if (m.Store.Items[m.Store.ItemAt(p)].Selected) positions.push_back(p);
      break;
    case 2: if (IsValidPos(m, sel.focusPos)) positions.push_back(sel.focusPos); break;
    case 3: if (IsValidPos(m, sel.hoverPosPlusOne - 1)) positions.push_back(sel.hoverPosPlusOne - 1); break;
    default: for (int p = 0; p < m.Store.Count; ++p) positions.push_back(p);
  }
  std::vector<int> columns;
  for (int c : m.Cols.ColumnOrder)
    if (!visibleOnly || m.Cols.Columns[c].Visible) columns.push_back(c);
  if (positions.empty() || columns.empty()) return 0;
  table = ListTable{};
  table.columnsUsed = columns;
  table.cells.emplace_back();
  for (int c : columns) table.cells[0].push_back(m.Cols.Columns[c].Caption);
  table.paths.emplace_back();
  table.kinds.push_back(0);
  table.tagRecords.push_back(-1);
  int done = 0;
  for (int p : positions) {
    const int item = m.Store.ItemAt(p);
    std::vector<std::wstring> row;
    row.reserve(columns.size());
    for (int c : columns) row.push_back(formatted ? DisplayText(ctx, c, item) : GetExportCellText(ctx, c, item));
    table.cells.push_back(std::move(row));
    table.paths.push_back(GetItemPath(m, p));
    table.kinds.push_back(m.Store.Items[item].ItemKind);
    table.tagRecords.push_back(m.Store.Items[item].TagIndex);
    if (++done % 1000 == 0 && progress && !progress(done)) break;
  }
  return static_cast<int>(table.cells.size());
}

}  // namespace nv
