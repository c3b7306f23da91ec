#include "panes/list/paint/AutoFit.h"
#include "panes/list/columns/ColumnMembers.h"
#include "panes/list/paint/FitText.h"
#include "platform/Scoped.h"
#include "util/text/Split.h"
#include <algorithm>

namespace nv {

int FitColumnWidth(ListPainter& painter, int column) {
  ListModel& m = painter.Model();
  if (!m.Cols.IsValidColumn(column)) return 0;
  const ListColumnRecord& col = m.Cols.Columns[column];
  WindowDC screen(nullptr);
  SelectGuard font(screen, painter.Font ? static_cast<HGDIOBJ>(painter.Font) : ::GetStockObject(DEFAULT_GUI_FONT));
  int widest = MeasureTextWidth(screen, GetColumnCaption(m.Cols, column));
  for (int pos = 0; pos < m.Store.Count; ++pos) {
    std::wstring t = painter.GetFirstLineOfValue(column, FormatColumnValue(painter.Format, column, m.Store.ItemAt(pos)));
    for (std::size_t p = 0; (p = t.find(L"\r\n", p)) != t.npos;) t.replace(p, 2, L"\x00B6");
    widest = std::max(widest, MeasureTextWidth(screen, t));
  }
  int width = widest + 2 * painter.Layout.cellMargin + 2;
  if (col.ColumnId == kColName) {
    if ((painter.Layout.styleFlags & kStyleIcons) && painter.SmallIcons)
      width += 2 + painter.Layout.iconWidth + painter.Layout.iconGap;
    if (painter.CheckBoxes) width += painter.CheckBoxSize + 4;
  }
  return width;
}

bool AutoFitColumns(ListPainter& painter, int columnId, std::wstring_view names) {
  const int view = painter.Layout.view;
  ListModel& m = painter.Model();
  if (view != kViewDetails && view != kViewDetailsThumbs) return false;
  std::vector<int> columns;
  if (names.empty()) {
    columns.push_back(m.Cols.ColIndexById(columnId));
  } else {
    ItemArray parts;
    const int n = SplitParse(names, L",", parts);
    for (int i = 0; i < n; ++i) {
      const std::wstring& name = parts[i];
      int found = -1;
      for (int c = 0; c < static_cast<int>(m.Cols.Columns.size()) && found < 0; ++c)
        if (::CompareStringOrdinal(m.Cols.Columns[c].KeyName.c_str(), -1, name.c_str(), -1, TRUE) == CSTR_EQUAL)
          found = c;
      if (found < 0) found = FindColumnByName(m.Cols, name);
      columns.push_back(found);
    }
  }
  bool changed = false;
  for (int c : columns) {
    if (!m.Cols.IsValidColumn(c)) continue;
    const int width = FitColumnWidth(painter, c);
    if (width > 0 && width != m.Cols.Columns[c].Width) {
      m.Cols.Columns[c].Width = width;
      changed = true;
    }
  }
  if (changed) painter.pList(kPaintRelayout | kPaintRefresh, 0, 50);
  return changed;
}

}  // namespace nv
