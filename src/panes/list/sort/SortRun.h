#pragma once
// The working state of one column sort: the sort fields the routines read,
// the texts the key preparation put in place of cells, and the key tables
// made from them. Internal to the sort.
#include "panes/list/model/ListModel.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nv {

class SortRun {
 public:
  explicit SortRun(ListModel& m);

  // Sort fields (set by the passes before each dispatch).
  int sortColumn = -1;
  int dirSign = -1;
  int compareMode = 0;
  int dateSlot = 0;
  bool startupComplete = true;

  // The one entry that sorts display positions first..last by sortColumn.
  void SortDispatch(int first, int last, bool& foldersApart, int tieColumn, bool stable);

  // Cell text as the keys see it: the prepared text when one is in place.
  std::wstring_view Cell(int column, int item, std::wstring& scratch) const;
  // Puts a prepared text in place of a cell / removes every one of a column.
  void Override(int column, int item, std::wstring text);
  void Restore(int column);
  bool HasOverride(int column, int item) const;

  // Key tables of a column (built on first use; dropped by Invalidate()).
  const std::vector<std::wstring>& FoldKeys(int column);
  const std::vector<std::wstring>& NaturalKeys(int column);
  const std::vector<double>& NumberKeys(int column);
  const std::vector<std::uint8_t>& EmptyFlags(int column);
  const std::vector<std::wstring>& BinaryKeys(int column);
  void Invalidate() { keys_.clear(); }

  std::uint64_t ItemTime(int item, int slot) const;
  // Start of the item's local calendar day in the slot, as a FILETIME.
  std::uint64_t ItemDay(int item, int slot);

  int GetColumnCompareMode(int column) const;
  int DateSlotOf(int column) const;
  // Cell equality: ignoring case (fold keys) or by FilenamesCaseSensitive.
  bool SameFolded(int column, int a, int b);
  bool SameName(int column, int a, int b);

  ListModel& m;

 private:
  struct Keys {
    std::vector<std::wstring> fold, natural, binary;
    std::vector<double> number;
    std::vector<std::uint8_t> empty;
    bool hasFold = false, hasNatural = false, hasBinary = false, hasNumber = false, hasEmpty = false;
  };
  Keys& KeysOf(int column);
  void RunRoutine(int first, int last, bool grouped, bool emptiesLast, int routine);
  void StableTextSort(int first, int last);
  bool EqualForTies(int a, int b);

  std::map<int, std::vector<std::optional<std::wstring>>> overrides_;
  std::map<int, std::unique_ptr<Keys>> keys_;
  std::vector<std::int32_t> kinds_;
  std::map<int, std::vector<std::uint64_t>> days_;
};

}  // namespace nv
