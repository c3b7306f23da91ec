#include "app/startup/IniRead.h"
#include "app/startup/PathUtil.h"
#include "settings/CProfile.h"
#include <cwctype>

namespace nv {

std::wstring IniReadString(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                           bool* found) {
  bool hit = false;
  std::wstring value = FileExists(path) ? IniKeyRW(key, section, path, false, true, hit) : std::wstring();
  if (found) *found = hit;
  return hit ? value : std::wstring();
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
