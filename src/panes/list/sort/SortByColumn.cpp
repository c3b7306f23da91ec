#include "panes/list/sort/ListSorter.h"
#include "settings/keys/SettingVars.h"

namespace nv {
namespace {

int DefaultDirection(const ListModel& m, int column) {
  if (!m.Cols.IsValidColumn(column)) return 1;
  return (m.Options.DefaultDescMask & m.Cols.Columns[column].SortKind) != 0 ? 2 : 1;
}

}  // namespace

int ListSorter::GetClickSortDirection(int column, std::int32_t code, bool force) const {
  if ((code & 32767) == column) {
    bool newSort = false;
    const SortOptions& o = m_.Options;
    if (o.FoldersApart && (o.FoldersOnTop || o.FoldersAscending)) {
      newSort = true;
    } else if (m_.Cols.IsTagColumn(column)) {
      newSort = m_.Cols.Columns[column].ValueKind != kValYesNo && settings::TagSortKeepTagsOnTop == 1;
    } else if (m_.Cols.IsValidColumn(column)) {
      const int cls = m_.Cols.Columns[column].ColumnClass;
      newSort = cls == kClassCustom || cls == kClassProperty;
    }
    if (force || newSort) return (code & -32768) != 0 ? 1 : 2;
    return 3;
  }
  return DefaultDirection(m_, column);
}

void ListSorter::GetImplicitSecondary(int column, int direction, int& secondary, int& secondaryDir) const {
  if (column == -1) return;
  const ColumnSet& c = m_.Cols;
  const int pathCol = c.ColIndexById(kColPath);
  if (column == c.ColIndexById(kColName)) {
    if (m_.IsSearchList || m_.IsPaperFolder || m_.IsVirtualFolder) {
      secondary = pathCol;
      secondaryDir = 1;
    } else {
      secondary = -1;
    }
    return;
  }
  if (column == c.ColIndexById(kColDupes) ||
      ((m_.ListType == kListFind || m_.ListType == kListFindPD) && column != pathCol &&
       settings::SortSecondarySRbyPath == 1)) {
    secondary = pathCol;
    secondaryDir = 1;
    return;
  }
  secondary = c.ColIndexById(kColName);
  switch (settings::SortImplicitNameOrder) {
    case 0: secondaryDir = direction; break;
    case 1: secondaryDir = 1; break;
    case -1: secondaryDir = 2; break;
    default: break;
  }
}

void ListSorter::SortByColumn(int column, int directionMode, bool keepDirection, int modifier) {
  if (host_.ThumbnailsBusy()) return;
  SortState& s = m_.Sort;
  const bool sorted = s.SortColumn != kUnsorted && s.SortColumn != kRandomOrder;
  // Without a primary column there is nothing to add a secondary to: a
  // Shift-click then acts as a plain click.
  if (!sorted && modifier == 1) modifier = 0;
  const int oldColumn = sorted ? SortCodeColumn(s.SortColumn) : -1;
  const int oldDirection = sorted && SortCodeDescending(s.SortColumn) ? 2 : 1;
  if (column == -1) column = oldColumn;
  else s.LastRequestedColumn = column;
  if (column < 0 || !m_.Cols.IsValidColumn(column)) return;
  const bool hadSecondary = s.SortColumn2 != kUnsorted && modifier == 0;
  if (directionMode == 4 && oldColumn == column && (s.OutOfDateSortColumn == column || hadSecondary))
    keepDirection = true;

  int direction = 0;
  bool keepPrimary = false;
  if (keepDirection) {
    direction = oldDirection;
  } else if (oldColumn == column && s.SortColumn2 != kUnsorted && modifier == 1 && directionMode == 4) {
    direction = oldDirection;
    keepPrimary = true;
  } else {
    switch (directionMode) {
      case 4: direction = GetClickSortDirection(column, s.SortColumn, false); break;
      case 1: direction = 1; break;
      case 2: direction = 2; break;
      case 0: direction = DefaultDirection(m_, column); break;
      default: direction = 0; break;
    }
  }

  SwapPreviousSort(false);
  s.ExplicitSecondary = false;
  if (direction == 1 || direction == 2) {
    if (!keepPrimary && oldColumn != s.LastRequestedColumn) s.ExplicitSecondary = modifier == 1;
    int primary, primaryDir, secondary = -1, secondaryDir = 0;
    if (s.ExplicitSecondary) {
      secondary = column;
      if (directionMode == 4) {
        const std::int16_t x = settings::SortSecondaryShowAlways == 1 && s.SortColumn2 == kUnsorted
                                   ? s.SortColumn3 : s.SortColumn2;
        secondaryDir = GetClickSortDirection(column, x, true);
      } else if (directionMode == 1 || directionMode == 2) {
        secondaryDir = directionMode;
      } else {
        secondaryDir = DefaultDirection(m_, column);
      }
      primary = oldColumn;
      primaryDir = oldDirection;
    } else {
      primary = column;
      primaryDir = direction;
      GetImplicitSecondary(primary, primaryDir, secondary, secondaryDir);
    }
    if (m_.Store.Count > 0) SortMain(0, m_.Store.Count - 1, primary, primaryDir, secondary, secondaryDir);
    s.SortColumn = MakeSortCode(primary, primaryDir);
    s.SortColumn2 = MakeSortCode(secondary, secondaryDir);
  } else if (direction == 3) {
    if (m_.Store.Count > 0) ReverseOrder();
    s.SortColumn = static_cast<std::int16_t>(s.SortColumn ^ static_cast<std::int16_t>(0x8000));
    s.SortColumn2 = s.SortColumn3 == kUnsorted
                        ? kUnsorted
                        : static_cast<std::int16_t>(s.SortColumn3 ^ static_cast<std::int16_t>(0x8000));
  }
  s.SortColumn3 = kUnsorted;
  if (!s.ExplicitSecondary) {
    if (settings::SortSecondaryShowAlways == 1) s.SortColumn3 = s.SortColumn2;
    s.SortColumn2 = kUnsorted;
  }
  RelocateFocus();
  s.OutOfDateSortColumn = -1;
  host_.SortChanged(s.SortColumn, s.SortColumn2);
}

}  // namespace nv
