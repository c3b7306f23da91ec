#include "panes/list/sort/SortRun.h"
#include "panes/list/sort/FileTimeCompare.h"
#include "panes/list/sort/PartitionSort.h"
#include "panes/list/sort/SimilarityChain.h"
#include "panes/list/sort/SortNumber.h"
#include "settings/keys/SettingVars.h"
#include "util/arrays/NaturalKey.h"
#include "platform/Win.h"
#include <algorithm>

namespace nv {
namespace {

enum Routine { kText, kNumber, kNatural, kDate };

int Sign(int c) { return c < 0 ? -1 : c > 0 ? 1 : 0; }

}  // namespace

SortRun::SortRun(ListModel& model) : m(model) {
  kinds_.resize(m.Store.CountAll);
  for (int i = 0; i < m.Store.CountAll; ++i) kinds_[i] = m.Store.Items[i].ItemKind;
}

std::wstring_view SortRun::Cell(int column, int item, std::wstring& scratch) const {
  if (auto it = overrides_.find(column); it != overrides_.end() && it->second[item])
    return *it->second[item];
  const ItemStore& s = m.Store;
  if (s.Cells.Has(column, item)) return s.Cells.Get(column, item);
  if (column == kColName && m.Cols.ColIndexById(kColName) == kColName) return s.Name(item);
  scratch = s.RawCell(column, item);
  return scratch;
}

void SortRun::Override(int column, int item, std::wstring text) {
  auto& v = overrides_[column];
  if (v.empty()) v.resize(m.Store.CountAll);
  v[item] = std::move(text);
  keys_.erase(column);
}

bool SortRun::HasOverride(int column, int item) const {
  auto it = overrides_.find(column);
  return it != overrides_.end() && it->second[item].has_value();
}

void SortRun::Restore(int column) {
  overrides_.erase(column);
  keys_.erase(column);
}

SortRun::Keys& SortRun::KeysOf(int column) {
  auto& p = keys_[column];
  if (!p) p = std::make_unique<Keys>();
  return *p;
}

const std::vector<std::wstring>& SortRun::FoldKeys(int column) {
  Keys& k = KeysOf(column);
  if (!k.hasFold) {
    std::wstring scratch;
    k.fold.resize(m.Store.CountAll);
    for (int i = 0; i < m.Store.CountAll; ++i) k.fold[i] = FoldTextKey(Cell(column, i, scratch));
    k.hasFold = true;
  }
  return k.fold;
}

const std::vector<std::wstring>& SortRun::BinaryKeys(int column) {
  Keys& k = KeysOf(column);
  if (!k.hasBinary) {
    std::wstring scratch;
    k.binary.resize(m.Store.CountAll);
    for (int i = 0; i < m.Store.CountAll; ++i) k.binary[i] = std::wstring(Cell(column, i, scratch));
    k.hasBinary = true;
  }
  return k.binary;
}

const std::vector<std::wstring>& SortRun::NaturalKeys(int column) {
  Keys& k = KeysOf(column);
  if (!k.hasNatural) {
    std::wstring scratch;
    k.natural.resize(m.Store.CountAll);
    for (int i = 0; i < m.Store.CountAll; ++i) {
      const std::wstring_view text = Cell(column, i, scratch);
      k.natural[i].reserve(text.size() + 8);
      AppendNaturalKey(text, k.natural[i]);
    }
    k.hasNatural = true;
  }
  return k.natural;
}

const std::vector<double>& SortRun::NumberKeys(int column) {
  Keys& k = KeysOf(column);
  if (!k.hasNumber) {
    std::wstring scratch;
    k.number.resize(m.Store.CountAll);
    const bool sizeColumn = m.Cols.IsValidColumn(column) && m.Cols.Columns[column].ColumnId == kColSize;
    for (int i = 0; i < m.Store.CountAll; ++i) {
      if (sizeColumn && !HasOverride(column, i) && !m.Store.Cells.Has(column, i)) {
        const ListItemRecord& r = m.Store.Items[i];
        k.number[i] = r.IsFile() ? static_cast<double>(r.ItemSize) : 0.0;
      } else {
        k.number[i] = SortNumberValue(Cell(column, i, scratch));
      }
    }
    k.hasNumber = true;
  }
  return k.number;
}

const std::vector<std::uint8_t>& SortRun::EmptyFlags(int column) {
  Keys& k = KeysOf(column);
  if (!k.hasEmpty) {
    std::wstring scratch;
    k.empty.resize(m.Store.CountAll);
    for (int i = 0; i < m.Store.CountAll; ++i) k.empty[i] = Cell(column, i, scratch).empty();
    k.hasEmpty = true;
  }
  return k.empty;
}

std::uint64_t SortRun::ItemTime(int item, int slot) const {
  return slot >= 0 && slot < 4 ? m.Store.Items[item].Times[slot] : 0;
}

std::uint64_t SortRun::ItemDay(int item, int slot) {
  auto& v = days_[slot];
  if (v.empty()) {
    v.resize(m.Store.CountAll);
    for (int i = 0; i < m.Store.CountAll; ++i) v[i] = LocalDayStart(ItemTime(i, slot));
  }
  return v[item];
}

int SortRun::DateSlotOf(int column) const {
  if (!m.Cols.IsValidColumn(column)) return 0;
  switch (m.Cols.Columns[column].ColumnId) {
    case kColCreated: return kDateCreated;
    case kColModified: return kDateModified;
    case kColAccessed: return kDateAccessed;
    case kColDeleted: return kDateDeleted;
    default: return 0;
  }
}

int SortRun::GetColumnCompareMode(int column) const {
  if (!m.Cols.IsValidColumn(column)) return 0;
  const int id = m.Cols.Columns[column].ColumnId;
  const bool textual = id == kColPath || id == kColName || id == kColExt || id == kColType ||
                       id == kColLabel || id == kColTags || id == kColComment ||
                       (id >= kColExtra1 && id <= kColCustom10);
  return textual && (m.Options.NaturalMode == 1 || m.Options.NaturalMode == 2) ? 1 : 0;
}

bool SortRun::SameFolded(int column, int a, int b) {
  const auto& k = FoldKeys(column);
  return k[a] == k[b];
}

bool SortRun::SameName(int column, int a, int b) {
  if (settings::FilenamesCaseSensitive == 1) {
    const auto& k = BinaryKeys(column);
    return k[a] == k[b];
  }
  return SameFolded(column, a, b);
}

void SortRun::RunRoutine(int first, int last, bool grouped, bool emptiesLast, int routine) {
  PartitionRules r;
  r.dirSign = dirSign;
  r.grouped = grouped;
  r.foldersOnTop = m.Options.FoldersOnTop;
  r.emptiesLast = emptiesLast && routine != kDate;
  r.kinds = kinds_.data();
  if (r.emptiesLast) r.empty = EmptyFlags(sortColumn).data();
  std::int32_t* order = m.Store.ItemOrder.data();
  switch (routine) {
    case kNumber: {
      const double* v = NumberKeys(sortColumn).data();
      PartitionSort(order, first, last, r, [v](int x, int p) { return v[x] < v[p] ? -1 : v[x] > v[p] ? 1 : 0; });
      break;
    }
    case kNatural: {
      const std::wstring* k = NaturalKeys(sortColumn).data();
      PartitionSort(order, first, last, r, [k](int x, int p) { return Sign(k[x].compare(k[p])); });
      break;
    }
    case kDate: {
      const int slot = dateSlot;
      const ListItemRecord* items = m.Store.Items.data();
      PartitionSort(order, first, last, r, [items, slot](int x, int p) {
        const std::uint64_t a = items[x].Times[slot], b = items[p].Times[slot];
        return a < b ? -1 : a > b ? 1 : 0;
      });
      break;
    }
    default: {
      const std::wstring* k = (compareMode == 1 ? FoldKeys(sortColumn) : BinaryKeys(sortColumn)).data();
      PartitionSort(order, first, last, r, [k](int x, int p) { return Sign(k[x].compare(k[p])); });
      break;
    }
  }
}

// Items with equal cells keep their relative order; the same order a
// pairwise exchange sort gives, in n log n.
void SortRun::StableTextSort(int first, int last) {
  const std::wstring* k = (compareMode == 1 ? FoldKeys(sortColumn) : BinaryKeys(sortColumn)).data();
  const int sign = dirSign;
  std::stable_sort(m.Store.ItemOrder.begin() + first, m.Store.ItemOrder.begin() + last + 1,
                   [k, sign](int a, int b) { return Sign(k[a].compare(k[b])) == sign; });
}

bool SortRun::EqualForTies(int a, int b) {
  if (m.Cols.IsValidColumn(sortColumn) && m.Cols.Columns[sortColumn].ValueKind == kValDate)
    return ItemTime(a, DateSlotOf(sortColumn)) == ItemTime(b, DateSlotOf(sortColumn));
  const auto& k = BinaryKeys(sortColumn);
  return k[a] == k[b];
}

void SortRun::SortDispatch(int first, int last, bool& foldersApart, int tieColumn, bool stable) {
  if (!m.Cols.IsValidColumn(sortColumn) || first >= last) {
    foldersApart = false;
    return;
  }
  const ListColumnRecord& col = m.Cols.Columns[sortColumn];
  const int id = col.ColumnId;
  const int kind = col.ValueKind;
  const bool tag = m.Cols.IsTagColumn(sortColumn);

  bool apart = false;
  if (m.Options.FoldersApart && m.IsFileList()) {
    using settings::SortMixedOnOptions;  // dates, tags, paths, sizes
    if (kind == kValDate) apart = SortMixedOnOptions[0] == 0;
    else if (kind == kValBytes) apart = SortMixedOnOptions[3] == 0;
    else if (id == kColIndex) apart = false;
    else if (tag) apart = SortMixedOnOptions[1] == 0;
    else if (id == kColPath || id == kColOriginalLocation) apart = SortMixedOnOptions[2] == 0;
    else apart = true;
  }
  foldersApart = apart;

  bool emptiesLast = false;
  if (tag) emptiesLast = settings::TagSortKeepTagsOnTop == 1 && kind != kValYesNo;
  else if (col.ColumnClass == kClassCustom || col.ColumnClass == kClassProperty) emptiesLast = true;

  bool ranStable = false;
  if (kind == kValNumber || kind == kValDateText || kind == kValAge || kind == kValBytes ||
      id == kColLen) {
    // Number columns compare as numbers, whatever else was asked for.
    RunRoutine(first, last, apart, emptiesLast, kNumber);
  } else if (kind == kValHash) {
    if (!startupComplete) {
      // Nothing reordered until start-up is complete.
    } else {
      RunRoutine(first, last, apart, emptiesLast, kText);
      ChainBySimilarity(m.Store.ItemOrder.data(), first, last, dirSign == 1, BinaryKeys(sortColumn));
    }
  } else if (stable) {
    StableTextSort(first, last);
    ranStable = true;
  } else if (m.Options.NaturalMode == 2 && m.Cols.IsTextColumn(sortColumn)) {
    RunRoutine(first, last, apart, emptiesLast, kNatural);
  } else if (kind == kValDate) {
    dateSlot = DateSlotOf(sortColumn);
    RunRoutine(first, last, apart, emptiesLast, kDate);
  } else {
    RunRoutine(first, last, apart, emptiesLast, kText);
  }

  if (tieColumn == -1 || ranStable) return;
  const int savedSign = dirSign;
  if (settings::SortImplicitNameOrder == 1) dirSign = -1;
  else if (settings::SortImplicitNameOrder == -1) dirSign = 1;
  const std::int32_t* order = m.Store.ItemOrder.data();
  for (int i = first; i < last; ++i) {
    if (!EqualForTies(order[i], order[i + 1])) continue;
    const int runStart = i;
    while (i < last && EqualForTies(order[i], order[i + 1])) ++i;
    const int saved = sortColumn;
    sortColumn = tieColumn;
    bool scratch = false;
    SortDispatch(runStart, i, scratch, -1, false);
    sortColumn = saved;
  }
  dirSign = savedSign;
}

}  // namespace nv
