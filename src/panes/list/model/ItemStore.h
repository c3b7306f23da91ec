#pragma once
// The items a list pane holds: records, their texts, the display order and
// the stored cell texts. Display texts are not kept here for every cell:
// they are formatted when a row is painted and cached (DisplayCache).
#include "panes/list/model/ListItem.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// A custom or property cell whose value is not computed yet: the marker
// characters 8 and 7 (the item adder writes them as 7 and 8) and a number,
// 1 = compute when the cell is first shown.
inline bool IsPendingCell(std::wstring_view text) {
  return text.size() >= 2 && ((text[0] == L'\x08' && text[1] == L'\x07') || (text[0] == L'\x07' && text[1] == L'\x08'));
}

// Stored cell texts by column index and item index. A column's storage is
// made on the first text set in it, so columns whose values come from the
// item record (name, size, dates) cost nothing.
class CellTexts {
 public:
  const std::wstring& Get(int column, int item) const;
  bool Has(int column, int item) const;  // a text was stored (even "")
  void Set(int column, int item, std::wstring text);
  void ClearColumn(int column);
  void Resize(int columns, int items);
  void Clear() { columns_.clear(); items_ = 0; }
  // Moves the texts of column `from` into column `to` (column removal).
  void MoveColumn(int from, int to);

 private:
  struct Column {
    std::vector<std::wstring> texts;
    std::vector<std::uint8_t> stored;
  };
  std::vector<Column> columns_;
  int items_ = 0;
};

class ItemStore {
 public:
  // Adds an item; returns its index. Name and folder go into the arena.
  int Add(ListItemRecord record, std::wstring_view name, std::wstring_view folder = {});
  void Reserve(int items, std::size_t textChars);
  // Empties the list (records, texts, order, counts).
  void Clear();

  std::wstring_view Name(int item) const { return arena_.View(Items[item].Name); }
  std::wstring_view Folder(int item) const { return arena_.View(Items[item].Folder); }
  // Replaces an item's name (rename); the old text stays unused in the arena.
  void SetName(int item, std::wstring_view name) { Items[item].Name = arena_.Add(name); }

  // The raw value of a cell before formatting: the stored text when one was
  // stored, else the value derived from the record for the built-in columns
  // (Name, Ext, Path, Size as plain digits for files); "" otherwise.
  std::wstring RawCell(int column, int item) const;

  // Item index shown at a display position (0 .. Count - 1).
  int ItemAt(int pos) const { return ItemOrder[pos]; }
  // Resets ItemOrder to 0 .. CountAll - 1 and shows every item.
  void ResetOrder();

  std::vector<ListItemRecord> Items;
  std::vector<std::int32_t> ItemOrder;  // display position -> item index
  std::int32_t Count = 0;               // positions shown
  std::int32_t CountAll = 0;            // records held
  CellTexts Cells;

 private:
  TextArena arena_;
};


}  // namespace nv
