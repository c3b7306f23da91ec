#include "util/locations/DeviceShell.h"

#include "platform/ComPtr.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include "util/locations/LongPaths.h"
#include "util/paths/FileQueries.h"
#include "util/paths/PathText.h"

namespace nv {

namespace {
std::wstring StrRetText(IShellFolder* folder, PCUITEMID_CHILD child, SHGDNF flags) {
  STRRET ret{};
  if (FAILED(folder->GetDisplayNameOf(child, flags, &ret))) return L"";
  wchar_t* text = nullptr;
  if (FAILED(::StrRetToStrW(&ret, child, &text))) return L"";
  UniqueCoTaskMem owner(text);
  return text;
}

class SystemDeviceShell : public DeviceNamespace {
public:
  bool Resolve(const std::wstring& parsingName, bool& isFolder) override {
    if (parsingName.empty()) return false;
    PIDLIST_ABSOLUTE raw = nullptr;
    SFGAOF attributes = SFGAO_FOLDER;
    HRESULT hr = ::SHParseDisplayName(parsingName.c_str(), nullptr, &raw, SFGAO_FOLDER, &attributes);
    LastSystemError() = ::GetLastError();
    UniquePidl pidl(raw);
    if (FAILED(hr) || !pidl) return false;
    isFolder = (attributes & SFGAO_FOLDER) != 0;
    return true;
  }

  bool Children(const std::wstring& parsingName, std::vector<ShellChild>& children) override {
    children.clear();
    PIDLIST_ABSOLUTE raw = nullptr;
    if (FAILED(::SHParseDisplayName(parsingName.c_str(), nullptr, &raw, 0, nullptr)) || !raw) return false;
    UniquePidl pidl(raw);
    ComPtr<IShellFolder> folder;
    if (FAILED(::SHBindToObject(nullptr, pidl.get(), nullptr, IID_IShellFolder, folder.putVoid())) || !folder)
      return false;
    ComPtr<IEnumIDList> items;
    if (folder->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN, items.put()) != S_OK ||
        !items)
      return false;
    PITEMID_CHILD child = nullptr;
    while (items->Next(1, &child, nullptr) == S_OK) {
      UniqueCoTaskMem owner(child);
      ShellChild c;
      c.displayName = StrRetText(folder.get(), child, SHGDN_INFOLDER);
      c.parsingName = StrRetText(folder.get(), child, SHGDN_FORPARSING);
      SFGAOF a = SFGAO_FOLDER;
      PCUITEMID_CHILD list[] = {child};
      if (SUCCEEDED(folder->GetAttributesOf(1, list, &a))) c.isFolder = (a & SFGAO_FOLDER) != 0;
      children.push_back(std::move(c));
    }
    return true;
  }
};

std::unique_ptr<DeviceNamespace>& Installed() {
  static std::unique_ptr<DeviceNamespace> shell = std::make_unique<SystemDeviceShell>();
  return shell;
}
}  // namespace

DeviceNamespace& DeviceShell() { return *Installed(); }

void SetDeviceShell(std::unique_ptr<DeviceNamespace> shell) {
  Installed() = shell ? std::move(shell) : std::make_unique<SystemDeviceShell>();
}

FolderBackedDevice::FolderBackedDevice(std::wstring deviceId, std::wstring folder)
    : deviceId_(StripTrailing(deviceId, L'\\')), folder_(StripTrailing(folder, L'\\')) {}

std::wstring FolderBackedDevice::ToFolderPath(const std::wstring& parsingName) const {
  std::wstring name = StripTrailing(parsingName, L'\\');
  if (name.size() < deviceId_.size() || name.compare(0, deviceId_.size(), deviceId_) != 0) return L"";
  std::wstring rest = name.substr(deviceId_.size());
  if (!rest.empty() && rest[0] != L'\\') return L"";
  std::wstring path = folder_;
  size_t pos = rest.empty() ? std::wstring::npos : 1;
  while (pos != std::wstring::npos && pos <= rest.size()) {
    size_t end = rest.find(L'\\', pos);
    std::wstring part = rest.substr(pos, end == std::wstring::npos ? std::wstring::npos : end - pos);
    if (StartsWith(part, L"SID-{") && EndsWith(part, L"}")) part = part.substr(5, part.size() - 6);
    else if (StartsWith(part, L"ID-")) part = part.substr(3);
    if (part.empty()) return L"";
    path += L"\\" + part;
    pos = end == std::wstring::npos ? std::wstring::npos : end + 1;
  }
  return path;
}

bool FolderBackedDevice::Resolve(const std::wstring& parsingName, bool& isFolder) {
  ++queries;
  const std::wstring path = ToFolderPath(parsingName);
  if (path.empty()) return false;
  const uint32_t a = GetAttributesW(path);
  if (a == INVALID_FILE_ATTRIBUTES) return false;
  isFolder = (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return true;
}

bool FolderBackedDevice::Children(const std::wstring& parsingName, std::vector<ShellChild>& children) {
  ++queries;
  children.clear();
  const std::wstring path = ToFolderPath(parsingName);
  if (path.empty()) return false;
  const bool storageLevel = path == folder_;
  WIN32_FIND_DATAW entry{};
  HANDLE h = FindFirstW(path + L"\\", entry, L"*");
  if (h == INVALID_HANDLE_VALUE) return false;
  UniqueFind owner(h);
  do {
    std::wstring name = entry.cFileName;
    if (name == L"." || name == L"..") continue;
    ShellChild c;
    c.displayName = name;
    c.parsingName = StripTrailing(parsingName, L'\\') + (storageLevel ? L"\\SID-{" + name + L"}" : L"\\ID-" + name);
    c.isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    children.push_back(std::move(c));
  } while (::FindNextFileW(h, &entry));
  return true;
}

}  // namespace nv
