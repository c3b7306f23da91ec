#pragma once
// The small icon of any location, without stalling on the network or
// waking sleeping disks.
#include <string>
#include <vector>

namespace nv {

struct LocationIconOptions {
  bool dontTouch = false;      // never let the shell read the item itself
  bool readEntry = false;      // read the directory entry, ask by its attributes
  bool noCache = false;        // skip the one-entry cache
  bool ignoreGeneric = false;  // generic icons never apply
  bool mainControl = false;    // a control "GenericIcons" always applies to
  bool noCustomIcons = false;
};
// -1: no icon (missing item); 0 for an empty location and a bare web site.
int GetLocationIconIndex(std::wstring location, const LocationIconOptions& options = {}, bool* isFolder = nullptr);
int GetCachedExtensionIcon(const std::wstring& extension, bool countOnly = false);
int GetServerIconIndex(const std::wstring& path);
int GetShareIconIndex(const std::wstring& path);

// The file-type lookup's cache: per extension its icon (-1: not known).
struct FileTypeCacheEntry {
  int icon = -1;
  std::wstring extension;
};
std::vector<FileTypeCacheEntry>& FileTypeCache();

// Seams: whether the disk behind a path is asleep, and a shortcut's target.
void SetDiskSleepProbe(bool (*probe)(const std::wstring& path));
// Forget the cached location, server and share icons (tests only).
void ResetLocationIconCaches();

}  // namespace nv
