#pragma once
// The columns of one list pane: records by column index, display order and
// the lookup by column id. Built-in columns sit at the index equal to their
// id (0 .. 54) and never move inside Columns; property columns follow.
#include "panes/list/model/ColumnIds.h"
#include <cstdint>
#include <string>
#include <vector>
#include "platform/Win.h"

namespace nv {

struct ListColumnRecord {
  RECT CellRect{};    // as the row painter last painted it
  RECT HeaderRect{};  // as the header painter last laid it out
  std::int32_t Width = 0;
  std::int32_t ColumnId = 0;
  std::int32_t ByteFormat = 0;    // 0 .. 11 for kind-1 columns
  std::int32_t BarMode = 0;
  std::int32_t NumberFormat = 0;
  std::int32_t ColumnClass = kClassBuiltin;
  std::int32_t ValueKind = kValText;
  std::int32_t SortKind = kSortKindText;
  bool RightAligned = false;
  bool TypeFlagY = false;
  bool Visible = false;
  bool NotInLayouts = false;
  std::int32_t PropertyKind = 0;    // 1 shell by index, 2 by name, 3 special, 4 custom
  std::int32_t PropertyNumber = 0;
  std::int32_t PropertyPrefix = 0;  // 1 "n-", 2 "v-", 3 "s-", 4 "d-", 0 none
  std::wstring PropertyName;
  std::wstring UserCaption;
  std::wstring KeyName;
  std::wstring Caption;
  std::wstring HeaderText;
};

class ColumnSet {
 public:
  // The built-in columns 0 .. 54 with their key names, captions, kinds and
  // default widths (scale: display scale factor); all hidden but Name.
  void InitBuiltin(double scale = 1.0);

  int ColumnCount() const { return static_cast<int>(Columns.size()); }
  bool IsValidColumn(int index) const { return index >= 0 && index < ColumnCount(); }
  // Column index of a column id, -1 when the pane has none.
  int ColIndexById(int id) const {
    return id >= 0 && id < static_cast<int>(idMap_.size()) ? idMap_[id] : -1;
  }
  // Appends a column; returns its index. Keeps ColumnOrder and the id map.
  int Add(ListColumnRecord column);
  // Removes a column that is not built-in; the last record takes its slot.
  // Returns the index of the moved column (or -1 when none moved).
  int RemoveAt(int index);

  // Applies a column type code ("d", "b", "n16", "D", "mL", "R" ...):
  // value kind, sort kind, alignment and number format. Letters are
  // case-sensitive ("d" date, "D" date text).
  static void ApplyTypeCode(ListColumnRecord& column, std::wstring_view code);

  // Display position <-> column index.
  int GetColumnAtPosition(int pos) const;
  int GetColumnPosition(int index) const;

  // Extra-tag (Label..Comment, Extra 1..16) and text columns as the sort
  // needs them.
  bool IsTagColumn(int index) const;
  bool IsTextColumn(int index) const;

  std::vector<ListColumnRecord> Columns;
  std::vector<std::int32_t> ColumnOrder;  // display position -> column index
  std::int32_t LastPropertyColumnId = 0;
  std::int32_t FocusedColumn = -1;

 private:
  void Reindex();
  std::vector<std::int32_t> idMap_;
};

}  // namespace nv
