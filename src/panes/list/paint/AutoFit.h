#pragma once
// Column widths fitted to the texts they show.
#include "panes/list/paint/ListPainter.h"
#include <string_view>

namespace nv {

// The width that shows the header caption and every shown item's value of
// a column in full (first lines of multi-line values; the Name column with
// its icon and check box).
int FitColumnWidth(ListPainter& painter, int column);

// Details views only: fits the columns named in `names` (comma-separated,
// each by key name, else by caption), or, with no names, the column whose
// id is columnId. Repaints and returns true when a width changed.
bool AutoFitColumns(ListPainter& painter, int columnId, std::wstring_view names);

}  // namespace nv
