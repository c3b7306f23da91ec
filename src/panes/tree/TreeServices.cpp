#include "panes/tree/TreeServices.h"
#include "app/startup/AppGlobals.h"

#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include "util/filters/GlobalFilter.h"
#include "util/locations/LongPaths.h"
#include "util/paths/FileQueries.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include <algorithm>
#include <cwctype>

namespace nv {

TreeAttributeFilter& TreeAttributes() {
  static TreeAttributeFilter filter;
  return filter;
}

void SetTreeAttributeFilter() {
  auto& f = TreeAttributes();
  f.allowedMask = 0xFFFFFFFFu;
  if (settings::ShowHiddenItems != 1) f.allowedMask &= ~static_cast<uint32_t>(FILE_ATTRIBUTE_HIDDEN);
  if (settings::ShowSystemItems != 1) f.allowedMask &= ~static_cast<uint32_t>(FILE_ATTRIBUTE_SYSTEM);
  if (settings::ShowJunctions == 2) f.allowedMask &= ~static_cast<uint32_t>(FILE_ATTRIBUTE_REPARSE_POINT);
  f.hideProtected = settings::HideProtectedOperatingSystemFiles == 1;
}

bool IsVisibleFolderEntry(const WIN32_FIND_DATAW& entry) {
  const uint32_t a = entry.dwFileAttributes;
  if (!(a & FILE_ATTRIBUTE_DIRECTORY)) return false;
  const auto& f = TreeAttributes();
  if ((a & f.allowedMask) != a) return false;
  if (f.hideProtected && (a & FILE_ATTRIBUTE_HIDDEN) && (a & FILE_ATTRIBUTE_SYSTEM)) return false;
  return true;
}

namespace {
bool IsDot(const wchar_t* name) { return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0)); }
}  // namespace

bool PassesGlobalFilter(const std::wstring& folder, const WIN32_FIND_DATAW& entry) {
  if (GlobalFilter().patternCount <= 0) return true;
  int32_t counter = 0;
  return MatchGlobalFilter(folder, entry.cFileName, entry.dwFileAttributes, counter, false, false);
}

int32_t ListSubfolderNames(const std::wstring& path, std::vector<std::wstring>& names) {
  WIN32_FIND_DATAW entry{};
  HANDLE h = FindFirstW(AddBackslash(path), entry, L"*", true);
  if (h == INVALID_HANDLE_VALUE || h == nullptr) return 0;
  UniqueFind search(h);
  std::vector<std::wstring> found;
  const std::wstring folder = AddBackslash(path);
  do {
    if (!IsVisibleFolderEntry(entry) || IsDot(entry.cFileName)) continue;
    if (!PassesGlobalFilter(folder, entry)) continue;
    found.emplace_back(entry.cFileName);
  } while (::FindNextFileW(h, &entry));
  if (found.empty()) return 0;
  names = std::move(found);
  return static_cast<int32_t>(names.size());
}

bool ShouldCheckSubfolders(const std::wstring& path) {
  if (settings::CheckSubfoldersExist != 1 || !StartupFinished) return false;
  const bool onNetwork = settings::CheckSubfoldersExistOnNetwork == 1;
  if (IsSpecialRoot(path) || IsViPath(path)) return false;
  if (IsUNC(path)) return onNetwork;
  if (IsPaperPath(path)) return false;
  if (IsDriveLetterPath(path) && GetDriveTypeOf(path) == DRIVE_REMOTE) return onNetwork;
  if (IsInPortableDevice(path)) return onNetwork;
  return true;
}

bool HasSubfolders(const std::wstring& path, int32_t timeoutMs) {
  const DWORD start = ::GetTickCount();
  WIN32_FIND_DATAW entry{};
  HANDLE h = FindFirstW(AddBackslash(path), entry, L"*", true);
  if (h == INVALID_HANDLE_VALUE || h == nullptr) return false;
  UniqueFind search(h);
  do {
    if (IsVisibleFolderEntry(entry) && !IsDot(entry.cFileName)) return true;
    if (timeoutMs > 0 && static_cast<int32_t>(::GetTickCount() - start) > timeoutMs) return true;
  } while (::FindNextFileW(h, &entry));
  return false;
}

bool& CheckSubfoldersFlag() {
  static bool flag = false;
  return flag;
}

bool& TreeStopRequested() {
  static bool flag = false;
  return flag;
}

namespace {
DriveListSource& DriveSource() {
  static DriveListSource source;
  return source;
}

std::vector<std::wstring> SystemDrives() {
  std::vector<std::wstring> drives;
  const DWORD mask = ::GetLogicalDrives();
  for (int i = 0; i < 26; ++i)
    if (mask & (1u << i)) drives.push_back(std::wstring(1, static_cast<wchar_t>(L'A' + i)) + L":\\");
  return drives;
}

std::vector<std::wstring> CurrentDrives() {
  auto& source = DriveSource();
  return source ? source() : SystemDrives();
}
}  // namespace

void SetDriveListSource(DriveListSource source) { DriveSource() = std::move(source); }

bool IsFloppyDrive(const std::wstring& drive) {
  if (drive.empty()) return false;
  const wchar_t c = static_cast<wchar_t>(std::towupper(drive[0]));
  return (c == L'A' || c == L'B') && GetDriveTypeOf(drive) == DRIVE_REMOVABLE;
}

bool IsCdRomDrive(const std::wstring& drive) { return GetDriveTypeOf(drive) == DRIVE_CDROM; }

int32_t ExistDrive(std::vector<std::wstring>& list, bool hideHidden, bool hideFloppies, bool hideCdRom,
                   const std::wstring& hideLetters, bool /*refresh*/) {
  list.clear();
  for (const auto& d : CurrentDrives()) {
    const wchar_t letter = static_cast<wchar_t>(std::towupper(d[0]));
    bool hidden = false;
    for (wchar_t h : hideLetters) hidden = hidden || std::towupper(h) == letter;
    if (hidden) continue;
    if (hideFloppies && IsFloppyDrive(d)) continue;
    if (hideCdRom && IsCdRomDrive(d)) continue;
    (void)hideHidden;  // policy-hidden drives: the system's NoDrives mask is applied by the drive list itself
    list.push_back(AddBackslash(std::wstring(1, letter) + L":"));
  }
  return static_cast<int32_t>(list.size()) - 1;
}

namespace {
std::vector<std::wstring>& LastPolledDrives() {
  static std::vector<std::wstring> last;
  return last;
}
bool& PollStarted() {
  static bool started = false;
  return started;
}
}  // namespace

DriveDelta PollDrives() {
  DriveDelta delta;
  auto now = CurrentDrives();
  auto& last = LastPolledDrives();
  if (PollStarted()) {
    for (const auto& d : now)
      if (std::find(last.begin(), last.end(), d) == last.end()) delta.arrived.push_back(d);
    for (const auto& d : last)
      if (std::find(now.begin(), now.end(), d) == now.end()) delta.removed.push_back(d);
  }
  PollStarted() = true;
  last = std::move(now);
  return delta;
}

void ResetDrivePoll() {
  LastPolledDrives().clear();
  PollStarted() = false;
}

namespace {
int32_t& FixedIcon(int i) {
  static int32_t icons[3] = {8, 9, 10};
  return icons[i];
}
bool& IconsRegistered() {
  static bool done = false;
  return done;
}
int32_t StockIcon(SHSTOCKICONID id, int32_t fallback) {
  SHSTOCKICONINFO info{};
  info.cbSize = sizeof info;
  if (SUCCEEDED(::SHGetStockIconInfo(id, SHGSI_SYSICONINDEX | SHGSI_SMALLICON, &info))) return info.iSysImageIndex;
  return fallback;
}
}  // namespace

void RegisterFixedTreeIcons() {
  if (IconsRegistered()) return;
  IconsRegistered() = true;
  FixedIcon(0) = StockIcon(SIID_DRIVEFIXED, 8);
  FixedIcon(1) = StockIcon(SIID_DRIVENET, 9);
  FixedIcon(2) = StockIcon(SIID_DRIVENETDISABLED, 10);
  // Folder nodes take the generic folder icons; start-up may have asked already.
  auto& places = Places();
  if (places.folderIcon == 0) {
    SHFILEINFOW info{};
    const UINT flags = SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES;
    ::SHGetFileInfoW(L"folder", FILE_ATTRIBUTE_DIRECTORY, &info, sizeof info, flags);
    places.folderIcon = places.genericFolderIcon = info.iIcon;
    ::SHGetFileInfoW(L"folder", FILE_ATTRIBUTE_DIRECTORY, &info, sizeof info, flags | SHGFI_OPENICON);
    places.openFolderIcon = info.iIcon;
  }
}

int32_t FixedTreeIcon(int32_t fixedIndex) {
  if (fixedIndex >= 8 && fixedIndex <= 10) return FixedIcon(fixedIndex - 8);
  return fixedIndex;
}

HIMAGELIST SystemSmallImageList() {
  static HIMAGELIST list = [] {
    SHFILEINFOW info{};
    return reinterpret_cast<HIMAGELIST>(::SHGetFileInfoW(L"C:\\", FILE_ATTRIBUTE_DIRECTORY, &info, sizeof info,
                                                         SHGFI_SYSICONINDEX | SHGFI_SMALLICON |
                                                             SHGFI_USEFILEATTRIBUTES));
  }();
  return list;
}

}  // namespace nv

#include "platform/ComPtr.h"

namespace nv {

int32_t& TreeLockedColor() {
  static int32_t color = 0xE0FFFF;  // a pale yellow
  return color;
}

std::wstring ResolveItemTarget(const std::wstring& location, std::wstring& second) {
  second.clear();
  const std::wstring path = StripTrailing(location, L'\\');
  if (path.size() < 4 || _wcsicmp(path.c_str() + path.size() - 4, L".lnk") != 0) return path;
  ComPtr<IShellLinkW> link;
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(link.put()))))
    return path;
  ComPtr<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.put()))) ||
      FAILED(file->Load(path.c_str(), STGM_READ)))
    return path;
  wchar_t target[MAX_PATH * 4]{};
  if (FAILED(link->GetPath(target, static_cast<int>(std::size(target)), nullptr, 0)) || !target[0]) return path;
  wchar_t args[MAX_PATH * 4]{};
  if (SUCCEEDED(link->GetArguments(args, static_cast<int>(std::size(args))))) second = args;
  const DWORD attrs = ::GetFileAttributesW(target);
  std::wstring result = target;
  if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY)) result = AddBackslash(result);
  return result;
}

}  // namespace nv
