#include "util/props/ItemFacts.h"

#include "platform/ComPtr.h"
#include "platform/Unique.h"
#include "util/paths/FileQueries.h"
#include "util/paths/PathText.h"
#include "util/props/ShellText.h"
#include "util/props/SystemText.h"

#include <set>
#include <vector>
#include <winioctl.h>

namespace nv::props {
namespace {

// The reparse data of a junction or symbolic link.
struct ReparseBuffer {
  ULONG ReparseTag;
  USHORT ReparseDataLength;
  USHORT Reserved;
  USHORT SubstituteNameOffset;
  USHORT SubstituteNameLength;
  USHORT PrintNameOffset;
  USHORT PrintNameLength;
  // Symbolic links have a ULONG Flags here before the path buffer.
};

bool IsServerRoot(const std::wstring& path) {
  if (path.size() < 3 || path.compare(0, 2, L"\\\\") != 0) return false;
  const std::wstring rest = StripTrailing(path.substr(2), L'\\');
  return !rest.empty() && rest.find(L'\\') == std::wstring::npos;
}

std::wstring SplitParent(const std::wstring& path) {
  const std::wstring p = StripTrailing(path, L'\\');
  const size_t slash = p.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : p.substr(0, slash + 1);
}

bool HasFilesBelow(const std::wstring& folder, std::set<std::wstring>& seen, DWORD& lastError) {
  if (!seen.insert(folder).second) return false;
  WIN32_FIND_DATAW fd;
  UniqueFind find(::FindFirstFileExW((AddBackslash(folder) + L"*").c_str(), FindExInfoBasic, &fd,
                                     FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
  if (!find) {
    lastError = ::GetLastError();
    return false;
  }
  std::vector<std::wstring> subfolders;
  do {
    const std::wstring name = fd.cFileName;
    if (name == L"." || name == L"..") continue;
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return true;
    subfolders.push_back(AddBackslash(folder) + name);
  } while (::FindNextFileW(find.get(), &fd));
  for (auto& sub : subfolders) {
    std::wstring target = GetJunctionTarget(sub);
    if (!target.empty()) {
      // A junction into the folder we started from counts as holding files.
      if (target.size() >= folder.size() && _wcsnicmp(target.c_str(), folder.c_str(), folder.size()) == 0) return true;
      sub = target;
    }
    if (HasFilesBelow(sub, seen, lastError)) return true;
  }
  return false;
}

}  // namespace

bool CheckPathAccess(const std::wstring& path, DWORD& attrs, std::wstring& errorText) {
  const DWORD a = ::GetFileAttributesW(path.c_str());
  if (a == INVALID_FILE_ATTRIBUTES) {
    errorText = SystemErrorText(::GetLastError());
    return false;
  }
  attrs = a;
  return true;
}

bool HasChildItems(const std::wstring& folder, bool filesOnly, bool foldersOnly, const std::wstring& pattern,
                   DWORD& lastError) {
  WIN32_FIND_DATAW fd;
  UniqueFind find(::FindFirstFileExW((AddBackslash(folder) + pattern).c_str(), FindExInfoBasic, &fd,
                                     FindExSearchNameMatch, nullptr, 0));
  if (!find) {
    lastError = ::GetLastError();
    return false;
  }
  do {
    const std::wstring name = fd.cFileName;
    if (name == L"." || name == L"..") continue;
    const bool dir = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if ((filesOnly && dir) || (foldersOnly && !dir)) continue;
    return true;
  } while (::FindNextFileW(find.get(), &fd));
  return false;
}

bool FolderHasFiles(const std::wstring& folder, DWORD& lastError) {
  std::set<std::wstring> seen;
  return HasFilesBelow(StripTrailing(folder, L'\\'), seen, lastError);
}

long long CountFolderEntries(const std::wstring& folder) {
  const DWORD a = ::GetFileAttributesW(folder.c_str());
  if (a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_DIRECTORY)) return -1;
  WIN32_FIND_DATAW fd;
  UniqueFind find(::FindFirstFileExW((AddBackslash(folder) + L"*").c_str(), FindExInfoBasic, &fd,
                                     FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
  if (!find) return ::GetLastError() == ERROR_FILE_NOT_FOUND ? 0 : -1;
  long long n = 0;
  do {
    const std::wstring name = fd.cFileName;
    if (name != L"." && name != L"..") ++n;
  } while (::FindNextFileW(find.get(), &fd));
  return n;
}

std::wstring GetJunctionTarget(const std::wstring& path) {
  const DWORD a = ::GetFileAttributesW(path.c_str());
  if (a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_REPARSE_POINT)) return {};
  UniqueFile h(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!h) return {};
  std::vector<uint8_t> buf(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
  DWORD got = 0;
  if (!::DeviceIoControl(h.get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, buf.data(), static_cast<DWORD>(buf.size()),
                         &got, nullptr) ||
      got < sizeof(ReparseBuffer))
    return {};
  const auto* r = reinterpret_cast<const ReparseBuffer*>(buf.data());
  size_t pathStart = sizeof(ReparseBuffer);
  if (r->ReparseTag == IO_REPARSE_TAG_SYMLINK) pathStart += sizeof(ULONG);
  else if (r->ReparseTag != IO_REPARSE_TAG_MOUNT_POINT) return {};
  const size_t off = pathStart + r->PrintNameOffset, len = r->PrintNameLength;
  std::wstring target;
  if (len && off + len <= got) {
    target.assign(reinterpret_cast<const wchar_t*>(buf.data() + off), len / sizeof(wchar_t));
  } else {
    const size_t so = pathStart + r->SubstituteNameOffset, sl = r->SubstituteNameLength;
    if (so + sl > got) return {};
    target.assign(reinterpret_cast<const wchar_t*>(buf.data() + so), sl / sizeof(wchar_t));
    if (target.compare(0, 4, L"\\??\\") == 0) target.erase(0, 4);
  }
  if (r->ReparseTag == IO_REPARSE_TAG_SYMLINK && target.size() > 1 && target[1] != L':' &&
      target.compare(0, 2, L"\\\\") != 0)
    target = SplitParent(path) + target;  // a relative link
  return target;
}

std::wstring ResolveJunctions(const std::wstring& path, bool repeat) {
  std::wstring current = path;
  for (int pass = 0; pass < 32; ++pass) {
    bool changed = false;
    size_t pos = current.find(L'\\', current.compare(0, 2, L"\\\\") == 0 ? 2 : 0);
    while (pos != std::wstring::npos) {
      const size_t next = current.find(L'\\', pos + 1);
      const std::wstring head = current.substr(0, next);
      const std::wstring target = next == pos + 1 ? std::wstring() : GetJunctionTarget(head);
      if (!target.empty()) {
        current = StripTrailing(target, L'\\') + (next == std::wstring::npos ? L"" : current.substr(next));
        changed = true;
        pos = current.find(L'\\', StripTrailing(target, L'\\').size());
        continue;
      }
      pos = next;
    }
    if (!changed || !repeat) break;
  }
  return current;
}

bool IsLnkFile(const std::wstring& name) {
  return name.size() >= 5 && _wcsicmp(name.c_str() + name.size() - 4, L".lnk") == 0 &&
         name.find_first_of(L"*?") == std::wstring::npos;
}

std::wstring GetLinkTarget(const std::wstring& lnkPath) {
  ComPtr<IShellLinkW> link;
  if (FAILED(CreateInstance(CLSID_ShellLink, link))) return {};
  ComPtr<IPersistFile> file = link.as<IPersistFile>();
  if (!file || FAILED(file->Load(lnkPath.c_str(), STGM_READ))) return {};
  wchar_t target[MAX_PATH * 4] = {};
  if (FAILED(link->GetPath(target, static_cast<int>(std::size(target)), nullptr, SLGP_RAWPATH))) return {};
  return target;
}

std::wstring GetAttrString(DWORD attrs, bool shortForm) {
  struct Letter { DWORD bit; wchar_t letter; };
  static const Letter kLetters[] = {
      {0x1, L'R'},     {0x2, L'H'},      {0x4, L'S'},      {0x10, L'D'},     {0x20, L'A'},
      {0x80, L'N'},    {0x100, L'T'},    {0x400, L'L'},    {0x800, L'C'},    {0x1000, L'O'},
      {0x2000, L'I'},  {0x4000, L'E'},   {0x80000, L'P'},  {0x100000, L'U'}, {0x400000, L'J'},
      {0x8000, L'M'},  {0x10000, L'V'},  {0x20000, L'X'},  {0x40000, L'K'},
  };
  std::wstring out;
  for (const auto& l : kLetters) {
    if (attrs & l.bit) out += l.letter;
    else if (!shortForm) out += L'-';
  }
  return out;
}

std::wstring GetHardLinkCount(const std::wstring& path) {
  if (IsServerRoot(path)) return {};
  UniqueFile h(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!h) return SystemErrorText(::GetLastError());
  BY_HANDLE_FILE_INFORMATION info;
  if (!::GetFileInformationByHandle(h.get(), &info)) return SystemErrorText(::GetLastError());
  return std::to_wstring(info.nNumberOfLinks);
}

bool GetItemFileTime(const std::wstring& path, int which, FILETIME& time, DWORD& lastError) {
  WIN32_FIND_DATAW fd;
  UniqueFind find(::FindFirstFileW(StripTrailing(path, L'\\').c_str(), &fd));
  if (!find) {
    lastError = ::GetLastError();
    return false;
  }
  time = which == 1 ? fd.ftCreationTime : which == 2 ? fd.ftLastAccessTime : fd.ftLastWriteTime;
  return true;
}

std::wstring FileTimeText(const FILETIME& utc) {
  FILETIME local;
  SYSTEMTIME st;
  if (!::FileTimeToLocalFileTime(&utc, &local) || !::FileTimeToSystemTime(&local, &st)) return {};
  st.wMilliseconds = 0;
  DATE date = 0;
  if (!::SystemTimeToVariantTime(&st, &date)) return {};
  BSTR text = nullptr;
  if (FAILED(::VarBstrFromDate(date, 0x0409, 0, &text)) || !text) return {};
  std::wstring out(text, ::SysStringLen(text));
  ::SysFreeString(text);
  return out;
}

}  // namespace nv::props
