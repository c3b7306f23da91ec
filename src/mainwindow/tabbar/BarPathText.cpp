#include "mainwindow/tabbar/BarPathText.h"
#include "platform/Win.h"
#include "util/paths/PathText.h"
#include "util/vars/VariableResolver.h"

namespace nv {

std::wstring ParentLocation(std::wstring_view location) {
  std::wstring s = StripTrailing(location, L'\\');
  if (IsDriveRoot(AddBackslash(s)) || IsUncServer(s) || IsUncShare(s)) return std::wstring(location);
  size_t p = s.rfind(L'\\');
  if (p == std::wstring::npos || (p < 2 && IsUNC(s))) return std::wstring(location);
  return s.substr(0, p + 1);
}

bool IsSpecialRootPath(std::wstring_view location) {
  return location.substr(0, 2) == L"::" && FindSpecialFolder(location) != 0;
}

bool StartsWithDriveRoot(std::wstring_view text) {
  return text.size() >= 3 && iswalpha(text[0]) && text[1] == L':' && text[2] == L'\\';
}

bool LocationNeedsResolving(std::wstring_view location) {
  size_t pct = location.find(L'%');
  if (pct != std::wstring_view::npos && location.find(L'%', pct + 1) != std::wstring_view::npos) return true;
  return HasVariables(location);
}

std::wstring ShellTypeName(const std::wstring& path) {
  SHFILEINFOW info{};
  std::wstring p = path;
  if (p.size() == 2 && p[1] == L':') p += L'\\';
  if (!::SHGetFileInfoW(p.c_str(), 0, &info, sizeof info, SHGFI_TYPENAME)) return L"";
  return info.szTypeName;
}

}  // namespace nv
