#include "settings/ServerCache.h"
#include "settings/AtomicFile.h"
#include "settings/CProfile.h"
#include "settings/IniList.h"
#include "platform/Win.h"

namespace nv {

bool WriteServerCache(const std::wstring& path, std::vector<std::wstring>& list, bool read) {
  if (read) {
    if (::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    CProfile profile;
    profile.SetFileName(path);
    profile.SetReadMode(true);
    profile.LoadBuffer(true, false, true, false);
    IniListRW(profile, true, L"Servers", list, L"", 1, false, false, L"");
    return true;
  }
  std::wstring text = L"; Norvanta Cached Network Servers\r\n[Servers]\r\n";
  const size_t last = list.empty() ? 0 : list.size() - 1;
  text += L"Count=" + std::to_wstring(last) + L"\r\n";
  for (size_t i = 1; i <= last; ++i) text += std::to_wstring(i) + L"=" + list[i] + L"\r\n";
  return WriteUtf16FileAtomic(path, text) == ERROR_SUCCESS;
}

}  // namespace nv
