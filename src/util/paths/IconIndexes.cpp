#include "util/paths/IconIndexes.h"
#include "settings/keys/SettingVars.h"

#include "util/locations/DriveState.h"
#include "util/locations/Shortcuts.h"

#include "platform/Unique.h"
#include "util/paths/Extensions.h"
#include "util/paths/FileQueries.h"
#include "util/paths/FolderNodes.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/Like.h"

#include <vector>

namespace nv {

namespace {
ShellFileInfoQuery& Query() {
  static ShellFileInfoQuery query;
  return query;
}
CustomIconHook& CustomHook() {
  static CustomIconHook hook;
  return hook;
}

struct ExtIcon {
  int icon = 0;
  std::wstring ext;
};
std::vector<ExtIcon>& ExtCache() {
  static std::vector<ExtIcon> cache;
  return cache;
}

std::wstring ExtQueryName(const std::wstring& ext) {
  return (OsIsWin10OrLater ? L"C:\\foo\\foo." : L"*.") + ext;
}
}  // namespace

DWORD& ShellLastError() {
  static DWORD error = 0;
  return error;
}

void SetShellFileInfoQuery(ShellFileInfoQuery query) { Query() = std::move(query); }

bool& SHGetFileInfoBusy() {
  static bool busy = false;
  return busy;
}

DWORD_PTR GetShellFileInfo(const std::wstring& path, DWORD attributes, SHFILEINFOW& info, UINT flags) {
  info = SHFILEINFOW{};
  // Messages dispatched during the shell call can see that a query is running.
  struct Busy {
    Busy() { SHGetFileInfoBusy() = true; }
    ~Busy() { SHGetFileInfoBusy() = false; }
  } busy;
  if (Query()) return Query()(path, attributes, info, flags);
  DWORD_PTR r = ::SHGetFileInfoW(path.c_str(), attributes, &info, sizeof info, flags);
  ShellLastError() = ::GetLastError();
  return r;
}

void SetCustomIconHook(CustomIconHook hook) { CustomHook() = std::move(hook); }

bool ApplyCustomIcon(const std::wstring& location, DWORD attributes, int& icon, bool isFolder, int& openIcon) {
  return CustomHook() ? CustomHook()(location, attributes, icon, isFolder, openIcon) : false;
}

int GetIconIndexByExt(const std::wstring& ext, bool byName, bool reset) {
  auto& cache = ExtCache();
  if (reset) {
    cache.clear();
    return 0;
  }
  std::wstring query;
  DWORD attrs = 0;
  if (byName) {
    query = ext;
    attrs = EndsWithChar(ext, L'\\') ? FILE_ATTRIBUTE_DIRECTORY : 0;
  } else {
    query = ExtQueryName(ext);
  }
  for (const auto& r : cache)
    if (EqualsText(r.ext, ext)) return r.icon;
  SHFILEINFOW info{};
  GetShellFileInfo(query, attrs, info, attrs == FILE_ATTRIBUTE_DIRECTORY ? kSysIcon : kSysIconByAttributes);
  int icon = info.iIcon;
  if (settings::EnableCustomFileIcons == 1) {
    int unused = 0;
    ApplyCustomIcon(query, attrs, icon, false, unused);
  }
  cache.push_back({icon, ext});
  return icon;
}

int GetIconIndexForFile(const std::wstring& name) { return GetIconIndexByExt(GetExtension(name, true)); }

int GetItemIconIndex(const std::wstring& path, unsigned long attributes) {
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    bool mayBeCustom = false;
    const int icon = GetFolderIconIndex(path, attributes, mayBeCustom);
    return icon > 0 ? icon : -1;
  }
  const std::wstring ext = GetExtension(path, true);
  if (MatchesPatternList(ext, L"exe;ico;lnk;url;cur;ani;scr;cpl;msc")) {
    SHFILEINFOW info{};
    if (!GetShellFileInfo(path, attributes, info, kSysIcon)) return -1;
    int icon = info.iIcon;
    if (settings::EnableCustomFileIcons == 1) {
      int unused = 0;
      ApplyCustomIcon(path, attributes, icon, false, unused);
    }
    return icon;
  }
  return GetIconIndexByExt(ext);
}

int QueryIconIndexByExt(const std::wstring& ext) {
  SHFILEINFOW info{};
  GetShellFileInfo(L"C:\\foo\\foo." + ext, 0, info, kSysIconByAttributes);
  return info.iIcon;
}

int ExtensionIconCacheCount() { return static_cast<int>(ExtCache().size()); }

bool IsNetworkLocation(std::wstring_view location, bool followShortcuts, bool enabled) {
  if (!enabled) return false;
  if (IsUNC(location)) return true;
  if (IsPaperPath(location)) return false;
  std::wstring loc(location);
  if (!IsDriveOrUNC(loc)) loc = MapSpecialRootPath(loc, false);
  if (IsNetworkPath(loc, false)) return true;
  std::wstring target;
  return followShortcuts && IsNetworkShortcut(loc, false, target);
}

bool MatchesPatternList(std::wstring_view text, std::wstring_view patterns, int) {
  size_t pos = 0;
  while (pos <= patterns.size()) {
    size_t end = patterns.find(L';', pos);
    if (end == std::wstring_view::npos) end = patterns.size();
    std::wstring p = Trim(patterns.substr(pos, end - pos));
    if (!p.empty() && LikeI(text, p)) return true;
    pos = end + 1;
  }
  return false;
}

long GetItemOverlayMask(const std::wstring& path, unsigned long attributes) {
  if (!settings::ShowIconOverlayFilter.empty() && !MatchesPatternList(LowerText(path), settings::ShowIconOverlayFilter)) return 0;
  if (settings::IconOverlayOptions[2] == 0) {
    bool follow = (settings::GenericIcons == 1 || settings::GenericIconsForNetworkLocations == 1) && !(attributes & 16);
    if (IsNetworkLocation(path, follow, true)) return 0;
  }
  SHFILEINFOW info{};
  GetShellFileInfo(path, attributes, info, SHGFI_ICON | SHGFI_SMALLICON | SHGFI_OVERLAYINDEX | SHGFI_USEFILEATTRIBUTES);
  UniqueIcon icon(info.hIcon);  // always released, with or without an overlay
  const unsigned top = (static_cast<unsigned>(info.iIcon) & 0xFF000000u) >> 24;
  return static_cast<long>(top) * 256;
}

}  // namespace nv
