#include "util/locations/SpecialRoots.h"

#include "util/locations/ItemTests.h"
#include "util/locations/SpecialPlaces.h"
#include "util/paths/Extensions.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/Like.h"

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


bool IsUnderSpecialFolderPath(int entry, std::wstring_view path) {
  if (entry < 1 || entry >= SpecialFolderCount()) return false;
  const std::wstring& fs = SpecialFolders()[entry].fsPath;
  if (fs.empty()) return false;
  return TextStartsWith(AddBackslash(path), AddBackslash(fs));
}

bool IsOneDrivePath(std::wstring_view path, bool includeBusiness) {
  if (!IsWin8OrLater() || kSfOneDrive >= SpecialFolderCount()) return false;
  const std::wstring& oneDrive = SpecialFolders()[kSfOneDrive].fsPath;
  if (oneDrive.empty()) return false;
  if (IsPathUnder(oneDrive, path)) return true;
  return includeBusiness && Like(AddBackslash(path), oneDrive + L" - *\\");
}

namespace {
std::wstring TakeEntry(int entry, std::wstring_view path, bool strip) {
  const SpecialFolderEntry& e = SpecialFolders()[entry];
  std::wstring out(path);
  size_t at = out.find(e.fsPath);  // exact, as stored: other letter case keeps the file-system form
  if (at != std::wstring::npos) out.replace(at, e.fsPath.size(), e.nsForm);
  return strip ? StripTrailing(out, L'\\') : out;
}
}  // namespace

std::wstring UnmapSpecialRootPath(std::wstring_view path, std::wstring_view hint, bool strip, bool includeAdded) {
  if (includeAdded) {
    std::wstring result;
    size_t takenLength = 0;
    bool taken = false;
    for (int i = kSfFirstExtraRoot; i < SpecialFolderCount(); ++i) {
      const std::wstring& fs = SpecialFolders()[i].fsPath;
      if (!IsUnderSpecialFolderPath(i, path) || (taken && fs.size() <= takenLength)) continue;
      result = TakeEntry(i, path, strip);
      takenLength = fs.size();
      taken = true;
      if (!hint.empty() && TextStartsWith(result, hint)) break;
    }
    if (taken) return result;
  }
  if (!hint.empty() && IsUnderSpecialFolderPath(kSfUserFolder, path) &&
      StartsWith(AddBackslash(hint), AddBackslash(SpecialNs(kSfUserFolder))))
    return TakeEntry(kSfUserFolder, path, strip);
  for (int entry : {kSfLinks, kSfDownloads, kSfOneDrive, kSfDocuments, kSfDesktop, kSfUserFolder})
    if (IsUnderSpecialFolderPath(entry, path)) return TakeEntry(entry, path, strip);
  return std::wstring(path);
}

}  // namespace nv
