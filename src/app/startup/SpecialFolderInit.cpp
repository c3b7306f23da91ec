#include "app/startup/SpecialFolderInit.h"
#include "app/startup/WinVersion.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include "util/paths/LocationTables.h"
#include "util/paths/ShellFolders.h"

namespace nv {
namespace {

int IconOf(const wchar_t* path, DWORD attributes, UINT extra) {
  SHFILEINFOW info{};
  ::SHGetFileInfoW(path, attributes, &info, sizeof info,
                   SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES | extra);
  return info.iIcon;
}

bool FromCsidl(SpecialFolderEntry& e, int csidl) {
  PIDLIST_ABSOLUTE raw = nullptr;
  if (FAILED(::SHGetSpecialFolderLocation(nullptr, csidl, &raw)) || !raw) return false;
  UniquePidl pidl(raw);
  SHFILEINFOW info{};
  ::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(raw), 0, &info, sizeof info,
                   SHGFI_PIDL | SHGFI_DISPLAYNAME | SHGFI_SYSICONINDEX);
  e.caption = info.szDisplayName;
  e.iconIndex = info.iIcon;
  std::wstring path(MAX_PATH, L'\0');
  e.fsPath = ::SHGetPathFromIDListW(raw, path.data()) ? path.c_str() : L"";
  return true;
}

bool FromKnownFolder(SpecialFolderEntry& e, const wchar_t* guid) {
  std::wstring path, name;
  int icon = 0;
  unsigned long attributes = 0;
  if (!GetKnownFolderInfo(guid, path, name, icon, attributes)) return false;
  e.fsPath = path;
  e.caption = name;
  e.iconIndex = icon;
  return true;
}

std::wstring OneDriveFromRegistry() {
  HKEY raw = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\OneDrive", 0, KEY_READ, &raw) != ERROR_SUCCESS)
    return {};
  UniqueHKey key(raw);
  wchar_t value[MAX_PATH * 2] = {};
  DWORD size = sizeof value - sizeof(wchar_t);
  if (::RegQueryValueExW(raw, L"UserFolder", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) !=
      ERROR_SUCCESS)
    return {};
  return value;
}

}  // namespace

void InitSpecialFolders() {
  GenericFileIcon = IconOf(L"*.", 0, 0);
  GenericFolderIcon = IconOf(L"C:\\foo\\", FILE_ATTRIBUTE_DIRECTORY, 0);
  GenericOpenFolderIcon = IconOf(L"C:\\foo\\", FILE_ATTRIBUTE_DIRECTORY, SHGFI_OPENICON);
  GenericOpenEncryptedFolderIcon = IconOf(L"C:\\foo\\", 0x4010, SHGFI_OPENICON);
  GenericOpenCompressedFolderIcon = IconOf(L"C:\\foo\\", 0x810, SHGFI_OPENICON);

  ResetSpecialFolders();
  auto& t = SpecialFolders();
  FromCsidl(t[kSfThisPC], CSIDL_DRIVES);
  if (!FromKnownFolder(t[kSfLinks], L"{BFB9D5E0-C6A9-404C-B2B2-AE6DB6AF4968}"))
    FromKnownFolder(t[kSfLinks], L"{C1BAE2D0-10DF-4334-BEDD-7AA20B227A9D}");
  FromCsidl(t[kSfDesktop], CSIDL_DESKTOP);
  FromCsidl(t[kSfDocuments], CSIDL_PERSONAL);
  FromCsidl(t[kSfUserFolder], CSIDL_PROFILE);
  if (!t[kSfUserFolder].fsPath.empty())
    t[kSfUserFolder].iconIndex = IconOf(t[kSfUserFolder].fsPath.c_str(), FILE_ATTRIBUTE_DIRECTORY, 0);
  if (!FromKnownFolder(t[kSfDownloads], L"{374DE290-123F-4565-9164-39C4925E467B}") &&
      !t[kSfUserFolder].fsPath.empty()) {
    t[kSfDownloads].caption = L"Downloads";
    t[kSfDownloads].fsPath = t[kSfUserFolder].fsPath + L"\\Downloads";
    t[kSfDownloads].iconIndex = GenericFolderIcon;
  }
  if (!FromKnownFolder(t[kSfOneDrive], L"{A52BBA46-E9E1-435f-B3D9-28DAA648C0F6}"))
    t[kSfOneDrive].fsPath = OneDriveFromRegistry();
  FromCsidl(t[kSfRecycleBin], CSIDL_BITBUCKET);
  FromCsidl(t[kSfNetwork], CSIDL_NETWORK);
  FromCsidl(t[kSfFavorites], CSIDL_FAVORITES);
}

}  // namespace nv
