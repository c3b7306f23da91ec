#include "settings/IniVersion.h"
#include "settings/GeneralVars.h"
#include <cwchar>

namespace nv {

bool IniFromOlderVersion = false;

int CompareVersionTexts(std::wstring_view a, std::wstring_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    auto part = [](std::wstring_view s, size_t& pos) {
      unsigned long long v = 0;
      while (pos < s.size() && s[pos] != L'.') {
        if (s[pos] >= L'0' && s[pos] <= L'9' && v < 1000000000000ull) v = v * 10 + (s[pos] - L'0');
        ++pos;
      }
      if (pos < s.size()) ++pos;  // the point
      return v;
    };
    unsigned long long x = part(a, i), y = part(b, j);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

bool IsOlderIniVersion(std::wstring_view version, bool orEqual) {
  if (!IniFromOlderVersion) return false;
  if (general::LastVer.empty()) return true;
  int c = CompareVersionTexts(general::LastVer, version);
  return orEqual ? c != 1 : c == -1;
}

}  // namespace nv
