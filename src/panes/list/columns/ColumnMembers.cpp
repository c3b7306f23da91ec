#include "panes/list/columns/ColumnMembers.h"
#include "lang/Translate.h"
#include "util/listing/CustomColumns.h"
#include "util/arrays/NaturalKey.h"
#include <cmath>

namespace nv {
namespace {

std::wstring Tr(const std::wstring& text, const std::wstring& value = {}) {
  bool done = false;
  return Translate(text, 0, done, value.empty() ? std::wstring_view{} : std::wstring_view(value));
}

bool SameFolded(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && FoldTextKey(a) == FoldTextKey(b);
}

}  // namespace

std::wstring GetColumnCaption(const ColumnSet& cols, int column, const std::wstring& referenceName) {
  if (!cols.IsValidColumn(column)) return {};
  const ListColumnRecord& c = cols.Columns[column];
  switch (c.ColumnClass) {
    case kClassExtraTag: case kClassCustom: {
      const std::wstring ref = referenceName.empty() ? c.KeyName : referenceName;
      return SameFolded(ref, c.Caption) ? c.Caption : ref + L": " + c.Caption;
    }
    case kClassProperty: {
      const std::wstring n = std::to_wstring(c.PropertyNumber + 1);
      if (c.PropertyKind == 3) return Tr(L"Special Property") + L": " + c.Caption;
      if (c.PropertyKind == 4)
        return Tr(L"User-Defined") + L": " + c.Caption + L" - " + Tr(L"Custom Column #<$n>", L"n:" + n);
      return Tr(L"Property") + L": " + c.Caption + L" - " + Tr(L"Property Column #<$n>", L"n:" + n);
    }
    default: return c.Caption;
  }
}

void SetColumnCaption(ColumnSet& cols, int column, const std::wstring& caption) {
  if (cols.IsValidColumn(column) && !caption.empty()) cols.Columns[column].Caption = caption;
}

int InsertBlankPropertyColumn(ListModel& m, int position, int captionWidth) {
  ColumnSet& cols = m.Cols;
  ListColumnRecord c;
  c.ColumnId = cols.LastPropertyColumnId == 0 ? kFirstPropertyColumnId : cols.LastPropertyColumnId + 1;
  cols.LastPropertyColumnId = c.ColumnId;
  c.ColumnClass = kClassProperty;
  c.KeyName = L":u-";
  c.Caption = Tr(L"Right-click here...");
  ColumnSet::ApplyTypeCode(c, L"m");
  c.PropertyKind = 0;
  c.Visible = true;
  c.Width = 16 + captionWidth;
  const int index = cols.Add(std::move(c));
  if (position >= 0 && position < cols.ColumnCount() - 1) {
    cols.ColumnOrder.pop_back();
    cols.ColumnOrder.insert(cols.ColumnOrder.begin() + position, index);
  }
  return index;
}

void ApplyCustomColumnCaptions(ColumnSet& cols) {
  const auto& table = CustomColumnTable();
  for (ListColumnRecord& c : cols.Columns) {
    if (c.PropertyKind != 4 || !c.KeyName.starts_with(L":")) continue;
    if (c.PropertyNumber >= 0 && c.PropertyNumber < static_cast<int>(table.size()) &&
        !table[c.PropertyNumber].caption.empty())
      c.Caption = table[c.PropertyNumber].caption;
  }
}

std::vector<int> ShowAllColumns(ColumnSet& cols) {
  std::vector<int> shown;
  for (int c = 0; c < cols.ColumnCount(); ++c) {
    if (cols.Columns[c].Visible) continue;
    cols.Columns[c].Visible = true;
    shown.push_back(c);
  }
  return shown;
}

std::vector<std::wstring> GetCustomColumnLayout(const ColumnSet& cols, bool shownOnly, bool keyNames,
                                                bool rowNumbers) {
  std::vector<std::wstring> out;
  if (!shownOnly || rowNumbers) out.push_back(L"#");
  if (shownOnly) {
    for (int c : cols.ColumnOrder)
      if (cols.Columns[c].Visible) out.push_back(keyNames ? cols.Columns[c].KeyName : cols.Columns[c].Caption);
    return out;
  }
  for (const ListColumnRecord& c : cols.Columns) {
    if (keyNames && c.PropertyKind == 4) {
      if (c.PropertyNumber >= 10) out.push_back(L"Custom " + std::to_wstring(c.PropertyNumber + 1));
      continue;  // "Custom 1" .. "Custom 10" stand for the others
    }
    out.push_back(keyNames ? c.KeyName : c.Caption);
  }
  return out;
}

int FindColumnByName(const ColumnSet& cols, const std::wstring& name) {
  for (int c = 0; c < cols.ColumnCount(); ++c)
    if (SameFolded(cols.Columns[c].Caption, name)) return c;
  for (int c = 0; c < cols.ColumnCount(); ++c)
    if (SameFolded(cols.Columns[c].KeyName, name)) return c;
  return -1;
}

int GetColumnTextCapacity(const ColumnSet& cols, int column, const CapacityMetrics& cm) {
  if (!cols.IsValidColumn(column)) return 0;
  const ListColumnRecord& c = cols.Columns[column];
  double available = c.Width - (cm.paddingLeft + cm.paddingRight);
  switch (c.ColumnId) {
    case kColName:
      available -= cm.iconSpace;
      if (!cm.ageAtDate) available -= cm.ageGraphicWidth;
      available *= 0.9;
      break;
    case kColAttr: available = cm.attrLetters; break;
    case kColModified:
      if (cm.ageAtDate) available = (available - cm.ageGraphicWidth) * 0.9;
      break;
    default: break;
  }
  const int fit = static_cast<int>(std::nearbyint(available / (cm.charWidth > 0 ? cm.charWidth : 1)));
  const int captionChars = static_cast<int>(c.Caption.size());
  return fit > captionChars ? fit : captionChars;
}

}  // namespace nv
