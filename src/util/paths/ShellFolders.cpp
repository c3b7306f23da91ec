#include "util/paths/ShellFolders.h"

#include "platform/ComPtr.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include "app/ErrorReport.h"
#include "util/paths/LongPathCase.h"
#include "util/paths/PathText.h"
#include "util/shell/ShellHelpers.h"
#include "util/text/TitleCase.h"

#include <shldisp.h>

namespace nv {

namespace {
ShellNamespaceQuery& Query() {
  static ShellNamespaceQuery query = DefaultShellNamespaceQuery();
  return query;
}

struct BstrOwner {
  BSTR s = nullptr;
  ~BstrOwner() { if (s) ::SysFreeString(s); }
};

bool ShellAppSelfPath(const std::wstring& text, std::wstring& selfPath) {
  ComPtr<IShellDispatch> shell;
  if (FAILED(CreateInstance(CLSID_Shell, shell)) || !shell) return false;
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  ComPtr<Folder> folder;
  HRESULT hr = shell->NameSpace(v, folder.put());
  ::VariantClear(&v);
  if (FAILED(hr) || !folder) return false;
  auto folder2 = folder.as<Folder2>();
  if (!folder2) return false;
  ComPtr<FolderItem> self;
  if (FAILED(folder2->get_Self(self.put())) || !self) return false;
  BstrOwner path;
  if (FAILED(self->get_Path(&path.s))) return false;
  selfPath = path.s ? std::wstring(path.s, ::SysStringLen(path.s)) : L"";
  return true;
}
}  // namespace

ShellNamespaceQuery DefaultShellNamespaceQuery() { return &ShellAppSelfPath; }
void SetShellNamespaceQuery(ShellNamespaceQuery query) { Query() = std::move(query); }

std::wstring ResolveShellName(std::wstring_view location) {
  std::wstring name;
  if (TextStartsWith(location, L"shell:")) name = location.substr(6);
  else if (TextStartsWith(location, L"shelluser:")) name = location.substr(10);
  else return std::wstring(location);

  static const struct { const wchar_t* word; int id; } kWords[] = {
      {L"drivefolder", kSfThisPC},     {L"desktopfolder", kSfDesktop}, {L"downloadfolder", kSfDownloads},
      {L"onedrivefolder", kSfOneDrive}, {L"linkfolder", kSfLinks},     {L"networkfolder", kSfNetwork},
      {L"recyclebinfolder", kSfRecycleBin},
  };
  std::wstring lower = LowerText(name);
  std::wstring result;
  bool matched = false;
  for (const auto& w : kWords) {
    if (lower == w.word) { result = SpecialNs(w.id); matched = true; break; }
  }
  if (!matched && Query()) {
    std::wstring self;
    if (Query()(AddBackslash(location), self)) {
      result = self;
      // A class-id answer becomes a path when it names a known folder.
      if (StartsWith(result, L"::{")) {
        std::wstring path, display;
        int icon = 0;
        unsigned long attrs = 0;
        if (GetKnownFolderInfo(result.substr(2), path, display, icon, attrs) && !path.empty()) result = path;
      }
    }
  }
  return result.empty() ? std::wstring(location) : result;
}

bool GetKnownFolderInfo(const std::wstring& guidText, std::wstring& path, std::wstring& displayName, int& iconIndex,
                        unsigned long& attributes) {
  CLSID id{};
  HRESULT hr = ::CLSIDFromString(guidText.c_str(), &id);
  CurrentError().lastDllError = ::GetLastError();
  if (FAILED(hr)) return false;
  UniqueCoTaskMem raw;
  PWSTR text = nullptr;
  hr = ::SHGetKnownFolderPath(id, 0, nullptr, &text);
  CurrentError().lastDllError = ::GetLastError();
  raw.reset(text);
  if (FAILED(hr)) return false;
  path = StripTrailing(StrFromPtrW(text), L'\\');
  SHFILEINFOW info{};
  ::SHGetFileInfoW(path.c_str(), FILE_ATTRIBUTE_DIRECTORY, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_DISPLAYNAME);
  displayName = TrimAtNull(std::wstring(info.szDisplayName, MAX_PATH));
  if (IsDriveRoot(path) && Contains(displayName, L":")) {
    size_t blank = displayName.rfind(L' ');
    if (blank != std::wstring::npos) displayName = ToTitleCase(displayName.substr(0, blank), false, true);
  }
  iconIndex = info.iIcon;
  if (!path.empty()) attributes = ::GetFileAttributesW(path.c_str());
  return !displayName.empty();
}

namespace {
std::wstring FolderFromCall(UINT (WINAPI *call)(LPWSTR, UINT)) {
  // Ask for the size the system needs: no fixed buffer can cut the path.
  std::wstring buf(MAX_PATH, L'\0');
  UINT n = call(buf.data(), static_cast<UINT>(buf.size()));
  if (n >= buf.size()) {
    buf.assign(n + 1, L'\0');
    n = call(buf.data(), static_cast<UINT>(buf.size()));
  }
  if (n < 1 || n >= buf.size()) return L"";
  buf.resize(n);
  return GetLongPathCase(buf, true, false, false);
}
}  // namespace

std::wstring GetWindowsDir() { return FolderFromCall(&::GetWindowsDirectoryW); }
std::wstring GetSystemDir() { return FolderFromCall(&::GetSystemDirectoryW); }

std::wstring GetNativeSystemDir() {
  if (OsIsWow64) return GetWindowsDir() + L"Sysnative\\";
  return GetSystemDir();
}

std::wstring GetCsidlPath(void* ownerWindow, int csidl) {
  wchar_t buf[MAX_PATH + 1] = {};
  if (!::SHGetSpecialFolderPathW(static_cast<HWND>(ownerWindow), buf, csidl, FALSE)) return L"";
  return TrimAtNull(std::wstring(buf, MAX_PATH));
}

PortableDeviceEntry FindPortableDeviceByPath(std::wstring displayPath) {
  for (const auto& d : PortableDevices())
    if (EqualsText(d.displayPath, displayPath)) return d;
  return PortableDeviceEntry{};
}

}  // namespace nv
