#include "mainwindow/layout/NewListItem.h"

namespace nv {

PreparedColumns PrepareListColumns(const std::vector<ListColumn>& columns, int listType,
                                   const std::array<bool, 10>& customDefined, bool skip,
                                   bool startupComplete, const PreparedColumns& prev) {
  PreparedColumns p;
  p.customOn = prev.customOn;
  if (listType == 0 || listType == 1) {
    for (int i = 0; i < 10; ++i) {
      p.customOn[i] = false;
      if (skip || !customDefined[i]) continue;
      for (const ListColumn& c : columns) {
        if (c.kind == 31 + i && c.visible) {
          p.customOn[i] = true;
          p.customActive = true;
          break;
        }
      }
    }
  }
  if (!skip) {
    for (std::size_t pos = 0; pos < columns.size(); ++pos) {
      if (!columns[pos].visible || columns[pos].kind < 75) continue;
      p.propertyPos.push_back(static_cast<int>(pos) + 1);
      p.propertyKind.push_back(columns[pos].kind);
      p.propertyActive = true;
    }
  }
  // Property values are slow to read; before start-up ends they are left for later.
  if (p.propertyActive && !startupComplete) {
    p.propertyActive = false;
    p.propertyPending = true;
  }
  return p;
}

void AddNewItemToList(NewItemList& list, const std::wstring& folder, const std::wstring& name,
                      int flags, const std::array<bool, 10>& customDefined, bool skip,
                      bool startupComplete) {
  int position = -1;
  if (!list.OnPortableDevice(folder + name)) {
    const PreparedColumns cols = PrepareListColumns(list.Columns(), list.ListType(), customDefined,
                                                    skip, startupComplete);
    if (list.AddItem(folder, name, cols, position)) {
      if (flags & kNewItemPlace) {
        if (position == -1) list.ArrangeNewItem(list.Count() - 1);
        if (list.HeaderNeedsRepaint()) list.PaintHeader();
        list.UpdateScrollBars();
      }
      if (flags & kNewItemSelect) list.SelectOnly(list.Count() - 1);
      if (flags & kNewItemSort) {
        if (!list.Unsorted()) list.Sort();
        if (flags & kNewItemSelect) list.KeepCurrentPosition();
      }
      if (flags & kNewItemRepaint) list.Repaint();
    }
  }
  list.FinishUpdate();
}

}  // namespace nv
