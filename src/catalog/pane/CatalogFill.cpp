// Filling the catalog from lists: a category from lines of text or from a
// list of locations, and the Click and Search marks of a category.
#include "catalog/pane/CListCatalog.h"
#include "util/locations/SpecialRoots.h"
#include "util/paths/PathText.h"
#include "util/text/Split.h"
#include "util/values/ValueHelpers.h"

namespace nv {

bool CListCatalog::FillCategory(int32_t category, const std::wstring& text, const std::wstring& delimiter,
                                bool multiCharDelimiter, bool clearFirst) {
  if (!IsValidIndex(category)) return false;
  std::vector<std::wstring> lines;
  int count = 0;
  if (multiCharDelimiter) {
    count = SplitEx(text, delimiter, lines, true);
  } else {
    ItemArray items;
    SplitOptions options;
    options.trim = options.skipEmpty = true;
    count = SplitParse(text, delimiter, items, options);
    lines.assign(items.begin(), items.begin() + count);
  }
  if (clearFirst) ClearChildren(category);
  for (int i = 0; i < count; ++i) {
    const std::wstring& line = lines[static_cast<size_t>(i)];
    const size_t tab = line.find(L'\t');
    if (tab == std::wstring::npos) AddNode(category, line, kCatItem, L"");
    else AddNode(category, line.substr(tab + 1), kCatItem, line.substr(0, tab));
  }
  Refresh(true);
  return true;
}

int32_t CListCatalog::AddCategoryFromList(const std::wstring& basePath, const std::wstring& caption,
                                          const std::vector<std::wstring>& paths, bool specialForm) {
  // Captions relative to a base folder that is not a drive root.
  const bool relative = basePath.size() > 3 && (basePath[1] == L':' || basePath.rfind(L"\\\\", 0) == 0);
  const int32_t category = AddNode(0, L"", kCatCategory, caption);
  for (const std::wstring& p : paths) {
    const std::wstring fixed = FixTrailingBackslash(p, false);
    const std::wstring itemCaption =
        relative && fixed.size() > basePath.size() ? fixed.substr(basePath.size()) : std::wstring();
    const std::wstring location = specialForm ? UnmapSpecialRootPath(fixed) : fixed;
    AddNode(category, location, kCatItem, itemCaption);
  }
  Node(category).Expanded = true;
  Refresh(true);
  return category;
}

void CListCatalog::SetSearchCategory(int32_t slot, bool isSearch, bool option, const std::wstring& searchLocation) {
  if (!IsValidIndex(slot)) return;
  CatalogNode& n = Node(slot);
  n.ItemFlags = static_cast<uint8_t>(isSearch ? (n.ItemFlags | kCatSearchCategory) : (n.ItemFlags & ~kCatSearchCategory));
  n.Operator = static_cast<int16_t>(option ? (n.Operator | 1) : (n.Operator & ~1));
  n.Data = searchLocation;
}

int32_t CListCatalog::GetIncludeID(int32_t slot) const { return IsValidIndex(slot) ? Node(slot).IncludeID : 0; }

std::wstring CListCatalog::GetIncludedFile(int32_t slot, const std::wstring& ownFile) const {
  const int32_t n = GetIncludeID(slot);
  if (n > 0 && n < static_cast<int32_t>(IncludedFiles.size())) return IncludedFiles[static_cast<size_t>(n)];
  return ownFile;
}

}  // namespace nv
