#include "util/locations/LocationKind.h"

#include "platform/Unique.h"
#include "util/locations/ItemTests.h"
#include "util/locations/LongPaths.h"
#include "util/locations/NetworkChecks.h"
#include "util/locations/SpecialRoots.h"
#include "util/locations/TypedLocations.h"
#include "util/paths/ExistTests.h"
#include "util/paths/Extensions.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/shell/ControlText.h"
#include "util/text/Like.h"

#include <optional>

namespace nv {

int PortableDeviceIndex(const std::wstring& path) {
  const auto& devices = PortableDevices();
  for (size_t i = 0; i < devices.size(); ++i) {
    const std::wstring& d = devices[i].displayPath;
    if (!d.empty() && (IsSamePath(d, path) || IsPathUnder(d, path))) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool FindFirstEntryOfKind(const std::wstring& pattern, bool wantFolder, WIN32_FIND_DATAW& entry, std::wstring& fullPath) {
  WIN32_FIND_DATAW found{};
  HANDLE h = FindFirstW(pattern, found);
  if (h == INVALID_HANDLE_VALUE) return false;
  UniqueFind search(h);
  do {
    if (IsDotEntry(found)) continue;
    const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (isFolder != wantFolder) continue;
    entry = found;
    fullPath = HeadThruLast(pattern, L"\\") + TrimAtNull(std::wstring_view(found.cFileName, MAX_PATH));
    return true;
  } while (::FindNextFileW(h, &found));
  return false;
}

namespace {
bool IsEntry(const std::wstring& location, int id) {
  const std::wstring& ns = SpecialNs(id);
  return !ns.empty() && EqualsText(location, ns);
}

// Steps that the form alone settles; loc comes back mapped from special-root forms.
std::optional<LocationKind> KindByForm(std::wstring& loc, bool uncheckedNetwork) {
  if (IsEntry(loc, kSfQuickRoot)) return kKindQuickRoot;
  if (IsEntry(loc, kSfThisPC)) return kKindThisPC;
  if (IsEntry(loc, kSfNetwork)) return kKindNetwork;
  if (IsEntry(loc, kSfRecycleBin)) return kKindRecycleBin;
  if (IsInSpecialFolder(kSfLinks, loc, true)) return kKindInLinks;
  loc = MapSpecialRootPath(loc, false);
  if (IsPortableDeviceRoot(loc)) return kKindDeviceRoot;
  if (FindPortableDevice(loc)) return kKindInDevice;  // strictly below a device's display path
  if (PortableDeviceIndex(loc)) return kKindListedDevice;
  if (IsDeviceIdPath(loc, true)) return kKindDeviceId;
  if (IsClsidPath(loc)) return kKindClsid;
  if (IsDriveRoot(loc)) return kKindDrive;
  if (IsUncServer(loc)) return kKindServer;
  if (IsUncShare(loc)) return kKindShare;
  if (uncheckedNetwork && IsUNC(loc)) return kKindUncheckedNetwork;
  if (IsPaperPath(loc)) return PaperFolderExists(loc) ? kKindPaper : kKindPaperMissing;
  if (IsViPath(loc)) return kKindVirtual;
  return std::nullopt;
}
}  // namespace

LocationKind GetLocationKind(std::wstring loc, bool normalise, WIN32_FIND_DATAW& entry, bool searchWhenMissing,
                             std::wstring& text, bool uncheckedNetwork) {
  if (loc.empty()) return kKindMissing;
  if (normalise) loc = NormalizePath(loc);
  if (auto kind = KindByForm(loc, uncheckedNetwork)) return *kind;

  LocationKind kind = kKindMissing;
  {
    std::optional<BusyPointerScope> busy;
    if (IsUNC(loc)) busy.emplace();  // the network may take a while to answer
    uint32_t attributes = 0;
    std::wstring found;
    if (CheckPathAccess(loc, attributes, found, text, &entry)) {
      if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        kind = kKindFolder;
      } else if (EndsWithChar(loc, L'\\')) {
        text.clear();  // a file is no folder, whatever the backslash says
      } else {
        kind = kKindFile;
      }
    }
  }
  if (kind != kKindMissing || !searchWhenMissing || HasWildcards(loc)) return kind;
  loc = StripTrailing(loc, L'\\');
  std::wstring path;
  WIN32_FIND_DATAW hit{};
  if (FindFirstEntryOfKind(loc + L"*", true, hit, path) ||
      FindFirstEntryOfKind(HeadThruLast(loc, L"\\") + L"*" + TailAfterLast(loc, L"\\"), true, hit, path)) {
    entry = hit;
    text = path;
    return kKindFolder;
  }
  return kKindMissing;
}

}  // namespace nv
