#include "app/startup/IniRead.h"
#include "app/diag/TextFiles.h"
#include "app/startup/PathUtil.h"
#include "app/util/StrSearch.h"
#include <cwctype>

namespace nv {

namespace {
std::wstring Trim(std::wstring_view s) {
  size_t a = s.find_first_not_of(L" \t");
  if (a == std::wstring_view::npos) return {};
  size_t b = s.find_last_not_of(L" \t\r");
  return std::wstring(s.substr(a, b - a + 1));
}
}  // namespace

std::wstring IniReadString(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                           bool* found) {
  if (found) *found = false;
  std::wstring text;
  if (!FileExists(path) || !ReadTextFileAll(path, text)) return {};
  bool inSection = false;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find(L'\n', pos);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = Trim(std::wstring_view(text).substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line[0] == L';') continue;
    if (line[0] == L'[') {
      size_t close = line.find(L']');
      inSection = close != std::wstring::npos && TextEquals(line.substr(1, close - 1), section, kCompareText);
      continue;
    }
    if (!inSection) continue;
    size_t eq = line.find(L'=');
    if (eq == std::wstring::npos || !TextEquals(Trim(std::wstring_view(line).substr(0, eq)), key, kCompareText))
      continue;
    if (found) *found = true;
    std::wstring value = Trim(std::wstring_view(line).substr(eq + 1));
    if (value.size() >= 2 && value.front() == L'"' && value.back() == L'"') value = value.substr(1, value.size() - 2);
    return value;
  }
  return {};
}

long IniReadLong(const std::wstring& path, const std::wstring& section, const std::wstring& key, long missing) {
  bool found = false;
  std::wstring v = IniReadString(path, section, key, &found);
  if (!found) return missing;
  size_t i = 0;
  bool neg = false;
  if (i < v.size() && (v[i] == L'-' || v[i] == L'+')) neg = v[i++] == L'-';
  long long n = 0;
  while (i < v.size() && std::iswdigit(v[i]) && n < 0x7FFFFFFFLL) n = n * 10 + (v[i++] - L'0');
  return static_cast<long>(neg ? -n : n);
}

}  // namespace nv
