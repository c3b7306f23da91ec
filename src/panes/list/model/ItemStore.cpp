#include "panes/list/model/ItemStore.h"
#include "panes/list/model/ColumnIds.h"
#include "util/listing/TimeSpans.h"

namespace nv {

const std::wstring& CellTexts::Get(int column, int item) const {
  static const std::wstring kEmpty;
  if (column < 0 || column >= static_cast<int>(columns_.size())) return kEmpty;
  const Column& c = columns_[column];
  if (item < 0 || item >= static_cast<int>(c.texts.size())) return kEmpty;
  return c.texts[item];
}

bool CellTexts::Has(int column, int item) const {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return false;
  const Column& c = columns_[column];
  return item >= 0 && item < static_cast<int>(c.stored.size()) && c.stored[item];
}

void CellTexts::Set(int column, int item, std::wstring text) {
  if (column < 0 || item < 0) return;
  if (column >= static_cast<int>(columns_.size())) columns_.resize(column + 1);
  if (item >= items_) items_ = item + 1;
  Column& c = columns_[column];
  if (c.texts.size() < static_cast<std::size_t>(items_)) {
    c.texts.resize(items_);
    c.stored.resize(items_);
  }
  c.texts[item] = std::move(text);
  c.stored[item] = 1;
}

void CellTexts::ClearColumn(int column) {
  if (column >= 0 && column < static_cast<int>(columns_.size())) columns_[column] = Column{};
}

void CellTexts::Resize(int columns, int items) {
  if (columns < static_cast<int>(columns_.size())) columns_.resize(columns);
  items_ = items;
  for (Column& c : columns_) {
    if (!c.texts.empty()) {
      c.texts.resize(items);
      c.stored.resize(items);
    }
  }
}

void CellTexts::MoveColumn(int from, int to) {
  if (from < 0 || from >= static_cast<int>(columns_.size()) || to < 0) return;
  if (to >= static_cast<int>(columns_.size())) columns_.resize(to + 1);
  columns_[to] = std::move(columns_[from]);
  columns_[from] = Column{};
}

int ItemStore::Add(ListItemRecord record, std::wstring_view name, std::wstring_view folder) {
  record.Name = arena_.Add(name);
  record.Folder = folder.empty() ? TextRef{} : arena_.Add(folder);
  Items.push_back(record);
  const int index = CountAll++;
  ItemOrder.push_back(index);
  Count = static_cast<std::int32_t>(ItemOrder.size());
  return index;
}

void ItemStore::Reserve(int items, std::size_t textChars) {
  Items.reserve(items);
  ItemOrder.reserve(items);
  arena_.Reserve(textChars);
}

void ItemStore::Clear() {
  Items.clear();
  ItemOrder.clear();
  Count = CountAll = 0;
  Cells.Clear();
  arena_.Clear();
}

void ItemStore::ResetOrder() {
  ItemOrder.resize(CountAll);
  for (int i = 0; i < CountAll; ++i) ItemOrder[i] = i;
  Count = CountAll;
}

std::wstring ItemStore::RawCell(int column, int item) const {
  if (Cells.Has(column, item)) return Cells.Get(column, item);
  const ListItemRecord& r = Items[item];
  switch (column) {
    case kColName: return std::wstring(Name(item));
    case kColExt: return r.IsFile() ? GetNameExtension(Name(item), false) : std::wstring();
    case kColPath: return std::wstring(Folder(item));
    case kColSize: return r.IsFile() ? std::to_wstring(r.ItemSize) : std::wstring();
    default: return std::wstring();
  }
}

}  // namespace nv
