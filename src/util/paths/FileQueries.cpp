#include "util/paths/FileQueries.h"

#include "platform/Win.h"
#include "util/paths/PathText.h"
#include "util/locations/LongPaths.h"
#include "util/paths/ExistTests.h"
#include "util/paths/LocationKinds.h"

namespace nv {

namespace {
std::wstring QueryForm(std::wstring_view path) {
  std::wstring p(path);
  AddLongPathPrefix(p, true);
  return p;
}
}  // namespace

uint32_t GetAttributesW(std::wstring_view path, uint32_t* lastError) {
  if (path.empty()) {
    if (lastError) *lastError = ERROR_PATH_NOT_FOUND;
    return INVALID_FILE_ATTRIBUTES;
  }
  DWORD a = ::GetFileAttributesW(QueryForm(path).c_str());
  LastSystemError() = ::GetLastError();
  if (lastError) *lastError = a == INVALID_FILE_ATTRIBUTES ? LastSystemError() : 0;
  return a;
}

bool FolderExists(std::wstring_view path) {
  if (path.empty()) return false;
  // Device storage has no attributes: the shell answers.
  if (IsPortableDevicePath(path)) return ShellItemExists(std::wstring(path), 2);
  DWORD a = GetAttributesW(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool ItemExists(std::wstring_view path, bool& isFolder) {
  isFolder = false;
  if (IsPortableDevicePath(path)) return ShellItemExists(std::wstring(path), 3);
  uint32_t error = 0;
  DWORD a = GetAttributesW(path, &error);
  if (a == INVALID_FILE_ATTRIBUTES) return error == ERROR_SHARING_VIOLATION;  // held open exclusively: exists
  isFolder = (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return true;
}

double GetItemSize(std::wstring_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(QueryForm(path).c_str(), GetFileExInfoStandard, &data)) return 0;
  return static_cast<double>(data.nFileSizeLow) + static_cast<double>(data.nFileSizeHigh) * 4294967296.0;
}

// GetFileSystemName and GetDriveTypeOf: util/locations/DriveInfo.cpp (cached, behind a seam).

}  // namespace nv
