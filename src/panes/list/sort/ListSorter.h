#pragma once
// Sorting of a list pane's display order. Only ItemStore::ItemOrder moves;
// item records and cell texts stay as they are. Each pass compares a table
// of keys made once per sort (folded or natural text keys, numbers, file
// times), never the cell texts and never through the platform.
#include "panes/list/model/ListModel.h"
#include "panes/list/sort/SortHost.h"
#include <cstdint>
#include <functional>
#include <string>

namespace nv {

class ListSorter {
 public:
  ListSorter(ListModel& model, SortHost& host) : m_(model), host_(host) {}

  // Sort entry: re-sorts by the current codes (unsorted, random or column).
  void SortList(bool keepFocusInView, bool repaint);
  // Runs the column sort for the current codes.
  void ApplySortState();
  void SetUnsortedOrder(bool repaint);
  void SetRandomOrder(bool repaint);
  void ReverseOrder();
  void RelocateFocus();
  void SwapPreviousSort(bool restore);

  // Header clicks and sort commands. directionMode: 0 the column's default,
  // 1 ascending, 2 descending, 4 as by a header click. modifier: 1 Shift
  // (adds the column as the explicit secondary), 2 Ctrl. Does not repaint.
  void SortByColumn(int column, int directionMode, bool keepDirection, int modifier);
  // 1 ascending, 2 descending, 3 reverse the current order in place.
  int GetClickSortDirection(int column, std::int32_t code, bool force) const;
  void GetImplicitSecondary(int column, int direction, int& secondary, int& secondaryDir) const;

  // The column sort of display positions first..last.
  void SortMain(int first, int last, int column, int direction, int secondary, int secondaryDir);

  // The display name of an item's label by its tags-database record; the
  // Label column sorts by it. Unset while there is no tags database.
  void SetLabelCaptionSource(std::function<std::wstring(int tagRecord)> source) {
    labelCaption_ = std::move(source);
  }

  // Random source for shuffles (uniform in [0, 1)); tests make it repeatable.
  void SetRandomSource(double (*next)()) { random_ = next; }

 private:
  friend class SortRun;
  ListModel& m_;
  SortHost& host_;
  double (*random_)() = nullptr;
  std::function<std::wstring(int)> labelCaption_;
};

// Exchanges every position of order[first..last] with itself or a later
// one, each permutation equally likely.
void ShuffleRange(std::int32_t* order, int first, int last, double (*random)());

}  // namespace nv
