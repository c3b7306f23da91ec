#include "util/locations/ShellItems.h"

#include "util/locations/DeviceShell.h"
#include "util/locations/ItemIdLists.h"
#include "util/locations/PathTests.h"
#include "util/locations/SpecialPlaces.h"
#include "util/paths/Extensions.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"

#include <vector>

namespace nv {

void EnsureTrailingBackslash(std::wstring& text) {
  if (!text.empty() && text.back() != L'\\') text += L'\\';
}

std::wstring DeviceDisplayToParsingPath(const std::wstring& deviceForm, const std::wstring& displayPath,
                                        const std::wstring& path, bool& matched) {
  matched = false;
  const std::wstring root = AddBackslash(displayPath);
  std::wstring rest = StripTrailing(path, L'\\');
  if (rest.size() <= root.size()) return L"";
  rest = rest.substr(root.size());
  std::wstring current = StripTrailing(deviceForm, L'\\');
  bool any = false;
  std::vector<ShellChild> children;
  size_t pos = 0;
  while (pos <= rest.size()) {
    size_t end = rest.find(L'\\', pos);
    const std::wstring part = rest.substr(pos, end == std::wstring::npos ? std::wstring::npos : end - pos);
    if (!DeviceShell().Children(current, children)) return any ? current : L"";
    const ShellChild* hit = nullptr;
    for (const ShellChild& c : children)
      if (IsSameName(c.displayName, part)) {
        hit = &c;
        break;
      }
    if (!hit) return any ? current : L"";
    current = hit->parsingName;
    any = true;
    if (end == std::wstring::npos) break;
    pos = end + 1;
  }
  matched = true;
  return current;
}

std::wstring DevicePathToParsingName(std::wstring path, bool& matched, uint32_t flags) {
  matched = false;
  const bool hadBackslash = EndsWithChar(path, L'\\');
  if (hadBackslash) path.pop_back();
  std::wstring result;
  for (const PortableDeviceEntry& d : PortableDevices()) {
    if (d.displayPath.empty()) continue;
    if (IsSamePath(path, d.displayPath)) {
      result = d.deviceForm;
      matched = true;
      break;
    }
    if (IsPathUnder(d.displayPath, path)) {
      result = DeviceDisplayToParsingPath(d.deviceForm, d.displayPath, path, matched);
      break;
    }
  }
  if (!(flags & kNoStorageNames) && ((flags & kForceStorageNames) || StorageNamesInPath()))
    result = ReplaceStorageIdPart(result, path);
  if (result.empty()) return path;
  if (hadBackslash) EnsureTrailingBackslash(result);
  return result;
}

bool GetShellItemInfo(const std::wstring& shellName, ShellItemInfo& info, bool attributesOnly, PCIDLIST_ABSOLUTE pidl) {
  UniquePidl made;
  if (!pidl) {
    made = ParseDisplayNameToPidl(shellName, info.displayPath);
    if (!made) return false;
    pidl = made.get();
  }
  SHFILEINFOW record{};
  const UINT flags = attributesOnly ? (SHGFI_PIDL | SHGFI_ATTRIBUTES)
                                    : (SHGFI_PIDL | SHGFI_DISPLAYNAME | SHGFI_TYPENAME | SHGFI_SYSICONINDEX);
  ::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pidl), 0, &record, sizeof record, flags);
  if (!attributesOnly) {
    info.path = shellName;
    info.displayName = TrimAtNull(std::wstring_view(record.szDisplayName, MAX_PATH));
    info.typeName = TrimAtNull(std::wstring_view(record.szTypeName, 80));
    info.iconIndex = record.iIcon;
  }
  info.attributes = record.dwAttributes;
  return true;
}

bool ShellItemResolves(const std::wstring& shellName) {
  bool isFolder = false;
  return DeviceShell().Resolve(shellName, isFolder);
}

bool ShellFileExists(const std::wstring& shellName) {
  bool isFolder = false;
  return DeviceShell().Resolve(shellName, isFolder) && !isFolder;
}

bool ShellFolderExists(const std::wstring& shellName) {
  bool isFolder = false;
  return DeviceShell().Resolve(shellName, isFolder) && isFolder;
}

bool ShellItemExistsAs(std::wstring parsingName, const std::wstring& displayPath, int kind) {
  if (StorageNamesInPath()) parsingName = ReplaceStorageIdPart(parsingName, displayPath);
  switch (kind) {
    case kShellAny: return ShellItemResolves(parsingName);
    case kShellFile: return ShellFileExists(parsingName);
    case kShellFolder: return ShellFolderExists(parsingName);
    default: return false;
  }
}

bool DeviceItemExists(const std::wstring& path, int kind) {
  for (const PortableDeviceEntry& d : PortableDevices()) {
    if (d.displayPath.empty()) continue;
    if (IsSamePath(path, d.displayPath)) return false;  // the device's own root
    if (IsPathUnder(d.displayPath, path)) {
      bool matched = false;
      const std::wstring parsing = DevicePathToParsingName(path, matched, 0);
      return matched && ShellItemExistsAs(parsing, path, kind);
    }
  }
  return false;
}

bool ShellOnlyItemExists(const std::wstring& path, int kind, const std::wstring& displayPath) {
  if (IsInPortableDevice(path, false)) return DeviceItemExists(path, kind);
  if (IsDeviceIdPath(path, true)) return ShellItemExistsAs(path, displayPath, kind);
  return false;
}

}  // namespace nv
