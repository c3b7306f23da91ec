#include "util/locations/SpecialPlaces.h"

#include "app/startup/WinVersion.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"

#include <string>

namespace nv {

namespace {
// path + "\" starts with folder + "\", ignoring case.
bool InsideWithSlash(std::wstring_view folder, std::wstring_view path) {
  std::wstring f(folder), p(path);
  f += L'\\';
  p += L'\\';
  return TextStartsWith(p, f);
}
}  // namespace

bool& StorageNamesInPath() { return OsIsWin10v1703OrLater; }

bool FindSpecialFolder(std::wstring_view path, bool byFileSystemPath, bool exact) {
  auto& t = SpecialFolders();
  for (int i = kSfFirstExtraRoot; i < SpecialFolderCount(); ++i) {
    const std::wstring& key = byFileSystemPath ? t[i].fsPath : t[i].nsForm;
    if (key.empty()) continue;  // an empty key would hold every "\..." path
    if (!InsideWithSlash(key, path)) continue;
    return !exact || IsSamePath(key, path);
  }
  return false;
}

bool IsSpecialFolderPath(std::wstring_view location, bool fixedOnly) {
  if (location.empty() || IsDriveOrUNC(location)) return false;
  if (SpecialNs(kSfDesktop).empty()) return false;  // table not built yet
  for (int i = kSfLinks; i <= kSfUserFolder; ++i) {
    const std::wstring& ns = SpecialNs(i);
    if (!ns.empty() && InsideWithSlash(ns, location)) return true;
  }
  return !fixedOnly && FindSpecialFolder(location, false, false);
}

}  // namespace nv
