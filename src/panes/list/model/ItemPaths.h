#pragma once
// The one way to get the full path or the folder of a list item.
#include "panes/list/model/ListModel.h"
#include <string>

namespace nv {

// The folder of an item (index into the item table): its Path cell after
// the list's Path cell prefix.
std::wstring GetItemFolderPath(const ListModel& m, int item);

// The path of the item at a display position ("" for a position that is
// not shown). folderOnly: the folder part alone. unmapped: the location as
// the user named it (special-folder forms, drive captions).
std::wstring GetItemPath(const ListModel& m, int pos, bool folderOnly = false, bool unmapped = false);

// Branch views indent an item by its folder depth below the base path:
// backslashes of its Path cell (after basePathLength characters) x indent.
int GetFlatIndent(const ListModel& m, int item, int basePathLength, int indentWidth);

inline bool IsValidPos(const ListModel& m, int pos) { return pos >= 0 && pos <= m.Store.Count - 1; }
inline bool HasColumnId(const ListModel& m, int id) { return m.Cols.ColIndexById(id) != -1; }

}  // namespace nv
