#include "util/locations/PathTests.h"
#include "settings/keys/SettingVars.h"

#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "settings/keys/SettingVars.h"

namespace nv {

namespace {
// "Volume{????????-????-????-????-????????????}" at the start of s; any
// character stands in the GUID positions.
bool StartsWithVolumeGuid(std::wstring_view s) {
  constexpr std::wstring_view kWord = L"Volume{";
  constexpr size_t kLen = 7 + 36 + 1;
  if (s.size() < kLen || s.substr(0, kWord.size()) != kWord || s[kLen - 1] != L'}') return false;
  for (size_t dash : {7 + 8, 7 + 13, 7 + 18, 7 + 23})
    if (s[dash] != L'-') return false;
  return true;
}
constexpr size_t kVolumeGuidLen = 7 + 36 + 1;
}  // namespace

bool IsVolumeGuidPath(std::wstring_view path, bool exact, bool prefixRequired) {
  const bool prefixed = path.substr(0, 4) == L"\\\\?\\" && StartsWithVolumeGuid(path.substr(4));
  if (exact) return prefixed && path.size() == 4 + kVolumeGuidLen;
  if (prefixed) return true;
  return !prefixRequired && StartsWithVolumeGuid(path);
}

bool IsSameName(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  if (settings::FilenamesCaseSensitive == 1) return a == b;
  return EqualsText(a, b);
}

bool MapSystem32Path(std::wstring& path) {
  const AppPlaces& p = Places();
  if (!p.system32Redirected || p.system32Path.empty()) return false;
  const std::wstring name = TailAfterLast(p.system32Path, L"\\");
  if (FindNoCase(path, name) == std::wstring::npos) return false;
  if (path == p.system32Path) return false;
  path = ReplaceAllNoCase(path, p.system32Path, p.system32AliasPath);
  return true;
}

}  // namespace nv
