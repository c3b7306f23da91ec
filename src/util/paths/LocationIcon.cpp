#include "util/paths/LocationIcon.h"
#include "settings/keys/SettingVars.h"

#include "platform/Unique.h"
#include "platform/Win.h"
#include "util/paths/Extensions.h"
#include "util/paths/FileQueries.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/paths/PathResolve.h"
#include "util/paths/UrlForms.h"
#include "util/locations/PathStrings.h"
#include "util/locations/PathTests.h"
#include "util/locations/LongPaths.h"
#include "util/locations/Shortcuts.h"
#include "util/locations/TypedLocations.h"

#include <algorithm>
#include <cwctype>

namespace nv {

namespace {
struct IconCaches {
  std::wstring lastLocation;
  int lastIndex = 0;
  int server = 0, share = 0;
};
IconCaches& Caches() {
  static IconCaches c;
  return c;
}

// A powered-down disk answers true; we then avoid waking it.
bool SystemDiskAsleep(const std::wstring& path) {
  std::wstring root = GetPathRoot(path);
  if (root.size() < 2 || !IsDriveLetterPath(root)) return false;
  std::wstring volume = L"\\\\.\\" + root.substr(0, 2);
  UniqueFile h(::CreateFileW(volume.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!h) return false;
  BOOL on = TRUE;
  if (!::GetDevicePowerState(h.get(), &on)) return false;
  return !on;
}
bool (*g_diskAsleep)(const std::wstring&) = &SystemDiskAsleep;

bool IsShortcut(const std::wstring& path) { return IsLnkFile(path); }

// The target of a shortcut, empty when it cannot be read.
std::wstring ShortcutTarget(const std::wstring& path, bool& isFolder) {
  std::wstring arguments, workingFolder;
  return GetLinkTarget(path, arguments, workingFolder, isFolder);
}

int AskByAttributes(const std::wstring& path, DWORD attributes) {
  SHFILEINFOW info{};
  GetShellFileInfo(path, attributes, info, kSysIconByAttributes);
  return info.iIcon;
}

int Finish(int index, const std::wstring& location) {
  Caches().lastLocation = location;
  Caches().lastIndex = index;
  return index;
}

int WithCustomIcon(int index, const std::wstring& location, bool isFolder, const LocationIconOptions& o) {
  if (settings::EnableCustomFileIcons == 1 && !o.noCustomIcons) {
    int open = 0;
    ApplyCustomIcon(location, isFolder ? FILE_ATTRIBUTE_DIRECTORY : 0, index, isFolder, open);
  }
  return index;
}
}  // namespace

std::vector<FileTypeCacheEntry>& FileTypeCache() {
  static std::vector<FileTypeCacheEntry> cache;
  return cache;
}

void SetDiskSleepProbe(bool (*probe)(const std::wstring&)) { g_diskAsleep = probe ? probe : &SystemDiskAsleep; }
void ResetLocationIconCaches() { Caches() = IconCaches{}; }

int GetCachedExtensionIcon(const std::wstring& extension, bool countOnly) {
  const auto& cache = FileTypeCache();
  if (countOnly) return static_cast<int>(cache.size());
  if (extension.empty()) return -1;
  for (const auto& e : cache)
    if (EqualsText(e.extension, extension)) return e.icon;
  return -1;
}

namespace {
int KeptIndex(int& kept, const std::wstring& path) {
  if (kept == 0) {
    SHFILEINFOW info{};
    GetShellFileInfo(path, 0, info, kSysIconByAttributes);
    kept = info.iIcon;
  }
  int index = kept;
  if (settings::EnableCustomFileIcons == 1) {
    int open = 0;
    ApplyCustomIcon(path, 0, index, true, open);
  }
  return index;
}
}  // namespace

int GetServerIconIndex(const std::wstring& path) { return KeptIndex(Caches().server, path); }
int GetShareIconIndex(const std::wstring& path) { return KeptIndex(Caches().share, path); }

int GetLocationIconIndex(std::wstring location, const LocationIconOptions& o, bool* isFolderOut) {
  bool localFolder = false;
  bool& isFolder = isFolderOut ? *isFolderOut : localFolder;
  const auto& places = Places();
  location = Trim(location);
  if (location.empty()) return 0;
  if (IsURL(location)) {
    std::wstring page = location.substr(0, location.find(L'?'));
    auto count = [&](wchar_t c) { return std::count(page.begin(), page.end(), c); };
    if (count(L'/') == 2 || count(L'\\') == 2) return 0;
    return GetIconIndexByExt(GetExtension(page, true));
  }
  MapSystem32Path(location);  // the folder a 32-bit program really reaches
  if (!o.noCache && IsSamePath(location, Caches().lastLocation)) return Caches().lastIndex;
  const std::wstring cacheKey = location;
  bool trailing = false;
  if (EndsWithChar(location, L'\\')) { trailing = true; location.pop_back(); }
  const bool driveForm = location.size() >= 2 && location[1] == L':' &&
                         (std::iswalpha(location[0]) || location[0] == L'?');
  if (!driveForm) {
    if (!Contains(location, L"\\")) {
      const auto& t = SpecialFolders();
      for (int i = 1; i < static_cast<int>(t.size()); ++i)
        if (!t[i].nsForm.empty() && EqualsText(location, t[i].nsForm)) return Finish(t[i].iconIndex, cacheKey);
    }
    location = MapSpecialRootPath(location);
  }
  if (HasDotOrBlankEnd(location)) {
    if (!IsNetworkLocation(location, false) && FolderExists(location)) return Finish(places.folderIcon, cacheKey);
    if (!isFolder) {
      int index = GetCachedExtensionIcon(GetExtension(location, true));
      if (index == -1 && !StartupFinished) index = GetIconIndexForFile(location);
      if (index != -1) return Finish(index, cacheKey);
    }
  }
  if (IsUncServer(location)) return Finish(GetServerIconIndex(location), cacheKey);
  if (IsUncShare(location)) return Finish(GetShareIconIndex(location), cacheKey);
  if (location.size() == 2 && location[1] == L':') location += L'\\';

  bool generic = false;
  if ((settings::GenericIcons == 1 || settings::GenericIconsForNetworkLocations == 1) && !o.ignoreGeneric && !IsDriveRoot(location) &&
      !IsUncShare(location)) {
    if ((settings::GenericIconsForAllControls == 1 || o.mainControl) && settings::GenericIcons == 1 && settings::GenericIconsNetworkOnly == 0) {
      generic = true;
      if (!isFolder) {
        if (IsShortcut(location)) {  // only for what it says about its target
          bool wasShortcut = false;
          std::wstring arguments, workingFolder;
          ResolveLinkPath(location, wasShortcut, isFolder, arguments, workingFolder);
        }
        if (!isFolder && !trailing && !ItemExists(location, isFolder)) return Finish(-1, cacheKey);
      }
    } else if (settings::GenericIconsForNetworkLocations == 1 || settings::GenericIconsNetworkOnly == 1) {
      generic = IsNetworkLocation(location, (settings::GenericIconsForNetworkLocations == 1 || settings::GenericIcons == 1) && !isFolder);
    }
  } else if (settings::GenericIcons != 1 && settings::GenericIconsForNetworkLocations != 1) {
    if (!StartupFinished && settings::NoNetworkOnStartup == 1 && !IsDriveRoot(location))
      generic = IsNetworkLocation(location, false);
  }
  if (generic) {
    int index;
    if (trailing || isFolder || EndsWithChar(location, L'\\')) {
      index = places.genericFolderIcon;
      isFolder = true;
    } else {
      index = GetIconIndexForFile(location);
    }
    return Finish(WithCustomIcon(index, location, isFolder, o), cacheKey);
  }

  int index = 0;
  if (o.readEntry && !IsDriveRoot(location) && !IsUncShare(location)) {
    std::wstring normal = StripTrailing(NormalizePath(location), L'\\');
    WIN32_FIND_DATAW entry{};
    uint32_t lastError = 0;
    if (GetItemFindData(normal, entry, lastError)) {
      const DWORD a = entry.dwFileAttributes;
      if (a == 22 && settings::CBFIOptions[1] == 0 && g_diskAsleep(normal)) index = places.folderIcon;
      else index = AskByAttributes(normal, a);
      isFolder = (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
      if ((index == 0 || index == 2) && IsShortcut(normal)) {
        bool targetFolder = false;
        std::wstring target = ShortcutTarget(normal, targetFolder);
        if (!target.empty()) {
          if (index == 0) MapSystem32Path(target);
          DWORD ta = GetAttributesW(target);
          index = AskByAttributes(target, ta == INVALID_FILE_ATTRIBUTES ? 0 : ta);
        }
      }
      index = WithCustomIcon(index, location, isFolder, o);
    } else if (o.dontTouch) {
      return Finish(-1, cacheKey);
    }
  }
  if (index == 0) {
    std::wstring asked = FixTrailingBackslash(location, false);
    const bool byAttributes = IsDriveRoot(location) || o.dontTouch || HasDotOrBlankEnd(location);
    SHFILEINFOW info{};
    DWORD_PTR ok = GetShellFileInfo(asked, isFolder ? FILE_ATTRIBUTE_DIRECTORY : 0, info,
                                    byAttributes ? kSysIconByAttributes : kSysIcon);
    index = info.iIcon;
    if (index == 0 && IsShortcut(asked)) {
      bool targetFolder = false;
      std::wstring target = ShortcutTarget(asked, targetFolder);
      if (!target.empty() && (targetFolder || FolderExists(target))) {
        ok = GetShellFileInfo(target, 0, info, kSysIcon);
        index = info.iIcon;
        isFolder = false;
      }
    }
    if (index == 0 && !ok) return Finish(-1, cacheKey);
    index = WithCustomIcon(index, location, isFolder, o);
  }
  return Finish(index, cacheKey);
}

}  // namespace nv
