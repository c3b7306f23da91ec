#pragma once
// A small list model and a fake pane for the sort tests.
#include "panes/list/model/ListModel.h"
#include "panes/list/sort/ListSorter.h"
#include <string>
#include <vector>

namespace nv::test {

struct FakeHost : SortHost {
  int focusPos = 0, focusItem = 0, selCount = 0, topPos = 0;
  int sortChangedCount = 0;
  std::int32_t FocusPos() const override { return focusPos; }
  void SetFocusPos(std::int32_t p) override { focusPos = p; }
  std::int32_t FocusItem() const override { return focusItem; }
  std::int32_t SelCount() const override { return selCount; }
  std::int32_t TopPos() const override { return topPos; }
  bool IsFocusedItemSelected() const override { return false; }
  void Repaint(std::uint32_t) override {}
  void ScrollPosIntoView(std::int32_t) override {}
  void EnsureVisible(std::int32_t, std::int32_t, std::uint32_t) override {}
  void SortChanged(std::int16_t&, std::int16_t&) override { ++sortChangedCount; }
};

struct Item {
  std::wstring name;
  int kind = kItemFile;
  std::uint64_t size = 0;
  std::uint64_t modified = 0;
};

inline void Fill(ListModel& m, const std::vector<Item>& items) {
  m.Cols.InitBuiltin();
  m.Store.Clear();
  for (const Item& it : items) {
    ListItemRecord r;
    r.ItemKind = it.kind;
    r.ItemSize = it.size;
    r.Times[kDateModified] = it.modified;
    m.Store.Add(r, it.name);
  }
}

// Names in display order.
inline std::vector<std::wstring> Shown(const ListModel& m) {
  std::vector<std::wstring> out;
  for (int p = 0; p < m.Store.Count; ++p) out.emplace_back(m.Store.Name(m.Store.ItemAt(p)));
  return out;
}

inline std::vector<int> Order(const ListModel& m) {
  return std::vector<int>(m.Store.ItemOrder.begin(), m.Store.ItemOrder.begin() + m.Store.Count);
}

}  // namespace nv::test
