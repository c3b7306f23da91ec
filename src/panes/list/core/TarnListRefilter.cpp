// Live filtering without reading again: the display order of a full fill is
// kept aside, and every change of the live filter rebuilds the shown order
// from it.
#include "panes/list/core/CTarnList.h"
#include "settings/GeneralMoreVars.h"
#include "util/paths/PathText.h"

namespace nv {

void CTarnList::DecideItemBackup() {
  ItemBackupOrder.clear();
  ItemBackupCount = 0;
  if ((Search.SearchBranchField == 3 && Search.FiltersFilesOnly) || Model.IsPaperFolder) {
    KeepItemBackup = false;
    return;
  }
  KeepItemBackup = LiveFilter.empty() && ListType != kListDrives && ListType != kListDrivesPD &&
                   general::LiveFilterNoFast == 0;
}

std::int32_t CTarnList::CountSelectedShown() const {
  std::int32_t n = 0;
  for (std::int32_t pos = 0; pos < Count(); ++pos) n += IsSelectedAt(pos) ? 1 : 0;
  return n;
}

bool CTarnList::RefilterFromBackup() {
  ItemStore& s = Model.Store;
  const bool applies = KeepItemBackup && (s.CountAll == 0 || ItemBackupCount > 0 || (!LiveFilter.empty() && Count() > 0)) &&
                       Model.Sort.SortColumn != kRandomOrder && (LiveFilter.empty() || LiveFilterTest);
  if (!applies) return false;
  if (LiveFilter.empty()) {
    if (ItemBackupCount > 0) {
      s.ItemOrder.assign(ItemBackupOrder.begin(), ItemBackupOrder.begin() + ItemBackupCount);
      s.Count = ItemBackupCount;
    }
    CountFiltered = 0;
    ResetSelectionState();
    selCount_ = CountSelectedShown();
    return true;
  }
  if (ItemBackupCount == 0) {
    ItemBackupOrder.assign(s.ItemOrder.begin(), s.ItemOrder.begin() + s.Count);
    ItemBackupCount = s.Count;
  }
  std::int32_t keyColumn = kColPath;
  switch (ListType) {
    case kListRecycler: keyColumn = kColOriginalLocation; break;
    case kListRapidAccess: keyColumn = kColRealPath; break;
    case kListNetwork: keyColumn = kColComments; break;
    default: break;
  }
  const int keyIndex = Model.Cols.ColIndexById(keyColumn), nameIndex = Model.Cols.ColIndexById(kColName);
  const bool foldersPass = Model.IsSearchList && Search.FiltersFilesOnly;
  s.ItemOrder.resize(static_cast<std::size_t>(ItemBackupCount));
  std::int32_t shown = 0;
  for (std::int32_t i = 0; i < ItemBackupCount; ++i) {
    const std::int32_t item = ItemBackupOrder[static_cast<std::size_t>(i)];
    ListItemRecord& r = s.Items[static_cast<std::size_t>(item)];
    const std::wstring name = s.RawCell(nameIndex, item);
    const std::wstring key =
        Model.IsSearchList ? AddBackslash(s.RawCell(Model.Cols.ColIndexById(kColPath), item)) + name
                           : s.RawCell(keyIndex, item);
    if (LiveFilterTest(key, name, r, foldersPass)) {
      s.ItemOrder[static_cast<std::size_t>(shown++)] = item;
    } else if (r.Selected != 0) {
      r.Selected = 0;  // a hidden item does not stay selected
    }
  }
  s.Count = shown;
  CountFiltered = ItemBackupCount - shown;
  // The count follows the flags of the items still shown, so a selection
  // restore after the re-filter neither loses nor double-counts them.
  ResetSelectionState();
  selCount_ = CountSelectedShown();
  return true;
}

}  // namespace nv
