#include "panes/list/model/ListColumn.h"
#include <cmath>
#include <cwctype>

namespace nv {
namespace {

struct BuiltinColumn {
  const wchar_t* key;
  const wchar_t* typeCode;
  int width;  // at 96 DPI
};

// Key names (also the English captions), type codes and default widths of
// the built-in columns, by id.
constexpr BuiltinColumn kBuiltin[kBuiltinColumnCount] = {
    {L"Index", L"i", 56},        {L"Path", L"", 150},         {L"Name", L"", 300},
    {L"Ext", L"", 46},           {L"Size", L"b", 77},         {L"Type", L"", 150},
    {L"Created", L"d", 137},     {L"Modified", L"d", 137},    {L"Accessed", L"d", 137},
    {L"Attr", L"", 46},          {L"Status", L"", 46},        {L"Len", L"i", 46},
    {L"Label", L"", 80},         {L"Tags", L"", 150},         {L"Comment", L"", 150},
    {L"Extra 1", L"", 100},      {L"Extra 2", L"", 100},      {L"Extra 3", L"", 100},
    {L"Extra 4", L"", 100},      {L"Extra 5", L"", 100},      {L"Extra 6", L"", 100},
    {L"Extra 7", L"", 100},      {L"Extra 8", L"", 100},      {L"Extra 9", L"", 100},
    {L"Extra 10", L"", 100},     {L"Extra 11", L"", 100},     {L"Extra 12", L"", 100},
    {L"Extra 13", L"", 100},     {L"Extra 14", L"", 100},     {L"Extra 15", L"", 100},
    {L"Extra 16", L"", 100},     {L"Custom 1", L"", 100},     {L"Custom 2", L"", 100},
    {L"Custom 3", L"", 100},     {L"Custom 4", L"", 100},     {L"Custom 5", L"", 100},
    {L"Custom 6", L"", 100},     {L"Custom 7", L"", 100},     {L"Custom 8", L"", 100},
    {L"Custom 9", L"", 100},     {L"Custom 10", L"", 100},    {L"Dupes", L"", 46},
    {L"Total Size", L"b", 90},   {L"Used Space", L"b", 90},   {L"Free Space", L"b", 90},
    {L"Full %", L"R", 60},       {L"Free %", L"R", 60},       {L"Per Cluster", L"n8", 80},
    {L"Vol Serial", L"", 90},    {L"File System", L"", 80},   {L"Comments", L"", 150},
    {L"Original Location", L"", 200}, {L"Deleted", L"d", 137}, {L"Recycled Name", L"", 150},
    {L"Real Path", L"", 200},
};

int ClassOfId(int id) {
  if (id >= kColExtra1 && id <= kColExtra16) return kClassExtraTag;
  if (id >= kColCustom1 && id <= kColCustom10) return kClassCustom;
  if (id >= kFirstPropertyColumnId) return kClassProperty;
  return kClassBuiltin;
}

}  // namespace

void ColumnSet::InitBuiltin(double scale) {
  Columns.clear();
  for (int id = 0; id < kBuiltinColumnCount; ++id) {
    ListColumnRecord c;
    c.ColumnId = id;
    c.KeyName = c.Caption = kBuiltin[id].key;
    c.ColumnClass = ClassOfId(id);
    c.Width = static_cast<int>(std::lround(kBuiltin[id].width * scale));
    c.Visible = id == kColName;
    c.NotInLayouts = id == kColDupes;
    ApplyTypeCode(c, kBuiltin[id].typeCode);
    if (id == kColSize) c.NumberFormat = 16;
    Columns.push_back(std::move(c));
  }
  LastPropertyColumnId = 0;
  FocusedColumn = -1;
  ColumnOrder.resize(Columns.size());
  for (std::size_t i = 0; i < Columns.size(); ++i) ColumnOrder[i] = static_cast<int>(i);
  Reindex();
}

void ColumnSet::ApplyTypeCode(ListColumnRecord& c, std::wstring_view code) {
  c.ValueKind = kValText;
  c.SortKind = kSortKindText;
  c.RightAligned = false;
  c.TypeFlagY = false;
  c.NumberFormat = 0;
  if (code.empty()) return;
  const wchar_t letter = code[0];
  const std::wstring_view rest = code.substr(1);
  switch (letter) {
    case L'p': break;
    case L'R': c.RightAligned = true; break;
    case L'n': case L'b': {
      c.ValueKind = kValBytes;
      c.SortKind = kSortKindNumber;
      c.RightAligned = true;
      int digits = 0;
      for (wchar_t ch : rest) {
        if (!std::iswdigit(ch)) break;
        digits = digits * 10 + (ch - L'0');
      }
      if (letter == L'n') c.NumberFormat = digits;
      break;
    }
    case L'd': c.ValueKind = kValDate; c.SortKind = kSortKindDate; break;
    case L'y': c.ValueKind = kValYesNo; c.TypeFlagY = true; break;
    case L'r': c.ValueKind = kValRating; c.SortKind = kSortKindNumber; break;
    case L'z': case L'i':
      c.ValueKind = kValNumber; c.SortKind = kSortKindNumber; c.RightAligned = true;
      c.NumberFormat = 64;
      break;
    case L'D': c.ValueKind = kValDateText; c.SortKind = kSortKindDate; break;
    case L'L': c.ValueKind = kValLocation; break;
    case L'm': c.ValueKind = kValMixed; c.RightAligned = rest != L"L"; break;
    case L'a': c.ValueKind = kValAge; c.SortKind = kSortKindDate; break;
    case L'I': c.ValueKind = kValIcon; break;
    case L'P': c.ValueKind = kValImage; break;
    case L'w': c.ValueKind = kValRatio; c.RightAligned = rest == L"R"; break;
    case L'h': c.ValueKind = kValHash; break;
    default: break;
  }
}

int ColumnSet::Add(ListColumnRecord column) {
  Columns.push_back(std::move(column));
  const int index = ColumnCount() - 1;
  ColumnOrder.push_back(index);
  Reindex();
  return index;
}

int ColumnSet::RemoveAt(int index) {
  if (!IsValidColumn(index) || Columns[index].ColumnClass != kClassProperty) return -1;
  const int last = ColumnCount() - 1;
  int moved = -1;
  if (index != last) {
    Columns[index] = std::move(Columns[last]);
    moved = index;
  }
  Columns.pop_back();
  const int pos = GetColumnPosition(index);
  ColumnOrder.erase(ColumnOrder.begin() + pos);
  for (auto& c : ColumnOrder)
    if (c == last) c = index;
  // Property ids stay distinct and dense: 75 .. LastPropertyColumnId.
  int next = kFirstPropertyColumnId;
  for (auto& c : Columns)
    if (c.ColumnClass == kClassProperty) c.ColumnId = next++;
  LastPropertyColumnId = next == kFirstPropertyColumnId ? 0 : next - 1;
  FocusedColumn = -1;
  Reindex();
  return moved;
}

void ColumnSet::Reindex() {
  int maxId = kBuiltinColumnCount - 1;
  for (const auto& c : Columns) maxId = std::max(maxId, c.ColumnId);
  idMap_.assign(maxId + 1, -1);
  for (int i = 0; i < ColumnCount(); ++i)
    if (Columns[i].ColumnId >= 0) idMap_[Columns[i].ColumnId] = i;
}

int ColumnSet::GetColumnAtPosition(int pos) const {
  return pos >= 0 && pos < static_cast<int>(ColumnOrder.size()) ? ColumnOrder[pos] : 0;
}

int ColumnSet::GetColumnPosition(int index) const {
  for (std::size_t p = 0; p < ColumnOrder.size(); ++p)
    if (ColumnOrder[p] == index) return static_cast<int>(p);
  return 0;
}

bool ColumnSet::IsTagColumn(int index) const {
  auto between = [&](int loId, int hiId) {
    const int lo = ColIndexById(loId), hi = ColIndexById(hiId);
    return lo >= 0 && hi >= 0 && index >= lo && index <= hi;
  };
  return between(kColLabel, kColComment) || between(kColExtra1, kColExtra16);
}

bool ColumnSet::IsTextColumn(int index) const {
  if (!IsValidColumn(index)) return false;
  switch (Columns[index].ColumnId) {
    case kColName: case kColExt: case kColPath: case kColType:
    case kColLabel: case kColTags: case kColComment: return true;
    default: return Columns[index].ColumnClass >= kClassExtraTag;
  }
}

}  // namespace nv
