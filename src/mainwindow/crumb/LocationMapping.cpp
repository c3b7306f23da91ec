#include "mainwindow/crumb/LocationMapping.h"
#include "mainwindow/navigate/Aliases.h"

namespace nv {

std::wstring MapLocationPath(const std::wstring& location) {
  if (location.size() < 2 || location[0] != L'@') return location;
  size_t slash = location.find(L'\\');
  std::wstring call = location.substr(0, slash);
  std::wstring value = ExpandAliasCall(call);
  if (value == call) return location;  // no such alias
  if (slash == std::wstring::npos) return value;
  std::wstring rest = location.substr(slash + 1);
  if (rest.empty()) return value;
  return (!value.empty() && value.back() == L'\\' ? value : value + L'\\') + rest;
}

}  // namespace nv
