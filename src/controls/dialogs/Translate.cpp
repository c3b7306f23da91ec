#include "controls/dialogs/Translate.h"
#include <vector>

namespace nv {

std::wstring FillNamedPlaceholders(std::wstring text, std::wstring_view v1, std::wstring_view v2,
                                   std::wstring_view v3) {
  const std::wstring_view values[] = {v1, v2, v3};
  std::vector<std::wstring> names;
  for (size_t p = text.find(L"<$"); p != std::wstring::npos && names.size() < 3;
       p = text.find(L"<$", p + 2)) {
    size_t end = text.find(L'>', p);
    if (end == std::wstring::npos) break;
    std::wstring name = text.substr(p, end - p + 1);
    bool seen = false;
    for (const auto& n : names) seen = seen || n == name;
    if (!seen) names.push_back(name);
  }
  for (size_t i = 0; i < names.size(); ++i) {
    if (values[i].empty()) continue;
    for (size_t p = text.find(names[i]); p != std::wstring::npos;
         p = text.find(names[i], p + values[i].size()))
      text.replace(p, names[i].size(), values[i]);
  }
  return text;
}

}  // namespace nv
