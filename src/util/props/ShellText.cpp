#include "util/props/ShellText.h"

#include "platform/Win.h"
#include "util/text/TextCore.h"

namespace nv::props {

bool SameTextIgnoreCase(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() && EqualsText(a, b);
}

std::wstring ProgramFolder() {
  wchar_t buf[MAX_PATH * 4];
  DWORD n = ::GetModuleFileNameW(nullptr, buf, static_cast<DWORD>(std::size(buf)));
  std::wstring path(buf, n);
  return path.substr(0, path.find_last_of(L'\\') + 1);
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

}  // namespace nv::props
