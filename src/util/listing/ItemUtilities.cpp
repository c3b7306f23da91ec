#include "util/listing/ItemUtilities.h"

#include "platform/Unique.h"
#include "util/listing/FolderItems.h"
#include "util/locations/LongPaths.h"
#include "util/paths/Extensions.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

#include <cmath>

namespace nv {

bool IsSpecialLocationText(const std::wstring& text) {
  const std::wstring t = Trim(text);
  if (t.empty()) return false;
  if (t[0] == L'>' || t[0] == L'@' || t[0] == L'!') return true;
  if (IsPaperPath(t) || IsViPath(t) || IsScriptText(t) || IsClsidPath(t)) return true;
  return t == L"*";
}

void ListPaperFolders(StringArray& names, const std::wstring& location, bool fullPaths) {
  const std::wstring folder = location.empty() ? PaperFolderHome() : GetLocationFolder(location);
  StringArray files;
  FolderListOptions o;
  o.what = kListFiles;
  o.nameForm = kFormPath;
  o.sort = kSortNone;
  FolderListResult r;
  if (ListFolderItems(folder, L"*.txt", files, o, r) == 0) return;
  for (auto& f : files) {
    if (fullPaths) continue;
    std::wstring leaf = LastPathPart(f, true);
    f = leaf.empty() ? TailAfterLast(f, L"\\") : leaf;
  }
  names.swap(files);
}

void RestoreExtensionFrom(std::wstring& name, const std::wstring& addressBarName) {
  const std::wstring part = TailAfterLast(addressBarName, L"\\");
  if (name.size() >= part.size()) return;
  const std::wstring ext = GetExtension(part);
  if (!ext.empty() && name.size() + 1 + ext.size() == part.size()) name += L"." + ext;
}

void RestoreExtension(std::wstring& name, IShellFolder* folder, PCUITEMID_CHILD item) {
  if (!folder || !item) return;
  STRRET ret{};
  if (FAILED(folder->GetDisplayNameOf(item, SHGDN_FORADDRESSBAR, &ret))) return;
  UniqueCoTaskMem text;
  wchar_t* raw = nullptr;
  if (FAILED(::StrRetToStrW(&ret, item, &raw))) return;
  text.reset(raw);
  RestoreExtensionFrom(name, raw);
}

FILETIME DateValueToFileTime(Date date, bool localToUtc) {
  FILETIME ft{};
  if (date == 0) return ft;
  SYSTEMTIME st;
  DateToSystemTime(date, st);
  if (!::SystemTimeToFileTime(&st, &ft)) {
    LastSystemError() = ::GetLastError();
    return ft;
  }
  if (localToUtc) {
    FILETIME utc{};
    if (::LocalFileTimeToFileTime(&ft, &utc)) ft = utc;
    else LastSystemError() = ::GetLastError();
  }
  return ft;
}

void SizeToFindData(double size, WIN32_FIND_DATAW& entry) {
  double high = 0, low = size;
  if (size > 4294967295.0) {
    high = std::trunc(size / 4294967296.0);
    low = size - high * 4294967296.0;
  }
  entry.nFileSizeHigh = static_cast<DWORD>(high);
  entry.nFileSizeLow = static_cast<DWORD>(low);
}

}  // namespace nv
