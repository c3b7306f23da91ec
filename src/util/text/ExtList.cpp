#include "util/text/ExtList.h"
#include "util/paths/Extensions.h"
#include "util/text/Like.h"
#include "util/text/Split.h"
#include "util/text/TextCore.h"

namespace nv {

bool ExtInList(std::wstring_view list, std::wstring_view name, bool nameIsFileName, bool wildcards,
               bool caseSensitive) {
  if (EqualsText(list, L"*")) return true;
  std::wstring ext = nameIsFileName ? GetExtension(name) : std::wstring(name);
  if (!caseSensitive) ext = LowerText(ext);
  std::wstring dotted = L"." + std::wstring(list) + L".";
  if (ext.empty()) return dotted.find(L".<none>.") != std::wstring::npos;
  if (wildcards) {
    if (list.find(L'.') == std::wstring_view::npos) return Like(ext, list);
    ItemArray items;
    int n = SplitParse(list, L".", items);
    for (int i = 0; i < n; ++i)
      if (!items[i].empty() && Like(ext, items[i])) return true;
    return false;
  }
  return dotted.find(L"." + ext + L".") != std::wstring::npos;
}

}  // namespace nv
