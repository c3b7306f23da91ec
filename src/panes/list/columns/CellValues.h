#pragma once
// Cell texts of a pane for readers that paint nothing: copy commands,
// reports, scripts, the status bar and hover tips.
#include "panes/list/columns/ValueFormat.h"
#include <functional>
#include <string>
#include <vector>

namespace nv {

// Selection and focus as the pane holds them.
struct SelectionInfo {
  int selCount = 0;
  int focusPos = 0;
  int hoverPosPlusOne = 0;  // item of the last hover tip + 1, 0 none
};

// Display texts of a column for the selected items in display order (or
// the focused item's when nothing is selected and focusedIfNone). With
// filesOnly the array keeps selCount slots; returns the number filled.
int GetColumnValues(const FormatContext& ctx, const SelectionInfo& sel, std::vector<std::wstring>& values,
                    int column, bool focusedIfNone, bool filesOnly);
std::wstring GetColumnValuesText(const FormatContext& ctx, const SelectionInfo& sel, int column,
                                 std::wstring_view separator);
// Name of the item at a position (-1 the focused one); "" when not shown
// or, with selectedOnly, not selected.
std::wstring GetItemName(const FormatContext& ctx, const SelectionInfo& sel, bool selectedOnly, int pos);
// A cell as exported: pending values empty, sizes trimmed, dates as
// "yyyy-mm-dd hh:nn:ss.fffffff" local time.
std::wstring GetExportCellText(const FormatContext& ctx, int column, int item);

struct ListTable {
  std::vector<std::vector<std::wstring>> cells;  // [row][column]; row 0 the captions
  std::vector<std::wstring> paths;               // per row, row 0 empty
  std::vector<int> kinds, tagRecords;
  std::vector<int> columnsUsed;
};
// rowMode 1 selected items, 2 the focused item, 3 the hover item, else all.
// progress(rowsDone) runs every 1,000 rows and returns false to stop.
// Returns the number of rows including the caption row (0 when nothing chosen).
int GetListTable(const FormatContext& ctx, const SelectionInfo& sel, ListTable& table, bool formatted,
                 bool visibleOnly, int rowMode, const std::function<bool(int)>& progress = {});

}  // namespace nv
