// What a node shows as its caption, sorting by it, and the catalog written
// out as text through caption templates.
#include "catalog/pane/CListCatalog.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/PathText.h"
#include "util/text/Split.h"
#include "util/vars/ExpandLocation.h"
#include <cmath>

namespace nv {

namespace {

void ReplaceAll(std::wstring& text, std::wstring_view find, std::wstring_view with) {
  for (size_t at = text.find(find); at != std::wstring::npos; at = text.find(find, at + with.size()))
    text.replace(at, find.size(), with);
}

std::wstring Hex6(int32_t color) {
  wchar_t buf[8];
  swprintf(buf, 8, L"%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  return buf;
}

bool IsColonKey(const std::wstring& text) { return text.size() > 1 && text[0] == L':' && text[1] != L':'; }

}  // namespace

std::wstring CListCatalog::GetItemCaption(int32_t index, bool raw) const {
  bool fromLocation = false;
  return GetItemCaption(index, raw, fromLocation);
}

std::wstring CListCatalog::GetItemCaption(int32_t index, bool raw, bool& fromLocation) const {
  const CatalogNode& n = Node(index);
  std::wstring caption;
  bool derive = n.Caption.empty();
  if (!derive) {
    const size_t bar = n.Caption.find(L'|');
    if (bar != std::wstring::npos && !raw) {
      caption = n.Caption.substr(0, bar);
      derive = caption.empty();
    } else if (n.Caption == L"-" && n.Location.empty()) {
      return {};  // a separator
    } else {
      caption = n.Caption;
    }
  }
  if (derive) {
    std::wstring text = IsViPath(n.Location) ? MakeLocationCaption(n.Location) : n.Location;
    const size_t crlf = text.find(L"\r\n");
    if (crlf != std::wstring::npos) {
      text = Unquote(text.substr(0, crlf));
    } else if (IsColonKey(text)) {
      text = text.substr(1);  // a toolbar button key: its name stands for the button
    }
    caption = std::move(text);
    fromLocation = true;
  }
  if ((settings::CatalogFlags & 4) && !IsScriptItem(index)) caption = ExpandLocation(caption);
  return caption;
}

void CListCatalog::SortIdsByCaption(std::vector<int32_t>& ids, int32_t lo, int32_t hi) const {
  if (lo >= hi) return;
  auto less = [](const std::wstring& a, const std::wstring& b) {
    return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_LESS_THAN;
  };
  const auto mid = static_cast<int32_t>(std::nearbyint((lo + hi) * 0.5));
  const std::wstring pivot = GetItemCaption(ids[static_cast<size_t>(mid)]);
  int32_t i = lo, j = hi;
  while (i <= j) {
    while (i < hi && less(GetItemCaption(ids[static_cast<size_t>(i)]), pivot)) ++i;
    while (j > lo && less(pivot, GetItemCaption(ids[static_cast<size_t>(j)]))) --j;
    if (i <= j) {
      std::swap(ids[static_cast<size_t>(i)], ids[static_cast<size_t>(j)]);
      ++i;
      --j;
    }
  }
  if (lo < j) SortIdsByCaption(ids, lo, j);
  if (i < hi) SortIdsByCaption(ids, i, hi);
}

void CListCatalog::SortChildren(int32_t index) {
  CatalogNode& n = Node(index);
  if (n.ChildCount > 1) SortIdsByCaption(n.Children, 1, n.ChildCount);
  n.ChildrenUnsorted = false;
}

std::wstring CListCatalog::FormatItemCaption(const std::wstring& templ, int32_t slot) const {
  const CatalogNode& n = Node(slot);
  std::wstring text = templ;
  if (!n.Caption.empty()) ReplaceAll(text, L"{Caption}", n.Caption);
  if (!n.Location.empty()) {
    std::wstring location = n.Location;
    ReplaceAll(location, L"\r\n", L"\x00B6\t");
    ReplaceAll(text, L"{Location}", location);
  }
  if (text.find(L'{') != std::wstring::npos && n.OwnColors) {
    ReplaceAll(text, L"{RGB Text}", Hex6(n.TextColor));
    ReplaceAll(text, L"{RGB Back}", Hex6(n.BackColor));
  }
  if (text.find(L'{') != std::wstring::npos) ReplaceAll(text, L"{Index}", std::to_wstring(slot));
  return text;
}

std::wstring CListCatalog::CatalogAsText(const std::wstring& categoryTemplate, const std::wstring& itemTemplate,
                                         bool currentCategoryOnly) {
  if (NodeCount == 0) return {};
  int32_t chosen = -1;
  if (currentCategoryOnly && IsValidIndex(CurrentID))
    chosen = Node(CurrentID).NodeType == kCatCategory ? CurrentID : Node(CurrentID).ParentID;
  if (ListRect.right - ListRect.left <= 0 && RowNode.size() <= 1) Refresh(true, true, true);
  std::wstring out;
  for (int32_t row = 0; row < TotalRows && row < static_cast<int32_t>(RowNode.size()); ++row) {
    const int32_t c = RowNode[static_cast<size_t>(row)];
    if (!IsValidIndex(c) || Node(c).NodeType != kCatCategory) continue;
    if (currentCategoryOnly && c != chosen) continue;
    if (!out.empty()) out += L"\r\n";
    out += FormatItemCaption(categoryTemplate, c);
    const CatalogNode& cat = Node(c);
    for (int32_t k = 1; k <= cat.ChildCount; ++k) out += L"\r\n" + FormatItemCaption(itemTemplate, cat.Children[static_cast<size_t>(k)]);
  }
  return out;
}

}  // namespace nv
