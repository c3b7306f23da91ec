#include "util/props/ShellText.h"

#include "platform/Win.h"

namespace nv::props {

std::wstring StripTrailingChar(const std::wstring& text, wchar_t c) {
  if (!text.empty() && text.back() == c) return text.substr(0, text.size() - 1);
  return text;
}

bool SameTextIgnoreCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                          static_cast<int>(b.size())) == CSTR_EQUAL;
}

std::wstring ProgramFolder() {
  wchar_t buf[MAX_PATH * 4];
  DWORD n = ::GetModuleFileNameW(nullptr, buf, static_cast<DWORD>(std::size(buf)));
  std::wstring path(buf, n);
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

bool IsDriveRootPath(const std::wstring& path) {
  if (path.size() < 2 || path.size() > 3 || path[1] != L':') return false;
  const wchar_t d = static_cast<wchar_t>(::towupper(path[0]));
  return d >= L'A' && d <= L'Z' && (path.size() == 2 || path[2] == L'\\');
}

bool ExtensionInList(const std::wstring& list, const std::wstring& name) {
  const size_t slash = name.find_last_of(L"\\/");
  const size_t dot = name.find_last_of(L'.');
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return false;
  std::wstring ext = name.substr(dot) + L".";
  std::wstring hay = list;
  for (auto& c : ext) c = static_cast<wchar_t>(::towlower(c));
  for (auto& c : hay) c = static_cast<wchar_t>(::towlower(c));
  return ext.size() > 2 && hay.find(ext) != std::wstring::npos;
}

bool WildcardMatch(const std::wstring& text, const std::wstring& pattern) {
  size_t t = 0, p = 0, star = std::wstring::npos, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == L'?' || pattern[p] == text[t])) {
      ++t; ++p;
    } else if (p < pattern.size() && pattern[p] == L'*') {
      star = p++; mark = t;
    } else if (star != std::wstring::npos) {
      p = star + 1; t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == L'*') ++p;
  return p == pattern.size();
}

std::wstring WithBackslash(const std::wstring& path) {
  return (!path.empty() && path.back() == L'\\') ? path : path + L"\\";
}

}  // namespace nv::props
