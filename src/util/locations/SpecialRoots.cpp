#include "util/locations/SpecialRoots.h"

#include "util/locations/SpecialPlaces.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"

namespace nv {

bool IsInSpecialFolder(int entry, std::wstring_view path, bool excludeFolderItself) {
  const std::wstring& ns = SpecialNs(entry);
  if (ns.empty()) return false;
  if (!TextStartsWith(AddBackslash(path), AddBackslash(ns))) return false;
  return !(excludeFolderItself && IsSamePath(path, ns));
}

namespace {
// The first occurrence of the entry's namespace form replaced by its path.
std::wstring MapThrough(int entry, std::wstring_view path) {
  const SpecialFolderEntry& e = SpecialFolders()[entry];
  std::wstring out(path);
  size_t at = FindNoCase(out, e.nsForm);
  if (at != std::wstring::npos) out.replace(at, e.nsForm.size(), e.fsPath);
  return out;
}
}  // namespace

std::wstring MapSpecialRootPath(std::wstring_view path, bool addBackslash) {
  if (IsDriveOrUNC(path)) return std::wstring(path);
  // The profile folder first: the other fixed folders usually lie in it.
  for (int entry : {kSfUserFolder, kSfLinks, kSfOneDrive, kSfDownloads, kSfDocuments, kSfDesktop}) {
    if (entry >= SpecialFolderCount() || !IsInSpecialFolder(entry, path, false)) continue;
    std::wstring mapped = MapThrough(entry, path);
    return addBackslash ? AddBackslash(mapped) : mapped;
  }
  for (int entry = kSfFirstExtraRoot; entry < SpecialFolderCount(); ++entry) {
    if (!IsInSpecialFolder(entry, path, false)) continue;
    std::wstring mapped = MapThrough(entry, path);
    if (addBackslash && !IsPaperPath(mapped, false) && !IsViPath(mapped)) mapped = AddBackslash(mapped);
    return mapped;
  }
  return std::wstring(path);
}

std::wstring MapSpecialFolderPath(std::wstring_view location) {
  if (FindSpecialFolder(location, false, false)) return MapSpecialRootPath(location, false);
  return std::wstring(location);
}

}  // namespace nv
