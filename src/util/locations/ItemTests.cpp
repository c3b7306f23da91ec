#include "util/locations/ItemTests.h"

#include "app/ErrorReport.h"
#include "app/startup/WinVersion.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"

namespace nv {

bool HasAttributes(std::wstring_view path, uint32_t mask) {
  const uint32_t a = GetAttributesW(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & mask) == mask;
}

bool hasItemAttribute(const std::wstring& path, uint32_t mask) {
  try {
    if (IsUncServer(path) || IsDriveRoot(path)) return false;
    return HasAttributes(path, mask);
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"hasItemAttribute", 1, L"", ReportStyle::InfoBox);
    return false;
  }
}

bool IsDotEntry(const wchar_t* name) {
  return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

bool IsDotEntry(const WIN32_FIND_DATAW& entry) { return IsDotEntry(entry.cFileName); }

bool IsWin8OrLater() { return OsIsWin8OrLater; }

}  // namespace nv
