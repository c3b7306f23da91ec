#include "panes/list/core/FolderReader.h"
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
    if ((++entries & 255) == 0) {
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

}  // namespace nv
