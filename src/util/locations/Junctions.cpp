#include "util/locations/Junctions.h"

#include "platform/Unique.h"
#include "platform/Win.h"
#include "util/locations/ItemTests.h"
#include "util/locations/LongPaths.h"
#include "util/locations/PathTests.h"
#include "util/locations/SpecialRoots.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include "util/text/Split.h"

#include <cstring>

namespace nv {

namespace {
constexpr uint32_t kTagMountPoint = 0xA0000003;  // IO_REPARSE_TAG_MOUNT_POINT
constexpr uint32_t kTagSymlink = 0xA000000C;     // IO_REPARSE_TAG_SYMLINK
constexpr size_t kMaxReparseData = 16 * 1024;
constexpr int kMaxHops = 64;     // junction to junction within one prefix
constexpr int kMaxPasses = 32;   // whole-path passes

uint16_t U16(const std::vector<uint8_t>& d, size_t at) { return static_cast<uint16_t>(d[at] | (d[at + 1] << 8)); }
uint32_t U32(const std::vector<uint8_t>& d, size_t at) { return U16(d, at) | (static_cast<uint32_t>(U16(d, at + 2)) << 16); }

// A name inside the path buffer, or nothing when it does not lie wholly within it.
bool NameAt(const std::vector<uint8_t>& d, size_t bufferStart, size_t bufferEnd, uint16_t offset, uint16_t length,
            std::wstring& name) {
  if (length % 2 != 0 || offset % 2 != 0) return false;
  const size_t from = bufferStart + offset, to = from + length;
  if (to > bufferEnd || from > bufferEnd) return false;
  name.assign(length / 2, L'\0');
  if (length) std::memcpy(name.data(), d.data() + from, length);
  return true;
}

// "\??\C:\x" to "C:\x", "\??\UNC\s\h" to "\\s\h", "\??\Volume{..}" to "\\?\Volume{..}".
std::wstring FromNtPath(std::wstring s) {
  if (!StartsWith(s, L"\\??\\")) return s;
  s.erase(0, 4);
  if (StartsWith(s, L"UNC\\")) return L"\\\\" + s.substr(4);
  if (StartsWith(s, L"Volume{")) return L"\\\\?\\" + s;
  return s;
}
}  // namespace

ReparseTarget ParseReparseData(const std::vector<uint8_t>& d) {
  ReparseTarget t;
  if (d.size() < 16) return t;
  const uint32_t tag = U32(d, 0);
  const size_t dataLength = U16(d, 4);
  const size_t end = std::min(d.size(), 8 + dataLength);  // never past the stated length
  size_t bufferStart;
  if (tag == kTagMountPoint) {
    bufferStart = 16;
  } else if (tag == kTagSymlink) {
    if (end < 20) return t;
    bufferStart = 20;
    t.relative = (U32(d, 16) & 1) != 0;  // SYMLINK_FLAG_RELATIVE
  } else {
    return t;  // other tags (cloud files, dedup...) name no folder
  }
  if (end < bufferStart) return t;
  std::wstring substitute, print;
  const bool hasSubstitute = NameAt(d, bufferStart, end, U16(d, 8), U16(d, 10), substitute);
  const bool hasPrint = NameAt(d, bufferStart, end, U16(d, 12), U16(d, 14), print);
  if (!hasSubstitute && !hasPrint) return t;
  substitute = TrimAtNull(substitute);
  print = TrimAtNull(print);
  if (t.relative) t.path = !substitute.empty() ? substitute : print;
  else t.path = !substitute.empty() ? FromNtPath(substitute) : print;
  return t;
}

ReparseApi SystemReparseApi() {
  ReparseApi api;
  api.isReparsePoint = [](const std::wstring& path) { return HasAttributes(path, FILE_ATTRIBUTE_REPARSE_POINT); };
  api.readData = [](const std::wstring& path, std::vector<uint8_t>& data) {
    std::wstring p = path;
    AddLongPathPrefix(p, true);
    UniqueHandle h(::CreateFileW(p.c_str(), 0, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!h || h.get() == INVALID_HANDLE_VALUE) return false;
    data.assign(kMaxReparseData, 0);
    DWORD got = 0;
    BOOL ok = ::DeviceIoControl(h.get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                                static_cast<DWORD>(data.size()), &got, nullptr);
    LastSystemError() = ::GetLastError();
    if (!ok) return false;
    data.resize(got);
    return true;
  };
  return api;
}

ReparseApi& Reparse() {
  static ReparseApi api = SystemReparseApi();
  return api;
}

bool IsJunction(std::wstring path, bool skipVolumeMountPoints, bool skipOneDrive, bool unmapSpecialRoot) {
  if (IsUncServer(path) || IsUncShare(path)) return false;
  if (unmapSpecialRoot) path = MapSpecialRootPath(path, false);
  if (path.empty() || IsDriveRoot(path) || !Reparse().isReparsePoint(path)) return false;
  if (skipOneDrive && IsOneDrivePath(path, true)) return false;
  std::wstring volume;
  if (skipVolumeMountPoints && IsVolumeMountFolder(path, volume)) return false;
  return true;
}

bool IsVolumeMountFolder(const std::wstring& path, std::wstring& volumePath) {
  const std::wstring target = GetJunctionTarget(path, true);
  if (!IsVolumeGuidPath(target, false, false)) return false;
  volumePath = target;
  return true;
}

std::wstring GetJunctionTarget(const std::wstring& path, bool resolveRelative) {
  if (path.empty() || !Reparse().isReparsePoint(path)) return L"";
  if (IsOneDrivePath(path, true)) return L"";
  std::vector<uint8_t> data;
  if (!Reparse().readData(path, data)) return L"";
  ReparseTarget t = ParseReparseData(data);
  std::wstring target = t.path;
  if (t.relative && !target.empty() && resolveRelative) {
    const std::wstring holder = HeadThruLast(StripTrailing(path, L'\\'), L"\\");
    target = GetFullPath(holder + target);
  }
  target = Trim(target);
  if (t.relative && !resolveRelative) return target;
  if (!IsVolumeGuidPath(target, false, false) && !IsDriveOrUNC(target)) return L"";
  return target;
}

std::wstring ResolveJunctions(std::wstring path, bool enabled, bool repeatUntilStable, bool& changed,
                              bool skipVolumeMountPoints) {
  changed = false;
  if (!enabled) return path;
  bool unmapped = false;
  if (!IsDriveOrUNC(path)) {
    path = MapSpecialRootPath(path, false);
    unmapped = true;
  }
  if (IsUncServer(path) || IsUncShare(path) || IsOneDrivePath(path, true)) return path;
  const bool hadBackslash = EndsWithChar(path, L'\\');
  std::wstring working = hadBackslash ? path : path + L"\\";
  std::vector<std::wstring> earlier{working};
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    changed = false;
    bool loop = false;
    ItemArray parts;
    SplitToArray(working, parts, L"\\");
    if (parts.size() < 2) break;
    std::wstring prefix = parts[0] + L"\\" + parts[1];
    for (size_t i = 2; i < parts.size(); ++i) {
      std::wstring visited = prefix + L"|";
      loop = false;
      for (int hop = 0; hop < kMaxHops && !loop && IsJunction(prefix, skipVolumeMountPoints, true, false); ++hop) {
        const std::wstring target = GetJunctionTarget(prefix, true);
        if (target.empty()) return hadBackslash ? working : StripTrailing(working, L'\\');
        if (visited.find(target + L"|") != std::wstring::npos) loop = true;
        else visited += target + L"|";
        prefix = StripTrailing(target, L'\\');
        changed = true;
      }
      prefix += L"\\" + parts[i];
    }
    const std::wstring next = AddBackslash(prefix);
    working = next;
    if (!repeatUntilStable || !changed || loop) break;
    bool seen = false;
    for (const std::wstring& e : earlier) seen = seen || IsSamePath(e, next);
    if (seen) break;
    earlier.push_back(next);
  }
  std::wstring result = hadBackslash ? working : StripTrailing(working, L'\\');
  if (unmapped) result = UnmapSpecialRootPath(result, L"", false, true);
  return result;
}

bool HasChildItems(std::wstring folder, bool filesOnly, bool foldersOnly, const std::wstring& pattern,
                   uint32_t& lastError, bool followJunctions) {
  bool followed = false;
  for (;;) {
    // An empty folder would become "\" and list the current drive's root.
    if (folder.empty()) return false;
    folder = AddBackslash(folder);
    WIN32_FIND_DATAW entry{};
    HANDLE h = FindFirstW(folder, entry, pattern, false, true, false);
    if (h != INVALID_HANDLE_VALUE) {
      UniqueFind search(h);
      do {
        if (IsDotEntry(entry)) continue;
        const bool isDir = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (filesOnly ? !isDir : foldersOnly ? isDir : true) return true;
      } while (::FindNextFileW(h, &entry));
      return false;
    }
    lastError = LastSystemError();
    if (lastError != ERROR_ACCESS_DENIED || !followJunctions || followed || !IsJunction(folder, false, true, false))
      return false;
    bool changed = false;
    const std::wstring resolved = ResolveJunctions(folder, true, false, changed, true);
    if (!changed) return false;
    folder = resolved;
    lastError = 0;
    followed = true;
  }
}

}  // namespace nv
