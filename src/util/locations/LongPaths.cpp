#include "util/locations/LongPaths.h"

#include "app/startup/WinVersion.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/PathTests.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"

#include <vector>

namespace nv {

uint32_t& LastSystemError() {
  thread_local uint32_t error = 0;
  return error;
}

bool& Win7OrLater() { return OsIsWin7OrLater; }

bool NeedsLongPathPrefix(std::wstring_view path, bool checkDotsAndBlanks) {
  if (!checkDotsAndBlanks) return path.size() > 259;
  if (path.empty()) return false;
  if (path.back() == L'.') return !EndsWith(path, L"\\..");
  if (path.back() == L' ') return true;
  size_t dot = path.find(L".\\");
  if (dot != std::wstring_view::npos && dot >= 2) return true;
  size_t blank = path.find(L" \\");
  return blank != std::wstring_view::npos && blank >= 2;
}

std::wstring NormalizeFullPath(std::wstring_view path) {
  std::wstring p(path);
  for (auto& c : p)
    if (c == L'/') c = L'\\';
  size_t rootLen;  // "C:\" or "\\server\share\"
  if (IsUNC(p)) {
    size_t s1 = p.find(L'\\', 2);
    size_t s2 = s1 == std::wstring::npos ? std::wstring::npos : p.find(L'\\', s1 + 1);
    rootLen = s2 == std::wstring::npos ? p.size() : s2 + 1;
  } else {
    rootLen = 3;
  }
  std::wstring root = p.substr(0, rootLen);
  std::vector<std::wstring_view> parts;
  std::wstring_view rest = std::wstring_view(p).substr(std::min(rootLen, p.size()));
  while (!rest.empty()) {
    size_t s = rest.find(L'\\');
    std::wstring_view part = rest.substr(0, s);
    rest = s == std::wstring_view::npos ? std::wstring_view() : rest.substr(s + 1);
    if (part.empty() || part == L".") continue;
    if (part == L"..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::wstring out = root;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += L'\\';
    out.append(parts[i]);
  }
  if (!parts.empty() && !path.empty() && (path.back() == L'\\' || path.back() == L'/')) out += L'\\';
  return out;
}

void AddLongPathPrefix(std::wstring& path, bool checkDotsAndBlanks) {
  MapSystem32Path(path);
  bool needed = checkDotsAndBlanks && NeedsLongPathPrefix(path, true);
  std::wstring_view bare = path;
  if (EndsWithChar(bare, L'\\')) bare.remove_suffix(1);
  if (settings::SupportOverlongFilenames != 0 && bare.size() > 259) needed = true;
  if (!needed || StartsWith(path, L"\\\\?\\")) return;
  // Behind the prefix the system takes the text literally: relative forms
  // and "C:name" would name something else, so they go unprefixed.
  const bool full = IsUNC(path) || (path.size() >= 3 && IsDriveOrUNC(path) && path[0] != L'?' &&
                                    (path[2] == L'\\' || path[2] == L'/'));
  if (!full) return;
  std::wstring normal = NormalizeFullPath(path);
  if (IsUNC(normal)) path = L"\\\\?\\UNC\\" + normal.substr(2);
  else path = L"\\\\?\\" + normal;
}

HANDLE FindFirstW(const std::wstring& path, WIN32_FIND_DATAW& entry, const std::wstring& pattern, bool directoriesOnly,
                  bool largeFetch, bool standardInformation) {
  std::wstring prepared = path;
  AddLongPathPrefix(prepared, true);
  const AppPlaces& places = Places();
  const FINDEX_INFO_LEVELS level = Win7OrLater() && !standardInformation ? FindExInfoBasic : FindExInfoStandard;
  DWORD flags = 0;
  if (Win7OrLater() && largeFetch && settings::FileEnumNoLargeFetch == 0) flags |= FIND_FIRST_EX_LARGE_FETCH;
  if (settings::FilenamesCaseSensitive == 1 && !IsSamePath(prepared, places.system32AliasPath))
    flags |= FIND_FIRST_EX_CASE_SENSITIVE;
  // The System32 folder's own entry is read under its own name, unmapped.
  if (places.system32Redirected && pattern.empty() && !places.system32Path.empty() &&
      IsSamePath(path, places.system32Path))
    prepared = places.system32Path;
  const FINDEX_SEARCH_OPS op = directoriesOnly ? FindExSearchLimitToDirectories : FindExSearchNameMatch;
  HANDLE h = ::FindFirstFileExW((prepared + pattern).c_str(), level, &entry, op, nullptr, flags);
  LastSystemError() = ::GetLastError();
  return h;
}

bool FindOneEntry(const std::wstring& path, WIN32_FIND_DATAW& entry, bool extendedSearch, bool standardInformation) {
  WIN32_FIND_DATAW local{};
  HANDLE h;
  if (extendedSearch) {
    h = FindFirstW(path, local, {}, false, true, standardInformation);
  } else {
    h = ::FindFirstFileW(path.c_str(), &local);
    LastSystemError() = ::GetLastError();
  }
  const bool found = h != INVALID_HANDLE_VALUE;
  if (found) ::FindClose(h);
  entry = local;
  return found;
}

bool GetItemFindData(const std::wstring& path, WIN32_FIND_DATAW& entry, uint32_t& lastError, bool standardInformation) {
  lastError = 0;
  if (path.empty()) return false;
  const AppPlaces& places = Places();
  bool found;
  if (!places.system32AliasPath.empty() && IsSamePath(path, places.system32AliasPath)) {
    // The alias has no entry of its own: the real folder's stands for it.
    found = FindOneEntry(places.system32Path, entry, false, false);
  } else {
    const bool extended = places.system32Path.empty() || !IsSamePath(path, places.system32Path);
    if (!standardInformation && GetDriveTypeOf(path) == DRIVE_REMOVABLE && GetFileSystemName(path) == L"FAT32")
      standardInformation = true;  // FAT32 sticks keep their 8.3 names visible
    found = FindOneEntry(path, entry, extended, standardInformation);
  }
  if (!found) lastError = LastSystemError();
  return found;
}

}  // namespace nv
