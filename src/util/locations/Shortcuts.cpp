#include "util/locations/Shortcuts.h"

#include "platform/ComPtr.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include "util/locations/ItemIdLists.h"
#include "util/locations/PathStrings.h"
#include "util/locations/PathTests.h"
#include "util/paths/Extensions.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"

#include <propkeydef.h>
#include <propvarutil.h>

namespace nv {

namespace {
// Asks a text getter with a growing buffer until the answer no longer fills it.
template <typename Get>
std::wstring ReadWhole(Get get) {
  for (int size = 1024; size <= 32768; size *= 4) {
    std::wstring buf(static_cast<size_t>(size), L'\0');
    if (FAILED(get(buf.data(), size))) return L"";
    std::wstring text = TrimAtNull(buf);
    if (text.size() < static_cast<size_t>(size - 1)) return text;
  }
  return L"";  // longer than any path or command line can be: not a usable answer
}

// Program Files of the other bitness: what a 32-bit process sees moved.
void CorrectProgramFiles(ShortcutInfo& info) {
  std::wstring base = info.WorkingFolder.empty() ? HeadThruLast(info.TargetPath, L"\\") : info.WorkingFolder;
  if (base.empty() || !StartsWith(base, L"C:\\Program ") || FolderExists(base)) return;
  if (StartsWith(base, L"C:\\Program Files (x86)\\")) base = ReplaceAll(base, L"C:\\Program Files (x86)\\", L"C:\\Program Files\\");
  else base = ReplaceAll(base, L"C:\\Program Files\\", L"C:\\Program Files (x86)\\");
  const std::wstring candidate = AddBackslash(base) + TailAfterLast(info.TargetPath, L"\\");
  bool isFolder = false;
  if (ItemExists(candidate, isFolder)) info.TargetPath = candidate;
}
}  // namespace

ShortcutInfo ResolveLinkTarget(std::wstring& shortcutPath, bool useIdList, bool useLinkProperties, bool& isFolder) {
  ShortcutInfo info;
  try {
    ComPtr<IShellLinkW> link;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.putVoid())))
      return info;
    ComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.putVoid()))) return info;
    MapSystem32Path(shortcutPath);
    if (file->Load(shortcutPath.c_str(), STGM_READ) != S_OK) return info;
    info.WorkingFolder = ReadWhole([&](wchar_t* b, int n) { return link->GetWorkingDirectory(b, n); });
    WIN32_FIND_DATAW entry{};
    info.TargetPath = ReadWhole([&](wchar_t* b, int n) { return link->GetPath(b, n, &entry, 0); });
    isFolder = entry.dwFileAttributes != 0 ? (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                                           : FolderExists(info.TargetPath);
    info.Arguments = ReadWhole([&](wchar_t* b, int n) { return link->GetArguments(b, n); });
    link->GetShowCmd(&info.ShowCommand);
    if (useIdList && info.TargetPath.empty()) {
      PIDLIST_ABSOLUTE raw = nullptr;
      if (SUCCEEDED(link->GetIDList(&raw)) && raw) {
        UniquePidl pidl(raw);
        bool ok = false;
        info.DisplayName = GetPidlDisplayName(pidl.get(), ok);
      }
    }
    if (useLinkProperties && info.TargetPath.empty()) {
      const std::wstring& links = SpecialFolders().size() > kSfLinks ? SpecialFolders()[kSfLinks].fsPath : L"";
      if (!links.empty() && (shortcutPath == links + L"\\Recent.lnk" || shortcutPath == links + L"\\RecentPlaces.lnk")) {
        info.TargetPath = SpecialFolders()[kSfUserFolder].fsPath + L"\\Recent";
        isFolder = true;
      } else {
        info.TargetPath = GetPathItemDetail(shortcutPath, L"System.Link.TargetParsingPath");
        info.Arguments = GetPathItemDetail(shortcutPath, L"System.Link.Arguments");
      }
    }
    CorrectProgramFiles(info);
  } catch (...) {
    // What was read so far stands; shortcuts never stop the caller.
  }
  return info;
}

std::wstring GetPathItemDetail(std::wstring itemPath, const std::wstring& propertyName) {
  itemPath = FixTrailingBackslash(itemPath, false);
  // propsys is loaded on demand: only shortcuts without a path need it.
  using KeyFromName = HRESULT(WINAPI*)(LPCWSTR, PROPERTYKEY*);
  using ToString = HRESULT(WINAPI*)(REFPROPVARIANT, PWSTR*);
  static HMODULE propsys = ::LoadLibraryW(L"propsys.dll");
  if (!propsys) return L"";
  auto keyFromName = reinterpret_cast<KeyFromName>(reinterpret_cast<void*>(::GetProcAddress(propsys, "PSGetPropertyKeyFromName")));
  auto toString = reinterpret_cast<ToString>(reinterpret_cast<void*>(::GetProcAddress(propsys, "PropVariantToStringAlloc")));
  if (!keyFromName || !toString) return L"";
  PROPERTYKEY key{};
  if (FAILED(keyFromName(propertyName.c_str(), &key))) return L"";
  ComPtr<IPropertyStore> store;
  if (FAILED(::SHGetPropertyStoreFromParsingName(itemPath.c_str(), nullptr, GPS_DEFAULT, IID_IPropertyStore,
                                                 store.putVoid())))
    return L"";
  PROPVARIANT value;
  ::PropVariantInit(&value);
  std::wstring text;
  if (SUCCEEDED(store->GetValue(key, &value))) {
    wchar_t* s = nullptr;
    if (SUCCEEDED(toString(value, &s)) && s) {
      text = s;
      ::CoTaskMemFree(s);
    }
  }
  ::PropVariantClear(&value);
  return text;
}

bool LinkPointsToUNC(const ShortcutInfo& info) { return IsUNC(info.TargetPath) || IsUNC(info.WorkingFolder); }

bool IsNetworkShortcut(const std::wstring& path, bool isFolder, std::wstring& target) {
  if (isFolder || !IsLnkFile(path)) return false;
  std::wstring p = path;
  bool targetIsFolder = false;
  const ShortcutInfo info = ResolveLinkTarget(p, false, false, targetIsFolder);
  target = info.TargetPath;
  return LinkPointsToUNC(info);
}

std::wstring GetLinkTarget(const std::wstring& shortcutPath, std::wstring& arguments, std::wstring& workingFolder,
                           bool& isFolder) {
  std::wstring p = shortcutPath;
  const ShortcutInfo info = ResolveLinkTarget(p, false, true, isFolder);
  arguments = info.Arguments;
  workingFolder = info.WorkingFolder;
  return info.TargetPath;
}

std::wstring ResolveLinkPath(const std::wstring& path, bool& wasShortcut, bool& isFolder, std::wstring& arguments,
                             std::wstring& workingFolder) {
  if (!IsLnkFile(path)) return path;
  std::wstring target = GetLinkTarget(path, arguments, workingFolder, isFolder);
  if (target.empty()) return path;
  wasShortcut = true;
  return target;
}

bool IsExtInList(std::wstring path, std::wstring list, bool followShortcut) {
  if (list.empty()) return false;
  list = LowerText(list);
  if (followShortcut) {
    bool was = false, isFolder = false;
    std::wstring arguments, folder;
    path = ResolveLinkPath(path, was, isFolder, arguments, folder);
  }
  if (list.find(L'.') != std::wstring::npos) {
    const std::wstring ext = GetExtension(path, true);
    if (ext.empty()) return false;
    return (L"." + list + L".").find(L"." + ext + L".") != std::wstring::npos;
  }
  if (path.size() < list.size() + 1) return false;
  return EqualsText(path.substr(path.size() - list.size() - 1), L"." + list);
}

}  // namespace nv
