#include "util/paths/LocationKinds.h"
#include "settings/keys/SettingVars.h"

#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/paths/UrlForms.h"

namespace nv {

bool IsRelativeLocation(std::wstring_view t) {
  if (StartsWith(t, L"..\\")) return true;
  if (IsDriveOrUNC(t) && !Contains(t, L"\\..")) return false;
  if (t == L"*") return false;
  if (IsPaperPath(t) || IsViPath(t) || IsURL(t) || IsSpecialRoot(t) || IsInPortableDevice(t) ||
      IsSpecialFolderPath(t) || SplitLocationList(t) || IsScriptText(t))
    return false;
  if (t == kMruSeparator) return false;
  return true;
}

bool IsSpecialRoot(std::wstring_view t) {
  for (int i = kSfThisPC; i <= kSfQuickRoot; ++i)
    if (!SpecialNs(i).empty() && t == SpecialNs(i)) return true;
  for (int i = kSfFirstExtraRoot; i < SpecialFolderCount(); ++i)
    if (!SpecialNs(i).empty() && t == SpecialNs(i)) return true;
  if (HasPortableDevices()) return IsPortableDeviceRoot(t);
  return false;
}

bool IsPortableDeviceRoot(std::wstring_view t) {
  if (Contains(t, L"\\")) return false;
  for (const auto& d : PortableDevices())
    if (IsSamePath(t, d.displayPath)) return true;
  return false;
}

bool IsClsidPath(std::wstring_view location, bool exact) {
  std::wstring s = Unquote(location, false, true);
  // "::{????????-????-????-????-????????????}"
  constexpr size_t kLen = 2 + 38;
  if (s.size() < kLen || (exact && s.size() != kLen)) return false;
  if (s[0] != L':' || s[1] != L':' || s[2] != L'{' || s[kLen - 1] != L'}') return false;
  for (size_t dash : {size_t(11), size_t(16), size_t(21), size_t(26)})
    if (s[dash] != L'-') return false;
  return true;
}

bool IsScriptText(std::wstring_view t) {
  if (StartsWith(t, L"::")) return !IsClsidPath(t, false);
  if (settings::ScriptSmartDetect != 1) return false;
  if (!Contains(t, L";") || t.size() <= 1 || StartsWith(t, L"?") || StartsWith(t, L"|") || IsDriveOrUNC(t) ||
      IsSpecialFolderPath(t) || IsViPath(t))
    return false;
  std::wstring trimmed = Trim(t);
  if (EndsWith(trimmed, L";")) return !(StartsWith(t, L"*?") || StartsWith(t, L";"));
  if (Contains(t, L"//")) return true;
  return Contains(t, L"{") && Contains(t, L"}") && (EndsWith(t, L" }") || EndsWith(t, L";}"));
}

bool HasPortableDevices() { return !PortableDevices().empty(); }

bool IsPortableDevicePath(std::wstring_view path) {
  if (!HasPortableDevices()) return false;
  return IsInPortableDevice(path, false) || IsDeviceIdPath(path, true);
}

}  // namespace nv
