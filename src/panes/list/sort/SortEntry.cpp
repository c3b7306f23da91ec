#include "panes/list/sort/ListSorter.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace nv {
namespace {

double DefaultRandom() {
  static std::mt19937_64 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace

void ShuffleRange(std::int32_t* order, int first, int last, double (*random)()) {
  if (!random) random = DefaultRandom;
  int n = last - first + 1;
  for (int i = first; i < last; ++i) {
    int j = i + static_cast<int>(std::floor(random() * n));
    if (j > last) j = last;
    --n;
    std::swap(order[i], order[j]);
  }
}

void ListSorter::SortList(bool keepFocusInView, bool repaint) {
  if (m_.Sort.SortColumn == kUnsorted) {
    SetUnsortedOrder(repaint);
  } else if (m_.Sort.SortColumn == kRandomOrder) {
    SetRandomOrder(repaint);
  } else {
    ApplySortState();
    if (repaint) host_.Repaint(0);
  }
  m_.Sort.OutOfDateSortColumn = -1;
  host_.MarkSortedColumn();
  if (keepFocusInView && host_.IsFocusedItemSelected()) host_.ScrollPosIntoView(host_.FocusPos());
}

void ListSorter::ApplySortState() {
  SortState& s = m_.Sort;
  s.OutOfDateSortColumn = -1;
  if (m_.Store.Count == 0) return;
  if (s.SortColumn == kUnsorted) {
    SetUnsortedOrder(true);
    return;
  }
  const int column = SortCodeColumn(s.SortColumn);
  const int direction = SortCodeDescending(s.SortColumn) ? 2 : 1;
  int secondary = s.SortColumn2 == kUnsorted ? -1 : SortCodeColumn(s.SortColumn2);
  int secondaryDir = s.SortColumn2 == kUnsorted ? 0 : SortCodeDescending(s.SortColumn2) ? 2 : 1;
  if (column > m_.Cols.ColumnCount() - 1 || secondary > m_.Cols.ColumnCount() - 1) return;
  if (secondary == column) secondary = -1;
  s.ExplicitSecondary = secondary != -1;
  if (!s.ExplicitSecondary) GetImplicitSecondary(column, direction, secondary, secondaryDir);
  s.SortColumn3 = kUnsorted;
  if (!s.ExplicitSecondary && settings::SortSecondaryShowAlways == 1)
    s.SortColumn3 = MakeSortCode(secondary, secondaryDir);
  SwapPreviousSort(false);
  SortMain(0, m_.Store.Count - 1, column, direction, secondary, secondaryDir);
  RelocateFocus();
  host_.SortChanged(s.SortColumn, s.SortColumn2);
}

// Only the shown positions are put in reading order: items the list holds
// but does not show (filtered out) stay out of the shown positions.
void ListSorter::SetUnsortedOrder(bool repaint) {
  ItemStore& st = m_.Store;
  std::sort(st.ItemOrder.begin(), st.ItemOrder.begin() + st.Count);
  SortState& s = m_.Sort;
  s.ManualOrderInProgress = s.ManualOrderChanged = false;
  RelocateFocus();
  SwapPreviousSort(false);
  s.SortColumn = s.SortColumn2 = s.SortColumn3 = kUnsorted;
  if (repaint) host_.Repaint(1);
  host_.SortChanged(s.SortColumn, s.SortColumn2);
}

void ListSorter::SetRandomOrder(bool repaint) {
  ItemStore& st = m_.Store;
  SortState& s = m_.Sort;
  int first = 0;
  bool shuffle = st.Count > 0;
  if (m_.Options.FoldersApart && settings::SortFoldersAllowRandom == 0) {
    const int nameCol = m_.Cols.ColIndexById(kColName);
    if (!(s.SortColumn == nameCol && s.SortColumn2 == kUnsorted)) SortByColumn(nameCol, 1, false, 0);
    first = -1;
    for (int p = 0; p < st.Count; ++p) {
      if (st.Items[st.ItemOrder[p]].IsFile()) {
        first = p;
        break;
      }
    }
    shuffle = first >= 0;
  }
  if (shuffle) ShuffleRange(st.ItemOrder.data(), first, st.Count - 1, random_);
  s.ManualOrderInProgress = s.ManualOrderChanged = false;
  RelocateFocus();
  s.SortColumn = kRandomOrder;
  s.SortColumn2 = s.SortColumn3 = kUnsorted;
  if (repaint) host_.Repaint(1);
  host_.SortChanged(s.SortColumn, s.SortColumn2);
}

void ListSorter::ReverseOrder() {
  auto& order = m_.Store.ItemOrder;
  for (int i = 0, j = m_.Store.Count - 1; j > i; ++i, --j) std::swap(order[i], order[j]);
}

void ListSorter::RelocateFocus() {
  const int item = host_.FocusItem();
  for (int p = 0; p < m_.Store.Count; ++p) {
    if (m_.Store.ItemOrder[p] == item) {
      host_.SetFocusPos(p);
      return;
    }
  }
}

void ListSorter::SwapPreviousSort(bool restore) {
  SortState& s = m_.Sort;
  if (s.Restoring) return;
  if (!restore) {
    s.PrevSortColumn = s.SortColumn;
    s.PrevSortColumn2 = s.SortColumn2;
    return;
  }
  std::swap(s.SortColumn, s.PrevSortColumn);
  std::swap(s.SortColumn2, s.PrevSortColumn2);
  const bool keep = host_.SelCount() > 0 && settings::KeepFocusedPosAfterSort == 1;
  const int offset = keep ? host_.FocusPos() - host_.TopPos() : 0;
  s.Restoring = true;
  SortList(false, true);
  s.Restoring = false;
  if (keep) {
    host_.EnsureVisible(host_.FocusPos() - offset, -1, 64);
  } else if (m_.Store.Count > 0 && settings::ScrollToTopAfterSort == 1) {
    host_.EnsureVisible(0, host_.SelCount() == 0 ? 0 : -1, 64);
  }
}

}  // namespace nv
