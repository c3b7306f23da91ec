#include "panes/list/core/FolderReader.h"
#include "panes/list/read/FillFlags.h"
#include "settings/keys/SettingVars.h"
#include "util/filters/GlobalFilter.h"
#include "util/shell/MessagePump.h"
#include "platform/Unique.h"

namespace nv {

FolderReadOptions FolderReadOptionsFromSettings() {
  FolderReadOptions o;
  if (settings::ShowHiddenItems != 1) o.attributeMask &= ~FILE_ATTRIBUTE_HIDDEN;
  if (settings::ShowSystemItems != 1) o.attributeMask &= ~FILE_ATTRIBUTE_SYSTEM;
  if (settings::HideFoldersInList != 0) o.attributeMask &= ~FILE_ATTRIBUTE_DIRECTORY;
  if (settings::ShowJunctions != 1) o.attributeMask &= ~FILE_ATTRIBUTE_REPARSE_POINT;
  o.hideProtected = settings::HideProtectedOperatingSystemFiles == 1;
  o.useGlobalFilter = GlobalFilter().patternCount > 0;
  o.stopRequested = [] { return StopFolderReading(); };
  return o;
}

namespace {

std::uint64_t Ticks(const FILETIME& t) {
  return (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

bool IsDot(const wchar_t* n) { return n[0] == L'.' && (n[1] == 0 || (n[1] == L'.' && n[2] == 0)); }

}  // namespace

ListItemRecord ItemFromFindData(const WIN32_FIND_DATAW& e) {
  ListItemRecord r;
  r.Attributes = e.dwFileAttributes;
  const bool folder = (e.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  r.ItemKind = folder ? kItemFolder : kItemFile;
  r.ItemSize = folder ? 0 : (static_cast<std::uint64_t>(e.nFileSizeHigh) << 32) | e.nFileSizeLow;
  r.Times[kDateCreated] = Ticks(e.ftCreationTime);
  r.Times[kDateModified] = Ticks(e.ftLastWriteTime);
  r.Times[kDateAccessed] = Ticks(e.ftLastAccessTime);
  return r;
}

bool ReadFolderItems(const std::wstring& folder, ItemStore& store, FolderReadCounters& counters,
                     std::uint32_t& error, const FolderReadOptions& options) {
  error = 0;
  std::wstring dir = folder;
  if (dir.empty() || dir.back() != L'\\') dir += L'\\';
  WIN32_FIND_DATAW e;
  UniqueFind find(::FindFirstFileExW((dir + L"*").c_str(), FindExInfoBasic, &e, FindExSearchNameMatch, nullptr,
                                     FIND_FIRST_EX_LARGE_FETCH));
  if (!find) {
    error = ::GetLastError();
    return false;
  }
  constexpr std::uint32_t kProtected = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  std::uint32_t entries = 0;
  std::wstring name;
  do {
    if ((++entries & 63) == 0 && options.progress) options.progress();
    if ((entries & 255) == 0) {
      DoEventsThrottled(200);
      if (options.stopRequested && options.stopRequested()) break;
    }
    if (IsDot(e.cFileName)) continue;
    const std::uint32_t attr = e.dwFileAttributes;
    if ((attr & ~options.attributeMask) != 0 || (options.hideProtected && (attr & kProtected) == kProtected)) {
      ++counters.hidden;
      continue;
    }
    bool pass = true;
    if (options.useGlobalFilter) {
      name.assign(e.cFileName);
      pass = MatchGlobalFilter(dir, name, attr, counters.ghosted, false, false);
    }
    if (pass && options.visualFilter) pass = options.visualFilter(dir, e);
    if (!pass) {
      ++counters.filtered;
      continue;
    }
    store.Add(ItemFromFindData(e), e.cFileName);
  } while (::FindNextFileW(find.get(), &e));
  return true;
}

void ReadExplicitItems(const std::vector<std::wstring>& paths, ItemStore& store, FolderReadCounters& counters,
                       const FolderReadOptions& options) {
  constexpr std::uint32_t kProtected = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  std::uint32_t entries = 0;
  for (std::wstring path : paths) {
    if ((++entries & 63) == 0 && options.progress) options.progress();
    if ((entries & 255) == 0) {
      DoEventsThrottled(200);
      if (options.stopRequested && options.stopRequested()) break;
    }
    while (path.size() > 3 && path.back() == L'\\') path.pop_back();
    const std::size_t slash = path.rfind(L'\\');
    if (path.empty() || slash == std::wstring::npos || path.find_first_of(L"*?") != std::wstring::npos) {
      ++counters.filtered;
      continue;
    }
    WIN32_FIND_DATAW e;
    UniqueFind find(::FindFirstFileExW(path.c_str(), FindExInfoBasic, &e, FindExSearchNameMatch, nullptr, 0));
    if (!find) {
      ++counters.filtered;  // gone since it was listed
      continue;
    }
    const std::wstring folder = path.substr(0, slash + 1);
    const std::uint32_t attr = e.dwFileAttributes;
    if ((attr & ~options.attributeMask) != 0 || (options.hideProtected && (attr & kProtected) == kProtected)) {
      ++counters.hidden;
      continue;
    }
    if (options.visualFilter && !options.visualFilter(folder, e)) {
      ++counters.filtered;
      continue;
    }
    store.Add(ItemFromFindData(e), e.cFileName, folder);
  }
}

std::wstring CommonItemFolder(const std::vector<std::wstring>& paths, bool& oneFolder) {
  oneFolder = false;
  if (paths.empty()) return {};
  auto folderOf = [](const std::wstring& p) {
    const std::size_t slash = p.find_last_of(L'\\', p.size() > 1 ? p.size() - 2 : 0);
    return slash == std::wstring::npos ? std::wstring() : p.substr(0, slash + 1);
  };
  std::wstring common = folderOf(paths[0]);
  oneFolder = true;
  for (const auto& p : paths) {
    const std::wstring f = folderOf(p);
    if (f.size() == common.size() &&
        ::CompareStringOrdinal(f.c_str(), -1, common.c_str(), -1, TRUE) == CSTR_EQUAL)
      continue;
    oneFolder = false;
    // Shorten to the longest run of whole components both share.
    std::size_t n = 0, lastSlash = 0;
    while (n < f.size() && n < common.size() && ::towlower(f[n]) == ::towlower(common[n])) {
      if (f[n] == L'\\') lastSlash = n + 1;
      ++n;
    }
    common.resize(lastSlash);
  }
  const bool driveOrUnc = common.size() >= 3 && ((common[1] == L':' && common[2] == L'\\') ||
                                                 (common[0] == L'\\' && common[1] == L'\\' &&
                                                  common.find(L'\\', 2) != std::wstring::npos &&
                                                  common.find(L'\\', common.find(L'\\', 2) + 1) != std::wstring::npos));
  return oneFolder || driveOrUnc ? common : std::wstring();
}

}  // namespace nv
