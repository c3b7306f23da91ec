#include "mainwindow/infopanel/TypeGroupNames.h"
#include "util/text/TextEnv.h"
#include <algorithm>

namespace nv {
namespace {
constexpr int kTypeGroupString = 317;
constexpr wchar_t kListSeparator = L';';
}  // namespace

std::array<std::wstring, kTypeGroupCount>& TypeGroupNames() {
  static std::array<std::wstring, kTypeGroupCount> names;
  return names;
}

void LoadTypeGroupNames() {
  const std::wstring list = InterfaceString(kTypeGroupString);
  auto& names = TypeGroupNames();
  size_t start = 0;
  for (std::wstring& name : names) {
    if (start > list.size()) {
      name.clear();
      continue;
    }
    const size_t end = std::min(list.find(kListSeparator, start), list.size());
    name = list.substr(start, end - start);
    start = end + 1;
  }
}

}  // namespace nv
