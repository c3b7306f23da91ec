#include "settings/IniList.h"
#include "settings/FolderPath.h"
#include "settings/StoreServices.h"
#include <algorithm>

namespace nv {
namespace {

bool IsRelative(const std::wstring& p) {
  if (p.empty()) return false;
  if (p.size() >= 2 && p[1] == L':') return false;
  return p[0] != L'\\' && p[0] != L'/' && p.find(L':') == std::wstring::npos &&
         p.find(L'<') == std::wstring::npos && p.find(L'%') == std::wstring::npos;
}

}  // namespace

void IniListRW(CProfile& profile, bool load, const std::wstring& section,
               std::vector<std::wstring>& list, const std::wstring& keyPrefix, int firstIndex,
               bool quoteOnSave, bool multiLine, const std::wstring& baseFolder) {
  profile.SetSection(section);
  const std::wstring base = FolderWithBackslash(baseFolder);
  if (load) {
    std::int32_t count = 0;
    profile.ExchangeValue(L"Count", count);
    const std::int32_t limit = profile.Buffered() ? std::max(profile.BufferLineCount(), 0) : 65536;
    if (count < 0 || count > limit) {
      std::int32_t fixed = std::clamp(count, 0, limit);
      Store().debugLog(L"IniListRW: [" + section + L"] Count=" + std::to_wstring(count) +
                       L" taken as " + std::to_wstring(fixed));
      count = fixed;
    }
    list.resize(static_cast<size_t>(count) + 1);
    for (int i = firstIndex; i <= count; ++i) {
      std::wstring& entry = list[static_cast<size_t>(i)];
      profile.ExchangeValue(keyPrefix + std::to_wstring(i), entry, {}, false, multiLine);
      if (!base.empty() && IsRelative(entry)) entry = base + entry;
    }
    return;
  }
  std::int32_t last = list.empty() ? 0 : static_cast<std::int32_t>(list.size()) - 1;
  profile.ExchangeValue(L"Count", last);
  for (int i = firstIndex; i <= last; ++i) {
    std::wstring value = list[static_cast<size_t>(i)];
    if (!base.empty()) value = Store().makePortablePath(value, base, false);
    profile.ExchangeValue(keyPrefix + std::to_wstring(i), value, {}, quoteOnSave, multiLine);
  }
}

}  // namespace nv
