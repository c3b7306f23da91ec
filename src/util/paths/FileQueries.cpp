#include "util/paths/FileQueries.h"

#include "platform/Win.h"
#include "util/paths/PathText.h"

namespace nv {

namespace {
std::wstring QueryForm(std::wstring_view path) {
  std::wstring p(path);
  if (p.size() >= MAX_PATH || HasDotOrBlankEnd(p)) AddLongPathPrefix(p);
  return p;
}
}  // namespace

uint32_t GetAttributesW(std::wstring_view path, uint32_t* lastError) {
  if (path.empty()) {
    if (lastError) *lastError = ERROR_PATH_NOT_FOUND;
    return INVALID_FILE_ATTRIBUTES;
  }
  DWORD a = ::GetFileAttributesW(QueryForm(path).c_str());
  if (lastError) *lastError = a == INVALID_FILE_ATTRIBUTES ? ::GetLastError() : 0;
  return a;
}

bool FolderExists(std::wstring_view path) {
  if (path.empty()) return false;
  DWORD a = GetAttributesW(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool ItemExists(std::wstring_view path, bool& isFolder) {
  DWORD a = GetAttributesW(path);
  if (a == INVALID_FILE_ATTRIBUTES) return false;
  isFolder = (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return true;
}

double GetItemSize(std::wstring_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(QueryForm(path).c_str(), GetFileExInfoStandard, &data)) return 0;
  return static_cast<double>(data.nFileSizeLow) + static_cast<double>(data.nFileSizeHigh) * 4294967296.0;
}

std::wstring GetFileSystemName(std::wstring_view path) {
  std::wstring root = GetPathRoot(path);
  if (root.empty()) return L"";
  wchar_t fs[MAX_PATH + 1] = {};
  if (!::GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, nullptr, nullptr, fs, MAX_PATH + 1)) return L"";
  return fs;
}

unsigned GetDriveTypeOf(std::wstring_view path, bool) {
  std::wstring root = GetPathRoot(path);
  if (root.empty()) return DRIVE_UNKNOWN;
  return ::GetDriveTypeW(root.c_str());
}

}  // namespace nv
