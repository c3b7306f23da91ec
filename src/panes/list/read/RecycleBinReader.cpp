#include "panes/list/read/RecycleBinReader.h"
#include "panes/list/read/FillFlags.h"
#include "platform/ComPtr.h"
#include "platform/Unique.h"
#include "util/filters/GlobalFilter.h"
#include "util/listing/TimeSpans.h"
#include "util/locations/LongPaths.h"
#include "util/paths/PathText.h"
#include "util/shell/MessagePump.h"
#include <oleauto.h>

namespace nv {

namespace {

std::wstring DetailsText(IShellFolder2* folder, PCUITEMID_CHILD child, UINT column) {
  SHELLDETAILS details{};
  if (FAILED(folder->GetDetailsOf(child, column, &details))) return {};
  wchar_t buffer[MAX_PATH * 2] = {};
  if (FAILED(::StrRetToBufW(&details.str, child, buffer, MAX_PATH * 2))) return {};
  return buffer;
}

std::uint64_t VariantUtcTicks(VARIANT& v) {
  if (v.vt == VT_EMPTY || v.vt == VT_NULL) return 0;
  VARIANT date;
  ::VariantInit(&date);
  if (FAILED(::VariantChangeType(&date, &v, 0, VT_DATE))) return 0;
  SYSTEMTIME st{};
  FILETIME ft{};
  if (!::VariantTimeToSystemTime(date.date, &st) || !::SystemTimeToFileTime(&st, &ft)) return 0;
  return (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

std::vector<RecycledEntry> ShellRecycleBin(std::uint32_t pumpMs, const std::function<bool()>& stop) {
  std::vector<RecycledEntry> entries;
  GUID fmtid{};
  if (!GuidFromString(L"{9B174B33-40FF-11D2-A27E-00C04FC30871}", fmtid)) return entries;
  const SHCOLUMNID deletedKey{fmtid, 3};
  ComPtr<IShellFolder> desktop;
  if (FAILED(::SHGetDesktopFolder(desktop.put()))) return entries;
  LPITEMIDLIST raw = nullptr;
  if (FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_BITBUCKET, &raw)) || !raw) return entries;
  UniquePidl bin(raw);
  ComPtr<IShellFolder2> folder;
  if (FAILED(desktop->BindToObject(bin.get(), nullptr, IID_IShellFolder2, folder.putVoid()))) return entries;
  ComPtr<IEnumIDList> items;
  if (folder->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN, items.put()) !=
          S_OK ||
      !items)
    return entries;
  entries.reserve(10000);
  LPITEMIDLIST child = nullptr;
  while (items->Next(1, &child, nullptr) == S_OK) {
    UniquePidl own(child);
    if (pumpMs > 0) {
      DoEventsThrottled(pumpMs);
      if (stop && stop()) break;
    }
    RecycledEntry e;
    e.name = DetailsText(folder.get(), own.get(), 0);
    e.originalLocation = DetailsText(folder.get(), own.get(), 1);
    STRRET parsing{};
    if (SUCCEEDED(folder->GetDisplayNameOf(own.get(), SHGDN_FORPARSING, &parsing))) {
      wchar_t buffer[MAX_PATH * 2] = {};
      if (SUCCEEDED(::StrRetToBufW(&parsing, own.get(), buffer, MAX_PATH * 2))) e.recycledPath = buffer;
    }
    VARIANT v;
    ::VariantInit(&v);
    if (SUCCEEDED(folder->GetDetailsEx(own.get(), &deletedKey, &v))) e.deleted = VariantUtcTicks(v);
    ::VariantClear(&v);
    e.itemId = std::make_shared<UniquePidl>(own.release());
    entries.push_back(std::move(e));
  }
  entries.shrink_to_fit();
  return entries;
}

std::wstring ExtensionOf(const std::wstring& name) {
  const std::size_t dot = name.rfind(L'.');
  if (dot == std::wstring::npos || name.find(L'\\', dot) != std::wstring::npos) return {};
  return name.substr(dot + 1);
}

bool SameNoCase(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

bool GuidFromString(const std::wstring& text, GUID& guid) {
  return SUCCEEDED(::CLSIDFromString(text.c_str(), &guid));
}

RecycleBinServices SystemRecycleBinServices() {
  RecycleBinServices s;
  s.enumerate = ShellRecycleBin;
  s.extensionsHidden = [] {
    union {
      wchar_t text[16];
      DWORD number;
    } value{};
    DWORD bytes = sizeof(value);
    DWORD type = 0;
    const LSTATUS r =
        ::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced",
                       L"HideFileExt", RRF_RT_REG_SZ | RRF_RT_REG_DWORD, &type, &value, &bytes);
    if (r != ERROR_SUCCESS) return false;
    if (type == REG_DWORD) return value.number == 1;
    value.text[15] = 0;
    return std::wstring(value.text) == L"1";
  };
  s.alwaysHidesExtension = [](const std::wstring& path) {
    const std::wstring ext = ExtensionOf(path);
    return SameNoCase(ext, L"lnk") || SameNoCase(ext, L"pif") || SameNoCase(ext, L"url");
  };
  return s;
}

RecycleBinServices& RecycleBinSeams() {
  static RecycleBinServices services = SystemRecycleBinServices();
  return services;
}

std::vector<RecycledEntry> EnumRecycleBin(std::uint32_t pumpMs) {
  StopFolderReading() = false;
  return RecycleBinSeams().enumerate(pumpMs, [] { return StopFolderReading(); });
}

std::wstring RecycledItemName(const RecycledEntry& entry, bool isFolder, bool extensionsHidden, bool alwaysHidden) {
  if (isFolder) return entry.name;
  const std::wstring ext = ExtensionOf(TailAfterLast(entry.recycledPath, L"\\"));
  if (ext.empty()) return entry.name;
  if (alwaysHidden) return entry.name + L"." + ext;
  if (extensionsHidden && !SameNoCase(ExtensionOf(entry.name), ext)) return entry.name + L"." + ext;
  return entry.name;
}

bool ReadRecycleBin(ItemStore& store, std::int32_t& hidden, std::int32_t& ghosted, std::int32_t& filtered,
                    const FolderReadOptions& options, bool withLength,
                    std::vector<std::shared_ptr<UniquePidl>>* itemIds) {
  hidden = filtered = 0;
  const RecycleBinServices& s = RecycleBinSeams();
  const std::vector<RecycledEntry> entries = EnumRecycleBin(500);
  const bool extHidden = s.extensionsHidden();
  constexpr std::uint32_t kProtected = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  for (const RecycledEntry& entry : entries) {
    WIN32_FIND_DATAW data{};
    std::uint32_t error = 0;
    if (!GetItemFindData(entry.recycledPath, data, error)) data = WIN32_FIND_DATAW{};
    const bool isFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const std::wstring name =
        RecycledItemName(entry, isFolder, extHidden, !isFolder && s.alwaysHidesExtension(entry.recycledPath));
    const std::uint32_t attr = data.dwFileAttributes;
    if ((attr & ~options.attributeMask) != 0 || (options.hideProtected && (attr & kProtected) == kProtected)) {
      ++hidden;
      continue;
    }
    const std::wstring origin = AddBackslash(entry.originalLocation);
    if (!MatchGlobalFilter(origin, name, attr, ghosted, false, false) ||
        (options.visualFilter && !VisualFilterKeeps(options, origin, name, attr))) {
      ++filtered;
      continue;
    }
    ListItemRecord rec = ItemFromFindData(data);
    rec.ItemKind = isFolder ? kItemFolder : kItemFile;
    rec.Times[kDateDeleted] = entry.deleted;
    const int item = store.Add(rec, name);
    if (!isFolder) store.Cells.Set(kColSize, item, std::to_wstring(rec.ItemSize));
    if (withLength)
      store.Cells.Set(kColLen, item, PadLeft(std::to_wstring((origin + name).size()), 3));
    store.Cells.Set(kColOriginalLocation, item, entry.originalLocation);
    store.Cells.Set(kColRecycledName, item, entry.recycledPath);
    if (itemIds) {
      if (itemIds->size() <= static_cast<std::size_t>(item)) itemIds->resize(static_cast<std::size_t>(item) + 1);
      (*itemIds)[static_cast<std::size_t>(item)] = entry.itemId;
    }
  }
  return true;
}

}  // namespace nv
