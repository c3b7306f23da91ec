#include "panes/list/columns/ColumnLayout.h"
#include "panes/list/columns/ColumnDefinition.h"
#include "util/arrays/NaturalKey.h"
#include <cmath>
#include <cwctype>

namespace nv {
namespace {

int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

bool SameFolded(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && FoldTextKey(a) == FoldTextKey(b);
}

std::wstring_view Trim(std::wstring_view s) {
  while (!s.empty() && (s.front() == L' ' || s.front() == L'\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == L' ' || s.back() == L'\t')) s.remove_suffix(1);
  return s;
}

// Splits at commas outside double quotes; empty entries dropped.
std::vector<std::wstring> SplitEntries(std::wstring_view text) {
  std::vector<std::wstring> out;
  std::wstring cur;
  bool quoted = false;
  for (wchar_t c : text) {
    if (c == L'"') quoted = !quoted;
    if (c == L',' && !quoted) {
      if (const auto t = Trim(cur); !t.empty()) out.emplace_back(t);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (const auto t = Trim(cur); !t.empty()) out.emplace_back(t);
  return out;
}

bool IsWholeNumber(std::wstring_view s) {
  if (!s.empty() && (s[0] == L'+' || s[0] == L'-')) s.remove_prefix(1);
  if (s.empty() || s.size() > 9) return false;
  for (wchar_t c : s)
    if (c < L'0' || c > L'9') return false;
  return true;
}

}  // namespace

int ClampColumnWidth(int width, double scale, int maxWidth) {
  if (width == 0) width = RoundEven(64 * scale);
  if (width < RoundEven(19 * scale)) width = RoundEven(19 * scale);
  if (maxWidth > 0 && width > maxWidth) width = maxWidth;
  return width;
}

bool ParsePropertyColumn(std::wstring_view def, ListColumnRecord& c) {
  ColumnDefinition d;
  if (def.find(L':') == def.npos || !ParseColumnDefinition(def, d)) return false;
  c.ColumnClass = kClassProperty;
  c.KeyName = std::wstring(def);
  c.PropertyKind = c.PropertyPrefix = d.kind;
  c.PropertyNumber = d.number;
  c.PropertyName = d.propertyName;
  c.UserCaption = d.captionPart;
  c.Caption = d.caption;
  ColumnSet::ApplyTypeCode(c, d.typeCode);
  return true;
}

std::wstring GetColumnLayout(const ColumnSet& cols, const LayoutTextOptions& o) {
  std::wstring out;
  for (int p = 0; p < static_cast<int>(cols.ColumnOrder.size()); ++p) {
    const ListColumnRecord& c = cols.Columns[cols.ColumnOrder[p]];
    if (c.NotInLayouts && !o.includeHidden) continue;
    if (o.visibleOnly && !c.Visible) continue;
    std::wstring entry = o.useCaption ? c.Caption : c.KeyName;
    if (!o.noWidths) {
      int w = c.Width;
      if (o.unscale && o.scale > 1.0) w = RoundEven(w / (o.scale * 1.1));
      std::wstring flags;
      if (o.barSuffix && c.ColumnId == kColSize) {
        w -= o.sizeBarWidth;
        flags = L"g";
      } else if (o.barSuffix && c.ColumnId == kColModified && o.ageGraphicWidth > 0) {
        w -= o.ageGraphicWidth;
        flags = L"g";
      }
      entry += L"." + std::to_wstring(w);
      if (!flags.empty()) entry += L"/" + flags;
    }
    if (!o.visibleOnly && !o.noPlusMarks && c.Visible) entry.insert(0, 1, L'+');
    out += entry + L",";
  }
  return out;
}

ApplyLayoutResult ApplyColumnLayout(ListModel& m, std::wstring_view layout, const ApplyLayoutOptions& o) {
  ApplyLayoutResult result;
  ColumnSet& cols = m.Cols;
  cols.FocusedColumn = -1;
  if (Trim(layout).empty()) {
    for (int i = 0; i < cols.ColumnCount(); ++i) cols.ColumnOrder[i] = i;
    return result;
  }
  if (!o.partial) {
    for (int i = cols.ColumnCount() - 1; i >= 0; --i) {
      if (cols.Columns[i].ColumnClass != kClassProperty) continue;
      const int last = cols.ColumnCount() - 1;
      if (cols.RemoveAt(i) >= 0) m.Store.Cells.MoveColumn(last, i);
      else m.Store.Cells.ClearColumn(i);
      result.propertiesRemoved = true;
    }
    cols.LastPropertyColumnId = 0;
  }
  const std::vector<std::wstring> entries = SplitEntries(layout);
  std::vector<bool> used(cols.ColumnCount(), false);
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    std::wstring entry = entries[i];
    int width = 0;
    std::wstring flags;
    if (const std::size_t dot = entry.rfind(L'.'); dot != entry.npos) {
      std::wstring widthText = entry.substr(dot + 1);
      if (const std::size_t slash = widthText.find(L'/'); slash != widthText.npos) {
        flags = widthText.substr(slash + 1);
        widthText.resize(slash);
      }
      if (IsWholeNumber(widthText)) {
        width = std::stoi(widthText);
        entry.resize(dot);
        if (o.scale && o.scaleFactor > 1.0) width = RoundEven(width * o.scaleFactor * 1.1);
        if (o.noWidths && !o.partial) width = 0;
      } else {
        flags.clear();
      }
    }
    bool visible = o.defaultVisible;
    if (!entry.empty() && entry[0] == L'+') {
      visible = true;
      entry.erase(0, 1);
    }
    if (o.stripPrefix) {
      if (const std::size_t cp = entry.find(L": "); cp != entry.npos) entry = entry.substr(cp + 2);
    }
    int match = -1;
    if (entry.empty()) {
      if (i < cols.ColumnCount() && !used[i]) match = i;
    } else if (o.partial || entry.find(L':') == entry.npos) {
      for (int c = 0; c < cols.ColumnCount(); ++c) {
        if (used[c]) continue;
        const std::wstring& name = o.matchCaption ? cols.Columns[c].Caption : cols.Columns[c].KeyName;
        if (SameFolded(name, entry)) {
          match = c;
          break;
        }
      }
    }
    if (match >= 0) {
      ListColumnRecord& c = cols.Columns[match];
      used[match] = true;
      if (o.barSuffix && flags.find(L'g') != flags.npos && width > 0) {
        if (c.ColumnId == kColSize) width += o.sizeBarWidth;
        else if (c.ColumnId == kColModified) width += o.ageGraphicWidth;
      }
      order.push_back(match);
      if (visible && !c.Visible) result.shownNow.push_back(match);
      c.Visible = visible;
      if (width > 0) c.Width = ClampColumnWidth(width, o.scaleFactor, o.maxWidth);
    } else if (entry.find(L':') != entry.npos && o.propertiesAllowed) {
      ListColumnRecord c;
      if (!ParsePropertyColumn(entry, c)) continue;
      c.ColumnId = cols.LastPropertyColumnId == 0 ? kFirstPropertyColumnId : cols.LastPropertyColumnId + 1;
      cols.LastPropertyColumnId = c.ColumnId;
      c.Visible = visible;
      c.Width = ClampColumnWidth(width, o.scaleFactor, o.maxWidth);
      const int index = cols.Add(std::move(c));
      used.push_back(true);
      order.push_back(index);
      if (visible) result.propertyAdded = true;
    }
  }
  if (!o.partial) {
    for (int c = 0; c < cols.ColumnCount(); ++c) {
      if (used[c]) continue;
      cols.Columns[c].Visible = false;
      order.push_back(c);
    }
    cols.ColumnOrder = order;
  } else {
    // Named columns take the first positions in the given order.
    std::vector<int> rest;
    for (int c : cols.ColumnOrder)
      if (c < static_cast<int>(used.size()) && !used[c]) rest.push_back(c);
    order.insert(order.end(), rest.begin(), rest.end());
    cols.ColumnOrder = order;
  }
  return result;
}

}  // namespace nv
