#include "settings/FolderPath.h"
#include "platform/Unique.h"
#include "platform/Win.h"

namespace nv {

bool FileExistsAt(const std::wstring& path) {
  DWORD a = ::GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExistsAt(const std::wstring& path) {
  DWORD a = ::GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateFolderTree(const std::wstring& folder) {
  std::wstring f = folder;
  while (f.size() > 3 && (f.back() == L'\\' || f.back() == L'/')) f.pop_back();
  if (f.empty()) return false;
  if (FolderExistsAt(f)) return true;
  size_t cut = f.find_last_of(L"\\/");
  if (cut != std::wstring::npos && cut > 0) {
    std::wstring parent = f.substr(0, cut);
    if (parent.size() == 2 && parent[1] == L':') parent += L'\\';
    if (!FolderExistsAt(parent) && !CreateFolderTree(parent)) return false;
  }
  if (::CreateDirectoryW(f.c_str(), nullptr)) return true;
  return ::GetLastError() == ERROR_ALREADY_EXISTS && FolderExistsAt(f);
}

std::wstring FolderOf(std::wstring_view path) {
  size_t cut = path.find_last_of(L"\\/");
  return cut == std::wstring_view::npos ? std::wstring() : std::wstring(path.substr(0, cut + 1));
}

std::wstring_view FileNameOf(std::wstring_view path) {
  size_t cut = path.find_last_of(L"\\/");
  return cut == std::wstring_view::npos ? path : path.substr(cut + 1);
}

std::wstring FolderWithBackslash(std::wstring folder) {
  if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
  return folder;
}

bool DeleteFolderTree(const std::wstring& folder) {
  std::wstring base = FolderWithBackslash(folder);
  WIN32_FIND_DATAW fd;
  UniqueFind find(::FindFirstFileW((base + L"*").c_str(), &fd));
  if (find) {
    do {
      std::wstring name = fd.cFileName;
      if (name == L"." || name == L"..") continue;
      std::wstring full = base + name;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        ::SetFileAttributesW(full.c_str(), fd.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY);
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) DeleteFolderTree(full);
      else ::DeleteFileW(full.c_str());
    } while (::FindNextFileW(find.get(), &fd));
  }
  find.reset();
  ::RemoveDirectoryW(folder.c_str());
  return !FolderExistsAt(folder);
}

}  // namespace nv
