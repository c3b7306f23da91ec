#include "settings/IniVersion.h"
#include "settings/GeneralVars.h"
#include <cwchar>

namespace nv {

bool IniFromOlderVersion = false;

unsigned long long VersionPartNumber(std::wstring_view part) {
  size_t i = part.find_first_not_of(L' ');
  unsigned long long v = 0;
  for (; i < part.size() && part[i] >= L'0' && part[i] <= L'9'; ++i)
    if (v < 1000000000000ull) v = v * 10 + (part[i] - L'0');
  return v;
}

namespace {
// The part at `pos` (up to the next point), moving `pos` past that point.
std::wstring_view NextPart(std::wstring_view s, size_t& pos) {
  if (pos >= s.size()) return {};
  size_t end = s.find(L'.', pos);
  if (end == std::wstring_view::npos) end = s.size();
  std::wstring_view part = s.substr(pos, end - pos);
  pos = end + 1;
  return part;
}
}  // namespace

int CompareVersionTexts(std::wstring_view a, std::wstring_view b) {
  // Major, minor, revision, build: a fifth part and beyond never decides.
  size_t i = 0, j = 0;
  for (int k = 0; k < 4; ++k) {
    unsigned long long x = VersionPartNumber(NextPart(a, i)), y = VersionPartNumber(NextPart(b, j));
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
